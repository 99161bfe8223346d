#include "game/weapons/aim_pitch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"

namespace game {

void AimPitch::on_start() {
  if (!character) character = object().get_in_parent<OnFootControl>();
}

void AimPitch::on_frame() {
  if (!character || !character->Mcamera) return;
  engine::Vec3 look = character->Mcamera->object().forward();
  engine::Vec3 body = object().parent() ? object().parent()->inverse_transform_direction(look) : look;
  float flat = std::sqrt(body.x * body.x + body.z * body.z);
  // A positive pitch looks down.
  float pitch = std::clamp(-std::atan2(body.y, flat) * engine::kRad2Deg, -kMaxPitch, kMaxPitch);
  object().set_local_euler({pitch, 0, 0});
}

}  // namespace game
