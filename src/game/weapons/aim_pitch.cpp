/*
 * Turns its object each frame to follow the direction in which the character looks. The eye is the
 * view of the occupied seat if it has one, else the character's own camera. Its forward vector is
 * split into pitch and yaw, clamped and written as the local rotation.
 */
#include "game/weapons/aim_pitch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"
#include "game/weapons/combat_links.h"

namespace game {

namespace {

SeatHands* seat_of(const OnFootControl& character) {
  return character.InCar ? find_link<SeatHands>(character.object()) : nullptr;
}

}  // namespace

engine::Object* aiming_eye(const OnFootControl& character) {
  if (SeatHands* seat = seat_of(character))
    if (engine::Object* view = seat->seat_view()) return view;
  return character.Mcamera ? &character.Mcamera->object() : nullptr;
}

engine::Object* seated_vehicle(const OnFootControl& character) {
  SeatHands* seat = seat_of(character);
  return seat ? seat->seat_vehicle() : nullptr;
}

void AimPitch::on_start() {
  if (!character) character = object().get_in_parent<OnFootControl>();
}

void AimPitch::on_frame() {
  engine::Object* eye = character ? aiming_eye(*character) : nullptr;
  if (!eye) return;
  engine::Vec3 look = eye->forward();
  // The result is written as a local rotation, so the look must be in the parent's space, or the
  // parent's own turn would count twice.
  engine::Vec3 body = object().parent() ? object().parent()->inverse_transform_direction(look) : look;
  // This length is never negative, which keeps the pitch within 90 degrees either way: a look of
  // (0, -0.5, 0.866) gives -30 from atan2, negated to 30.
  float flat = std::sqrt(body.x * body.x + body.z * body.z);
  // A positive pitch looks down.
  float pitch = std::clamp(-std::atan2(body.y, flat) * engine::kRad2Deg, -kMaxPitch, kMaxPitch);
  // On foot the body itself turns to the view; seated it cannot, so the arms swing to the window.
  float yaw =
      character->InCar ? std::clamp(std::atan2(body.x, body.z) * engine::kRad2Deg, -kMaxSeatYaw, kMaxSeatYaw) : 0.0f;
  object().set_local_euler({pitch, yaw, 0});
}

}  // namespace game
