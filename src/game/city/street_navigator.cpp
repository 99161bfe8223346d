/*
 * Turns a destination into a list of corners and gives the velocity towards the first of them.
 * Setting a destination may plan anew; each frame then drops the corners already passed, and
 * desired_velocity reads whatever corner is in front. After a plan the list holds at least one
 * corner, the last being where the drive ends.
 */
#include "game/city/street_navigator.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

namespace {

StreetMap* streets() { return engine::world().find_first<StreetMap>(); }

/// Flat distance: the corners lie on the road, the navigator at the axle's height.
float ground_distance(engine::Vec3 a, engine::Vec3 b) {
  a.y = b.y = 0;
  return engine::distance(a, b);
}

}  // namespace

bool StreetNavigator::is_on_nav_mesh() const { return streets() != nullptr; }

void StreetNavigator::set_destination(const engine::Vec3& target) {
  // Both tests need the previous target, so they come before destination_ is overwritten. A target
  // 3 m from the previous one waits until the plan is 1.5 s old; one 9 m away is planned for at
  // once.
  bool moved = !has_destination_ || ground_distance(target, destination_) > kReplanMetres;
  bool stale = since_plan_ >= kReplanSeconds && ground_distance(target, destination_) > 0.5f;
  destination_ = target;
  has_destination_ = true;
  if (moved || stale || corners_.empty()) plan();
}

void StreetNavigator::plan() {
  since_plan_ = 0;
  corners_.clear();
  if (StreetMap* map = streets()) corners_ = map->drive_route(object().position(), destination_);
  // Without streets or a route the destination is the only corner, which makes the car head
  // straight for it.
  if (corners_.empty()) corners_.push_back(destination_);
  pass_corners();
}

void StreetNavigator::on_frame() {
  since_plan_ += engine::time().delta;
  pass_corners();
}

void StreetNavigator::pass_corners() {
  const engine::Vec3 at = object().position();
  // The last corner is kept, as desired_velocity measures the arrival against it.
  while (corners_.size() > 1) {
    const engine::Vec3 corner = corners_[0], next = corners_[1];
    // A corner is passed once near it, or once the navigator stands beyond it on the way to the next.
    engine::Vec3 along = next - corner;
    along.y = 0;
    // A positive dot product puts the car past the corner along the next leg. The 20 m limit stops
    // a distant corner from being dropped just because the car lies on that side of it.
    bool beyond = engine::dot(at - corner, along) > 0 && ground_distance(at, corner) < 4 * kCornerReach;
    if (ground_distance(at, corner) > kCornerReach && !beyond) break;
    corners_.erase(corners_.begin());
  }
}

engine::Vec3 StreetNavigator::desired_velocity() const {
  if (corners_.empty()) return engine::Vec3(0);
  engine::Vec3 to = corners_.front() - object().position();
  to.y = 0;
  // Only the last corner brings a stop; at those before it the speed stays full.
  if (corners_.size() == 1 && engine::length(to) < radius) return engine::Vec3(0);
  return engine::normalized(to) * speed;
}

}  // namespace game
