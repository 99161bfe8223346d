/*
 * Runs the sale of an apartment and the passage through its doors. ApartmentInfoCore holds the
 * state that the signs and doors change: the sign marks it owned through Comprar and saves that,
 * and a door sets PlayerInApartment and then calls EntrarSair, which applies it to the interior.
 * The Core classes hold the logic, and the final classes supply the hub, the button and the test
 * for a character.
 */
#include "game/city/apartments.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/character/controller.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

constexpr int kOwned = 1;  ///< The saved value of a bought apartment.
constexpr const char* kFadeTrigger = "FadeTransit";

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

// ---- the apartment ----

bool ApartmentInfoCore::saved_as_owned(const std::string& name) {
  return engine::settings().get_int(name, 0) == kOwned;
}

void ApartmentInfoCore::save_as_owned(const std::string& name) { engine::settings().set_int(name, kOwned); }

void ApartmentInfoCore::on_load() {
  // Either source is enough, so an apartment given from the start needs no saved value.
  PurchasedApartment = IniciaJaComprada || saved_as_owned(ApartmentName);
  show(ExclusiveTriggers, PurchasedApartment);
  EntrarSair();
}

void ApartmentInfoCore::EntrarSair() { show(ApartmentInterior, PlayerInApartment); }

void ApartmentInfoCore::Comprar() {
  PurchasedApartment = true;
  show(ExclusiveTriggers, true);
}

void ApartmentInfo::on_load() {
  GlobalMan = engine::world().find_first<GlobalObjects>();
  ApartmentInfoCore::on_load();
}

// ---- the sale sign ----

void ApartmentSaleCore::on_start() {
  // Relies on the apartment's on_load having read the saved purchase; before that only
  // IniciaJaComprada would count.
  if (Apartment_Inf && Apartment_Inf->owned()) object().set_active(false);
}

bool ApartmentSaleCore::is_player(const engine::Collider& other) const {
  HubCore* h = hub();
  // Compares the collider's own object, so a collider on a child of the player does not count.
  return h && h->player && h->player.get() == &other.object();
}

void ApartmentSaleCore::on_trigger_enter(engine::Collider& other) {
  HubCore* h = hub();
  // is_player is true only when there is a hub, so h needs no test of its own after this line.
  if (!is_player(other) || !Apartment_Inf) return;
  if (h->ApartmentName) h->ApartmentName->set(Apartment_Inf->ApartmentName);
  if (h->ApartmentDescription) h->ApartmentDescription->set(Apartment_Inf->ApartmentDescription);
  if (h->ApartmentCost) h->ApartmentCost->set(std::to_string(Apartment_Inf->ApartmentCost));
  show(h->ApartmentSaleUI, true);
}

void ApartmentSaleCore::on_trigger_stay(engine::Collider& other) {
  HubCore* h = hub();
  if (!is_player(other) || !Apartment_Inf || !interact_pulse()) return;
  // A balance equal to the price is not enough.
  if (h->Dinheiro > Apartment_Inf->ApartmentCost) buy(*h, *Apartment_Inf);
}

// Comprar changes only the running scene. Without save_as_owned the purchase would be gone at the
// next load, when on_load reads the ownership back from the settings.
void ApartmentSaleCore::buy(HubCore& h, ApartmentInfoCore& apartment) {
  h.Purchase(apartment.ApartmentCost);
  show(h.ApartmentSaleUI, false);
  apartment.Comprar();
  ApartmentInfoCore::save_as_owned(apartment.ApartmentName);
  object().set_active(false);
}

void ApartmentSaleCore::on_trigger_exit(engine::Collider&) {
  if (HubCore* h = hub()) show(h->ApartmentSaleUI, false);
}

HubCore* ApartmentSale::hub() const {
  return GlobalObjects::instance ? GlobalObjects::instance.get() : engine::world().find_first<GlobalObjects>();
}

bool ApartmentSale::interact_pulse() const { return UIManager::instance && UIManager::instance->interactTrigger; }

// ---- a door ----

void ApartmentTeleportCore::on_trigger_enter(engine::Collider& other) {
  if (!is_character(other)) return;
  fade_for(other);
  TheTouch = &other;
  call_after("Teleport", kTeleportDelaySeconds, [this] { Teleport(); });
}

void ApartmentTeleportCore::Teleport() {
  // The interior is switched before the move, so a character going in arrives in rooms that are
  // already shown.
  if (Apartment_Set) {
    Apartment_Set->PlayerInApartment = Inside;
    Apartment_Set->EntrarSair();
  }
  // Tested here and not at the trigger, because the call runs a second later and the character may
  // be gone by then.
  if (!TheTouch || !GoTo) return;
  TheTouch->object().set_position_and_rotation(GoTo->position(), GoTo->rotation());
}

bool ApartmentTeleport::is_character(const engine::Collider& other) const {
  return other.object().get<Controller>() != nullptr;
}

void ApartmentTeleport::fade_for(const engine::Collider&) {
  GlobalObjects* hub = GlobalObjects::instance.get();
  // Without a hub or its animator the door still teleports, only without the fade.
  if (!hub || !hub->FadeAnim) return;
  // The fade's image waits hidden until its first use.
  hub->FadeAnim->object().set_active(true);
  hub->FadeAnim->set_trigger(kFadeTrigger);
}

}  // namespace game
