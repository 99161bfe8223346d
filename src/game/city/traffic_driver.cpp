#include "game/city/traffic_driver.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/city/traffic_network.h"
#include "game/vehicle/door_interaction.h"

namespace game {

namespace {

constexpr float kStepOut = 0.6f;         // metres beyond the door's stand point
constexpr float kTurnRate = 4;           // share of the way to the running direction, per second
constexpr float kCapsuleRadius = 0.3f;   // metres
constexpr float kCapsuleHeight = 1.75f;  // metres

}  // namespace

void TrafficDriver::on_start() {
  anim_ = object().get<engine::Animator>();
  if (!anim_) return;
  anim_->set_float("VehicleType", 0);
  anim_->set_float("SeatSide", seat && seat->OpenDirection == Door_Side::Right ? 1.0f : 0.0f);
  anim_->play("SitInCar", 0, 0);
  anim_->add_move_handler(*this, [this] { apply_root_motion(); });
}

void TrafficDriver::on_destroy() {
  if (anim_) anim_->remove_handlers(*this);
}

void TrafficDriver::PulledOut() {
  if (phase_ == Phase::seated) phase_ = Phase::pulled;
}

void TrafficDriver::on_frame() {
  switch (phase_) {
    case Phase::seated: hold_seat(); break;
    case Phase::pulled:
      // Out of the car once the pull has played and the body turns to walking.
      if (!anim_) {
        step_out();
        break;
      }
      if (anim_->get_current_state_info(0).is_name("Jacked")) saw_pull_ = true;
      if (saw_pull_ && (anim_->is_in_transition(0) || !anim_->get_current_state_info(0).is_name("Jacked"))) step_out();
      break;
    case Phase::running: run(engine::time().delta); break;
  }
}

void TrafficDriver::hold_seat() {
  if (!seat || !seat->SitPos) return;
  object().set_local_position(seat->SitPos->local_position() + seatOffset);
  object().set_local_rotation(engine::Quat(1, 0, 0, 0));
}

// Beside the door on the ground, facing away from the car and back along it.
void TrafficDriver::step_out() {
  engine::Object* car = object().parent();
  engine::Vec3 at = object().position();
  engine::Vec3 out = car ? -car->right() : engine::kRight;
  if (seat && seat->OpenDirection == Door_Side::Right) out = -out;
  if (seat && seat->StandPos && car) {
    at = seat->StandPos->position() + out * kStepOut;
    at.y = car->position().y;
  }
  engine::Vec3 back = car ? -car->forward() : engine::kForward;
  away_ = engine::normalized(engine::Vec3(out.x + 1.5f * back.x, 0, out.z + 1.5f * back.z));
  object().set_parent(nullptr);
  object().set_position_and_rotation(at, engine::look_rotation(out));
  auto& capsule = object().add<engine::CharacterController>();
  capsule.radius = kCapsuleRadius;
  capsule.height = kCapsuleHeight;
  capsule.center = {0, kCapsuleHeight / 2, 0};
  capsule_ = &capsule;
  phase_ = Phase::running;
  ran_at_ = engine::time().now;
}

void TrafficDriver::run(float dt) {
  if (anim_) anim_->set_float("SPD", kRunPace);
  object().set_rotation(
      engine::slerp(object().rotation(), engine::look_rotation(away_), engine::clamp01(kTurnRate * dt)));
  if (engine::time().now - ran_at_ < kRunSeconds) return;
  auto* body = object().get_in_children<engine::SkinnedMeshRenderer>();
  if (!body || !in_view(body->world_bounds())) engine::world().destroy(object());
}

// The clips carry him while he runs; through the capsule, so that walls and cars stop him and he keeps to the ground.
void TrafficDriver::apply_root_motion() {
  if (phase_ != Phase::running || !anim_) return;
  object().set_rotation(glm::normalize(anim_->delta_rotation() * object().rotation()));
  const float dt = engine::time().delta;
  engine::Vec3 pace = dt > 0 ? anim_->delta_position() / dt : engine::Vec3(0);
  if (capsule_ && capsule_->active_and_enabled()) {
    capsule_->simple_move({pace.x, 0, pace.z});
  } else {
    object().set_position(object().position() + anim_->delta_position());
  }
}

}  // namespace game
