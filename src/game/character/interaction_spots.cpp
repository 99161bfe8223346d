/*
 * Lets the player use spots in the scene through one shared signal, the display's interactTrigger,
 * read here by pulse(). Trigger callbacks notice who is inside and whether interact is pulsing;
 * what follows runs from frame steps or delayed calls. The signal is a level that stays up for a
 * while, so each kind of spot keeps its own flag or reference to act once per press. The prompt
 * does not read the signal: it shows and hides the button as the player comes and goes.
 */
#include "game/character/interaction_spots.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "game/character/controller.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

bool tagged_player(const engine::Collider& c) { return c.object().tag() == "Player"; }

bool pulse() { return UIManager::instance && UIManager::instance->interactTrigger; }

// Compares identity, not tags: another object tagged "Player" does not pass, and neither does a
// child collider of the player's body.
bool is_hub_player(const GlobalObjects* hub, const engine::Object& o) { return hub && hub->player.get() == &o; }

/// The hub as the spot found it when it started, or the scene's hub if that one started later than the spot.
void refresh(engine::Ref<GlobalObjects>& hub) {
  if (!hub) hub = GlobalObjects::instance;
}

void show_button(bool on) {
  if (UIManager::instance && UIManager::instance->btnInteracao) UIManager::instance->btnInteracao->set_active(on);
}

}  // namespace

// ---- the prompt ----

void ColisaoInteracao::on_start() { ui = engine::world().find_first<UIManager>(); }

void ColisaoInteracao::on_trigger_enter(engine::Collider& other) {
  if (!ui) ui = engine::world().find_first<UIManager>();
  if (!ui || !tagged_player(other)) return;
  // The enum value is the index into sprites. If the list is too short the old icon stays, but the
  // button is still shown.
  size_t icon = static_cast<size_t>(tipo);
  if (ui->iconeInteracao && icon < ui->sprites.size()) ui->iconeInteracao->sprite = ui->sprites[icon];
  if (ui->btnInteracao) ui->btnInteracao->set_active(true);
}

void ColisaoInteracao::on_trigger_exit(engine::Collider& other) {
  if (!ui) ui = engine::world().find_first<UIManager>();
  if (ui && tagged_player(other) && ui->btnInteracao) ui->btnInteracao->set_active(false);
}

// ---- seats and beds ----

void PoseSpotCore::on_start() { GameMan = GlobalObjects::instance; }

void PoseSpotCore::on_trigger_stay(engine::Collider& other) {
  refresh(GameMan);
  if (sitTaken || stood_up_ || !tagged_player(other) || !pulse()) return;
  // Stored before the canSit test, so on_frame has a body to follow. canSit then lets the animator
  // trigger through once; it opens again in stand_up.
  SitPlayer = &other.object();
  if (!canSit) return;
  if (GameMan && GameMan->player)
    if (auto* anim = GameMan->player->get<engine::Animator>()) anim->set_trigger(pose().trigger);
  canSit = false;
}

void PoseSpotCore::on_frame() {
  // The press's release pulses again a frame or two later: it must find the spot still closed to it.
  if (!pulse() && engine::time().now - stood_up_at_ > UIManager::kInteractPulseSeconds) stood_up_ = false;
  if (SitPlayer) {
    // Runs each frame from the press on: first it guides the body in, then it notices the resting
    // state.
    if (GameMan && GameMan->player) match_step(*GameMan->player);
    // Repeated each frame, so that a prompt volume hiding the button on exit does not leave it
    // hidden while the spot is in use.
    show_button(true);
  }
  // sitTaken is set only in the resting state, so a press while the body is still getting in does
  // not raise it. pulse() being true also proves that UIManager::instance is not null.
  if (sitTaken && SitPlayer && is_hub_player(GameMan.get(), *SitPlayer) && pulse()) stand_up(*UIManager::instance);
}

