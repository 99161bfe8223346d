/*
 * Takes a character from walking into a vehicle seat and back, in step with the animator. An
 * interact press picks a seat and sets a trigger; after that, animation events and the current
 * state's name carry the entry or exit on, and on_frame() runs either the seated or the on-foot
 * branch. Two things are tracked apart: MySit is the seat being used and is set as soon as an
 * entry begins, while CTRL_Script->InCar says that the seated mode is on. Action_Car adds the door
 * triggers, the choice between a free and a taken seat, and the fall after a wheelie crash.
 */
#include "game/character/action_car.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/character/body_turn.h"
#include "game/character/camera_rig.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"
#include "game/character/seat_links.h"
#include "game/character/troca_cameras.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

namespace {

using Door = DoorInteractionCore;

constexpr float kOpenMatchStart = 0, kOpenMatchStop = 0.3f;
constexpr float kGetInMatchStart = 0.05f, kGetInMatchStop = 0.9f;
constexpr float kGetOutMatchStart = 0.05f, kGetOutMatchStop = 0.8f;

bool left_door(const Door& door) { return door.OpenDirection == Door_Side::Left; }

// The foot that steps first: the one nearer the car, or the far one for the unlock.
engine::AvatarTarget near_foot(const Door& door) {
  return left_door(door) ? engine::AvatarTarget::right_foot : engine::AvatarTarget::left_foot;
}
engine::AvatarTarget far_foot(const Door& door) {
  return left_door(door) ? engine::AvatarTarget::left_foot : engine::AvatarTarget::right_foot;
}

// Pulls a foot to the goal's position only: the rotation weight is 0, so the identity rotation
// passed along has no effect. Without a goal nothing is matched.
void match(engine::Animator& anim, const engine::Ref<engine::Object>& goal, engine::AvatarTarget foot, float start,
           float stop) {
  if (!goal) return;
  engine::MatchTargetWeightMask position_only{engine::Vec3(1), 0};
  anim.match_target(goal->position(), engine::Quat(1, 0, 0, 0), foot, position_only, start, stop);
}

// Null when there are no global objects or their manager is of another kind; the caller then
// leaves the wanted level alone.
WantedLevelLink* wanted_level() {
  if (!GlobalObjects::instance) return nullptr;
  return dynamic_cast<WantedLevelLink*>(GlobalObjects::instance->copManager());
}

// Closing the door from inside has to count as seated, or on_frame() would take the NotSeated()
// branch and call Sair() in the middle of it.
bool seated_state(const engine::AnimatorStateInfo& s) {
  return s.is_name("SitInCar") || s.is_name("CloseDoor_Sitting");
}

}  // namespace

// The seat's own link comes first, then a search up its parents. The result may be null, and
// callers test for that.
VeiculoUtilsCore* ActionCarCore::utils_of(const DoorInteractionCore& seat) {
  if (seat.Utils) return seat.Utils.get();
  return seat.object().get_in_parent<VeiculoUtilsCore>();
}

void ActionCarCore::on_start() {
  CTRL_Script = object().get<OnFootControl>();
  CC = object().get<engine::CharacterController>();
  anim = object().get<engine::Animator>();
  rb = object().get<engine::Rigidbody>();
  // The SeatLinks is built from the links already there and takes their place, so code that goes
  // through CTRL_Script->links, as HoldSeat() does, needs no change.
  if (CTRL_Script) CTRL_Script->links = std::make_shared<SeatLinks>(CTRL_Script->links, *this);
}

void ActionCarCore::on_destroy() {
  // Frees the seat only while it is still this character's; someone who has taken it since keeps
  // it.
  if (MySit && MySit->User == &object()) MySit->User = nullptr;
}

// ---- the seat for the weapons ----

engine::Object* ActionCarCore::left_grip() const {
  const VeiculoUtilsCore* utils = MySit ? utils_of(*MySit) : nullptr;
  return utils ? utils->IKTargetLeft.get() : nullptr;
}

engine::Object* ActionCarCore::right_grip() const {
  const VeiculoUtilsCore* utils = MySit ? utils_of(*MySit) : nullptr;
  return utils ? utils->IKTargetRight.get() : nullptr;
}

