/*
 * Registers the sensor device's single control, a vector holding the x and y of the current
 * acceleration.
 */
#include "engine/input/accelerometer.h"

namespace engine::input {

Accelerometer::Accelerometer() : StatefulDevice("Sensor", {"Accelerometer"}, "Accelerometer", true) {
  add("acceleration", ControlType::Vector2,
      [](const AccelerometerState& s) { return Vec2(s.acceleration.x, s.acceleration.y); });
}

}  // namespace engine::input
