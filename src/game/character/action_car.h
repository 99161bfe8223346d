#pragma once
// The character's side of getting into and out of vehicles: the door in reach, the interact press, the entry and
// exit animations with the feet carried to the door, the seat, and the cameras.

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "game/weapons/combat_links.h"

namespace engine {
class Collider;
}

namespace game {

class BikeControl;
class DoorInteractionCore;
class OnFootControl;
class VeiculoUtilsCore;

/// What the single-player vehicle entry and its networked twin share: the animator-driven phases of entering,
/// sitting and leaving, the animation events that open, close and release the seat, and the seat's grips, shell and
/// view for the weapons.
class ActionCarCore : public engine::Component, public SeatHands {
 public:
  static constexpr float kEntrySpeedLimitKmh = 1.5f;  ///< A vehicle this fast or faster cannot be entered.
  static constexpr float kExitSpeedLimitKmh = 20;     ///< A driver this fast or faster cannot leave.
  static constexpr float kTurnToDoorFactor = 0.1f;    ///< Share of the way to the door's facing, per frame.

  engine::Ref<OnFootControl> CTRL_Script;
  engine::Ref<engine::CharacterController> CC;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Rigidbody> rb;
  engine::AnimatorStateInfo stateInfo;
  engine::Ref<DoorInteractionCore> PortaAtual;     ///< The door whose trigger the character is in.
  engine::Ref<DoorInteractionCore> MySit;          ///< The seat being entered, occupied or left.
  engine::Ref<DoorInteractionCore> lastCar;        ///< The seat last entered, kept for the exit.
  float SeatSide = 0;                              ///< 0 for a door that opens to the left, 1 to the right.
  bool DoorOpened = false;                         ///< The door was already open when the entry began.
  engine::Vec3 PositionOffset{0, -0.37f, -0.88f};  ///< From a car seat's sit point, metres.
  engine::Vec3 PositionOffset2{0, -0.22f, 0.16f};  ///< From a motorbike's sit point, metres.
  bool InSit = false;                              ///< The animator is in a seated state.

  // Animation events, also called by the rider's reset, the respawn and the water.
  void CloseDoor();
  void UnlockTheCar();
  void GetOut();
  void OpenDoor();
  void CancelCar();
  /// Leaves the vehicle: on foot again, the on-foot camera back, unparented.
  void Sair();

  /// The facts of the vehicle that a seat belongs to, or null.
  static VeiculoUtilsCore* utils_of(const DoorInteractionCore& seat);

  // The seat as the weapons see it.
  engine::Object* left_grip() const override;
  engine::Object* right_grip() const override;
  engine::Object* seat_vehicle() const override;
  engine::Object* seat_view() const override;

 protected:
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;
  void on_animation_event(const std::string& name, float float_arg, int int_arg, const std::string& text) override;

  /// The interact pulse that this copy reads.
  virtual bool interact_pulse() const = 0;
  /// The interact press on foot.
  virtual void Check4Car() = 0;
  /// The rotation eases toward the door also in the exit state.
  virtual bool turns_while_leaving() const { return false; }

  /// The press is accepted: this pulse can neither leave nor enter again.
  void spend_pulse() { pulse_spent_ = true; }
  bool fresh_pulse() const { return interact_pulse() && !pulse_spent_; }
  bool busy() const;
  void sit_down_at_door(DoorInteractionCore& door);

 private:
  void MatchTargets();
  void Seated();
  void FirstSeatedFrame();
  void NotSeated();
  void HoldSeat();
  void set_capsule(bool on);
  void look_along(const DoorInteractionCore& seat);

  bool pulse_spent_ = false;

 protected:
  bool jacking_ = false;  ///< "Jacking" was raised this frame.
};

/// The single-player character's vehicle entry: enters the door in reach by the heads-up display's interact pulse.
class Action_Car final : public ActionCarCore {
 protected:
  void on_start() override;
  void on_destroy() override;
  bool interact_pulse() const override;
  void Check4Car() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 private:
  void enter_free_seat(DoorInteractionCore& door, const VeiculoUtilsCore& utils);
  bool enter_occupied_seat(DoorInteractionCore& door, const VeiculoUtilsCore& utils);
  /// A wheelie went too far: a rider of that bike is thrown off unhurt and leaves the seat.
  void wheelie_crash(const BikeControl& bike);

  int wheelie_listener_ = 0;
};

/// The door that a trigger collider belongs to, when the collider is a door's trigger volume.
DoorInteractionCore* door_of(engine::Collider& collider);

}  // namespace game
