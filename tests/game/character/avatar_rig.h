#pragma once
// A small avatar for the controller's tests: a capsule body on a rigid body, a few bones, the forward and ground
// probes, and an animator whose clips alone move it (root motion), with the states and curves the controller reads.

#include <memory>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/capsule_fitter.h"
#include "game/character/controller.h"
#include "game/game_fixture.h"

namespace rig {

using namespace engine;

inline constexpr float kWalkSpeed = 1.2f;    // metres a second of the walk clip
inline constexpr float kSprintSpeed = 4.0f;  // of the sprint clip
inline constexpr float kClimbRate = 1.0f;    // metres a second up the ladder

inline std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->loop = loop;
  return c;
}

/// Hips carried from the rest pose by `travel` over the clip; the object follows them by root motion.
inline std::shared_ptr<AnimationClip> travel(const char* name, float length, bool loop, Vec3 travel_by) {
  auto c = clip(name, length, loop);
  c->track(HumanBone::hips).position = {{0, {0, 1, 0}}, {length, Vec3(0, 1, 0) + travel_by}};
  c->root_motion.bake_y = false;
  return c;
}

inline void hold_curve(AnimationClip& c, const char* name, float value) {
  c.curve(name).keys = {{0, value}, {c.length, value}};
}

/// The states, parameters and curves that the controller drives and reads.
inline std::shared_ptr<AnimatorController> avatar_controller() {
  auto ac = std::make_shared<AnimatorController>();
  for (const char* f : {"TurnAngle", "SPD", "DIR", "JumpID", "WeapStyle", "SeatSide", "AngleDir", "LadderStart",
                        "ParkourState", "BZWep", "ColY", "ColH", "ColOff"})
    ac->add_float(f);
  for (const char* b : {"Aim", "Fire", "Melee", "Sprint", "Jump", "Crouch", "InCar", "DoorOpened", "Sitting", "Fall",
                        "UsingCam", "Swimming", "Sleeping", "Pissing", "Ladder"})
    ac->add_bool(b);
  ac->add_int("WeaponSlot");

  auto gaits = std::make_shared<BlendTree>();
  gaits->parameter = "SPD";
  gaits->add(travel("idle", 1, true, {0, 0, 0}), 0);
  gaits->add(travel("walk", 1, true, {0, 0, kWalkSpeed}), 1);
  gaits->add(travel("sprint", 1, true, {0, 0, kSprintSpeed}), 3);

  // A short hop that rises 1.5 m and comes back; the body's own gravity does the rest.
  auto move = clip("parkour", 0.8f, false);
  move->track(HumanBone::hips).position = {{0, {0, 1, 0}}, {0.4f, {0, 2.5f, 0.3f}}, {0.8f, {0, 1, 0.6f}}};
  move->root_motion.bake_y = false;
  hold_curve(*move, "ParkourState", 1);
  hold_curve(*move, "ColY", 0.7f);
  hold_curve(*move, "ColH", 1.4f);
  hold_curve(*move, "ColOff", 0);

  auto ladder_start = clip("ladder_start", 0.5f, false);
  hold_curve(*ladder_start, "BZWep", 1);
  auto climbing = travel("ladder_climb", 1, true, {0, kClimbRate, 0});
  hold_curve(*climbing, "BZWep", 1);
  // Up over the edge first, then forward onto the roof.
  auto get_top = clip("ladder_top", 0.6f, false);
  get_top->track(HumanBone::hips).position = {{0, {0, 1, 0}}, {0.2f, {0, 1.8f, 0}}, {0.6f, {0, 1.8f, 0.8f}}};
  get_top->root_motion.bake_y = false;
  hold_curve(*get_top, "BZWep", 1);

  StateMachine& m = ac->add_layer("Base Layer").machine;
  int movement = m.add_state("Movement", std::shared_ptr<const BlendTree>(gaits));
  int jump = m.add_state("Jump_Action", move);
  int start = m.add_state("LadderStart", ladder_start);
  int climb = m.add_state("Ladder Climb", climbing);
  int top = m.add_state("LadderGetTop", get_top);
  m.add_transition(movement, jump).when(ConditionMode::if_true, "Jump").blend(0, true);
  m.add_transition(jump, movement).exit_at(1).blend(0, true);
  m.add_transition(movement, start).when(ConditionMode::if_true, "Ladder").blend(0, true);
  m.add_transition(start, climb).exit_at(1).blend(0, true);
  m.add_transition(climb, top).when(ConditionMode::if_not, "Ladder").blend(0, true);
  m.add_transition(top, movement).exit_at(1).blend(0, true);
  return ac;
}

