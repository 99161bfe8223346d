/*
 * On each frame a seat with a User first runs the hand-over and then eases its door mesh toward
 * the open or shut rotation. The hand-over reads the occupant's InCar flag and writes it to the
 * display, the vehicle's controller, the headlights and, on a motorbike, the rider. Those writes
 * repeat every frame, while the input map switches only when the flag differs from oncar.
 */
#include "game/vehicle/door_interaction.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "game/character/body_turn.h"
#include "game/character/on_foot_control.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

void show(engine::Object* o, bool on) {
  if (o) o->set_active(on);
}

template <typename Flares>
engine::Object* flares_parent(const Flares& flares) {
  // An empty list or an unset first flare gives null, which show() ignores, so a vehicle without
  // headlights needs no special case.
  if (flares.empty() || !flares[0]) return nullptr;
  return flares[0]->object().parent();
}

}  // namespace

// With 70 degrees, a left door turns to +70 about y and a right one to -70; opening upwards
// doubles the angle about z, giving -140 and +140.
engine::Quat door_target_rotation(bool opened, Door_Side side, bool up, float open_angle_degrees) {
  if (!opened) return engine::Quat(1, 0, 0, 0);
  float sign = side == Door_Side::Left ? 1.0f : -1.0f;
  if (up) return engine::euler({0, 0, -2 * sign * open_angle_degrees});
  return engine::euler({0, sign * open_angle_degrees, 0});
}

engine::Object* headlight_unit(const BikeControl& bike) { return flares_parent(bike.bikeLights.headLights); }
engine::Object* headlight_unit(const PDV::VehicleControl& car) { return flares_parent(car.carLights.headLights); }

// ---- shared ----

void DoorInteractionCore::on_start() {
  if (!Utils) Utils = object().get_in_parent<VeiculoUtilsCore>();
}

void DoorInteractionCore::on_frame() {
  if (hands_over()) AssignStates();
  animate_door();
}

// Per frame, not per second: the swing follows the frame rate.
void DoorInteractionCore::animate_door() {
  if (type == VehicleType::MOTO) {
    Door_State = Door_Int::Opened;
    return;
  }
  if (!DoorMesh) return;
  engine::Quat target = door_target_rotation(Door_State == Door_Int::Opened, OpenDirection, UpDir, OpenAngle);
  // With a factor of 0.1 about a tenth of the remaining swing is covered per frame, so roughly a
  // third is left after ten frames.
  DoorMesh->set_local_rotation(nlerp(DoorMesh->local_rotation(), target, OpenSpeed));
}

// ---- single player ----

float DoorInteraction::bike_steer() const { return bike ? bike->steer : 0.0f; }

void DoorInteraction::AssignStates() {
  // User must be set here; on_frame ensures that through hands_over(). An occupant without the
  // control component counts as not seated.
  auto* occupant = User->get<OnFootControl>();
  bool seated = occupant && occupant->InCar;
  if (UIManager::instance) UIManager::instance->PlayerCanvasGroup(!seated);
  if (type == VehicleType::CARRO) {
    hand_over_car(seated);
  } else {
    hand_over_bike(seated);
  }
  if (seated != oncar) on_seated_change(seated);
}

void DoorInteraction::hand_over_car(bool seated) {
  UIManager* hud = UIManager::instance.get();
  if (hud) show(hud->CarUI, seated);
  if (!car) return;
  car->activeControl = seated;
  if (hud) hud->carTarget = car;
  show(headlight_unit(*car), seated);
}

void DoorInteraction::hand_over_bike(bool seated) {
  UIManager* hud = UIManager::instance.get();
  if (hud) show(hud->MotoUI, seated);
  if (!bike) return;
  bike->activeControl = seated;
  if (hud) hud->bike = bike;
  // The display's rider takes precedence over one found on the occupant.
  BikerAnim* rider = hud && hud->bikerScript ? hud->bikerScript.get() : User->get<BikerAnim>();
  if (rider) {
    if (Utils) {
      rider->IK_rightHandTarget = Utils->IKTargetRight;
      rider->IK_leftHandTarget = Utils->IKTargetLeft;
    }
    rider->set_enabled(seated);
  }
  if (auto* body = object().get_in_parent<engine::Rigidbody>()) {
    body->is_kinematic = false;
    body->use_gravity = true;
  }
  show(headlight_unit(*bike), seated);
}

void DoorInteraction::on_seated_change(bool seated) {
  if (SceneInputManager::instance) {
    if (seated) {
      SceneInputManager::Switch_VEHICLE_MAP();
    } else {
      SceneInputManager::Switch_CHARACTER_MAP();
    }
  }
  engine::log_info("Entrou no carro e alterou o esquema");
  // Stored after the switch, so the next frame sees no change and the map is switched once per
  // transition.
  oncar = seated;
  if (seated && type == VehicleType::MOTO && bike) bike->crash = false;
}

}  // namespace game