void PoseSpotCore::match_step(engine::Object& player) {
  auto* anim = player.get<engine::Animator>();
  auto* controller = player.get<Controller>();
  // During a transition the current state is still the one being left, so nothing is decided until
  // the blend has ended.
  if (!anim || anim->is_in_transition(0)) return;
  stateInfo = anim->get_current_state_info(0);
  const Pose& p = pose();
  if (stateInfo.is_name(p.resting)) sitTaken = true;
  if (!stateInfo.is_name(p.getting_in) || !SitPosition) return;
  // The factor applies per frame, not per second: at 0.1 about 35% of the angle is left after 10
  // frames (0.9 to the tenth power).
  player.set_rotation(glm::slerp(player.rotation(), SitPosition->rotation(), p.turn_per_frame));
  engine::MatchTargetWeightMask mask;
  // Target matching moves the foot only; the rotation weight is zero because the slerp above does
  // the turning.
  mask.position_weight = engine::Vec3(1);
  mask.rotation_weight = 0;
  anim->match_target(SitPosition->position(), SitPosition->rotation(), engine::AvatarTarget::right_foot, mask,
                     p.match_start, p.match_stop);
  if (controller) set_flag(*controller, true);
}

void PoseSpotCore::stand_up(UIManager& ui) {
  if (GameMan && GameMan->player)
    if (auto* controller = GameMan->player->get<Controller>()) set_flag(*controller, false);
  SitPlayer = nullptr;
  if (ui.btnInteracao) ui.btnInteracao->set_active(false);
  sitTaken = false;
  // Clearing the pulse here also keeps other spots that read it later from acting on this press.
  ui.interactTrigger = false;  // the press is used up
  stood_up_ = true;
  stood_up_at_ = engine::time().now;
  canSit = true;
}

const PoseSpotCore::Pose& SitTrigger::pose() const {
  static const Pose p{"Sit", "GetInSit", "Sitting", 0.1f, m_sitMatchTargetStart, m_sitMatchTargetStop};
  return p;
}

void SitTrigger::set_flag(Controller& controller, bool on) const { controller.Sitting = on; }

const PoseSpotCore::Pose& SleepTrigger::pose() const {
  // The bed turns the body ten times more gently than the seat, leaving about 37% of the angle
  // after 100 frames, and guides the foot only from 10% to 30% of the getting-in state.
  static const Pose p{"Sleep", "GetIn_Bed", "Sleeping", 0.01f, m_sleepMatchTargetStart, m_sleepMatchTargetStop};
  return p;
}

void SleepTrigger::set_flag(Controller& controller, bool on) const { controller.Sleeping = on; }

// ---- the urinating corner ----

void PissTrigger::on_start() { GameMan = GlobalObjects::instance; }

void PissTrigger::on_trigger_stay(engine::Collider& other) {
  refresh(GameMan);
  if (SitPlayer || !is_hub_player(GameMan.get(), other.object()) || !pulse()) return;
  auto* controller = other.object().get<Controller>();
  if (!controller || controller->Pissing) return;
  // Holding the controller closes the corner to further pulses until StopPiss runs 7 seconds
  // later.
  SitPlayer = controller;
  controller->Pissing = true;
  if (SitPosition) other.object().set_position_and_rotation(SitPosition->position(), SitPosition->rotation());
  call_after("StopPiss", kSeconds, [this] { StopPiss(); });
}

void PissTrigger::StopPiss() {
  // The reference is tested because the controller may have gone during the wait.
  if (SitPlayer) SitPlayer->Pissing = false;
  SitPlayer = nullptr;
}

// ---- the television ----

void TV_Display::on_start() { r = get<engine::MeshRenderer>(); }

void TV_Display::on_frame() {
  // Copied each frame, so whoever writes TV_On needs no call to the display.
  if (r) r->set_enabled(TV_On);
}

void TVTrigger::on_start() { GameMan = engine::world().find_first<GlobalObjects>(); }

void TVTrigger::on_physics_step() {
  // The press counts as over once the pulse has dropped; this runs even when nobody stands in the
  // volume.
  if (!pulse()) press_used_ = false;
}

void TVTrigger::on_trigger_stay(engine::Collider& other) {
  if (!GameMan) GameMan = engine::world().find_first<GlobalObjects>();
  // One switch for each press: the pulse lasts many physics steps, and each would otherwise queue its own.
  if (press_used_ || !is_hub_player(GameMan.get(), other.object()) || !pulse()) return;
  press_used_ = true;
  call_after("SwitchTV", kSwitchDelaySeconds, [this] { SwitchTV(); });
}

void TVTrigger::SwitchTV() {
  // Flips whatever state the screen has when the delay ends, not the one it had at the press.
  if (TV) TV->TV_On = !TV->TV_On;
}

}  // namespace game
