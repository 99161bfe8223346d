#pragma once
// The phone in the avatar's hand: open, its pages, and its camera with the back lens or the selfie lens.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/character/avatar_links.h"
#include "game/weapons/combat_links.h"

namespace engine {
class Object;
}

namespace game {

class HubCore;
class OnFootControl;

/// What the single-player phone and its networked twin share: the flags, the back button and the per-frame step
/// that shows the phone, its screen and its camera. Each final class says where the hub is and how the phone
/// reaches the hand.
class ActionPhoneCore : public engine::Component, public PhoneHands {
 public:
  static constexpr float kShowPhoneSeconds = 0.5f;

  bool isPhoneOn = false;
  bool AllowPhone = true;
  bool TakingPicture = false;
  bool Selfie = false;                         ///< The front lens instead of the back one.
  engine::Ref<engine::Object> PhoneObject;     ///< The phone model in the hand.
  engine::Ref<engine::Object> CameraObject;    ///< The phone's camera.
  engine::Ref<engine::Object> PhoneHoldPos;    ///< Hand pose for reading the screen.
  engine::Ref<engine::Object> PhoneCameraPos;  ///< Hand pose for photographing.
  engine::Ref<engine::Object> SelfiCamPos, BackCamPos;
  engine::Ref<engine::Object> PhoneIKTarget;  ///< Where the weapons' inverse kinematics put the hand and the look.

  // What the weapons' hand targets read: the hand holds the phone while it is open.
  bool phone_on() const override { return isPhoneOn; }
  engine::Object* phone_hand_target() const override { return PhoneIKTarget.get(); }

  void m_PhoneCamSwitch() { Selfie = !Selfie; }
  /// Closes the phone from its home page; from any other page goes back to the home page.
  void m_PhoneBack();
  void TurnOnPhone();

 protected:
  void on_frame() override;
  /// The hub whose phone screen this phone drives, or null.
  virtual HubCore* hub() const = 0;
  /// The controller beside the phone, or null.
  virtual OnFootControl* controller() const = 0;
  /// Puts the phone where the hand holds it, for photographing or for reading.
  virtual void hold_phone(bool photographing) = 0;
  /// Shows the phone model while the phone is open.
  virtual void show_phone_model() = 0;

 private:
  void step_open();
  void step_closed();
  void place_camera();
};

/// The local player's phone: the model takes the hand pose's place and shows half a second after opening.
class Action_Phone final : public ActionPhoneCore {
 public:
  engine::Ref<OnFootControl> CTRL_Script;
  engine::Ref<HubCore> Global_Script;

 private:
  void on_start() override;
  HubCore* hub() const override { return Global_Script.get(); }
  OnFootControl* controller() const override { return CTRL_Script.get(); }
  void hold_phone(bool photographing) override;
  void show_phone_model() override;
};

/// The phone's part of what the controller reads from its companions: whether the camera is in use. Every other
/// question goes on to the links it was put in front of.
class PhoneLinks final : public AvatarLinks {
 public:
  PhoneLinks(std::shared_ptr<AvatarLinks> others, ActionPhoneCore& phone)
      : others_(std::move(others)), phone_(&phone) {}

  bool alive() const override { return others_->alive(); }
  int current_slot() const override { return others_->current_slot(); }
  void put_weapon_away() override { others_->put_weapon_away(); }
  bool taking_picture() const override { return phone_ ? phone_->TakingPicture : others_->taking_picture(); }
  bool has_seat() const override { return others_->has_seat(); }
  bool door_opened() const override { return others_->door_opened(); }
  float seat_side() const override { return others_->seat_side(); }

 private:
  std::shared_ptr<AvatarLinks> others_;
  engine::Ref<ActionPhoneCore> phone_;
};

}  // namespace game
