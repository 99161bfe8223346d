/*
 * Keeps the scene's money in step with the saved balance, binds the local character and refreshes
 * the heads-up display from it every frame. The steps reach the character only through a
 * CharacterLink: a component of the character itself if it has one, otherwise an adapter over its
 * on-foot controller. Input maps are found the same way, with an adapter over the scene input
 * manager as the fallback. Binding must come before the health is wired, because wiring uses the
 * health component that binding looks up. Menu and wheel methods mostly set flags, which the frame
 * steps then turn into visible widgets and blocked input.
 */
#include "game/shell/global_objects.h"

#include <algorithm>
#include <climits>

#include "engine/input/legacy_input.h"
#include "engine/storage/settings.h"
#include "game/character/action_phone.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/character/status.h"
#include "game/input/input_handler.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/saved_keys.h"
#include "game/weapons/gun_store.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

bool shown(const engine::Ref<engine::Object>& o) { return o && o->active(); }

// Callers add in 64 bits first, so 2147483600 + 100 ends at 2147483647 instead of overflowing.
int saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

/// The on-foot controller seen as the hub's link, with the weapons and the phone beside it. The seat is not known
/// to it: the character is on foot until it is.
class ControllerLink final : public CharacterLink {
 public:
  explicit ControllerLink(Controller& controller) : controller_(&controller), phone_(controller.get<Action_Phone>()) {}
  bool alive() const { return static_cast<bool>(controller_); }

  Motion motion() const override {
    Motion m;
    m.falling = controller_->Falling;
    m.in_car = controller_->InCar;
    m.ladder = controller_->Ladder;
    m.swim = controller_->Swim;
    m.vertical_velocity = controller_->VerticalVelocity;
    return m;
  }
  bool Aim() const override { return controller_->Aim; }
  bool GetInput() const override { return controller_->GetInput; }
  void block_input(bool blocked) override {
    controller_->GetInput = !blocked;
    if (blocked) controller_->Speed = controller_->Dir = 0;
  }
  int CurrentSlot() const override {
    WeaponControlCore* w = weapons();
    return w ? w->CurrentSlot : 0;
  }
  void set_CurrentSlot(int slot) override {
    if (WeaponControlCore* w = weapons()) w->CurrentSlot = slot;
  }
  std::optional<Gun> gun(int slot) const override {
    WeaponControlCore* w = weapons();
    // No weapon control and an empty slot both give no gun. The result is a copy of the values, so
    // callers fetch it again each frame.
    GunCore* g = w ? w->gun_in(slot) : nullptr;
    if (!g) return std::nullopt;
    return Gun{g->AmmoLeft, g->Totalammo, g->megazine, g->Icon, g->hasScope, g->aimOnHitmark};
  }
  bool AllowPhone() const override { return phone_ && phone_->AllowPhone; }
  bool isPhoneOn() const override { return phone_ && phone_->isPhoneOn; }
  void set_isPhoneOn(bool on) override {
    if (phone_) phone_->isPhoneOn = on;
  }
  void TakePicture() override {
    if (phone_) phone_->TakingPicture = true;
  }
  void GetOut() override {}

 private:
  // Looked up on each call, unlike the phone, which is taken once at construction; weapons may be
  // null at one call and present at a later one.
  WeaponControlCore* weapons() const { return controller_->get<WeaponControlCore>(); }

  engine::Ref<Controller> controller_;
  engine::Ref<Action_Phone> phone_;
};

