#include "game/city/street_navigator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/city/navigator.h"

namespace game {

namespace {

const RoutePlanner* planner() {
  Navigator* nav = Navigator::instance.get();
  return nav && nav->map && nav->map->planner ? &nav->map->planner : nullptr;
}

/// Flat distance: the corners lie on the road, the path finder at the axle's height.
float ground_distance(engine::Vec3 a, engine::Vec3 b) {
  a.y = b.y = 0;
  return engine::distance(a, b);
}

engine::Vec2 right_of(engine::Vec2 along) {
  float len = glm::length(along);
  return len > 1e-4f ? engine::Vec2(along.y, -along.x) / len : engine::Vec2(0);
}

}  // namespace

std::vector<engine::Vec3> keep_right(const std::vector<engine::Vec2>& route, float offset, float height) {
  std::vector<engine::Vec3> out;
  for (size_t i = 0; i < route.size(); ++i) {
    engine::Vec2 p = route[i];
    if (i + 1 < route.size()) {
      engine::Vec2 in = i > 0 ? right_of(route[i] - route[i - 1]) : engine::Vec2(0);
      engine::Vec2 on = right_of(route[i + 1] - route[i]);
      engine::Vec2 side = in + on;
      // At a corner the shift runs along the bisector, far enough to keep the lane on both roads.
      float len = glm::length(side);
      if (len < 1e-3f) side = on, len = glm::length(on);
      if (len > 1e-3f) {
        side /= len;
        float along_on = glm::dot(side, on);
        p += side * (offset / std::max(along_on, 0.5f));
      }
    }
    out.push_back({p.x, height, p.y});
  }
  return out;
}

bool StreetNavigator::is_on_nav_mesh() const { return planner() != nullptr; }

void StreetNavigator::set_destination(const engine::Vec3& target) {
  bool moved = !has_destination_ || ground_distance(target, destination_) > kReplanMetres;
  bool stale = since_plan_ >= kReplanSeconds && ground_distance(target, destination_) > 0.5f;
  destination_ = target;
  has_destination_ = true;
  if (moved || stale || corners_.empty()) plan();
}

void StreetNavigator::plan() {
  since_plan_ = 0;
  corners_.clear();
  if (const RoutePlanner* route = planner())
    corners_ = keep_right((*route)(object().position(), destination_, true), kKeepRight, destination_.y);
  if (corners_.empty()) corners_.push_back(destination_);
  corners_.back() = destination_;
  pass_corners();
}

void StreetNavigator::on_enable() {
  // A car sent out again starts from its spot: nothing of its last drive carries over.
  last_position_ = object().position();
  ground_speed_ = 0;
  corners_.clear();
  has_destination_ = false;
}

void StreetNavigator::on_frame() {
  const float dt = engine::time().delta;
  since_plan_ += dt;
  if (dt > 0) ground_speed_ = ground_distance(object().position(), last_position_) / dt;
  last_position_ = object().position();
  pass_corners();
}

void StreetNavigator::pass_corners() {
  const engine::Vec3 at = object().position();
  while (corners_.size() > 1) {
    const engine::Vec3 corner = corners_[0], next = corners_[1];
    // A corner is passed once near it, or once the path finder stands beyond it on the way to the next.
    engine::Vec3 along = next - corner;
    along.y = 0;
    bool beyond = engine::dot(at - corner, along) > 0 && ground_distance(at, corner) < 4 * kCornerReach;
    const float reach = kCornerReach + std::min(ground_speed_, 40.0f) * kCornerLead;
    if (ground_distance(at, corner) > reach && !beyond) break;
    corners_.erase(corners_.begin());
  }
}

engine::Vec3 StreetNavigator::desired_velocity() const {
  if (corners_.empty()) return engine::Vec3(0);
  engine::Vec3 to = corners_.front() - object().position();
  to.y = 0;
  if (corners_.size() == 1 && engine::length(to) < radius) return engine::Vec3(0);
  return engine::normalized(to) * speed;
}

}  // namespace game