engine::Object* ActionCarCore::seat_vehicle() const {
  VeiculoUtilsCore* utils = MySit ? utils_of(*MySit) : nullptr;
  return utils ? &utils->object() : nullptr;
}

// The first active view with a camera below it wins. The result is the object carrying that
// camera, not the view in the list.
engine::Object* ActionCarCore::seat_view() const {
  auto* cameras = MySit ? MySit->object().get_in_parent<TrocaCameras>() : nullptr;
  if (!cameras) return nullptr;
  for (const engine::Ref<engine::Object>& view : cameras->Cameras)
    if (view && view->active())
      if (auto* camera = view->get_in_children<engine::Camera>()) return &camera->object();
  return nullptr;
}

// ---- animation events and exits ----

void ActionCarCore::on_animation_event(const std::string& name, float, int, const std::string&) {
  if (name == "CloseDoor") CloseDoor();
  if (name == "UnlockTheCar") UnlockTheCar();
  if (name == "GetOut") GetOut();
  if (name == "OpenDoor") OpenDoor();
  if (name == "CancelCar") CancelCar();
}

void ActionCarCore::CloseDoor() {
  if (MySit) MySit->Door_State = Door_Int::Closed;
}

void ActionCarCore::UnlockTheCar() {
  if (!MySit) return;
  if (VeiculoUtilsCore* utils = utils_of(*MySit)) utils->VeiculoTrancado = false;
}

// Ends the hold on the seat: with MySit empty, on_frame() stops calling HoldSeat(), which would
// make the body kinematic again. lastCar stays set for the rest of the exit.
void ActionCarCore::GetOut() {
  if (!MySit) return;
  MySit->User = nullptr;
  MySit = nullptr;
  // The seat held the body still; on foot it falls and collides again.
  if (rb) rb->is_kinematic = false;
}

void ActionCarCore::OpenDoor() {
  if (MySit) MySit->Door_State = Door_Int::Opened;
}

// Breaks off an entry that is still at the opening door when the vehicle drives faster than the
// entry limit or the player aims. It may clear MySit through GetOut(), so callers must finish with
// the seat first. In other states it only lowers the flag.
void ActionCarCore::CancelCar() {
  if (!MySit || !anim) return;
  const VeiculoUtilsCore* utils = utils_of(*MySit);
  bool moving = utils && utils->Velocidade > kEntrySpeedLimitKmh;
  bool aiming = CTRL_Script && CTRL_Script->Aim;
  if (anim->get_current_state_info(0).is_name("OpenDoor") && (moving || aiming)) {
    anim->set_bool("CancelCar", true);
    GetOut();
  } else {
    anim->set_bool("CancelCar", false);
  }
}

// Undoes what FirstSeatedFrame() set up: mode, position freeze, cameras and parent. The seat
// itself is normally given up later, by the "GetOut" animation event.
void ActionCarCore::Sair() {
  if (CTRL_Script) CTRL_Script->InCar = false;
  // The gun raised at the window comes down with the exit; on foot the aim button is held, not toggled.
  if (CTRL_Script) CTRL_Script->aimButtonPressed = false;
  // Only the seat's hold on the position goes: the body stays upright.
  if (rb) rb->constraints &= ~engine::freeze::kPosition;
  if (CTRL_Script && CTRL_Script->cam) CTRL_Script->cam->set_active(true);
  // Has to come before CancelCar(), which may let go of the seat.
  if (MySit) {
    if (auto* cameras = MySit->object().get_in_parent<TrocaCameras>()) cameras->Desativar(true);
    look_along(*MySit);
  }
  CancelCar();
  object().set_parent(nullptr);
}