inline Object& child(Object& parent, const char* name, Vec3 at, Vec3 euler_degrees = Vec3(0)) {
  Object& o = world().create(name, &parent);
  o.set_local_position(at);
  o.set_local_euler(euler_degrees);
  return o;
}

struct Avatar {
  Object* root = nullptr;
  game::Controller* controller = nullptr;
  Animator* animator = nullptr;
  Rigidbody* body = nullptr;
  Camera* camera = nullptr;
};

/// An avatar standing at `at`, facing +z, seen by a camera behind it. Its input is open and read from
/// `controller->input.value`.
inline Avatar build_avatar(Vec3 at = Vec3(0)) {
  Avatar a;
  BuildScope build;
  Object& root = world().create("Avatar");
  root.set_tag("Player");
  root.set_position(at);
  a.root = &root;

  Object& hips = child(root, "hips", {0, 1, 0});
  Object& hand = child(hips, "left_hand", {-0.3f, 0.4f, 0.2f});
  Object& left_foot = child(hips, "left_foot", {-0.1f, -0.95f, 0});
  Object& right_foot = child(hips, "right_foot", {0.1f, -0.95f, 0});

  auto& body = root.add<Rigidbody>();
  body.mass = 70;
  body.constraints = freeze::kRotation;
  a.body = &body;
  auto& shape = root.add<CapsuleCollider>();
  shape.center = {0, 0.9f, 0};
  shape.radius = 0.3f;
  shape.height = 1.8f;
  auto& capsule = root.add<CharacterController>();
  capsule.center = shape.center;
  capsule.radius = 0.3f;
  capsule.height = 1.8f;

  a.animator = &root.add<Animator>();
  a.animator->humanoid.set_bone(HumanBone::hips, &hips);
  a.animator->humanoid.set_bone(HumanBone::left_hand, &hand);
  a.animator->humanoid.set_bone(HumanBone::left_foot, &left_foot);
  a.animator->humanoid.set_bone(HumanBone::right_foot, &right_foot);
  a.animator->set_controller(avatar_controller());
  a.animator->apply_root_motion = true;

  auto& c = root.add<game::Controller>();
  c.GetInput = true;
  c.ParkourDetector = &child(root, "detector_low", {0, 0.5f, 0.2f});
  c.ParkourDetectorTop = &child(root, "detector_top", {0, 1.7f, 0.2f});
  c.ParkourDetectorDense = &child(root, "detector_dense", {0, 1.2f, 0.2f});
  c.ParkourDetectorStep = &child(root, "detector_step", {0, 0.15f, 0.2f});
  c.ParkourDetectorJump = &child(root, "detector_jump", {0, 0.3f, 0}, {90, 0, 0});  // looking down
  a.controller = &c;

  auto& fitter = root.add<game::CharacterHieght>();
  fitter.ColliderCentre = shape.center;
  fitter.ColliderHieght = shape.height;

  Object& pivot = world().create("camera pivot");
  pivot.set_position(at + Vec3(0, 1.6f, 0));
  Object& eye = child(pivot, "camera", {0, 0, -3});
  a.camera = &eye.add<Camera>();
  c.Mcamera = a.camera;
  return a;
}

/// A static box whose base sits on the ground at `base`.
inline Object& block(const char* name, Vec3 base, Vec3 size, const char* tag = nullptr) {
  BuildScope build;
  Object& o = world().create(name);
  o.set_position(base + Vec3(0, size.y * 0.5f, 0));
  o.add<BoxCollider>().size = size;
  if (tag) o.set_tag(tag);
  return o;
}

inline Object& ground() { return block("ground", {0, -1, 0}, {200, 1, 200}); }

}  // namespace rig
