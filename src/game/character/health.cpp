/*
 * Counts hit points down and up, and takes a body from death back to life or out of the world.
 * Damage just lowers health; on_frame notices the fall below 1 and, on each frame spent dead,
 * calls the respawn or burial step and the money drop, which flags such as respawned and
 * droppedMoney keep from repeating. The player returns in two stages, Respawn for the fade and
 * FadedRespawn for the move, while other bodies get up where they lie in Respawn alone.
 */
#include "game/character/health.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/status.h"
#include "game/shell/anuncios.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/lugares_respawn.h"
#include "game/vehicle/vehicle_spawner.h"
#include "game/weapons/combat_links.h"

namespace game {

namespace {

constexpr float kReviveRefillBelow = 60;  ///< A need below this comes back at kReviveRefillTo.
constexpr float kReviveRefillTo = 80;
constexpr float kMoneyDropHeight = 1;  ///< Metres above the body.
constexpr int kHitReactions = 4;

}  // namespace

// Null both when no component is set and when the one set does not implement WantedLevelLink, so
// callers test the result.
WantedLevelLink* HealthCore::wanted() const {
  return copManager ? dynamic_cast<WantedLevelLink*>(copManager.get()) : nullptr;
}

void HealthCore::on_start() {
  anim = object().get_in_children<engine::Animator>(true);
  // The hub has to be found first, because copManager is read out of it. References that are
  // already set are kept.
  if (!GameManager) GameManager = GlobalObjects::instance.get();
  if (GameManager && !copManager) copManager = GameManager->copManager();
}

void HealthCore::on_frame() {
  alive = health >= 1;
  if (anim) anim->set_bool("Dead", health < 1);
  if (PersonagemPrincipal) regenerate();
  if (health < 1) {
    if (canRespawn)
      schedule_respawn();
    else
      lay_body_to_rest();
    drop_money();
  }
  if (DeathScreenUI) DeathScreenUI->set_active(health < 1);
}

void HealthCore::regenerate() {
  // No upper clamp: the last frame may lift health a little above full. It also runs while dead.
  if (health >= kFullHealth) return;
  // With the default values a player hurt down to 300 waits 5 seconds, then gains 10 points a
  // second and is full again 20 seconds later.
  if (time < TempoParaRegenerar)
    time += engine::time().delta;
  else
    health += VelocidadeRegenerar * engine::time().delta;
}

void HealthCore::schedule_respawn() {
  if (respawned) return;
  if (PersonagemPrincipal) {
    // The player waits these 5 seconds and then 1 more for the fade that Respawn starts.
    call_after("Respawn", kPlayerRespawnSeconds, [this] { Respawn(); });
  } else {
    call_after("Respawn", kBodyRespawnSeconds, [this] { Respawn(); });
    if (!Delay) {
      Delay = true;
      // The component comes in as a parameter, not a capture: a coroutine keeps its parameters in
      // its own frame, while captures live in the lambda object, which is gone after this
      // statement although the routine still has a second to wait.
      start_routine([](HealthCore* self) -> engine::Routine {
        if (WantedLevelLink* w = self->wanted()) w->EscolherNivel(w->notorietyLevel() + 1);
        self->set_body_inert(true);
        co_await engine::wait_seconds(1);
        self->Delay = false;
      }(this));
    }
  }
  respawned = true;
}

void HealthCore::lay_body_to_rest() {
  if (laid_to_rest_) return;
  laid_to_rest_ = true;
  set_body_inert(true);
  if (auto* brain = find_link<BodyLife>(object())) brain->died_for_good();
  engine::world().destroy(object(), kRemainsSeconds);
}

void HealthCore::drop_money() {
  if (moneyOBJ.empty() || droppedMoney) return;
  // Set before the template is tried, so a failed instantiation is not repeated on the next dead
  // frame.
  droppedMoney = true;
  engine::Object* cash = engine::templates().instantiate(
      moneyOBJ, object().position() + engine::Vec3(0, kMoneyDropHeight, 0), object().rotation());
  if (cash) engine::world().destroy(*cash, kRemainsSeconds);
}

void HealthCore::Takedamage(float damage, engine::Object* Shooter) {
  if (!Invincible) {
    // There is no clamp at zero: 20 points minus 50 leaves -30, which counts as dead like anything
    // below 1.
    health -= damage;
    if (!PersonagemPrincipal)
      if (WantedLevelLink* w = wanted(); w && w->notorietyLevel() == 0) w->EscolherNivel(1);
    if (hurtSFX) engine::play_clip_at_point(hurtSFX, object().position(), kHurtVolume);
    time = 0;
  }
  // Recorded even when Invincible kept the damage out.
  LastShooter = Shooter;
}

void HealthCore::ReactDamage() {
  if (!anim) return;
  anim->set_float("HitReactID", static_cast<float>(engine::random().range(0, kHitReactions)));
  anim->set_trigger("HitReact");
}

void HealthCore::TakeDamageStatus(float damage) {
  if (Invincible) return;
  // At a rate of 2, a frame of 0.02 seconds takes 0.04 points. Resetting time holds regeneration
  // off for as long as the drain goes on.
  health -= engine::time().delta * damage;
  time = 0;
}

void HealthCore::fade_out() {
  if (!GameManager || !GameManager->FadeAnim) return;
  engine::Animator& fade = *GameManager->FadeAnim;
  // A second call before FadedRespawn clears faded takes the trigger back instead of setting it
  // again.
  if (faded) {
    fade.reset_trigger("FadeTransit");
  } else {
    fade.object().set_active(true);
    fade.set_trigger("FadeTransit");
    faded = true;
  }
}

void HealthCore::Respawn() {
  if (PersonagemPrincipal) {
    if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInter();
    fade_out();
    reset_rider();
    // respawned stays set until FadedRespawn, so dead frames during the fade queue no second
    // respawn.
    call_after("FadedRespawn", kFadeSeconds, [this] { FadedRespawn(); });
    return;
  }
  health = kRevivedHealth;
  LastShooter = nullptr;
  respawned = false;
  droppedMoney = false;
  // The collider and the navigation agent come back before the brain is told, because revived()
  // starts the route again.
  set_body_inert(false);
  if (auto* brain = find_link<BodyLife>(object())) brain->revived();
}

void HealthCore::FadedRespawn() {
  before_respawn();
  if (auto* known = object().get<LugaresRespawn>())
    if (const LugarRespawn* nearest = known->LocalProximo()) {
      RespawnPosition = nearest->Player;
      // The player's vehicle waits in the bay beside the hospital.
      if (auto* spawner = engine::world().find_first<VehicleSpawnerCore>())
        spawner->MoverVeiculo(nearest->Veiculo.get());
    }
  // Without a nearest place the RespawnPosition already set is used; with none at all the player
  // comes back where the body lies.
  if (RespawnPosition) object().set_position_and_rotation(RespawnPosition->position(), RespawnPosition->rotation());
  health = kFullHealth;
  refill_needs();
  LastShooter = nullptr;
  faded = respawned = droppedMoney = false;
  if (GameManager) {
    if (CharacterLink* link = GameManager->character(); link && GameManager->player == &object()) {
      link->set_CurrentSlot(0);
      link->GetOut();
    }
    // The hospital fee is taken whatever the balance: it may go below zero.
    GameManager->Purchase(kHospitalFee);
  }
  after_fee();
}

void Health::refill_needs() {
  if (auto* status = object().get<Status>()) {
    // A need at 45 comes back at 80, while one at 60 or 70 stays as it is.
    if (status->hungry < kReviveRefillBelow) status->hungry = kReviveRefillTo;
    if (status->thirst < kReviveRefillBelow) status->thirst = kReviveRefillTo;
  }
}

void Health::reset_rider() {
  if (auto* rider = object().get<BikerAnim>()) rider->Nascer();
}

void Health::after_fee() {
  if (WantedLevelLink* w = wanted()) w->PLayerMorreu();
}

}  // namespace game