// The on-foot view comes back looking along the vehicle, from behind the character, not from wherever it was left
// when the character got in (often inside the vehicle's side).
void ActionCarCore::look_along(const DoorInteractionCore& seat) {
  if (!CTRL_Script || !CTRL_Script->Mcamera) return;
  engine::Object* pivot = CTRL_Script->Mcamera->object().parent();
  auto* rig = pivot ? pivot->get<OrbitCameraRig>() : nullptr;
  const engine::Object* vehicle = seat.StandPos ? seat.StandPos->parent() : seat.object().parent();
  if (!rig || !vehicle) return;
  // The yaw goes into the rig as well as the pivot, so that both agree on the angle; the pitch
  // stays as the rig had it.
  rig->newX = vehicle->euler_angles().y;
  pivot->set_rotation(engine::euler({rig->newY, rig->newX, 0}));
}

// ---- every frame ----

bool ActionCarCore::busy() const { return anim && anim->get_float("BZWep") != 0; }

// The order matters. The state is read once, and MatchTargets(), the branch and HoldSeat() all
// work from that copy. HoldSeat() comes last because the branch may have just taken or released a
// seat.
void ActionCarCore::on_frame() {
  if (!anim || !anim->active_and_enabled()) return;
  // A press that has been used stays used until the pulse ends, so one that lasts several frames
  // acts once.
  if (!interact_pulse()) pulse_spent_ = false;
  // "Jacking" is up for the one frame of the press that pulled the driver out.
  if (jacking_) anim->set_bool("Jacking", jacking_ = false);
  stateInfo = anim->get_current_state_info(0);
  MatchTargets();
  if (seated_state(stateInfo)) {
    Seated();
  } else {
    NotSeated();
  }
  if (MySit) HoldSeat();
}

void ActionCarCore::MatchTargets() {
  if (anim->is_in_transition(0)) return;
  engine::Animator& a = *anim;
  if (MySit && stateInfo.is_name("OpenDoor")) {
    match(a, MySit->StandPos, near_foot(*MySit), kOpenMatchStart, kOpenMatchStop);
  } else if (MySit && stateInfo.is_name("UnlockDoor")) {
    match(a, MySit->StandPos, far_foot(*MySit), kOpenMatchStart, kOpenMatchStop);
  } else if (MySit && stateInfo.is_name("GetIn 0")) {
    // Kept because GetOut() clears MySit, while the "GetOut 0" state below still needs the door
    // and its vehicle.
    lastCar = MySit;
    match(a, MySit->SitPos, near_foot(*MySit), kGetInMatchStart, kGetInMatchStop);
  } else if (lastCar && stateInfo.is_name("GetOut 0")) {
    // Only a CARRO has its foot matched to the door on the way out; the turn below applies to
    // either type.
    if (lastCar->type == Door::VehicleType::CARRO)
      match(a, lastCar->StandPos, near_foot(*lastCar), kGetOutMatchStart, kGetOutMatchStop);
    // Takes the vehicle's yaw alone, so that a tilted vehicle does not leave the character
    // leaning.
    if (engine::Object* vehicle = lastCar->object().parent())
      object().set_rotation(engine::euler({0, vehicle->euler_angles().y, 0}));
  }
}

void ActionCarCore::Seated() {
  // Parented to the vehicle first, so that the seat's place is taken in the vehicle's frame from the first frame.
  if (CTRL_Script && !CTRL_Script->InCar) FirstSeatedFrame();
  // Copying a local position works only if both objects have the same parent. FirstSeatedFrame()
  // sees to that by using the parent of StandPos, beside which SitPos is expected to lie.
  if (object().parent() && MySit && MySit->SitPos) {
    bool bike = MySit->type == Door::VehicleType::MOTO;
    object().set_local_position(MySit->SitPos->local_position() + (bike ? PositionOffset2 : PositionOffset));
  }
  if (MySit && fresh_pulse() && !busy()) {
    const VeiculoUtilsCore* utils = utils_of(*MySit);
    // A seat without utils has no speed to check, so leaving is allowed.
    if (!utils || utils->Velocidade < kExitSpeedLimitKmh) {
      // Used up at once, so that the same press cannot start a new entry when the character is
      // back on foot.
      spend_pulse();
      // The state is a seated one here, not "OpenDoor", so this only lowers the "CancelCar" flag,
      // and MySit is still there for OpenDoor().
      CancelCar();
      OpenDoor();
      anim->set_trigger("CarFunctionOut");
    }
  }
  InSit = true;
}

