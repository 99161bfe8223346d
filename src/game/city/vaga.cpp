#include "game/city/vaga.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

namespace {

constexpr float kNearEnd = 0.5f;  // metres short of the bay in which a hit is the bay's own ground

}  // namespace

void Vaga::on_enable() {
  auto* renderer = object().get<engine::Renderer>();
  in_view_ = renderer && renderer->is_visible();
  Invisivel = !in_view_ || !in_plain_sight();
}

void Vaga::on_became_visible() {
  in_view_ = true;
  Invisivel = !in_plain_sight();
  since_look_ = 0;
}

void Vaga::on_frame() {
  if (!in_view_) return;
  since_look_ += engine::time().delta;
  if (since_look_ < kLookSeconds) return;
  since_look_ = 0;
  Invisivel = !in_plain_sight();
}

// Only what stands for good hides a spot: a car or a person passing in front of it does not.
bool Vaga::in_plain_sight() const {
  const engine::Vec3 bay = object().position() + engine::Vec3(0, kLookHeight, 0);
  for (engine::Camera* camera : engine::world().find_all<engine::Camera>()) {
    const engine::Vec3 eye = camera->object().position(), to = bay - eye;
    const float d = engine::length(to);
    if (d < kNearEnd) return true;
    bool hidden = false;
    for (const engine::RaycastHit& hit : engine::Physics::raycast_all(
             eye, to / d, d - kNearEnd, engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore))
      hidden = hidden || !hit.rigidbody;
    if (!hidden) return true;
  }
  return false;
}

}  // namespace game
