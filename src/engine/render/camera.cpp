/*
 * Turns a camera's fields and its object's pose into matrices, and converts points between world,
 * viewport and pixel space in both directions. The combined view-projection matrix drives the
 * world-to-viewport path, the rays and the box test, while the viewport-to-world path works
 * straight from the field of view and the pose. Nothing is cached, so results follow a change of
 * target, display size or object at once.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/display.h"
#include "engine/render/frustum.h"
#include "engine/scene/world.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : world().find_all<Camera>()) {
    if (c->object().compare_tag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Vec2 Camera::pixel_size() const {
  Vec2 full = target ? Vec2(target->width(), target->height()) : Vec2(display().width, display().height);
  return {std::max(1.0f, full.x * viewport.w), std::max(1.0f, full.y * viewport.h)};
}

float Camera::aspect() const {
  Vec2 s = pixel_size();
  return s.x / s.y;
}

Mat4 Camera::view_matrix() const {
  const Object& o = object();
  return glm::inverse(trs(o.position(), o.rotation(), Vec3(1)));
}

Mat4 Camera::projection_matrix() const {
  // The projection divides by the depth range and needs a near plane above zero. With near 0.3 and
  // far 0.1, f becomes 0.3003, so the range stays positive.
  float n = std::max(near_clip, 1e-4f);
  float f = std::max(far_clip, n * 1.001f);
  return glm::perspectiveLH_NO(std::clamp(field_of_view, 1.0f, 179.0f) * kDeg2Rad, aspect(), n, f);
}

Vec3 Camera::world_to_viewport_point(const Vec3& world) const {
  Vec4 clip = view_projection() * Vec4(world, 1);
  float z = Vec3(view_matrix() * Vec4(world, 1)).z;
  // A point in the camera's own plane has a w of 0, which must not reach the division. Points
  // behind keep a negative w and come out mirrored in x and y, so callers have to test z.
  float w = std::abs(clip.w) < 1e-8f ? 1e-8f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, z};
}

Vec3 Camera::world_to_screen_point(const Vec3& world) const {
  Vec3 v = world_to_viewport_point(world);
  Vec2 full = target ? Vec2(target->width(), target->height()) : Vec2(display().width, display().height);
  return {(viewport.x + v.x * viewport.w) * full.x, (viewport.y + v.y * viewport.h) * full.y, v.z};
}

Ray Camera::viewport_point_to_ray(Vec2 vp) const {
  Mat4 inv = glm::inverse(view_projection());
  Vec4 a = inv * Vec4(vp.x * 2 - 1, vp.y * 2 - 1, -1, 1);
  Vec4 b = inv * Vec4(vp.x * 2 - 1, vp.y * 2 - 1, 1, 1);
  Vec3 near_point = Vec3(a) / a.w;
  Vec3 far_point = Vec3(b) / b.w;
  return {near_point, normalized(far_point - near_point)};
}

Ray Camera::screen_point_to_ray(Vec2 screen) const {
  Vec2 full = target ? Vec2(target->width(), target->height()) : Vec2(display().width, display().height);
  Vec2 vp{(screen.x / full.x - viewport.x) / viewport.w, (screen.y / full.y - viewport.y) / viewport.h};
  return viewport_point_to_ray(vp);
}

Vec3 Camera::viewport_to_world(const Vec3& vp) const {
  // A point z metres along the camera's forward, not along the ray.
  float t = std::tan(std::clamp(field_of_view, 1.0f, 179.0f) * kDeg2Rad * 0.5f);
  // With a 90 degree field t is 1, so at aspect 2 the viewport point (1, 0.5) with z 10 gives
  // local (20, 0, 10).
  Vec3 local{(vp.x * 2 - 1) * t * aspect() * vp.z, (vp.y * 2 - 1) * t * vp.z, vp.z};
  const Object& o = object();
  return o.position() + o.rotation() * local;
}

Vec3 Camera::screen_to_world(const Vec3& screen) const {
  Vec2 full = target ? Vec2(target->width(), target->height()) : Vec2(display().width, display().height);
  return viewport_to_world(
      {(screen.x / full.x - viewport.x) / viewport.w, (screen.y / full.y - viewport.y) / viewport.h, screen.z});
}

bool Camera::sees(const Bounds& box) const { return Frustum(view_projection()).overlaps(box); }

}  // namespace engine