// Runs once per ride: it sets InCar, which stops Seated() from calling it again until Sair()
// clears it. Seated() has already made sure that CTRL_Script exists.
void ActionCarCore::FirstSeatedFrame() {
  if (rb) rb->constraints |= engine::freeze::kPosition;
  if (MySit) {
    if (MySit->StandPos) object().set_parent(MySit->StandPos->parent());
    if (auto* cameras = MySit->object().get_in_parent<TrocaCameras>()) cameras->Ativar();
    MySit->Door_State = Door_Int::Closed;
  }
  if (CTRL_Script->cam) CTRL_Script->cam->set_active(false);
  CTRL_Script->InCar = true;
}

void ActionCarCore::NotSeated() {
  // InCar still set outside the seated states means that the character has just left them. Sair()
  // clears it, so this happens once per exit.
  if (CTRL_Script && CTRL_Script->InCar) Sair();
  // Also guarantees that CTRL_Script exists, which Check4Car() relies on without a test.
  bool free_hands = CTRL_Script && !CTRL_Script->Swim && !CTRL_Script->InMenu;
  if (fresh_pulse() && free_hands && !busy()) Check4Car();
  InSit = false;
}

// Renewed every frame from the start of the entry until GetOut(), so the seat stays claimed and
// the body stays still throughout. Needs MySit, which on_frame() checks.
void ActionCarCore::HoldSeat() {
  set_capsule(false);
  if (rb) rb->is_kinematic = true;
  MySit->User = &object();
  // During "GetOut 0" the rotation belongs to MatchTargets() unless turns_while_leaving() says
  // otherwise. In other states the body turns part of the way towards StandPos each frame instead
  // of snapping to it.
  if (!stateInfo.is_name("GetOut 0") || turns_while_leaving())
    if (MySit->StandPos)
      object().set_rotation(nlerp(object().rotation(), MySit->StandPos->rotation(), kTurnToDoorFactor));
  bool bike = MySit->type == Door::VehicleType::MOTO;
  if (bike) {
    anim->set_float("DIR", MySit->bike_steer());
    const VeiculoUtilsCore* utils = utils_of(*MySit);
    anim->set_float("V_speed", utils ? utils->Velocidade : 0.0f);
  }
  if (anim->get_float("ForcePosition") != 0 && CTRL_Script) CTRL_Script->links->put_weapon_away();
  anim->set_float("VehicleType", bike ? 1.0f : 0.0f);
}

void ActionCarCore::set_capsule(bool on) {
  if (CC) CC->set_enabled(on);
  if (auto* body_capsule = object().get<engine::CapsuleCollider>()) body_capsule->set_enabled(on);
}

// Begins an entry; the character is not seated yet. Setting MySit makes HoldSeat() run later in
// the same frame. The parent is StandPos for now, and FirstSeatedFrame() moves the character up to
// the parent of StandPos.
void ActionCarCore::sit_down_at_door(DoorInteractionCore& door) {
  MySit = &door;
  if (door.StandPos) object().set_parent(door.StandPos.get());
}

// ---- the single-player entry ----

DoorInteractionCore* door_of(engine::Collider& collider) {
  // A solid collider on a door object does not count, only its trigger area.
  if (!collider.is_trigger) return nullptr;
  return collider.object().get<DoorInteractionCore>();
}

void Action_Car::on_trigger_enter(engine::Collider& other) {
  if (DoorInteractionCore* door = door_of(other)) PortaAtual = door;
}

void Action_Car::on_trigger_exit(engine::Collider& other) {
  // Where two door areas overlap, walking from A into B makes B current, and leaving A afterwards
  // must not clear it.
  if (DoorInteractionCore* door = door_of(other); door && PortaAtual == door) PortaAtual = nullptr;
}