/// The scene input manager seen as the hub's input maps.
class SceneInputLink final : public InputMapsLink {
 public:
  void Switch_CHARACTER_MAP() override { SceneInputManager::Switch_CHARACTER_MAP(); }
  void Switch_UI_MAP() override { SceneInputManager::Switch_UI_MAP(); }
  void set_player(engine::Object* character) override {
    // The manager's instance is used without a test here and in EnablePhone, so this link may be
    // handed out only while an instance exists; input_maps checks that on each call.
    SceneInputManager::instance->player = character ? character->get<Controller>() : nullptr;
  }
  bool touch_screen() const override {
    return InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen;
  }
  void EnablePhone(bool on) override {
    if (SceneInputManager::instance->celularInput) SceneInputManager::instance->celularInput->EnablePhone(on);
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Shared by both hubs.

CharacterLink* HubCore::character() const {
  // The character's own link wins over the adapter. The adapter counts only while its controller
  // reference still holds, so callers must ask again each time, expect null and not keep the
  // pointer.
  if (character_component_) return dynamic_cast<CharacterLink*>(character_component_.get());
  auto* adapter = static_cast<ControllerLink*>(controller_link_.get());
  return adapter && adapter->alive() ? adapter : nullptr;
}

InputMapsLink* HubCore::input_maps() {
  // A link in the scene takes precedence over the manager. The fallback holds no state, so one
  // static object serves every hub.
  if (auto* scene_link = engine::world().find_first<InputMapsLink>()) return scene_link;
  static SceneInputLink manager_link;
  return SceneInputManager::instance ? &manager_link : nullptr;
}

engine::Component* HubCore::copManager() const {
  for (auto& c : object().components())
    if (dynamic_cast<WantedLevelLink*>(c.get())) return c.get();
  return nullptr;
}

void HubCore::change_money(long long delta, std::string text, engine::Color color, bool mute) {
  // This must run before the sum. With a copy of 500 and a reward that raised the saved balance to
  // 800, paying 200 first takes over the 800 and then saves 600; without this step it would save
  // 300 and lose the reward.
  before_money_change();
  if (!mute && UIAudio && PurchaseSound) UIAudio->play_one_shot(PurchaseSound);
  Dinheiro = saturate(static_cast<long long>(Dinheiro) + delta);
  money_changed();
  show_money_pop_up(text, color);
}

void HubCore::bind_character(engine::Object* character) {
  player = character;
  localplayer_Health = character ? character->get<HealthCore>() : nullptr;
  character_component_ = nullptr;
  controller_link_.reset();
  if (!character) return;
  // The loop does not stop at a match, so with several links on one character the last one is
  // used. The old link was dropped above, which leaves a null character with none.
  for (auto& c : character->components())
    if (dynamic_cast<CharacterLink*>(c.get())) character_component_ = c.get();
  if (!character_component_)
    if (auto* controller = character->get<Controller>())
      controller_link_ = std::make_unique<ControllerLink>(*controller);
}

void HubCore::wire_health() {
  if (!localplayer_Health) return;
  localplayer_Health->DeathScreenUI = DeathScreenUI;
  localplayer_Health->GameManager = this;
  localplayer_Health->copManager = copManager();
}

void HubCore::step_cash(engine::ui::Text* cash) {
  if (cash) cash->set(std::to_string(Dinheiro));
}

void HubCore::step_recall() {
  if (!recall) return;
  wire_health();
  recall = false;
}

void HubCore::step_wind_sound() {
  if (!WindCarSFX) return;
  CharacterLink* link = character();
  if (!link) return;
  CharacterLink::Motion m = link->motion();
  float volume;
  if (m.seated) {
    // Signed forward speed: reversing is silent.
    volume = m.seat_speed_kmh / 100.0f;
  } else if (m.falling && !m.in_car && !m.ladder && !m.swim) {
    volume = m.vertical_velocity / -100.0f;
  } else {
    if (WindCarSFX->is_playing()) WindCarSFX->stop();
    return;
  }
  // Full volume is reached at 100 km/h in a seat or at 100 units per second downwards: falling at
  // -40 gives 0.4. Negative results become 0, with the clip still playing silently.
  WindCarSFX->volume = std::clamp(volume, 0.0f, 1.0f);
  if (!WindCarSFX->is_playing()) WindCarSFX->play();
}

void HubCore::step_health_bar() {
  if (HealthUI && localplayer_Health) HealthUI->set_value(localplayer_Health->health);
}

void HubCore::step_ammunition() {
  CharacterLink* link = character();
  if (!link) return;
  std::optional<CharacterLink::Gun> gun = link->CurrentSlot() > 0 ? link->gun(link->CurrentSlot()) : std::nullopt;
  // The second number is the reserve in rounds: 12 left, Totalammo 30 and megazine 3 show "12/90".
  // Slot 0, or a slot without a gun, clears the text and shows the hand icon.
  if (AmmoText)
    AmmoText->set(gun ? std::to_string(gun->AmmoLeft) + "/" + std::to_string(gun->Totalammo * gun->megazine) : "");
  if (attackIcon) attackIcon->sprite = gun ? _gun : _hand;
}

void HubCore::step_modal_menu_block() {
  // Rewritten every frame: the hub owns the character's input switch.
  if (CharacterLink* link = character()) link->block_input(InHardMenu);
  show(RadarUI, !InHardMenu);
}

void HubCore::step_escape() {
  // Escape closes the browser only from the gun store's home page. The input block was already
  // written this frame, so the character gets its input back on the next one.
  if (shown(InternetUI) && engine::input::get_key_down("escape") && shown(GunStoreHomePage)) {
    show(InternetUI, false);
    InHardMenu = false;
  }
}

void HubCore::step_wheel_slots(CharacterLink& link) {
  int current = link.CurrentSlot();
  for (int k = 0; k < 7; ++k) {
    if (!WeaponUI.Slot[k]) continue;
    WeaponUI.Slot[k]->sprite = k == current ? WeaponUI.Selected : WeaponUI.NotSelected;
    if (k == current && WeaponUI.WeaponTypeText) WeaponUI.WeaponTypeText->set(kSlotLabels[k]);
  }
  // Starts at 1 because slot 0 is the unarmed one and has no gun icon. An emptied slot also loses
  // its sprite, so no old icon remains.
  for (int k = 1; k < 7; ++k) {
    if (!WeaponUI.Gun[k]) continue;
    std::optional<CharacterLink::Gun> gun = link.gun(k);
    WeaponUI.Gun[k]->set_enabled(gun.has_value());
    WeaponUI.Gun[k]->sprite = gun ? gun->Icon : engine::ui::Sprite{};
  }
}

void HubCore::step_weapon_wheel() {
  if (!WeaponUI.WeaponWheel) return;
  if (CharacterLink* link = character()) {
    step_wheel_slots(*link);
    // While a modal menu blocks input the wheel keeps its state.
    if (link->GetInput()) show(WeaponUI.Wheel, openWeaponWheel);
  }
  step_apartment_panel();
}

void HubCore::step_apartment_panel() {
  if (shown(ApartmentSaleUI)) {
    // Asked for again on every frame the panel is shown; the first request to come due hides it,
    // 10 seconds after it appeared. The branch below then cancels the rest, which could otherwise
    // close a panel opened again soon after.
    call_after("RevokedAPSaleUI", kApartmentPanelSeconds, [this] { RevokedAPSaleUI(); });
  } else {
    cancel_calls("RevokedAPSaleUI");
  }
}

void HubCore::step_crosshair() {
  CharacterLink* link = character();
  if (!link || !Crosshair) return;
  bool aiming = link->Aim();
  Crosshair->set_active(aiming);
  std::optional<CharacterLink::Gun> gun = link->CurrentSlot() > 0 ? link->gun(link->CurrentSlot()) : std::nullopt;
  if (auto* anim = Crosshair->get<engine::Animator>())
    anim->set_bool("HasScope", aiming && !link->motion().in_car && gun && gun->hasScope);
  if (aiming && gun && CrosshairImage)
    CrosshairImage->color = gun->aimOnHitmark ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void HubCore::InternetTurnOn() {
  show(InternetUI, true);
  InHardMenu = true;
}

void HubCore::GoBack() {
  for (auto& page : SidePages) show(page, false);
  show(HomePage, true);
}

void HubCore::GunStoreButton(engine::Object* SwitchTo) {
  show(GunStoreHomePage, false);
  if (SwitchTo) SwitchTo->set_active(true);
}

void HubCore::ConfirmarTroca() {
  if (!trocaAtual) return;
  // A local reference keeps hold of the item even if the swap changes trocaAtual. It is tested
  // again after Substituir because the item may be gone by then.
  engine::Ref<GunShopItemCore> item = trocaAtual;
  item->Substituir();
  if (!item) return;
  engine::Object* page = item->object().parent();
  if (!page) return;
  for (GunShopItemCore* other : page->get_all_in_children<GunShopItemCore>(true)) other->CheckInformation();
}

void HubCore::T_OpenWheel() {
  CharacterLink* link = character();
  // The wheel does not toggle while the character aims. Otherwise only the flag, the phone and the
  // input map change here; step_weapon_wheel shows or hides the wheel itself.
  if (link && link->Aim()) return;
  bool was_open = openWeaponWheel;
  openWeaponWheel = !openWeaponWheel;
  if (link) link->set_isPhoneOn(false);
  if (auto* maps = input_maps()) {
    if (was_open)
      maps->Switch_CHARACTER_MAP();
    else
      maps->Switch_UI_MAP();
  }
}

void HubCore::TurnOnCamera() {
  if (CharacterLink* link = character()) link->TakePicture();
}

void HubCore::OpenWheel(const engine::input::InputActionContext& context) {
  // One press can report several phases; reacting to more than the start would toggle the wheel
  // again at once.
  if (context.started()) T_OpenWheel();
}

void HubCore::RevokedMoneyStats() { show(CostUI, false); }

void HubCore::RevokedAPSaleUI() { show(ApartmentSaleUI, false); }

// ---------------------------------------------------------------------------------------------------------------
// The single-player hub.

engine::Ref<GlobalObjects> GlobalObjects::instance;

void GlobalObjects::set_LocalPlayer(engine::Object* character) {
  bind_character(character);
  localplayer_Status = character ? character->get<Status>() : nullptr;
  // The health is wired right below, so the delayed wiring in step_recall is no longer needed.
  recall = false;
  wire_health();
  if (auto* maps = input_maps()) maps->set_player(character);
}

void GlobalObjects::m_openPhone() {
  CharacterLink* link = character();
  if (!link) return;
  if (link->AllowPhone()) link->set_isPhoneOn(!link->isPhoneOn());
  InputMapsLink* maps = input_maps();
  // Runs even when the phone is not allowed, so the menu actions follow the phone's actual state.
  if (maps && !maps->touch_screen()) maps->EnablePhone(link->isPhoneOn());
}

void GlobalObjects::on_start() {
  instance = this;
  Dinheiro = engine::settings().get_int(keys::kDinheiroCash, 0);
  saved_seen_ = Dinheiro;
  if (player) {
    bind_character(player.get());
    localplayer_Status = player->get<Status>();
    wire_health();
    recall = false;
  } else {
    recall = true;
  }
  if (CashTxt) CashTxt->color = CashTextColor;
  if (CostUI) CostTxt = CostUI->get_in_children<engine::ui::Text>(true);
  show(CostUI, false);
  survival_ = engine::settings().get_int(keys::kSobrevivencia, 1) != 0;
  // Hiding the sliders is enough to stop their refresh too, since step_need_bars skips a slider
  // that is not active. Without a saved value survival counts as on.
  if (!survival_) {
    if (HungryUI) HungryUI->object().set_active(false);
    if (ThirstUI) ThirstUI->object().set_active(false);
    show(AvisoHungry, false);
    show(AvisoThirsty, false);
  }
}

void GlobalObjects::on_destroy() {
  // Another hub may have registered itself since, and its entry must stay.
  if (instance == this) instance = nullptr;
}

void GlobalObjects::follow_saved_balance() {
  int saved = engine::settings().get_int(keys::kDinheiroCash, 0);
  // Compared with the last seen saved value, not with Dinheiro, so only a write from elsewhere
  // counts as a change. money_changed updates that value too, or the hub would take its own save
  // for one.
  if (saved != saved_seen_) {
    Dinheiro = saved;
    saved_seen_ = saved;
  }
}

void GlobalObjects::money_changed() {
  engine::settings().set_int(keys::kDinheiroCash, Dinheiro);
  saved_seen_ = Dinheiro;
}

void GlobalObjects::show_money_pop_up(const std::string& text, engine::Color color) {
  if (CostTxt) {
    CostTxt->set(text);
    CostTxt->color = color;
    CostTxt->object().set_active(true);
  }
  // With changes at 0 s and 1.5 s the panel hides at 2 s, so the second amount is visible for only
  // half a second.
  show(CostUI, true);
  // Every change asks for its own hide and none is cancelled: the pop-up goes when the first one's time is up.
  call_after("RevokedMoneyStats", kMoneyPopUpSeconds, [this] { RevokedMoneyStats(); });
}

void GlobalObjects::step_need_bars() {
  if (!localplayer_Status) return;
  auto bar = [](const engine::Ref<engine::ui::Slider>& slider, const engine::Ref<engine::Object>& warning, float need) {
    if (!slider || !slider->active_and_enabled()) return;
    slider->set_value(need);
    // The warning appears below 1 and goes again as soon as the need is back at 1 or more.
    show(warning, need < 1);
  };
  bar(HungryUI, AvisoHungry, localplayer_Status->hungry);
  bar(ThirstUI, AvisoThirsty, localplayer_Status->thirst);
}

void GlobalObjects::on_frame() {
  // Comes before the cash label so that an outside reward shows in the same frame. Both run
  // without a player; the steps after the test need one.
  follow_saved_balance();
  step_cash(CashTxt.get());
  if (!player) return;
  step_recall();
  step_wind_sound();
  step_health_bar();
  step_need_bars();
  step_ammunition();
  step_modal_menu_block();
  step_escape();
  step_weapon_wheel();
  step_crosshair();
}

}  // namespace game
