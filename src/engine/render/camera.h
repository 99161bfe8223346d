#pragma once
// The eye the world is drawn through.

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClearMode {
  Sky,        ///< The render settings' sky.
  Color,      ///< The camera's background colour.
  DepthOnly,  ///< Keep the colour of cameras drawn before; clear depth.
  Nothing,
};

/// A perspective camera on its object: what it sees (layers, distance), where it draws (screen rectangle or a render
/// texture) and in which order among the others.
class Camera final : public Component {
 public:
  float field_of_view = 60.0f;          ///< Vertical, degrees.
  float near_clip = 0.3f;               ///< Metres.
  float far_clip = 1000.0f;             ///< Metres.
  uint32_t culling_mask = 0xffffffffu;  ///< One bit per layer.
  ClearMode clear = ClearMode::Sky;
  Color background = Color::rgb(0x31435c);
  float depth = 0.0f;         ///< Cameras draw in rising depth; higher ones land on top.
  Rect viewport{0, 0, 1, 1};  ///< Part of the screen or target, 0..1 from the bottom left.
  RenderTexturePtr target;    ///< Draw here instead of the screen.
  /// Called before this camera culls and after it has drawn (to redirect it into a texture and back).
  std::function<void(Camera&)> on_before_cull;
  std::function<void(Camera&)> on_after_render;

  /// The enabled camera tagged "MainCamera", or else the first enabled camera; null when there is none.
  static Camera* main();

  /// Width and height in pixels of what this camera draws into.
  Vec2 pixel_size() const;
  float aspect() const;
  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;
  Mat4 view_projection() const { return projection_matrix() * view_matrix(); }

  /// Pixels from the bottom left of the target, and z the distance in front of the camera in metres.
  Vec3 world_to_screen_point(const Vec3& world) const;
  /// 0..1 across the camera's rectangle, and z the distance in front.
  Vec3 world_to_viewport_point(const Vec3& world) const;
  /// The ray from the camera through a pixel (bottom left origin).
  Ray screen_point_to_ray(Vec2 screen) const;
  Ray viewport_point_to_ray(Vec2 viewport) const;
  /// The world point at viewport (x, y), z metres in front of the camera.
  Vec3 viewport_to_world(const Vec3& viewport) const;
  Vec3 screen_to_world(const Vec3& screen) const;

  /// Whether a box in the world lies (partly) inside the view.
  bool sees(const Bounds& box) const;
  bool sees_layer(int layer) const { return layer >= 0 && layer < 32 && (culling_mask >> layer) & 1u; }
};

}  // namespace engine
