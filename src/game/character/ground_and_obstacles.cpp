// The controller's steps that deal with the ground and with obstacles: the forward probes, the choice of a parkour
// move, target matching, gravity and falling, and keeping the body on a ladder.

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/character/body_turn.h"
#include "game/character/on_foot_control.h"

namespace game {
namespace {

constexpr const char* kParkourTag = "Parkour";
constexpr float kClimbAboveTop = 1.2f;       // metres above the obstacle's top for the climb's hand
constexpr float kGroundProbeLength = 0.5f;   // metres
constexpr float kGroundProbeOffset = 0.17f;  // metres above and below the jump detector
constexpr float kStuckSpeed = 1;             // metres a second: slower than this in the air is stuck
constexpr float kStuckNudge = 0.02f;         // metres a frame
constexpr float kClimbCreep = 0.005f;        // metres a frame forward while the climb lifts the body
constexpr float kVerticalScale = 4;
constexpr float kLadderTurnRate = 5;

// Values of ParkourID.
constexpr float kNone = 0, kStepUp = 1, kVault = 2, kDenseVault = 3, kClimb = 4;

float dt() { return engine::time().delta; }

/// Casts one forward probe; true when it hits a collider whose object is tagged for parkour.
bool probe(const engine::Ref<engine::Object>& detector, float reach, engine::Ray& ray, engine::RaycastHit& hit,
           bool* hit_anything = nullptr) {
  if (!detector) return false;
  ray = {detector->position(), engine::normalized(detector->forward())};
  bool any = engine::Physics::raycast(ray.origin, ray.direction, hit, reach);
  if (hit_anything) *hit_anything = any;
  return any && hit.collider->object().compare_tag(kParkourTag);
}

/// The hit point carried up to the top of the struck obstacle (its pivot at its centre).
engine::Vec3 obstacle_top(const engine::RaycastHit& hit) {
  float half_height = hit.collider->bounds().size().y * 0.5f;
  return {hit.point.x, hit.collider->object().position().y + half_height, hit.point.z};
}

}  // namespace

void OnFootControl::ParkourDetect() {
  bool low_hit_anything = false;
  PLow = probe(ParkourDetector, prkrdtector, VaultRay, VaultHit, &low_hit_anything);
  DisableSprint = low_hit_anything;
  PHigh = probe(ParkourDetectorTop, prkrdtector, ClimbRay, ClimbHit);
  PDense = probe(ParkourDetectorDense, prkrdtector, DenseRay, DenseHit);
  PStep = probe(ParkourDetectorStep, prkrdtector, StepRay, StepHit);
  // The move is chosen from these probes in the next frame, when the struck obstacles may be gone: keep their tops.
  if (PLow) low_top_ = obstacle_top(VaultHit);
  if (PHigh) high_top_ = obstacle_top(ClimbHit);
  if (PStep) step_top_ = obstacle_top(StepHit);
}

void OnFootControl::ParkourSystem() {
  if (AnimFloat("ParkourState") != 0) {
    Swim = false;
    if (!Crouch) {
      Aim = false;
      if (ParkourID != kNone && ParkourID != kStepUp && ParkourID != kVault) links->put_weapon_away();
    }
    Parkour = false;
    return;
  }
  if (!RefreshState("Movement")) {
    Parkour = false;
    return;
  }
  ChooseMove();
}

void OnFootControl::ChooseMove() {
  if (PLow && !PHigh) {
    m_Target = low_top_;
    ParkourID = PDense ? kDenseVault : kVault;
  } else if (PHigh && PLow == PStep) {
    m_Target = high_top_ + engine::Vec3(0, kClimbAboveTop, 0);
    ParkourID = kClimb;
  } else if (!PLow && !PHigh && PStep) {
    m_Target = step_top_;
    ParkourID = kStepUp;
    Parkour = true;
  } else if (!PLow && !PHigh && !PStep) {
    ParkourID = kNone;
  }
  // Low and top without the step, or top and step without the low: the last choice stays.
}

void OnFootControl::ProcessMatchTarget() {
  if (!anim || anim->is_in_transition(0)) return;
  engine::MatchTargetWeightMask position_only{engine::Vec3(1), 0};
  const engine::Quat none(1, 0, 0, 0);
  RefreshState("Jump_Action");
  if (stateInfo.is_name("Jump_Action")) {
    if (ParkourID == kVault || ParkourID == kDenseVault) {
      anim->match_target(m_Target, none, engine::AvatarTarget::left_hand, position_only, m_VaultMatchTargetStart,
                         m_VaultMatchTargetStop);
    } else if (ParkourID == kStepUp) {
      anim->match_target(m_Target, none, engine::AvatarTarget::right_foot, position_only, m_StepMatchTargetStart,
                         m_StepMatchTargetStop);
    } else if (ParkourID == kClimb) {
      anim->match_target(m_Target, none, engine::AvatarTarget::left_hand, position_only, m_ClimbMatchTargetStart,
                         m_ClimbMatchTargetStop);
    }
    return;
  }
  bool hand_ready = AnimFloat("BZWep") == 1;
  if (stateInfo.is_name("LadderStart") && hand_ready && LadderHandPos) {
    anim->match_target(LadderHandPos->position(), none, engine::AvatarTarget::left_hand, position_only,
                       m_LadderSMatchTargetStart, m_LadderSMatchTargetStop);
  } else if (stateInfo.is_name("LadderGetTop") && hand_ready && LadderFootPos) {
    anim->match_target(LadderFootPos->position(), none, engine::AvatarTarget::left_foot, position_only,
                       m_LadderMatchTargetStart, m_LadderMatchTargetStop);
  }
}

void OnFootControl::GroundedCheck() {
  if (anim) stateInfo = anim->get_current_state_info(0);
  float vertical = 0;
  if (links->has_seat() || Ladder || Swim) {
    VerticalVelocity = 0;
  } else {
    ScriptClimbHeight();
    ProbeGround();
    VerticalVelocity = -gravity * dt();
    vertical = kVerticalScale * VerticalVelocity;
  }
  if (InCar || !capsule_ || !capsule_->active_and_enabled()) return;
  capsule_->move({0, vertical * dt(), 0});
  // Where the capsule stands, the body stands too: its gravity must not pile up speed for the next fall.
  if (capsule_->is_grounded() && body_) {
    engine::Vec3 v = body_->velocity();
    if (v.y < 0) body_->set_velocity({v.x, 0, v.z});
  }
}

void OnFootControl::ScriptClimbHeight() {
  engine::Object& body = object();
  float state = AnimFloat("ParkourState");
  if (state > 0 && ParkourID == kClimb) {
    engine::Vec3 p = body.position();
    p.y = auxY + Parkour4Y.evaluate(auxT);
    body.set_position(p + body.forward() * kClimbCreep);
    auxT += 1;
  } else if (state <= 0) {
    auxT = 0;
    auxY = body.position().y;
  }
}

void OnFootControl::ProbeGround() {
  if (!ParkourDetectorJump) return;
  const engine::Object& detector = *ParkourDetectorJump;
  engine::Vec3 down = engine::normalized(detector.forward());
  engine::Vec3 offset = detector.up() * kGroundProbeOffset;
  bool ground = engine::Physics::raycast(detector.position() - offset, down, kGroundProbeLength) ||
                engine::Physics::raycast(detector.position() + offset, down, kGroundProbeLength);
  Falling = !ground;
  if (ground) return;
  engine::Object& body = object();
  velocity = dt() > 0 ? engine::distance(previous, body.position()) / dt() : 0;
  previous = body.position();
  // Caught on an edge in mid-air: edge the body forward until it drops.
  if (velocity < kStuckSpeed) body.translate(body.forward() * kStuckNudge);
}

void OnFootControl::LadderSystem() {
  if (!anim || anim->is_in_transition(0)) return;
  engine::Object& body = object();
  if (RefreshState("Ladder Climb") && LadderPos) {
    engine::Vec3 line = LadderPos->position();
    body.set_position({line.x, body.position().y, line.z});
  }
  if (Ladder && LadderPos) {
    body.set_rotation(nlerp(body.rotation(), LadderPos->rotation(), dt() * kLadderTurnRate));
  }
}

}  // namespace game
