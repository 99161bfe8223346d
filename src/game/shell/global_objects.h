#pragma once
// The gameplay hub: the scene's money copy and the only road by which gameplay pays and earns, the binding of the
// local character to the heads-up display, and the display's per-frame refresh.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class GunShopItemCore;
class HealthCore;
class Status;

/// The local character as the hub and its health see it: the few values of the controller, the seat, the weapons
/// and the phone that they read and write. The character's own components provide it; while a bound character has
/// none, the steps that need it are skipped.
class CharacterLink {
 public:
  /// What the wind sound follows.
  struct Motion {
    bool seated = false;       ///< In a vehicle seat.
    float seat_speed_kmh = 0;  ///< Signed forward speed of the seat's vehicle.
    bool falling = false, in_car = false, ladder = false, swim = false;
    float vertical_velocity = 0;  ///< Units per second, up positive.
  };
  /// One gun as the heads-up display shows it.
  struct Gun {
    int AmmoLeft = 0, Totalammo = 0, megazine = 0;
    engine::ui::Sprite Icon;
    bool hasScope = false;
    bool aimOnHitmark = false;  ///< The gun's last aim ray hit a collider whose object has a hit box.
  };

  virtual ~CharacterLink() = default;
  virtual Motion motion() const = 0;
  virtual bool Aim() const = 0;
  virtual bool GetInput() const = 0;
  /// Blocked: GetInput false and Speed and Dir 0. Unblocked: GetInput true.
  virtual void block_input(bool blocked) = 0;
  virtual int CurrentSlot() const = 0;
  virtual void set_CurrentSlot(int slot) = 0;
  /// The gun held in a slot 1..6, if any.
  virtual std::optional<Gun> gun(int slot) const = 0;
  virtual bool AllowPhone() const = 0;
  virtual bool isPhoneOn() const = 0;
  virtual void set_isPhoneOn(bool on) = 0;
  /// The phone's camera takes a picture (TakingPicture).
  virtual void TakePicture() = 0;
  /// Leaves the vehicle seat.
  virtual void GetOut() = 0;
};

/// The scene's input maps as the hub switches them.
class InputMapsLink {
 public:
  virtual ~InputMapsLink() = default;
  virtual void Switch_CHARACTER_MAP() = 0;
  virtual void Switch_UI_MAP() = 0;
  /// The character whose controller the scene's input drives.
  virtual void set_player(engine::Object* character) = 0;
  /// The current control device is the touch screen.
  virtual bool touch_screen() const = 0;
  /// Switches the phone's menu actions on or off.
  virtual void EnablePhone(bool on) = 0;
};

/// The wanted level as the character's health tells it of hurt and dead bodies.
class WantedLevelLink {
 public:
  virtual ~WantedLevelLink() = default;
  virtual int notorietyLevel() const = 0;
  virtual void EscolherNivel(int level) = 0;
  virtual void PLayerMorreu() = 0;
  /// The wanted level 0..5 (armed pedestrians aim better as it rises); 0 for a manager that keeps none.
  virtual int WantedLevel() const { return 0; }
};

/// The weapon wheel's widgets.
struct WeaponWheelUI {
  bool WeaponWheel = false;  ///< The scene has a wheel; gates the wheel refresh and the apartment-panel timer.
  engine::Ref<engine::ui::Text> WeaponTypeText;
  engine::ui::Sprite NotSelected, Selected;
  engine::Ref<engine::Object> Wheel;
  std::array<engine::Ref<engine::ui::Image>, 7> Slot;  ///< Slot buttons 0..6.
  std::array<engine::Ref<engine::ui::Image>, 7> Gun;   ///< Gun icons of slots 1..6; [0] unused.
};

/// What the single-player hub and its networked twin share: money, the pop-up, the character binding and the
/// per-frame steps. Each final hub runs the steps in its own order.
class HubCore : public engine::Component {
 public:
  static constexpr float kMoneyPopUpSeconds = 2;
  static constexpr float kApartmentPanelSeconds = 10;
  static constexpr const char* kSlotLabels[7] = {"Desarmado",        "Pistola",      "Shotgun",   "SMG",
                                                 "Rifle de Assalto", "Rifle Sniper", "Paraquedas"};

