/*
 * Assembles the state machine that animates a person: clips are grouped into blend trees, trees
 * and single clips become states, and transitions join the states on the parameters the game
 * writes. `make_avatar_controller` declares the parameters and then fills three layers in a fixed
 * order: the body, the upper body and the flinches. The builders refer to states by the index
 * `add_state` returns, because some state names occur twice. `avatar_controller` wraps this in a
 * cache under a lock, so that people of the same height share one controller.
 */
#include "content/templates/avatar_animator.h"

#include <cmath>
#include <map>
#include <mutex>

#include "content/templates/avatar_clips.h"

namespace content::templates {

namespace {

using engine::AnimatorController;
using engine::BlendTree;
using engine::BlendTreeType;
using engine::HumanBone;
using engine::Motion;
using engine::StateMachine;
using engine::Transition;
using CM = engine::ConditionMode;

constexpr float kBlend = 0.2f;  ///< Seconds most transitions take.

// Blends its children along one parameter. Callers list the thresholds in rising order. A `Motion`
// can itself hold a tree, which is how choices such as car or bike, then left or right, are
// nested.
Motion tree(std::string parameter, std::initializer_list<std::pair<Motion, float>> children) {
  auto t = std::make_shared<BlendTree>();
  t->parameter = std::move(parameter);
  for (const auto& [motion, threshold] : children) t->add(motion, threshold);
  return std::shared_ptr<const BlendTree>(t);
}

// Blends over two parameters at once: each child sits at a point whose first coordinate is the
// value of `x` and whose second is that of `y`.
Motion plane(std::string x, std::string y, std::initializer_list<std::pair<Motion, engine::Vec2>> children) {
  auto t = std::make_shared<BlendTree>();
  t->type = BlendTreeType::freeform_cartesian;
  t->parameter = std::move(x);
  t->parameter_y = std::move(y);
  for (const auto& [motion, at] : children) t->add(motion, at);
  return std::shared_ptr<const BlendTree>(t);
}

// The trees and conditions below find parameters by these exact strings, so a name changed here
// has to change there too, and for the curves in the clips as well.
void add_parameters(AnimatorController& c) {
  // Written by the game every frame.
  for (const char* f : {"TurnAngle", "SPD", "DIR", "JumpID", "WeapStyle", "SeatSide", "AngleDir", "LadderStart",
                        "V_speed", "VehicleType", "SprintStyle", "HitReactID"})
    c.add_float(f);
  for (const char* b :
       {"Aim", "Fire", "Melee", "Sprint", "Jump", "Crouch", "InCar", "DoorOpened", "Sitting", "Fall", "UsingCam",
        "Swimming", "Sleeping", "Pissing", "Ladder", "Jacking", "CancelCar", "Dead", "PhoneOn"})
    c.add_bool(b);
  c.add_int("WeaponSlot");
  for (const char* t : {"Sit", "Sleep", "CarFunction", "UnlockCar", "CarFunctionOut", "Jack", "HitReact", "Reload"})
    c.add_trigger(t);
  // Read back: each follows the clip curve of the same name.
  c.add_float("ParkourState");
  c.add_float("BZWep");
  // The capsule's centre and height start at the standing values that the clips use, 1.76 and its
  // half 0.88, so they already fit before a clip has written them.
  c.add_float("ColY", 0.88f);
  c.add_float("ColH", 1.76f);
  c.add_float("ColOff");
  c.add_float("ForcePosition");
}

// A clip for each kind of weapon, by "WeapStyle" (the slot): pistols in slots 1 and 3, rifles in 2, 4 and 5, the
// launcher in 6.
Motion by_weapon(const AvatarClips& clips, const char* pistol, const char* rifle, const char* launcher) {
  // Each slot has a child of its own, at whole numbers, so a slot's value picks one clip
  // unblended: slot 4 gives the rifle clip although slot 3 next to it is a pistol.
  return tree("WeapStyle", {{clips[pistol], 1},
                            {clips[rifle], 2},
                            {clips[pistol], 3},
                            {clips[rifle], 4},
                            {clips[rifle], 5},
                            {clips[launcher], 6}});
}

// The clip for the other side is found by adding "Right" to the name, so "OpenDoor" needs an
// "OpenDoorRight". A missing one throws while the controller is being built, not while it plays.
Motion by_side(const AvatarClips& clips, const std::string& left) {
  return tree("SeatSide", {{clips[left], 0}, {clips[left + "Right"], 1}});
}

Motion by_vehicle(Motion car, Motion bike) { return tree("VehicleType", {{car, 0}, {bike, 1}}); }

struct BaseStates {
  int idle, movement, crouch, aim, jump, fall, land, swim, death, pick_up;
  int ladder_on_bottom, ladder_climb, ladder_off_top, ladder_on_top, ladder_off_bottom;
  int get_in_sit, sitting, stand_up, get_in_bed, sleeping, get_out_bed, pissing;
  int unlock, open, get_in, close, seated, get_out, jacked;
};

// Returns the indices of the states for the transitions to use. A state added here needs a field
// in `BaseStates` before it can be joined to the others.
BaseStates add_base_states(StateMachine& m, const AvatarClips& c) {
  BaseStates s{};
  s.idle = m.add_state("Idle", c["Idle"]);
  // The sprint is a tree of its own, used as the child at 3 below: SPD chooses how fast the body
  // goes, SprintStyle whether it swings its arms or carries a rifle.
  Motion sprint = tree("SprintStyle", {{c["Sprint"], 0}, {c["SprintRifle"], 1}});
  s.movement = m.add_state("Movement", tree("SPD", {{c["Idle"], 0}, {c["Walk"], 1}, {c["Jog"], 2}, {sprint, 3}}));
  s.crouch = m.add_state("Crouch", tree("SPD", {{c["CrouchIdle"], 0}, {c["CrouchWalk"], 1}}));
  // DIR runs left to right and SPD back to front. Distance 1 from the centre is the plain strafe
  // and 2 the fast one, whose clips are made for twice the speed, so the blend keeps pace with the
  // ground.
  s.aim = m.add_state("AimLocomot", plane("DIR", "SPD",
                                          {{c["Idle"], {0, 0}},
                                           {c["StrafeForward"], {0, 1}},
                                           {c["StrafeBack"], {0, -1}},
                                           {c["StrafeLeft"], {-1, 0}},
                                           {c["StrafeRight"], {1, 0}},
                                           {c["StrafeFastForward"], {0, 2}},
                                           {c["StrafeFastBack"], {0, -2}},
                                           {c["StrafeFastLeft"], {-2, 0}},
                                           {c["StrafeFastRight"], {2, 0}}}));
  s.jump = m.add_state(
      "Jump_Action",
      tree("JumpID", {{c["Hop"], 0}, {c["StepUp"], 1}, {c["Vault"], 2}, {c["VaultDense"], 3}, {c["Climb"], 4}}),
      "Parkour");
  s.fall = m.add_state("Falling", c["Fall"]);
  s.land = m.add_state("Land", c["Land"]);
  // The fast stroke sits at 3, the value that means sprinting in "Movement", so a SPD of 2 lies
  // halfway between the two strokes.
  s.swim = m.add_state("Swim", tree("SPD", {{c["SwimIdle"], 0}, {c["Swim"], 1}, {c["SwimFast"], 3}}));
  s.death = m.add_state("Death", c["Death"]);
  s.pick_up = m.add_state("PickUp", c["PickUp"]);
  s.ladder_on_bottom = m.add_state("LadderStart", c["LadderOnBottom"], "Ladder");
  s.ladder_climb = m.add_state("Ladder Climb", c["LadderClimb"], "Ladder");
  // The climb takes its playback speed from SPD, so the hands and feet move in time with the
  // climber instead of at a fixed rate.
  m.states[s.ladder_climb].speed_parameter = "SPD";
  // Shares its name with the state for getting on at the bottom. A lookup by name cannot tell the
  // two apart, so the transitions go by index.
  s.ladder_off_top = m.add_state("LadderStart", c["LadderOffTop"], "Ladder");
  s.ladder_on_top = m.add_state("LadderGetTop", c["LadderOnTop"], "Ladder");
  s.ladder_off_bottom = m.add_state("LadderGetTop", c["LadderOffBottom"], "Ladder");
  s.get_in_sit = m.add_state("GetInSit", c["GetInSit"]);
  s.sitting = m.add_state("Sitting", c["Sitting"]);
  s.stand_up = m.add_state("StandUp", c["StandUp"]);
  s.get_in_bed = m.add_state("GetIn_Bed", c["GetInBed"]);
  s.sleeping = m.add_state("Sleeping", c["Sleeping"]);
  s.get_out_bed = m.add_state("GetOut_Bed", c["GetOutBed"]);
  s.pissing = m.add_state("Pissing", c["Pissing"]);
  s.unlock = m.add_state("UnlockDoor", by_side(c, "UnlockDoor"), "Vehicle");
  // A bike has no door and no sides: its child is a short clip that just stands, so that both
  // kinds of vehicle pass through the same states.
  s.open = m.add_state("OpenDoor", by_vehicle(by_side(c, "OpenDoor"), c["BikeStep"]), "Vehicle");
  s.get_in = m.add_state("GetIn 0", by_vehicle(by_side(c, "GetInCar"), c["GetOnBike"]), "Vehicle");
  s.close = m.add_state("CloseDoor_Sitting", by_side(c, "CloseDoorSitting"), "Vehicle");
  // Leaning counts only when moving. At V_speed 0 the rider has a foot down whatever DIR says, at
  // 2.5 the pose is halfway, and from 5 the lean applies in full.
  Motion lean = tree("DIR", {{c["RideLeft"], -1}, {c["RideStraight"], 0}, {c["RideRight"], 1}});
  s.seated =
      m.add_state("SitInCar", by_vehicle(c["SitInCar"], tree("V_speed", {{c["RideStop"], 0}, {lean, 5}})), "Vehicle");
  s.get_out = m.add_state("GetOut 0", by_vehicle(by_side(c, "GetOutCar"), c["GetOffBike"]), "Vehicle");
  s.jacked = m.add_state("Jacked", by_side(c, "Jacked"), "Vehicle");
  return s;
}

// Returns the new transition so that the caller can chain its conditions. Conditions chained on
// one transition must hold together; alternatives are written as separate transitions, as with
// "Aim" and "UsingCam" out of "Movement".
Transition& go(StateMachine& m, int from, int to, float seconds = kBlend) {
  return m.add_transition(from, to).blend(seconds, true);
}

// On foot and free: walking, aiming or crouching. From any of these the body can start the moves of the world.
void add_free_moves(StateMachine& m, const BaseStates& s, int from) {
  // LadderStart tells the ends apart: below 0.5 the climber gets on at the bottom, above it at the
  // top. Both tests are strict, so exactly 0.5 would start neither.
  go(m, from, s.ladder_on_bottom).when(CM::if_true, "Ladder").when(CM::less, "LadderStart", 0.5f);
  go(m, from, s.ladder_on_top).when(CM::if_true, "Ladder").when(CM::greater, "LadderStart", 0.5f);
  go(m, from, s.get_in_sit, 0.3f).when(CM::if_true, "Sit");
  go(m, from, s.get_in_bed, 0.3f).when(CM::if_true, "Sleep");
  go(m, from, s.pissing, 0.3f).when(CM::if_true, "Pissing");
  go(m, from, s.unlock).when(CM::if_true, "UnlockCar");
  // An open door skips the opening move: the same trigger leads to "OpenDoor" or straight to
  // "GetIn 0", and DoorOpened makes sure that just one of the two can fire.
  go(m, from, s.open).when(CM::if_true, "CarFunction").when(CM::if_not, "DoorOpened");
  go(m, from, s.get_in).when(CM::if_true, "CarFunction").when(CM::if_true, "DoorOpened");
  go(m, from, s.fall, 0.25f).when(CM::if_true, "Fall");
}

void add_base_transitions(StateMachine& m, const BaseStates& s) {
  m.add_any_state_transition(s.death).when(CM::if_true, "Dead").blend(0.15f, true);
  // Without the test on "Dead", a body that dies in the water would meet both any-state
  // transitions and could be pulled out of "Death" again.
  m.add_any_state_transition(s.swim).when(CM::if_true, "Swimming").when(CM::if_not, "Dead").blend(0.4f, true);
  // Has no condition: "Idle" hands over after 2% of its 3 second clip, about 0.06 s. At SPD 0
  // "Movement" plays the same clip, so the change does not show.
  go(m, s.idle, s.movement).exit_at(0.02f);
  go(m, s.death, s.idle, 0.3f).when(CM::if_not, "Dead");
  go(m, s.swim, s.movement, 0.4f).when(CM::if_not, "Swimming");
  // Parkour first: the move was chosen while the obstacle was in front.
  go(m, s.movement, s.jump, 0.1f).when(CM::if_true, "Jump");
  for (int free : {s.movement, s.aim, s.crouch}) add_free_moves(m, s, free);
  go(m, s.movement, s.aim).when(CM::if_true, "Aim");
  go(m, s.movement, s.aim).when(CM::if_true, "UsingCam");
  go(m, s.movement, s.crouch, 0.3f).when(CM::if_true, "Crouch");
  go(m, s.crouch, s.movement, 0.3f).when(CM::if_not, "Crouch");
  go(m, s.aim, s.crouch, 0.3f).when(CM::if_true, "Crouch");
  go(m, s.aim, s.movement).when(CM::if_not, "Aim").when(CM::if_not, "UsingCam");
  // The parkour clips bring their "ParkourState" curve down to 0 at 0.92 of their length, so the
  // way out opens as the move reports that it is over. Change the two numbers together.
  go(m, s.jump, s.movement, 0.15f).exit_at(0.92f);
  go(m, s.fall, s.land, 0.1f).when(CM::if_not, "Fall");
  go(m, s.land, s.movement).exit_at(0.6f);
  go(m, s.pick_up, s.movement).exit_at(0.9f);
  // Ladders: on at either end, climb, and off at the end the climb reaches.
  go(m, s.ladder_on_bottom, s.ladder_climb, 0.15f).exit_at(0.95f);
  go(m, s.ladder_on_top, s.ladder_climb, 0.15f).exit_at(0.95f);
  // The value that chose the way on also chooses the way off, at the other end: with 0 the climber
  // came on at the bottom and leaves at the top, with 1 the reverse.
  go(m, s.ladder_climb, s.ladder_off_top, 0.15f).when(CM::if_not, "Ladder").when(CM::less, "LadderStart", 0.5f);
  go(m, s.ladder_climb, s.ladder_off_bottom, 0.15f).when(CM::if_not, "Ladder").when(CM::greater, "LadderStart", 0.5f);
  go(m, s.ladder_off_top, s.movement).exit_at(0.95f);
  go(m, s.ladder_off_bottom, s.movement).exit_at(0.95f);
  // Seats, beds and the toilet.
  go(m, s.get_in_sit, s.sitting, 0.2f).exit_at(0.95f);
  // "Sitting" has to be true by the time "GetInSit" reaches 0.95 of its length, or the body stands
  // up again at once. The bed works the same way with "Sleeping".
  go(m, s.sitting, s.stand_up, 0.2f).when(CM::if_not, "Sitting");
  go(m, s.stand_up, s.movement).exit_at(0.9f);
  go(m, s.get_in_bed, s.sleeping, 0.2f).exit_at(0.95f);
  go(m, s.sleeping, s.get_out_bed, 0.2f).when(CM::if_not, "Sleeping");
  go(m, s.get_out_bed, s.movement).exit_at(0.9f);
  go(m, s.pissing, s.movement, 0.3f).when(CM::if_not, "Pissing");
  // Vehicles: unlock, open, in, close, seated; out; pulled out by a carjacker.
  go(m, s.unlock, s.open).exit_at(0.95f).when(CM::if_not, "DoorOpened");
  go(m, s.unlock, s.get_in).exit_at(0.95f).when(CM::if_true, "DoorOpened");
  // This way out has no exit time, so it works while the door is still opening. The later `go`
  // waits for 0.95 of the clip and then gets in.
  go(m, s.open, s.movement).when(CM::if_true, "CancelCar");
  go(m, s.open, s.get_in, 0.15f).exit_at(0.95f);
  // VehicleType splits the path: below 0.5, a car, the door is closed from the seat; above it, a
  // bike, the rider is seated directly.
  go(m, s.get_in, s.close, 0.15f).exit_at(0.95f).when(CM::less, "VehicleType", 0.5f);
  go(m, s.get_in, s.seated, 0.15f).exit_at(0.95f).when(CM::greater, "VehicleType", 0.5f);
  go(m, s.close, s.seated, 0.15f).exit_at(0.95f);
  // Leaving and being pulled out are allowed while the door is still closing too, so a request
  // made then need not wait for "SitInCar".
  for (int in : {s.seated, s.close}) {
    go(m, in, s.get_out).when(CM::if_true, "CarFunctionOut");
    go(m, in, s.jacked).when(CM::if_true, "Jack");
  }
  go(m, s.get_out, s.movement).exit_at(0.95f);
  go(m, s.jacked, s.movement).exit_at(0.95f);
}

// Weapons, fists and the phone over whatever the legs do.
void add_upper_body(AnimatorController& c, const AvatarClips& clips) {
  auto& layer = c.add_layer("UpperBody");
  layer.mask = upper_body_mask();
  layer.ik_pass = true;
  StateMachine& m = layer.machine;
  // Has no motion of its own: it is the resting state for a body with no weapon, phone or raised
  // fists.
  int empty = m.add_state("Empty", {});
  int armed = m.add_state("Armed", by_weapon(clips, "HoldPistol", "HoldRifle", "HoldLauncher"));
  int aim = m.add_state("Aim", by_weapon(clips, "AimPistol", "AimRifle", "AimLauncher"));
  int shoot = m.add_state("Shoot", by_weapon(clips, "ShootPistol", "ShootRifle", "ShootLauncher"));
  // There is no reload clip for the launcher, so slot 6 borrows the rifle's.
  int reload = m.add_state("Reload", by_weapon(clips, "ReloadPistol", "ReloadRifle", "ReloadRifle"));
  int phone = m.add_state("Phone Camera", clips["PhoneCamera"]);
  int guard = m.add_state("Melee Idle", clips["MeleeGuard"]);
  int punch[3] = {m.add_state("Punch 1", clips["Punch1"]), m.add_state("Punch 2", clips["Punch2"]),
                  m.add_state("Punch 3", clips["Punch3"])};
  m.add_any_state_transition(empty).when(CM::if_true, "Dead").blend(0.15f, true);
  m.add_any_state_transition(reload).when(CM::if_true, "Reload").blend(0.15f, true);
  for (int from : {empty, armed, guard}) go(m, from, phone).when(CM::if_true, "UsingCam");
  go(m, phone, empty).when(CM::if_not, "UsingCam");
  // Reading the phone: held low in one hand, the head bowed over it.
  int reading = m.add_state("Phone Hold", clips["PhoneHold"]);
  // The camera outranks reading: with both flags up the body goes to "Phone Camera", and "Phone
  // Hold" also gives way as soon as UsingCam is set.
  go(m, empty, reading).when(CM::if_true, "PhoneOn").when(CM::if_not, "UsingCam");
  go(m, reading, phone).when(CM::if_true, "UsingCam");
  go(m, reading, empty).when(CM::if_not, "PhoneOn");
  for (int from : {empty, armed, guard}) go(m, from, aim, 0.15f).when(CM::if_true, "Aim");
  // WeaponSlot is an integer, so "greater than 0" here and "less than 1" on the way back split its
  // values with no gap: 1 is armed, 0 is not.
  go(m, empty, armed).when(CM::greater, "WeaponSlot", 0).when(CM::if_not, "Aim");
  go(m, armed, empty).when(CM::less, "WeaponSlot", 1);
  go(m, aim, shoot, 0.05f).when(CM::if_true, "Fire");
  // The shooting clips loop, so the gun keeps recoiling while "Fire" stays true and returns to the
  // plain aim when it drops.
  go(m, shoot, aim, 0.1f).when(CM::if_not, "Fire");
  for (int from : {aim, shoot}) go(m, from, armed, 0.25f).when(CM::if_not, "Aim");
  // A reload ends in the aim or with the weapon held low, as "Aim" stands at that moment. The two
  // conditions are opposites, so one way out is open whichever it is.
  go(m, reload, aim).exit_at(0.95f).when(CM::if_true, "Aim");
  go(m, reload, armed).exit_at(0.95f).when(CM::if_not, "Aim");
  // Fists: a blow per press; a press during a blow chains the next one of the combination.
  for (int from : {empty, guard})
    go(m, from, punch[0], 0.08f).when(CM::if_true, "Fire").when(CM::less, "WeaponSlot", 1).when(CM::if_not, "Aim");
  go(m, empty, guard, 0.25f).when(CM::if_true, "Melee").when(CM::less, "WeaponSlot", 1);
  go(m, guard, empty, 0.3f).when(CM::if_not, "Melee");
  go(m, guard, armed).when(CM::greater, "WeaponSlot", 0);
  // The combination wraps round: from the third blow, i = 2, the next index is (2 + 1) % 3 = 0,
  // the first blow again. The chained blow is added ahead of the return to guard because both open
  // at 0.95.
  for (int i = 0; i < 3; ++i) {
    go(m, punch[i], punch[(i + 1) % 3], 0.08f).exit_at(0.95f).when(CM::if_true, "Fire");
    go(m, punch[i], guard, 0.15f).exit_at(0.95f);
  }
}

void add_flinches(AnimatorController& c, const AvatarClips& clips) {
  auto& layer = c.add_layer("HitReact");
  // Adds the flinch to the pose underneath instead of replacing it, so a body can be hit while it
  // aims or walks and carry on with both.
  layer.blending = engine::LayerBlending::additive;
  layer.mask = upper_body_mask();
  StateMachine& m = layer.machine;
  int none = m.add_state("None", {});
  int hit = m.add_state(
      "HitReact",
      tree("HitReactID", {{clips["Flinch0"], 0}, {clips["Flinch1"], 1}, {clips["Flinch2"], 2}, {clips["Flinch3"], 3}}));
  auto& again = m.add_any_state_transition(hit).when(CM::if_true, "HitReact").blend(0.05f, true);
  // Lets a second hit during a flinch start it afresh. Otherwise the state could not be entered
  // again while it is playing.
  again.can_transition_to_self = true;
  go(m, hit, none, 0.1f).exit_at(0.9f);
}

}  // namespace

// Hips, legs and feet are left out, so the layers that use this mask cannot disturb the steps of
// the base layer.
engine::AvatarMask upper_body_mask() {
  engine::AvatarMask mask;
  for (HumanBone b :
       {HumanBone::spine, HumanBone::chest, HumanBone::neck, HumanBone::head, HumanBone::left_shoulder,
        HumanBone::right_shoulder, HumanBone::left_upper_arm, HumanBone::right_upper_arm, HumanBone::left_lower_arm,
        HumanBone::right_lower_arm, HumanBone::left_hand, HumanBone::right_hand})
    mask.roles.insert(b);
  return mask;
}

std::shared_ptr<AnimatorController> make_avatar_controller(float height) {
  const AvatarClips clips = avatar_clips(height);
  auto c = std::make_shared<AnimatorController>();
  add_parameters(*c);
  // Layers are numbered in the order they are added, and that order must agree with kBaseLayer,
  // kUpperBodyLayer and kFlinchLayer. The base machine is finished before the next layer is added,
  // so this reference is not used after the controller grows.
  StateMachine& base = c->add_layer("Base Layer").machine;
  BaseStates states = add_base_states(base, clips);
  add_base_transitions(base, states);
  add_upper_body(*c, clips);
  add_flinches(*c, clips);
  return c;
}

std::shared_ptr<const AnimatorController> avatar_controller(float height) {
  static std::mutex lock;
  static std::map<int, std::shared_ptr<const AnimatorController>> made;
  // Heights are compared in whole centimetres: 1.754 gives 175 and 1.756 gives 176. The controller
  // is built from the rounded value, so what is shared does not depend on whose height came first.
  const int centimetres = static_cast<int>(std::lround(height * 100));
  std::lock_guard<std::mutex> guard(lock);
  // The lock is held while a controller is built, so two callers cannot build the same one, though
  // the second has to wait. If building throws, the slot stays empty and the next call tries
  // again.
  auto& slot = made[centimetres];
  if (!slot) slot = make_avatar_controller(float(centimetres) / 100);
  return slot;
}

}  // namespace content::templates
