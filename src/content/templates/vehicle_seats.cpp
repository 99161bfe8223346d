#include "content/templates/vehicle_seats.h"

#include "content/templates/avatar_clips.h"
#include "content/templates/key_poses.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/camera_car.h"
#include "game/character/camera_far.h"
#include "game/character/camera_interna.h"
#include "game/character/troca_cameras.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/veiculo_utils.h"

namespace content::templates {

namespace {

using engine::Object;
using engine::Vec3;
using Seat = game::DoorInteraction;

// Seated, the vehicle entry holds the body this far from the sit point: the inverse of where the poses put the
// near foot, so that hips land on the cushion.
constexpr Vec3 kCarHipsFromSitPoint{-0.12f, 0.38f, -0.43f};
constexpr Vec3 kBikeHipsFromSitPoint{-0.2f, 0.5f, -0.09f};
constexpr float kDoorReach = 0.35f;            // metres from the body's side to where the driver stands at the door
constexpr float kStanceHalf = 0.11f;           // metres from the middle of a standing body to its right foot
constexpr Vec3 kDoorVolume{1.4f, 1.9f, 1.7f};  // metres: where the character is in reach of a door
constexpr float kDoorSwing = 65;               // degrees
constexpr float kDoorSpeed = 0.12f;            // share of the way per frame

Object& child(Object& parent, const char* name, Vec3 at) {
  Object& o = engine::world().create(name, &parent);
  o.set_local_position(at);
  return o;
}

// The volume in which the character can reach a seat: a trigger that no camera or aim stops at.
Seat& reach_volume(Object& root, Vec3 at) {
  Object& o = child(root, "PortaMotorista", at);
  auto& volume = o.add<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.size = kDoorVolume;
  return o.add<Seat>();
}

// Where the character stands at the seat and where its near foot rests in it, siblings under `frame`.
void stand_and_sit(Seat& seat, Object& frame, Vec3 stand_foot, Vec3 sit_point) {
  seat.StandPos = &child(frame, "StandPos", stand_foot);
  seat.SitPos = &child(frame, "SitPos", sit_point);
}

void add_cameras(Object& root, Vec3 eye) {
  auto& set = root.add<game::TrocaCameras>();
  Object& rig = child(root, "CameraCarro", {0, 1, 0});
  auto& chase = rig.add<game::CameraCar>();
  chase.car = &root;
  chase.Voltar = true;  // starts behind the vehicle
  Object& lens = child(rig, "Camera", {0, 0.6f, -chase.distance});
  lens.add<engine::Camera>().field_of_view = 55;
  lens.add<game::CameraFar>();
  Object& inside = child(root, "CameraInterna", eye);
  inside.add<game::CamInterna>();
  inside.add<engine::Camera>().field_of_view = 65;
  inside.get<engine::Camera>()->near_clip = 0.05f;
  set.Cameras = {&rig, &inside};
  rig.set_active(false);
  inside.set_active(false);
}

void add_car_door(Object& root, const VehicleSpec& spec, game::PDV::VehicleControl& car) {
  Object* wheel = root.find("Volante");
  Vec3 steering = wheel ? wheel->local_position() : Vec3(-0.36f, 1.1f, 0.5f);
  // The hands hold the wheel from the hips' height and reach: the seat is behind and below it.
  Vec3 hips = steering - Vec3(0, 0.45f, 0.42f);
  float side = -spec.size.x / 2 - kDoorReach;
  Seat& door = reach_volume(root, {side - 0.3f, kDoorVolume.y / 2, hips.z});
  door.type = Seat::VehicleType::CARRO;
  door.OpenDirection = game::Door_Side::Left;
  door.OpenAngle = kDoorSwing;
  door.OpenSpeed = kDoorSpeed;
  door.car = &car;
  door.DoorMesh = root.find("PortaEsquerda");
  stand_and_sit(door, root, {side + kStanceHalf, kAnkleHeight, hips.z}, hips - kCarHipsFromSitPoint);
  add_cameras(root, hips + Vec3(0, 0.72f, 0.05f));
}

void add_bike_saddle(Object& root, game::BikeControl& bike, game::VeiculoUtils& utils) {
  Object* frame = root.find("MainBody");
  if (!frame) frame = &root;
  Object* saddle = frame->find("SitPos");
  Vec3 hips = saddle ? saddle->local_position() + Vec3(0, 0.08f, -0.1f) : Vec3(0, 0.9f, 0);
  if (saddle) engine::world().destroy_now(*saddle);
  Seat& seat = reach_volume(root, {-0.75f, kDoorVolume.y / 2, frame->local_position().z + hips.z});
  seat.type = Seat::VehicleType::MOTO;
  seat.bike = &bike;
  // Under the leaning body, so that the rider leans and lifts with it.
  stand_and_sit(seat, *frame, {-0.6f + kStanceHalf, kAnkleHeight, hips.z}, hips - kBikeHipsFromSitPoint);
  utils.IKTargetRight = bike.IKTargetRight;
  utils.IKTargetLeft = root.find("MainBody/Guidao/IKTargetLeft");
  add_cameras(root, hips + Vec3(0, 0.85f, 0.2f));
}

}  // namespace

void add_vehicle_seats(Object& root, const VehicleSpec& spec) {
  root.set_layer_recursive(game::VeiculoUtilsCore::kVehicleLayer);
  auto& utils = root.add<game::VeiculoUtils>();
  if (auto* bike = root.get<game::BikeControl>()) {
    add_bike_saddle(root, *bike, utils);
  } else if (auto* car = root.get<game::PDV::VehicleControl>()) {
    add_car_door(root, spec, *car);
  }
  for (Seat* seat : root.get_all_in_children<Seat>(true)) seat->object().set_layer(engine::kIgnoreRaycastLayer);
}

}  // namespace content::templates
