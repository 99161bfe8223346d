#pragma once
// The device's tilt as the acceleration it feels, in units of gravity: from a sensor when the platform has one,
// else whatever was set.

#include "engine/input/input_device.h"

namespace engine::input {

/// The acceleration the device feels.
struct AccelerometerState {
  Vec3 acceleration{0, 0, -1};  ///< g; x to the right of the screen, y to its top, z out of it (lying flat: z = -1).
};

/// The device's accelerometer.
class Accelerometer final : public StatefulDevice<AccelerometerState> {
 public:
  Accelerometer();
  Vec3 acceleration() const { return current_.acceleration; }
  void set_acceleration(Vec3 g) { current_.acceleration = g; }
  /// Whether a sensor of the platform feeds it.
  bool has_sensor = false;
};

}  // namespace engine::input
