#pragma once
// The on-foot orbit camera shared by the single-player rig and its networked twin.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class OnFootControl;

/// Follows a character, orbits by the player's look input within pitch limits, keeps the camera out of walls,
/// hides the character's meshes when the camera comes too close and shakes on demand. Its own object is the
/// pivot; the camera is a child of it.
class OrbitCameraRig : public engine::Component {
 public:
  /// Tuning of the rig.
  struct CameraSettings {
    engine::Vec3 camPositionOffset{0, 0, -3};  ///< The camera's local position on the pivot, metres.
    float mouseXSensitivity = 5;               ///< Yaw gain; replaced when the rig starts.
    float mouseYSensitivity = 5;               ///< Pitch gain; replaced when the rig starts.
    float minAngle = -30;                      ///< Lowest pitch, degrees.
    float maxAngle = 70;                       ///< Highest pitch, degrees.
    float rotationSpeed = 5;                   ///< Slerp rate of the pivot rotation, per second.
    float maxCheckDist = 0.1f;                 ///< Radius of the wall sphere cast, metres.
    float hideMeshWhenDistance = 0.5f;         ///< Camera distance at or below which the character is hidden, metres.
  };

  static constexpr const char* kSensitivityKey = "sensiCam";
  static constexpr float kDefaultSensitivity = 0.5f;

  engine::Ref<engine::Object> target;  ///< The point followed: the character's first-person eye; null until found.
  uint32_t wallLayers = engine::kDefaultRaycastLayers;
  float ShakeTimer = 0;   ///< Seconds of shake left.
  float ShakeAmount = 0;  ///< Metres.
  CameraSettings cameraSettings;
  float newX = 0;  ///< Target yaw, degrees, in [0, 360).
  float newY = 0;  ///< Target pitch, degrees, in [minAngle, maxAngle].
  engine::Ref<engine::Camera> mainCamera;

  void ShakeCamera(float ShakePwr, float ShakeDur) {
    ShakeTimer = ShakeDur;
    ShakeAmount = ShakePwr;
  }
  engine::Object* pivot() const { return pivot_.get(); }
  void set_pivot(engine::Object* value) { pivot_ = value; }

 protected:
  OrbitCameraRig() = default;
  /// The character followed, or null.
  virtual OnFootControl* character() const = 0;
  /// Looks for the character while there is no target; sets the target and the player fields when found.
  virtual void find_player() = 0;
  /// Aims the rig behind a newly found target.
  void face_target();

  void on_start() override;
  void on_frame() override;
  void after_frame() override;

 private:
  engine::Vec2 look_input() const;
  void shake(engine::Object& eye);
  void orbit(const OnFootControl& body);
  void keep_out_of_walls(engine::Object& eye);
  void hide_meshes_when_close(const engine::Object& eye, engine::Object& character);

  engine::Ref<engine::Object> pivot_;
};

}  // namespace game
