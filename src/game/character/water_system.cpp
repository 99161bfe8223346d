/*
 * Holds swimmers at a fixed depth and throws out the driver of a vehicle that enters. Entry stores
 * the driver and schedules the ejection, which reads that stored driver after the delay. Staying
 * in the volume pulls the player's body and sets the swim flag, which leaving clears.
 */
#include "game/character/water_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/character/action_car.h"
#include "game/character/on_foot_control.h"
#include "game/vehicle/door_interaction.h"

namespace game {

float swimming_height(const engine::Collider& water) {
  // Takes the object's position as the box's middle: at height 10 and 4 high, the top is 12 and
  // the swimmer is held at 10.35.
  float top = water.object().position().y + water.bounds().size().y * 0.5f;
  return top - WaterSystemCore::kSwimDepth;
}

void WaterSystemCore::on_start() { WaterCol = object().get<engine::BoxCollider>(); }

void WaterSystemCore::on_trigger_enter(engine::Collider& other) {
  ActionCarCore* driver = driver_entering(other);
  if (!driver) return;
  player = driver;
  call_after("sair", kEjectDelaySeconds, [this] { sair(); });
}

void WaterSystemCore::on_trigger_stay(engine::Collider& other) {
  if (other.object().compare_tag("Player")) swim(other);
}

void WaterSystemCore::on_trigger_exit(engine::Collider& other) {
  if (auto* controller = other.object().get<OnFootControl>()) controller->Swim = false;
}

void WaterSystemCore::swim(engine::Collider& swimmer) {
  if (!WaterCol) return;
  engine::Object& body = swimmer.object();
  engine::Vec3 at = body.position();
  float top = swimming_height(*WaterCol) + kSwimDepth;
  WaterPoint = {at.x, top - kSwimDepth, at.z};
  // A 0.02 s frame covers a tenth of the remaining way; the clamp stops frames over 0.2 s from
  // overshooting.
  float share = std::clamp(engine::time().delta * kPullRate, 0.0f, 1.0f);
  body.set_position(at + (WaterPoint - at) * share);
  if (auto* controller = body.get<OnFootControl>()) {
    if (controller->WaterSplash) controller->WaterSplash->set_position({at.x, top, at.z});
    controller->Swim = true;
  }
}

ActionCarCore* WaterSystem::driver_entering(engine::Collider& other) const {
  auto* seat = other.object().get<DoorInteraction>();
  if (!seat || !seat->User) return nullptr;
  return seat->User->get<ActionCarCore>();
}

void WaterSystem::sair() {
  if (!player) return;
  if (player->anim) player->anim->set_trigger("CarFunctionOut");
  player->OpenDoor();
  player->CancelCar();
}

}  // namespace game
