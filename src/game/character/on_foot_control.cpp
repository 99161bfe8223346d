/*
 * Turns input into the on-foot character's state, and that state into animator parameters and body
 * rotation. The T_ methods are the button entries: they set flags or start short routines, and
 * on_frame acts on those flags. Each frame reads movement, settles aiming, shooting or melee,
 * turns the body, and then hands the result to the animator in ApplyStates. The clips in turn move
 * the body through ApplyRootMotion. Slot 0 stands for bare hands throughout, and Aim, Attack, Swim
 * and Ladder are shared by nearly all the steps.
 */
#include "game/character/on_foot_control.h"

#include "engine/scene/world.h"
#include "game/character/camera_rig.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/character/body_turn.h"
#include "game/character/capsule_fitter.h"
#include "game/weapons/weapon_slots.h"

namespace game {
namespace {

constexpr float kJumpRequestSeconds = 0.5f;
constexpr float kMeleeBlowSeconds = 0.5f;
constexpr float kHipFireDelaySeconds = 0.1f;
constexpr float kMeleeStanceSeconds = 5;
constexpr float kTpsFieldOfView = 50, kFpsFieldOfView = 60;
constexpr float kTooCloseSquared = 0.64f;  // 0.8 m to the auto target
constexpr float kBackOffSpeed = 1;         // metres a second
constexpr float kAutoAimTurnRate = 50;
constexpr float kSettledDot = 0.999999f;
constexpr float kCarNoAimMin = -113, kCarNoAimMax = -70;  // "AngleDir" sector where aiming is refused in a car

float dt() { return engine::time().delta; }

}  // namespace

// ---- entry points ----

void OnFootControl::T_SetAim(int) {
  if (!Swim) aimButtonPressed = !aimButtonPressed;
}

void OnFootControl::T_MeleeAttack(bool pressed) {
  if (Swim) return;
  // With a weapon the fire flag follows press and release. With bare hands only the press counts
  // and starts one timed blow.
  if (CurrentSlot() != 0) {
    fireButtonPressed = pressed;
  } else if (pressed) {
    start_routine(MeleeAtack());
  }
}

void OnFootControl::T_Sprint() {
  if (DisableSprint) {
    Sprint = false;
    jog = false;
  } else {
    Sprint = !Sprint;
  }
}

void OnFootControl::T_Jump() {
  if (!Swim) start_routine(ParkourAction());
}

void OnFootControl::T_Crouch() {
  if (!Swim) Crouch = !Crouch;
}

void OnFootControl::T_SwitchCam() {
  if (Aim) return;
  // Starting from TPS with Cam2 off, presses give TPS with Cam2, then FPS, then TPS with Cam2 off
  // again.
  if (ViewPoint == CameraMode::FPS) {
    ViewPoint = CameraMode::TPS;
    Cam2 = false;
  } else if (Cam2) {
    ViewPoint = CameraMode::FPS;
  } else {
    Cam2 = true;
  }
}

engine::Routine OnFootControl::MeleeAtack() {
  Attack = true;
  // Attack drops after half a second, but the stance outlasts the blow and is ended by AbleToMelee
  // or its timer.
  Agressive = true;
  co_await engine::wait_seconds(kMeleeBlowSeconds);
  Attack = false;
}

engine::Routine OnFootControl::ParkourAction() {
  // Held for half a second instead of one frame, so the steps that read it have several frames to
  // react.
  Parkour = true;
  co_await engine::wait_seconds(kJumpRequestSeconds);
  Parkour = false;
}

// ---- the pass ----

void OnFootControl::on_start() {
  anim = object().get<engine::Animator>();
  CH_SCRPT = object().get<CapsuleFitter>();
  capsule_ = object().get<engine::CharacterController>();
  body_ = object().get<engine::Rigidbody>();
  // Registered under this component, and the lambda holds a bare pointer to it, so on_destroy has
  // to remove it.
  if (anim) anim->add_move_handler(*this, [this] { ApplyRootMotion(); });
  // The one on-foot camera rig of the scene lends its camera, unless one was given.
  if (!Mcamera)
    if (auto* rig = engine::world().find_first<OrbitCameraRig>()) Mcamera = rig->mainCamera;
  if (Mcamera && !cam) cam = &Mcamera->object();
  if (!Mcamera) return;
  bool fps = ViewPoint == CameraMode::FPS;
  Mcamera->field_of_view = fps ? kFpsFieldOfView : kTpsFieldOfView;
  Mcamera->culling_mask = fps ? FPS : TPS;
}

// The clips move the body; through the capsule, so that walls stop it and steps down keep it on the ground.
void OnFootControl::ApplyRootMotion() {
  if (!anim->apply_root_motion) return;
  engine::Object& body = object();
  // Normalised each time, because repeated products of rotations would slowly drift from unit
  // length.
  body.set_rotation(glm::normalize(anim->delta_rotation() * body.rotation()));
  if (capsule_ && capsule_->active_and_enabled()) {
    capsule_->move(anim->delta_position());
  } else {
    body.set_position(body.position() + anim->delta_position());
  }
}

void OnFootControl::on_destroy() {
  if (anim) anim->remove_handlers(*this);
}

void OnFootControl::on_frame() {
  if (!links->alive()) {
    // A dead body drops these flags and reads no input, yet the steps below still run, so the
    // animator receives the cleared values.
    Aim = Attack = Agressive = Ladder = Swim = false;
  } else if (GetInput) {
    InputControls();
    AutoAimMelee();
    if (InMenu) {
      Aim = false;
      links->put_weapon_away();
    } else {
      CombatStep();
      ParkourSystem();
    }
    CharacterLook();
    ParkourDetect();
  }
  GroundedCheck();
  ApplyStates();
  ProcessMatchTarget();
  // Comes after ApplyStates, so "AngleDir" is fed with the TurnInt of the frame before. It also
  // puts lookSpeed back to 4 after CharacterLook may have raised it to 15 or 30.
  DetectRotationX();
  LadderSystem();
  if (WaterSplash) WaterSplash->set_active(Swim);
}

void OnFootControl::CombatStep() {
  if (CurrentSlot() != 0) {
    AbleToAim();
    AbleToShoot();
  } else {
    Aim = false;
    AbleToMelee();
  }
  if (Aim) return;
  if (Swim || Ladder) links->put_weapon_away();
  if (CurrentSlot() != 0) {
    // An armed body that is not aiming cannot fire: if AbleToAim refused, for example in a car,
    // the Attack just set by AbleToShoot is dropped here.
    Attack = false;
  } else {
    AbleToMelee();
  }
}

void OnFootControl::InputControls() {
  movement = input.read();
  float h = movement.x, v = movement.y;
  if (InCar) {
    Speed = v;
    Dir = h;
  } else if (Aim || links->taking_picture() || Ladder) {
    // The stick keeps both axes here, since the body faces the camera or the ladder and does not
    // turn to the direction of travel. Half forward while sprinting gives Speed 1.
    float scale = Sprint ? 2.0f : 1.0f;
    Speed = scale * v;
    Dir = scale * h;
  } else {
    // On free foot only the gait counts, not how far the stick is pushed: any direction gives 1, 2
    // for jogging or 3 for sprinting. Dir stays 0 because MoveTurn turns the body to the direction
    // instead.
    float gait = Sprint ? 3.0f : jog ? 2.0f : 1.0f;
    if (v > 0 || h > 0) allDir = gait;
    if (v < 0 || h < 0) allDir = gait;
    if (v == 0 && h == 0) {
      allDir = 0;
      // Standing still ends a jog but leaves Sprint on.
      jog = false;
    }
    Speed = allDir;
    Dir = 0;
  }
}

void OnFootControl::AutoAimMelee() {
  if (!AutoTarget || CurrentSlot() != 0) return;
  engine::Object& body = object();
  engine::Vec3 to_target = AutoTarget->position() - body.position();
  // Compared as squares to save a root: at 0.7 m, 0.49 is below 0.64 and the body steps back; at
  // 0.9 m, 0.81 is not.
  if (engine::dot(to_target, to_target) < kTooCloseSquared) {
    body.translate(-engine::kForward * kBackOffSpeed * dt());
  }
  // The length test keeps a zero vector, which has no direction, out of look_rotation.
  if (Attack && !Swim && !Ladder && !InCar && engine::length(to_target) > 0) {
    engine::Quat look = engine::look_rotation(to_target);
    body.set_rotation(nlerp(body.rotation(), yaw_of(look), dt() * kAutoAimTurnRate));
  }
}

void OnFootControl::AbleToAim() {
  if (Sitting) return;
  // A seat leaves one hand for the wheel: only a one-handed gun comes up to the window.
  if (InCar && !pistol_class(CurrentSlot())) {
    Aim = false;
    return;
  }
  if (InCar && anim) {
    float angle = anim->get_float("AngleDir");
    // An angle of -90 is refused; the bounds themselves, -113 and -70, still allow aiming.
    if (angle > kCarNoAimMin && angle < kCarNoAimMax) {
      Aim = false;
      return;
    }
  }
  // Firing alone also raises the weapon, which is why AbleToShoot delays a shot made without the
  // aim button.
  Aim = aimButtonPressed || fireButtonPressed;
}

void OnFootControl::AbleToShoot() {
  if (Sitting) return;
  if (aimButtonPressed) {
    // Already aimed, so the shot follows the button at once and a delayed one still waiting is
    // cancelled.
    Attack = fireButtonPressed;
    cancel_calls("AttackDelay");
  } else if (fireButtonPressed) {
    call_after("AttackDelay", kHipFireDelaySeconds, [this] { AttackDelay(); });
  } else {
    Attack = false;
    // Letting go within the 0.1 second delay cancels the pending call.
    cancel_calls("AttackDelay");
  }
}

void OnFootControl::AbleToMelee() {
  if (Agressive) {
    call_after("UnAggressive", kMeleeStanceSeconds, [this] { UnAggressive(); });
  } else {
    cancel_calls("UnAggressive");
  }
  // Sprinting ends the stance at once; the next pass then finds it off and cancels the timer.
  if (Sprint) Agressive = false;
}

// ---- body turning ----

void OnFootControl::TurnToward(const engine::Quat& rotation) {
  engine::Object& body = object();
  // Only the heading is taken, so the body stays upright when the camera looks up or down. Callers
  // choose lookSpeed first: at 30, a frame of 0.02 seconds covers 0.6 of the way.
  body.set_rotation(nlerp(body.rotation(), yaw_of(rotation), dt() * other.lookSpeed));
}

void OnFootControl::MoveTurn() {
  engine::Object& body = object();
  engine::Object& eye = Mcamera->object();
  // The stick is read relative to the camera: full right means toward the camera's right side,
  // wherever the body faces. The caller must have checked Mcamera.
  engine::Vec3 d = eye.right() * movement.x + eye.forward() * movement.y;
  if (engine::length(d) < 1e-6f) return;
  engine::Quat r = nlerp(body.rotation(), yaw_of(engine::look_rotation(d)), dt() * other.lookSpeed);
  // A step this small, about 0.16 degrees, counts as settled and gives Turn 0, so the turn
  // parameter does not flicker around the goal.
  Turn = quat_dot(r, body.rotation()) > kSettledDot ? 0 : turn_angle(body.forward(), d, cross);
  // Turn is set in any state, but the body is rotated by code only in "Movement"; elsewhere the
  // heading is left to the clips.
  if (RefreshState("Movement")) {
    other.lookSpeed = 4;
    body.set_rotation(r);
  }
}

void OnFootControl::CharacterLook() {
  if (!Mcamera) return;
  engine::Object& eye = Mcamera->object();
  // In third person the body follows the camera's parent, or the camera itself when it has none.
  engine::Object& pivot = eye.parent() ? *eye.parent() : eye;
  bool moving = movement != engine::Vec2(0);
  if (ViewPoint == CameraMode::FPS) {
    Mcamera->culling_mask = FPS;
    if (InCar || Sitting) return;
    if (moving) MoveTurn();
    if (Aim) {
      // Runs after MoveTurn, so while aiming the view direction has the last word and Turn is
      // cleared.
      other.lookSpeed = 15;
      TurnToward(eye.rotation());
      Turn = 0;
    }
    return;
  }
  Mcamera->culling_mask = TPS;
  if (InCar) return;
  if (Aim) {
    other.lookSpeed = 30;
    TurnToward(pivot.rotation());
    return;
  }
  if (!links->taking_picture()) {
    if (moving) MoveTurn();
    return;
  }
  if (Sitting) return;
  // Taking a picture turns the body with the camera as aiming does, at half the rate.
  other.lookSpeed = 15;
  TurnToward(pivot.rotation());
  Turn = 0;
}

void OnFootControl::DetectRotationX() {
  other.lookSpeed = 4;
  if (!Mcamera) return;
  engine::Object& body = object();
  engine::Object& eye = Mcamera->object();
  // The sum of right and forward points 45 degrees to the right of the view; the 45 that
  // ApplyStates adds to TurnInt belongs to this offset.
  engine::Vec3 d = eye.right() + eye.forward();
  if (engine::length(d) < 1e-6f) return;
  engine::Quat r = nlerp(body.rotation(), yaw_of(engine::look_rotation(d)), dt() * 4);
  TurnInt = quat_dot(r, body.rotation()) > kSettledDot ? 0 : turn_angle(body.forward(), d, crossInt);
}

// ---- animator ----

bool OnFootControl::RefreshState(const char* state) {
  if (!anim) return false;
  // Refreshes the stored stateInfo as well as answering, and looks at layer 0 only.
  stateInfo = anim->get_current_state_info(0);
  return stateInfo.is_name(state);
}

float OnFootControl::AnimFloat(const char* name) const { return anim ? anim->get_float(name) : 0.0f; }

void OnFootControl::ApplyStates() {
  if (!anim) return;
  engine::Animator& a = *anim;
  float step = dt();
  int slot = CurrentSlot();
  a.set_float("TurnAngle", Turn, 0.7f, step);
  // The third argument is a damping time: speed eases in slowly on free foot, and follows quickly
  // while aiming or climbing.
  a.set_float("SPD", Speed, Aim || Ladder ? 0.1f : 0.7f, step);
  a.set_float("DIR", Dir, 0.1f, step);
  a.set_bool("Aim", Aim);
  a.set_bool("Fire", Attack);
  a.set_bool("Melee", Agressive);
  a.set_bool("Sprint", Sprint);
  a.set_bool("Jump", Parkour);
  a.set_float("JumpID", ParkourID);
  a.set_bool("Crouch", Crouch);
  a.set_integer("WeaponSlot", slot);
  a.set_float("WeapStyle", static_cast<float>(slot));
  a.set_bool("InCar", InCar);
  a.set_bool("DoorOpened", links->door_opened());
  a.set_float("SeatSide", links->seat_side());
  a.set_bool("Sitting", Sitting);
  a.set_bool("Fall", Falling);
  a.set_bool("UsingCam", links->taking_picture());
  a.set_float("AngleDir", TurnInt + 45);
  a.set_bool("Swimming", Swim);
  a.set_bool("Sleeping", Sleeping);
  a.set_bool("Pissing", Pissing);
  a.set_bool("Ladder", Ladder);
  a.set_float("LadderStart", LadderStart);
}

}  // namespace game
