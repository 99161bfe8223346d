#pragma once
// The controller's view of what sits beside it on the avatar: the stick, and the weapon, phone, vehicle-entry and
// health companions.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine::input {
class InputActionAsset;
}

namespace engine {
class Object;
}

namespace game {

class HealthCore;

/// The view mode of the on-foot camera.
enum class CameraMode { TPS = 0, FPS = 1 };

/// The controller's tuning record; only the body-turn rate is used.
struct OtherSettings {
  float lookSpeed = 10;  ///< Body-turn rate factor, per second.
};

/// The movement stick as the controller reads it each frame.
struct MovementInput {
  /// The scene's action set, owned by its input manager; "Character/Movement" is read from it when given.
  engine::input::InputActionAsset* actions = nullptr;
  /// Set by the input layer while the touch scheme is current: then the on-screen joystick's axes are read.
  bool touch = false;
  /// The stick when neither source is given (scripted scenes write it).
  engine::Vec2 value{0};

  engine::Vec2 read() const;
};

/// What the controller reads from, and sets on, its companions. Each companion fills in its part; without them the
/// avatar is alive, unarmed, on foot and not photographing.
class AvatarLinks {
 public:
  virtual ~AvatarLinks() = default;
  virtual bool alive() const { return true; }
  /// The weapon slot in hand: 0 unarmed, 1..6.
  virtual int current_slot() const { return 0; }
  virtual void put_weapon_away() {}
  virtual bool taking_picture() const { return false; }
  /// The avatar holds a vehicle seat (entering, seated or leaving).
  virtual bool has_seat() const { return false; }
  virtual bool door_opened() const { return false; }
  virtual float seat_side() const { return 0; }
};

/// The links of a character in play: alive as long as its health says so. The weapon, phone and seat companions
/// extend it as they join the avatar.
class AvatarCompanions : public AvatarLinks {
 public:
  explicit AvatarCompanions(engine::Object& avatar);
  bool alive() const override;

 private:
  engine::Ref<HealthCore> health_;
};

}  // namespace game
