/*
 * Builds the animation state machines for pedestrians and patrol officers from clips made for
 * their height. In both, a base layer moves the whole body while a masked layer handles the gun
 * with the upper body; pedestrians also get an additive flinch. Game code steers them through
 * named parameters, which the transitions test. Pedestrian controllers are cached and shared by
 * height, while an officer's is made anew on each call.
 */
#include "content/templates/pedestrian_animator.h"

#include <cmath>
#include <map>
#include <mutex>

#include "content/templates/avatar_animator.h"
#include "content/templates/avatar_clips.h"

namespace content::templates {

namespace {

using engine::AnimatorController;
using engine::HumanBone;
using engine::Motion;
using engine::StateMachine;
using engine::Transition;
using CM = engine::ConditionMode;

constexpr float kBlend = 0.2f;  ///< Seconds.

// Returns the transition itself so that callers can chain conditions and an exit time onto it.
Transition& go(StateMachine& m, int from, int to, float seconds = kBlend) {
  return m.add_transition(from, to).blend(seconds, true);
}

// Transitions refer to these parameters by string, so a rename here has to be repeated in the
// conditions below.
void add_brain_parameters(AnimatorController& c) {
  for (const char* f : {"Speed", "JobID", "Gender"}) c.add_float(f);
  for (const char* b : {"Walk", "Run", "Aim", "Fire", "hasRifle", "InJob", "Dead"}) c.add_bool(b);
  for (const char* t : {"Reload", "HitReact"}) c.add_trigger(t);
  c.add_float("HitReactID");
}

// Standing, walking and running by the brain's two flags; the vendor's job; death over everything.
void add_brain_body(AnimatorController& c, const AvatarClips& clips) {
  StateMachine& m = c.add_layer("Base Layer").machine;
  int idle = m.add_state("Idle", clips["Idle"]);
  int walk = m.add_state("Walk", clips["Walk"]);
  int run = m.add_state("Run", clips["Jog"]);
  int job = m.add_state("Job", clips["Vend"]);
  int death = m.add_state("Death", clips["Death"]);
  m.add_any_state_transition(death).when(CM::if_true, "Dead").blend(0.15f, true);
  // Clearing "Dead" brings the character back to standing, so the same animator can serve a
  // revived one.
  go(m, death, idle, 0.3f).when(CM::if_not, "Dead");
  for (int from : {idle, job}) {
    go(m, from, walk).when(CM::if_true, "Walk");
    go(m, from, run, 0.15f).when(CM::if_true, "Run");
  }
  // Walk and Run are expected one at a time: each of these two states is left as soon as the
  // other's flag is set.
  go(m, walk, run, 0.15f).when(CM::if_true, "Run");
  go(m, run, walk, 0.25f).when(CM::if_true, "Walk");
  // Standing needs both flags clear, so swapping one flag for the other goes straight between
  // walking and running.
  for (int from : {walk, run}) go(m, from, idle, 0.25f).when(CM::if_not, "Walk").when(CM::if_not, "Run");
  go(m, idle, job, 0.4f).when(CM::if_true, "InJob");
  go(m, job, idle, 0.3f).when(CM::if_not, "InJob");
}

// The gun raised and fired, pistol or rifle by "hasRifle".
void add_brain_arms(AnimatorController& c, const AvatarClips& clips) {
  auto& layer = c.add_layer("UpperBody");
  // The legs stay with the base layer, so a character can aim while walking or running.
  layer.mask = upper_body_mask();
  StateMachine& m = layer.machine;
  int empty = m.add_state("Empty", {});
  int reload = m.add_state("Reload", clips["ReloadPistol"]);
  // Lets go of the gun pose so that the death clip has the arms as well.
  m.add_any_state_transition(empty).when(CM::if_true, "Dead").blend(0.15f, true);
  // The check on "Dead" keeps a reload requested at the moment of death from raising the arms
  // again.
  m.add_any_state_transition(reload).when(CM::if_true, "Reload").when(CM::if_not, "Dead").blend(0.15f, true);
  // Reloading ends in Empty, from where a still set "Aim" raises the gun again. Both kinds of gun
  // share this state.
  go(m, reload, empty).exit_at(0.95f);
  const std::pair<const char*, const char*> kinds[] = {{"Pistol", "Pistol"}, {"Rifle", "Rifle"}};
  // Each kind has its own aim and shoot states, and "hasRifle" is tested only on the way out of
  // Empty. A change of weapon while aiming therefore shows once the aim has dropped or a reload
  // has passed through.
  for (auto [kind, clip] : kinds) {
    const bool rifle = std::string(kind) == "Rifle";
    int aim = m.add_state(std::string("Aim ") + kind, clips[std::string("Aim") + clip]);
    int shoot = m.add_state(std::string("Shoot ") + kind, clips[std::string("Shoot") + clip]);
    go(m, empty, aim, 0.15f).when(CM::if_true, "Aim").when(rifle ? CM::if_true : CM::if_not, "hasRifle");
    go(m, aim, shoot, 0.05f).when(CM::if_true, "Fire");
    go(m, shoot, aim, 0.1f).when(CM::if_not, "Fire");
    for (int from : {aim, shoot}) go(m, from, empty, 0.25f).when(CM::if_not, "Aim");
  }
}

void add_flinch(AnimatorController& c, const AvatarClips& clips) {
  auto& layer = c.add_layer("HitReact");
  // Added on top of the layers below, so a hit jolts the arms without cancelling an aim or a
  // reload.
  layer.blending = engine::LayerBlending::additive;
  layer.mask = upper_body_mask();
  StateMachine& m = layer.machine;
  int none = m.add_state("None", {});
  int hit = m.add_state("HitReact", clips["Flinch0"]);
  auto& again = m.add_any_state_transition(hit).when(CM::if_true, "HitReact").blend(0.05f, true);
  // A second hit during a flinch starts it again instead of being ignored.
  again.can_transition_to_self = true;
  go(m, hit, none, 0.1f).exit_at(0.9f);
}

std::shared_ptr<AnimatorController> make_pedestrian_controller(float height) {
  const AvatarClips clips = avatar_clips(height);
  auto c = std::make_shared<AnimatorController>();
  add_brain_parameters(*c);
  add_brain_body(*c, clips);
  add_brain_arms(*c, clips);
  add_flinch(*c, clips);
  return c;
}

std::shared_ptr<AnimatorController> make_officer_controller(float height, float walk_speed, float run_speed) {
  const AvatarClips clips = avatar_clips(height);
  const float scale = height / 1.75f;
  auto c = std::make_shared<AnimatorController>();
  for (const char* b : {"FireIdle", "FireWalk", "Run", "Idle", "Reload", "Dead"}) c->add_bool(b);
  StateMachine& m = c->add_layer("Base Layer").machine;
  int idle = m.add_state("Idle", clips["Idle"]);
  // Firing and reloading on the spot reuse the standing clip, since the upper body layer supplies
  // the arms.
  int fire_idle = m.add_state("FireIdle", clips["Idle"]);
  int fire_walk = m.add_state("FireWalk", clips["Walk"]);
  int run = m.add_state("Run", clips["Jog"]);
  int reload = m.add_state("Reload", clips["Idle"]);
  // The agent sets the pace: the steps keep to it.
  m.states[fire_walk].speed = walk_speed / (kWalkSpeed * scale);
  // The clip's own pace grows with the body, so it is scaled before dividing. An officer running
  // at twice that pace plays the clip at double speed, which keeps the feet from sliding.
  m.states[run].speed = run_speed / (kJogSpeed * scale);
  const std::pair<int, const char*> by_flag[] = {
      {fire_idle, "FireIdle"}, {fire_walk, "FireWalk"}, {run, "Run"}, {reload, "Reload"}, {idle, "Idle"}};
  // Any of these states can be entered from any other by its flag; the check on "Dead" stops a
  // flag left set from pulling a dead officer out of the death state.
  for (auto [to, flag] : by_flag)
    m.add_any_state_transition(to).when(CM::if_true, flag).when(CM::if_not, "Dead").blend(kBlend, true);
  int death = m.add_state("Death", clips["Death"]);
  m.add_any_state_transition(death).when(CM::if_true, "Dead").blend(0.15f, true);
  auto& arms = c->add_layer("UpperBody");
  arms.mask = upper_body_mask();
  StateMachine& u = arms.machine;
  int held = u.add_state("Hold", clips["HoldRifle"]);
  int aim = u.add_state("Aim", clips["AimRifle"]);
  int reloading = u.add_state("Reload", clips["ReloadRifle"]);
  for (const char* flag : {"FireIdle", "FireWalk"}) u.add_any_state_transition(aim).when(CM::if_true, flag);
  u.add_any_state_transition(reloading).when(CM::if_true, "Reload").blend(kBlend, true);
  // The rifle is lowered only when all three flags are clear, so going from standing fire to
  // walking fire keeps it raised.
  for (int from : {aim, reloading})
    go(u, from, held).when(CM::if_not, "FireIdle").when(CM::if_not, "FireWalk").when(CM::if_not, "Reload");
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> pedestrian_controller(float height) {
  static std::mutex lock;
  static std::map<int, std::shared_ptr<const AnimatorController>> made;
  // Heights are cached by whole centimetre, so 1.751 and 1.754 both share the controller for 1.75.
  const int centimetres = static_cast<int>(std::lround(height * 100));
  // Held while building too, so two threads asking for the same new height do not both make it.
  std::lock_guard<std::mutex> guard(lock);
  auto& slot = made[centimetres];
  // Built from the rounded height, so the result does not depend on which caller came first.
  if (!slot) slot = make_pedestrian_controller(float(centimetres) / 100);
  return slot;
}

// Not cached, because the walking and running speeds are built into the playback speeds of its
// states.
std::shared_ptr<const AnimatorController> patrol_officer_controller(float height, float walk_speed, float run_speed) {
  return make_officer_controller(height, walk_speed, run_speed);
}

}  // namespace content::templates