  engine::Ref<engine::Object> player;
  int Dinheiro = 0;  ///< Money units.
  bool InHardMenu = false;
  engine::Ref<engine::Object> cam;
  engine::Color CashTextColor{1, 1, 1, 1}, CostTextColor{0.9f, 0.33f, 0.29f, 1}, EarnTextColor{0.4f, 0.85f, 0.4f, 1};
  engine::Ref<engine::ui::Text> AmmoText;
  engine::Ref<engine::ui::Image> attackIcon;
  engine::Ref<engine::ui::Slider> HealthUI;
  engine::Ref<engine::Object> InternetUI, RadarUI, GunStoreUI, GunStoreHomePage, PhoneUI, HomePage;
  std::vector<engine::Ref<engine::Object>> SidePages;
  engine::Ref<engine::Object> DeathScreenUI, AvisoPanel;
  engine::Ref<GunShopItemCore> trocaAtual;  ///< The shop item waiting for the swap to be confirmed.
  bool openWeaponWheel = false;
  WeaponWheelUI WeaponUI;
  engine::Ref<engine::Object> Crosshair;
  engine::Ref<engine::ui::Image> CrosshairImage;
  engine::Ref<engine::Animator> FadeAnim;
  engine::Ref<engine::Object> ApartmentSaleUI;
  engine::Ref<engine::ui::Text> ApartmentName, ApartmentDescription, ApartmentCost;
  engine::Ref<engine::Object> CostUI;
  engine::Ref<HealthCore> localplayer_Health;
  engine::ui::Sprite _hand, _gun;
  bool recall = false;
  engine::AudioClipPtr PurchaseSound;
  engine::Ref<engine::AudioSource> WindCarSFX, UIAudio;

  /// The local character; writing it binds the character to the hub.
  engine::Object* LocalPlayer() const { return player.get(); }
  virtual void set_LocalPlayer(engine::Object* character) = 0;

  /// Pays: never refused, and the balance may go below zero. Saturates at the int limits.
  void Purchase(int Cost) {
    change_money(-static_cast<long long>(Cost), "-" + std::to_string(Cost), CostTextColor, false);
  }
  /// Earns; saturates at the int limits.
  void AddMoney(int Amount) { change_money(Amount, "+" + std::to_string(Amount), EarnTextColor, false); }

  void InternetTurnOn();
  void GoBack();
  void GunStoreButton(engine::Object* SwitchTo);
  /// Confirms the pending swap, then relabels every item of that shop page.
  void ConfirmarTroca();
  void TurnOnCamera();
  void T_OpenWheel();
  /// Input callback: toggles the wheel when the action starts.
  void OpenWheel(const engine::input::InputActionContext& context);
  void RevokedMoneyStats();
  void RevokedAPSaleUI();

  /// The bound character's link to its controller, seat, weapons and phone, or null.
  CharacterLink* character() const;
  /// The scene's input maps, or null.
  static InputMapsLink* input_maps();
  /// The wanted level's component on the hub's object, or null.
  engine::Component* copManager() const;

 protected:
  void change_money(long long delta, std::string text, engine::Color color, bool mute);
  /// Before the balance changes (the single-player hub takes a reward written straight to the saved balance).
  virtual void before_money_change() {}
  /// After the balance changed (the single-player hub saves it).
  virtual void money_changed() {}
  virtual void show_money_pop_up(const std::string& text, engine::Color color) = 0;

  /// Caches the character's components and wires its health to the hub.
  void bind_character(engine::Object* character);
  void wire_health();

  void step_cash(engine::ui::Text* cash);
  void step_recall();
  void step_wind_sound();
  void step_health_bar();
  void step_ammunition();
  void step_modal_menu_block();
  void step_escape();
  void step_weapon_wheel();
  void step_apartment_panel();
  void step_crosshair();

  engine::Ref<engine::Component> character_component_;
  /// Speaks for a character that has an on-foot controller but no link of its own.
  std::unique_ptr<CharacterLink> controller_link_;

 private:
  void step_wheel_slots(CharacterLink& link);
};

/// The single-player gameplay hub of a city map or the creative scene, on the object tagged "GlobalManager".
class GlobalObjects final : public HubCore {
 public:
  static engine::Ref<GlobalObjects> instance;

  engine::Ref<engine::ui::Slider> HungryUI, ThirstUI;
  engine::Ref<engine::Object> AvisoHungry, AvisoThirsty;
  engine::Ref<engine::ui::Text> CashTxt, CostTxt;
  engine::Ref<Status> localplayer_Status;
  bool PlayingMP3 = false;
  engine::Ref<engine::AudioSource> MP3PLAYA;

  void set_LocalPlayer(engine::Object* character) override;
  void m_openPhone();
  void Purchase(int Cost) { HubCore::Purchase(Cost); }
  void Purchase(int Cost, bool mute) {
    change_money(-static_cast<long long>(Cost), "-" + std::to_string(Cost), CostTextColor, mute);
  }

 private:
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;
  void before_money_change() override { follow_saved_balance(); }
  void money_changed() override;
  void show_money_pop_up(const std::string& text, engine::Color color) override;
  /// Takes a balance written straight to the saved settings (a reward) before the hub changes or shows its copy.
  void follow_saved_balance();
  void step_need_bars();

  int saved_seen_ = 0;  ///< The saved balance as the hub last wrote or read it.
  bool survival_ = true;
};

}  // namespace game
