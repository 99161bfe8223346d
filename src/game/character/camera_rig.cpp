/*
 * Keeps a pivot near the character and turns it by look input, carrying the camera as its child.
 * on_frame shakes the camera, orbits the pivot, then settles the camera against walls and hides
 * the body if it is too close. after_frame moves the rig toward the character or, without a
 * target, searches for one. The yaw and pitch goals in newX and newY persist between frames, and
 * face_target seeds them.
 */
#include "game/character/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/input/virtual_controls.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "game/character/on_foot_control.h"
#include "game/input/input_handler.h"
#include "game/input/scene_input_manager.h"

namespace game {

namespace {

constexpr float kSensitivityScale = 0.2f, kSensitivityFloor = 0.01f;
constexpr float kAimingLookFactor = 0.5f;
constexpr float kFollowRate = 50;  // per second: share of the remaining distance closed each frame
constexpr float kPitchLift = 10;   // degrees above the eye's pitch when a character is found
constexpr float kDegenerateDirection = 1e-5f;

// The clamp keeps a slow frame from overshooting: at rate 50, a 0.01 s frame closes half the
// distance and 0.02 s or more closes all of it.
float frame_share(float rate) { return engine::clamp01(engine::time().delta * rate); }

/// Degrees in (-180, 180].
float signed_angle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void OrbitCameraRig::on_start() {
  pivot_ = &object();
  float s = engine::settings().get_float(kSensitivityKey, kDefaultSensitivity);
  // The default setting of 0.5 gives 0.5 * 0.2 + 0.01 = 0.11. The floor keeps the look moving at a
  // setting of zero.
  cameraSettings.mouseXSensitivity = s * kSensitivityScale + kSensitivityFloor;
  cameraSettings.mouseYSensitivity = -(s * kSensitivityScale + kSensitivityFloor);
}

void OrbitCameraRig::on_frame() {
  OnFootControl* body = character();
  if (!target || !body || !body->GetInput || !mainCamera) return;
  engine::Object& eye = mainCamera->object();
  // Shaking comes before the placement steps, which pull the eye back toward its place, so the
  // jolts do not pile up.
  if (ShakeTimer >= 0) shake(eye);
  if (pivot_) orbit(*body);
  if (body->ViewPoint != CameraMode::TPS) {
    eye.set_local_position(engine::Vec3(0));
    return;
  }
  keep_out_of_walls(eye);
  hide_meshes_when_close(eye, body->object());
}

void OrbitCameraRig::shake(engine::Object& eye) {
  engine::Vec2 u = engine::random().inside_unit_circle();
  eye.set_position(eye.position() + engine::Vec3(u.x * ShakeAmount, u.y * ShakeAmount, 0));
  ShakeTimer -= engine::time().delta;
}

engine::Vec2 OrbitCameraRig::look_input() const {
  if (InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen) {
    return {engine::input::virtual_axis("Mouse X").value(), engine::input::virtual_axis("Mouse Y").value()};
  }
  if (!SceneInputManager::instance || !SceneInputManager::instance->inputs) return engine::Vec2(0);
  InputAction* look =
      SceneInputManager::GetAction(ActionMapType::Character, SceneInputManager::CharacterActions().CameraMovement());
  return look ? look->read_value<engine::Vec2>() : engine::Vec2(0);
}

void OrbitCameraRig::orbit(const OnFootControl& body) {
  float f = body.aimButtonPressed || body.fireButtonPressed ? kAimingLookFactor : 1.0f;
  engine::Vec2 input = look_input();
  float x = newX + f * cameraSettings.mouseXSensitivity * input.x;
  float y = newY + f * cameraSettings.mouseYSensitivity * input.y;
  // This frame turns toward the unclamped sums; the next one starts from the wrapped and clamped values.
  engine::Quat goal = engine::euler(y, x, 0);
  // Rounding down also wraps negative yaw: -10 becomes 350, and 370 becomes 10.
  newX = x - std::floor(x / 360.0f) * 360.0f;
  newY = std::clamp(y, cameraSettings.minAngle, cameraSettings.maxAngle);
  pivot_->set_local_rotation(
      engine::slerp(pivot_->local_rotation(), goal, engine::time().delta * cameraSettings.rotationSpeed));
}

void OrbitCameraRig::keep_out_of_walls(engine::Object& eye) {
  engine::Vec3 from = pivot_ ? pivot_->position() : object().position();
  engine::Vec3 direction = eye.position() - from;
  // The depth of the offset sets the length of the cast, so a z of -2.4 checks 2.4 m from the
  // pivot.
  float reach = std::abs(cameraSettings.camPositionOffset.z);
  engine::RaycastHit hit;
  if (engine::Physics::sphere_cast(from, cameraSettings.maxCheckDist, direction, hit, reach, wallLayers,
                                   engine::QueryTriggers::Ignore)) {
    // An eye sitting on the pivot has no direction, and normalizing a zero vector would give an
    // invalid position.
    bool degenerate = glm::length(direction) <= kDegenerateDirection;
    eye.set_position(degenerate ? from : from + glm::normalize(direction) * hit.distance);
    return;
  }
  // With a clear path the eye eases back out to its offset, while a wall hit above moves it in at
  // once.
  eye.set_local_position(
      engine::lerp(eye.local_position(), cameraSettings.camPositionOffset, frame_share(kFollowRate)));
}

// The body's own meshes, measured from the point the camera orbits: a camera pushed up against the character's back
// by a wall shows the world, not the inside of a shirt.
void OrbitCameraRig::hide_meshes_when_close(const engine::Object& eye, engine::Object& character) {
  float d = glm::distance(eye.position(), pivot_ ? pivot_->position() : object().position());
  bool show = d > cameraSettings.hideMeshWhenDistance;
  for (auto* mesh : character.get_all_in_children<engine::SkinnedMeshRenderer>(true)) mesh->set_enabled(show);
}

void OrbitCameraRig::face_target() {
  engine::Vec3 angles = target->euler_angles();
  newX = angles.y;
  // An eye pitch reported as 350 counts as -10, giving 0 after the lift. Left unsigned it would
  // reach 360, and orbit would clamp that to maxAngle.
  newY = signed_angle(angles.x) + kPitchLift;
}

void OrbitCameraRig::after_frame() {
  if (!target) {
    find_player();
    return;
  }
  OnFootControl* body = character();
  if (!body) return;
  // In third person the rig aims one unit above the character's origin; in other views it follows
  // the eye itself.
  engine::Vec3 goal =
      body->ViewPoint == CameraMode::TPS ? body->object().position() + body->object().up() : target->position();
  object().set_position(engine::lerp(object().position(), goal, frame_share(kFollowRate)));
}

}  // namespace game
