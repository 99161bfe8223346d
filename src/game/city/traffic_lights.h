#pragma once
// The lights at a crossing: one approach green at a time, each for the same time, in turn; while red an approach's
// blocking volume stands across its lanes, which the traffic's sensors stop at.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace game {

/// The tag of a volume that holds the traffic, such as a red light's.
inline constexpr const char* kRedLightTag = "SinalFechado";

/// One approach's light: the volume that holds its traffic while red and the lamps of its heads.
struct TrafficLight {
  enum class States { green = 0, red = 1 };

  engine::Ref<engine::Collider> collider;  ///< Enabled while red.
  engine::Ref<engine::Object> green, red;  ///< The lit lamps.
  /// The amber lamp, lit in place of the green one for the last seconds of a green phase; may be none.
  engine::Ref<engine::Object> amber;

  void UpdateState(States state);
};

/// A crossing's group of lights, cycled by a routine from the light numbered currentTrafficGreen.
class TrafficLights final : public engine::Component {
 public:
  /// Seconds into a green phase after which a red-light crossing could be fined.
  static constexpr float kFineFrom = 2;
  /// Seconds before the end of a green phase that its heads show amber.
  static constexpr float kAmberSeconds = 3;

  std::vector<TrafficLight> trafficLights;
  float time = 12;              ///< Seconds: the length of one green phase.
  int currentTrafficGreen = 0;  ///< The green light's index.
  bool canPay = false;          ///< Set from kFineFrom seconds into each phase until its end.

  /// Light `index` green, every other red.
  void Open(int index);
  /// Seconds into the current green phase.
  float phase_time() const;

 private:
  void on_start() override;
  void on_frame() override;
  engine::Routine ChargeStatus();

  double phase_start_ = 0;
};

/// The volume of a crossing that notices the player driving in on red. No fine is charged.
class Multa final : public engine::Component {
 public:
  engine::Ref<TrafficLights> lights;  ///< The group it belongs to; found among the parents at start when none.

 private:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
