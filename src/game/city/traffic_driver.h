#pragma once
// The person at the wheel of a traffic car. He sits until a carjacker pulls him out through his door; then he
// stumbles out, gets up and runs off down the street, and is gone once nobody sees him.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {

class DoorInteractionCore;

/// A traffic car's driver, on a person parented to the car.
class TrafficDriver final : public engine::Component {
 public:
  enum class Phase { seated, pulled, running };

  /// Seconds he runs before he may vanish where nobody sees him.
  static constexpr float kRunSeconds = 6;
  /// The animator's pace while running off.
  static constexpr float kRunPace = 3;

  engine::Ref<DoorInteractionCore> seat;  ///< The driver's door.
  /// From the seat's sit point to where the body stands while seated, metres (as the vehicle entry seats people).
  engine::Vec3 seatOffset{0, -0.37f, -0.88f};

  Phase phase() const { return phase_; }
  /// The carjacker's pull: the animator already plays it; he leaves the car when it ends.
  void PulledOut();

 private:
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;
  void hold_seat();
  void step_out();
  void run(float dt);
  void apply_root_motion();

  engine::Ref<engine::Animator> anim_;
  engine::Ref<engine::CharacterController> capsule_;
  engine::Vec3 away_{0, 0, 1};
  Phase phase_ = Phase::seated;
  bool saw_pull_ = false;
  double ran_at_ = 0;
};

}  // namespace game