void Action_Car::Check4Car() {
  // With a seat already taken, a press starts nothing new and only lowers "Jacking".
  if (!MySit) {
    if (!PortaAtual) return;
    DoorInteractionCore& door = *PortaAtual;
    VeiculoUtilsCore* utils = door.object().get_in_parent<VeiculoUtilsCore>();
    // Here missing utils do block, unlike on the way out: entering needs a known speed below the
    // limit.
    if (!utils || utils->Velocidade >= kEntrySpeedLimitKmh) return;
    DoorOpened = door.Door_State != Door_Int::Closed;
    SeatSide = door.OpenDirection == Door_Side::Right ? 1.0f : 0.0f;
    // Puts the vehicle's body under physics and gravity before anyone gets in.
    if (auto* body = door.object().get_in_parent<engine::Rigidbody>()) {
      body->is_kinematic = false;
      body->use_gravity = true;
    }
    if (CTRL_Script->ViewPoint == CameraMode::FPS) CTRL_Script->T_SwitchCam();
    if (!door.User) {
      enter_free_seat(door, *utils);
    } else if (!enter_occupied_seat(door, *utils)) {
      // A refused seat leaves the press unspent, so it can still count while the pulse lasts.
      return;
    }
    // The press that starts an entry neither finishes it nor leaves again.
    spend_pulse();
    // Skips the line below, which would lower "Jacking" in the same frame that raised it; the next
    // on_frame() does that.
    if (jacking_) return;
  }
  anim->set_bool("Jacking", false);
}

void Action_Car::enter_free_seat(DoorInteractionCore& door, const VeiculoUtilsCore& utils) {
  sit_down_at_door(door);
  // The unlock animation reports back through the "UnlockTheCar" event, which clears
  // VeiculoTrancado.
  anim->set_trigger(utils.VeiculoTrancado ? "UnlockCar" : "CarFunction");
}

// Returns whether the character took the seat.
bool Action_Car::enter_occupied_seat(DoorInteractionCore& door, const VeiculoUtilsCore& utils) {
  // The checks go from refusal to force: a taken MOTO is refused, a locked car is only unlocked
  // with no one pulled out, and a dead occupant is left in place. Only then is the driver thrown
  // out.
  if (door.type == DoorInteractionCore::VehicleType::MOTO) return false;
  if (utils.VeiculoTrancado) {
    sit_down_at_door(door);
    anim->set_trigger("UnlockCar");
    return true;
  }
  auto* occupant = door.User->get<HealthCore>();
  // An occupant without a HealthCore is treated as alive.
  if (occupant && !occupant->alive) return false;
  // Pulling a driver out costs one wanted level: from 2 it goes to 3.
  if (WantedLevelLink* wanted = wanted_level()) wanted->EscolherNivel(wanted->notorietyLevel() + 1);
  // The driver has to be reached now, because HoldSeat() writes this character into User later in
  // the same frame.
  if (auto* their_anim = door.User->get<engine::Animator>()) their_anim->set_trigger("Jack");
  sit_down_at_door(door);
  anim->set_trigger("CarFunction");
  anim->set_bool("Jacking", true);
  jacking_ = true;
  return true;
}

}  // namespace game

namespace game {

void Action_Car::on_start() {
  ActionCarCore::on_start();
  // The listener captures this, so its handle is kept for on_destroy() to remove it before the
  // object goes.
  wheelie_listener_ = BikeControl::OnWheelieCrash.add([this](BikeControl& bike) { wheelie_crash(bike); });
}

void Action_Car::on_destroy() {
  BikeControl::OnWheelieCrash.remove(wheelie_listener_);
  ActionCarCore::on_destroy();
}

void Action_Car::wheelie_crash(const BikeControl& bike) {
  auto* seat = dynamic_cast<DoorInteraction*>(MySit.get());
  // One event serves all bikes, so a rider reacts only when the crashed bike is the one under
  // their own seat and they are already riding.
  if (!seat || seat->bike != &bike || !CTRL_Script || !CTRL_Script->InCar) return;
  if (auto* rider = object().get<BikerAnim>()) rider->Lancar(false);
  // Comes before Sair(), which can clear MySit through CancelCar() and leave no door to open.
  OpenDoor();
  Sair();
}

// Without a UIManager there is no press, so no entry or exit starts.
bool Action_Car::interact_pulse() const { return UIManager::instance && UIManager::instance->interactTrigger; }

}  // namespace game
