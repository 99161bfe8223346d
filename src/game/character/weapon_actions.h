#pragma once
// What the player does with guns in the street: takes one from the ground, throws the one in hand down, and keeps
// an aim object turned to where the camera looks, which tells the weapons when something blocks the aim.

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class GlobalObjects;
class GunCore;
class HubCore;
class OnFootControl;
class WeaponControl;
class WeaponControlCore;
class WeaponInfo;
class ActionPhoneCore;

/// What the single-player pickup and its networked twin share: interact inside a lying gun's volume puts the gun
/// into the player's free slot of its kind. Each final class says where the hub and the pulse are.
class PickupCore : public engine::Component {
 public:
  engine::AudioClipPtr PickupSFX;

 protected:
  void on_trigger_stay(engine::Collider& other) override;
  /// The lying gun this volume belongs to, or null.
  virtual GunCore* gun() const = 0;
  virtual HubCore* hub() const = 0;
  virtual bool pulse() const = 0;
};

/// The pickup volume of a gun lying in a single-player map.
class Action_Pickup final : public PickupCore {
 public:
  engine::Ref<WeaponInfo> WP_Info;
  engine::Ref<GlobalObjects> Global_Script;

 private:
  void on_start() override;
  GunCore* gun() const override;
  HubCore* hub() const override;
  bool pulse() const override;
};

/// What the single-player drop and its networked twin share: the legacy button "ThrowInt" lets the gun in hand fall
/// where it is, on foot only, and empties its slot.
class DropWeaponCore : public engine::Component {
 public:
  engine::Ref<WeaponControlCore> WP_Script;
  engine::Ref<OnFootControl> CTRL_Script;

  /// Drops the gun in hand; nothing in a vehicle or with none.
  void Drop();

 protected:
  void on_start() override;
  void on_frame() override;
};

/// The local player's drop.
class Action_DropWeapon final : public DropWeaponCore {};

/// The camera's look point as the aim sees it, and whether something right in front blocks the aim.
struct CompassSettings {
  float lookSpeed = 5;      ///< Turn rate factor, per second.
  float lookDistance = 30;  ///< Metres ahead of the camera's pivot that the object turns to.
};

/// What the single-player compass and its networked twin share: while aiming or photographing the object turns to
/// where the camera looks, and a probe along it says whether the aim is blocked.
class CompassCore : public engine::Component {
 public:
  engine::Ref<OnFootControl> CTRL_S;
  engine::Ref<WeaponControlCore> Weap_Script;
  engine::Ref<ActionPhoneCore> Phone_Script;
  engine::Ref<engine::Object> AimBlockracker;  ///< Where the blocking probe starts, looking along it.
  float AimTrackDistance = 1;                  ///< Metres the probe reaches.
  bool AimBlock = false;
  engine::Ref<engine::Object> Mcamera;  ///< The controller's camera.
  CompassSettings other;

 protected:
  void on_frame() override;
  /// The camera whose look point the object turns to, refreshed as each final class needs.
  virtual void refresh_camera() = 0;
};

/// The local player's compass: the camera is taken once, when it starts or as soon as the controller has one.
class CompassDirectioninf final : public CompassCore {
 private:
  void on_start() override;
  void refresh_camera() override;
};

}  // namespace game
