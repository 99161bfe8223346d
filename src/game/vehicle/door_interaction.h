#pragma once
// A seat or door of a vehicle: it swings its door, knows who sits there, and while its occupant is seated hands the
// heads-up display, the vehicle's controller and the input over to the vehicle.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class VeiculoUtilsCore;
class BikeControl;
namespace PDV {
class VehicleControl;
}

/// Whether a door is shut or open.
enum class Door_Int { Closed = 0, Opened = 1 };
/// The side a door swings to.
enum class Door_Side { Left = 0, Right = 1 };

/// The local rotation that a door mesh swings toward.
engine::Quat door_target_rotation(bool opened, Door_Side side, bool up, float open_angle_degrees);

/// What the single-player seat and its networked twin share: the door record and its animation.
class DoorInteractionCore : public engine::Component {
 public:
  /// A car door or a motorbike seat.
  enum class VehicleType { CARRO = 0, MOTO = 1 };

  engine::Ref<engine::Object> User;  ///< The character occupying this seat, or none.
  engine::Ref<VeiculoUtilsCore> Utils;
  Door_Int Door_State = Door_Int::Closed;
  Door_Side OpenDirection = Door_Side::Left;
  bool UpDir = false;                            ///< The door opens upwards.
  float OpenSpeed = 0.1f;                        ///< Interpolation factor per frame.
  float OpenAngle = 70;                          ///< Degrees.
  engine::Ref<engine::Object> StandPos, SitPos;  ///< Where the character stands to open the door, and sits.
  engine::Ref<engine::Object> DoorMesh;
  VehicleType type = VehicleType::CARRO;
  bool oncar = false;  ///< The occupant's seated state at the last hand-over.

  /// The hand-over to the vehicle; runs every frame while User is set.
  virtual void AssignStates() = 0;
  /// The smoothed steering of the motorbike this seat rides, or 0.
  virtual float bike_steer() const = 0;

 protected:
  void on_start() override;
  void on_frame() override;
  /// Runs the hand-over when this copy should.
  virtual bool hands_over() const { return static_cast<bool>(User); }

 private:
  void animate_door();
};

/// One seat or door of a single-player vehicle, on the door's trigger object.
class DoorInteraction final : public DoorInteractionCore {
 public:
  engine::Ref<BikeControl> bike;         ///< The motorbike this seat rides.
  engine::Ref<PDV::VehicleControl> car;  ///< The car this door drives.

  void AssignStates() override;
  float bike_steer() const override;

 private:
  void hand_over_car(bool seated);
  void hand_over_bike(bool seated);
  void on_seated_change(bool seated);
};

/// The object whose active state is a vehicle's headlight unit: the parent of its first headlight flare.
engine::Object* headlight_unit(const BikeControl& bike);
engine::Object* headlight_unit(const PDV::VehicleControl& car);

}  // namespace game
