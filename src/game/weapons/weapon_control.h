#pragma once
// The weapons of a character: six slots and the gun in hand, the hand and gaze targets that hold and aim it, the
// fire test driven by the animator, recoil, and what the player's shots do to the world.

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/ui/texture.h"
#include "game/weapons/shot.h"
#include "game/weapons/weapon_slots.h"

namespace engine::ui {
class Image;
}

namespace game {

class GunCore;
class HealthCore;
class HubCore;
class IKControl;
class OnFootControl;
class PhoneHands;
class SeatHands;

/// What the single-player weapons and their networked twin share: the slots, the frame step, the fire test and the
/// player's shot.
class WeaponControlCore : public engine::Component, public Shot {
 public:
  static constexpr int kFireLayerAiming = 1;  ///< Animator layer that plays "Shoot" while aiming.
  static constexpr int kFireLayerHip = 0;
  static constexpr float kSprintStyleDamp = 0.2f;  ///< Seconds.
  static constexpr float kShakeSeconds = 0.1f;
  static constexpr float kShakeAmount = 0.01f;  ///< Metres.

  engine::Ref<engine::Animator> anim;
  engine::AnimatorStateInfo stateInfo;  ///< The last state read by a fire test.
  engine::Ref<IKControl> IK_CTRL;
  engine::Ref<OnFootControl> CTRL_s;
  engine::Ref<engine::Component> Phone_SCRPT;  ///< The phone action; speaks PhoneHands.
  engine::Ref<HubCore> Global_Script;
  engine::Ref<engine::Component> copManager;  ///< The wanted level's component; none online.
  engine::Ref<HealthCore> health;
  int CurrentSlot = 0;  ///< 0 unarmed, 1..6.
  engine::Ref<GunCore> CurrentGun;
  engine::Ref<engine::Object> Pistol, Heavy, SMG, Assault, Sniper, Launchers;  ///< The gun objects of slots 1..6.
  engine::Ref<engine::ui::Image> imageCurrentWeapon;
  std::array<engine::ui::Sprite, kSlotCount> weaponsEquipedIcon{};  ///< By slot.
  engine::Ref<engine::Object> HandPos;  ///< Its parent is the hand the gun hangs from; its local pose the gun's.
  engine::Ref<engine::Object> RifleAimPos, PistolAimPos;  ///< Right-hand aim targets; their local z is the recoil.
  bool BlockedAim = false;                                ///< Written by the compass.
  engine::Ref<engine::Object> LookObject;
  uint32_t CastLayer = engine::kAllLayers;
  float AudioVolume = 1;
  float damage = 0;                                    ///< Of the current hit.
  std::string hitEffect, ExplosionEffect, missEffect;  ///< Templates.
  std::string BrickEffect, MetalEffect, woodEffect, waterEffect, glassEffect, dirtEffect;
  float missEffectDestroyTime = 1;  ///< Seconds.
  int DistanciaReacaoTiro = 10;     ///< Metres.

  /// The gun object field of a slot 1..6.
  engine::Ref<engine::Object>& slot(int number);
  const engine::Ref<engine::Object>& slot(int number) const;
  /// The gun in a slot 1..6, or null.
  GunCore* gun_in(int number) const;

  /// Steps the selection; ignored while the body aims on the move ("AimLocomot"). Never below 0: from 0 a negative
  /// change wraps to the launcher, from elsewhere it stops at unarmed.
  void SwitchWeapon(int change);
  /// Selects a slot; 7 or more is unarmed. An empty slot moves on to the next. The icon waits for the frame step.
  void T_SelectSlot(int number);
  /// Unarmed (the menus, water, ladders and respawn put the weapon away).
  void put_away() { CurrentSlot = kUnarmed; }

  /// The selection, the active gun and the display's icon.
  void UpdateSlot();
  /// Reads the animator on that layer and fires when it plays "Shoot" and the gun is ready.
  void FireDetect(int layer);

 protected:
  void on_frame() override;

  /// Whether the character sits in a vehicle.
  virtual bool in_vehicle() const = 0;
  /// The grips of the occupied seat, or null.
  virtual SeatHands* seat_hands() const = 0;
  virtual void show_icon(int slot) = 0;
  virtual void shake_camera() = 0;

  // The player's shot.
  engine::Object& shooter() const override { return object(); }
  uint32_t cast_layers() const override { return CastLayer; }
  const engine::Object* cover() const override;
  std::string explosion_template() const override { return ExplosionEffect; }
  void alarm(const engine::RaycastHit& hit) override;
  void hit_body(HealthCore& victim, const engine::RaycastHit& hit, GunCore& gun) override;
  void impact(const engine::RaycastHit& hit) override;

  /// Finds the animator, IK, controller, phone and health on the character.
  void find_companions();
  PhoneHands* phone() const;

 private:
  /// The selected slot's gun out and the others put away; an empty slot moves the selection on by one.
  void activate_slot();
  /// The entry puts the gun away for the door; a one-handed gun comes back into the hand once seated.
  void KeepGunForSeat();
  void WeaponIKSetup();
  void HandTargets();
  void AimTargets();
  void GunRecoil();
  void PlaceGunInHand();
  void SprintStyleToward(float value);
  std::string impact_effect(const engine::Collider& collider) const;

  bool had_seat_ = false;
  int slot_at_entry_ = kUnarmed;  ///< In hand when the vehicle entry began.
};

/// The weapons of the player's character in a single-player scene.
class WeaponControl final : public WeaponControlCore {
 public:
  engine::Ref<engine::Component> actionCar;  ///< Vehicle entry; speaks SeatHands.

 private:
  void on_load() override;
  void on_start() override;
  bool in_vehicle() const override;
  SeatHands* seat_hands() const override;
  void show_icon(int slot) override;
  void shake_camera() override;
};

}  // namespace game
