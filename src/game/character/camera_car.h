#pragma once
// The chase camera of a vehicle.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Rigidbody;
namespace input {
struct InputActionContext;
class InputAction;
}  // namespace input
}  // namespace engine

namespace game {

/// Follows a vehicle from behind, orbits and zooms by the vehicle map's look and zoom input and swings back
/// behind the vehicle after a while without input. Its object is the rig; the rig's first child is the camera.
class CameraCar final : public engine::Component {
 public:
  static constexpr float kMaxDistance = 20;  ///< Metres: the farthest zoom.

  engine::Ref<engine::Object> car;  ///< The vehicle followed.
  engine::Ref<engine::Rigidbody> corpoRigido;
  float distance = 6.4f;    ///< Start distance behind the rig, metres.
  float minDistance = -20;  ///< Lower bound of the zoom offset (the offset's z is negative behind the rig).
  float localVelocity = 0;  ///< The vehicle's forward speed, metres a second.
  float InputX = 0, InputY = 0;
  float NovaYRot = 0;        ///< Target yaw, degrees.
  float AlturaInicial = 15;  ///< Target pitch, degrees; the scene value is also the resting pitch.
  float lastHeight = 0;      ///< Resting pitch, degrees.
  float TempoVolta = 8;      ///< Seconds without input before the camera swings back.
  float TempoAtual = 0;      ///< Seconds without input so far.
  bool Voltar = false;
  bool RotPermitida = false;
  bool ZoomPermitido = false;
  bool RotPermitidaTouch = false;
  int DedoAtual = 0;
  engine::Vec3 camPositionOffset{0, 0.6f, 0};  ///< The camera's local position on the rig, metres.
  /// Added to the offset while the driver aims, metres: closer and to the right, so the crosshair clears the roof.
  engine::Vec3 aimShift{1.0f, 0.3f, 2.6f};
  float AlturaLerp = 0;  ///< Current pitch, degrees.
  uint32_t wallLayers = engine::kDefaultRaycastLayers;
  engine::Ref<engine::Object> mainCamera;

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_frame() override;
  void after_frame() override;

  void movimentarCamera(const engine::input::InputActionContext& context);
  void zoomcamera(const engine::input::InputActionContext& context);
  void subscribe();
  void unsubscribe();
  void track_touches();
  void input_step();
  void swing_back();
  void wall_step();
  /// Where the camera sits on the rig: behind it, or closer and to the side while the driver aims from the seat.
  engine::Vec3 offset_goal() const;

  struct Subscription {
    engine::Ref<engine::input::InputAction> action;
    int started = -1, performed = -1, canceled = -1;
  };
  Subscription look_, zoom_;
};

}  // namespace game
