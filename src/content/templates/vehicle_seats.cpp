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
constexpr float kStanceHalf = 0.11f;           // metres from the middle of a standing body to its right foot
constexpr Vec3 kDoorVolume{2.6f, 2.0f, 3.4f};  // metres: where the character is in reach of a door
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

/// Where a point of the model stands in vehicle space.
Vec3 point_of(const art::VehicleModel& model, std::string_view name) { return Vec3(model.pose_of(name)[3]); }

/// The chase camera's rig and pitch, set so that the camera starts at the model's chase point; the interior
/// camera at the model's eyes.
void add_cameras(Object& root, const art::VehicleModel& model) {
  auto& set = root.add<game::TrocaCameras>();
  const Vec3 behind = point_of(model, art::vehicle_parts::kChaseCamera);
  Object& rig = child(root, "CameraCarro", {0, 0, 0});
  auto& chase = rig.add<game::CameraCar>();
  chase.car = &root;
  chase.Voltar = true;  // starts behind the vehicle
  chase.distance = -behind.z;
  const float rise = chase.distance * std::tan(chase.AlturaInicial * engine::kDeg2Rad) + chase.camPositionOffset.y;
  rig.set_local_position({0, std::max(behind.y - rise, 0.8f), 0});
  Object& lens = child(rig, "Camera", {0, chase.camPositionOffset.y, -chase.distance});
  lens.add<engine::Camera>().field_of_view = 55;
  lens.add<game::CameraFar>();
  const engine::Mat4 eyes = model.pose_of(art::vehicle_parts::kInteriorCamera);
  Object& inside = child(root, "CameraInterna", Vec3(eyes[3]));
  inside.set_local_rotation(glm::quat_cast(engine::Mat3(eyes)));  // its pitch; the camera turns it about y
  inside.add<game::CamInterna>();
  inside.add<engine::Camera>().field_of_view = 65;
  inside.get<engine::Camera>()->near_clip = 0.05f;
  set.Cameras = {&rig, &inside};
  rig.set_active(false);
  inside.set_active(false);
}

/// The driver's door from the model's first seat: the character stands at the seat's stand point and sits with
/// the hips on its cushion point.
void add_car_door(Object& root, const art::VehicleModel& model, PDV::VehicleControl& car) {
  const art::SeatMount& driver = model.seats.front();
  const Vec3 hips = point_of(model, driver.sit), stand = point_of(model, driver.stand);
  const bool left = stand.x < hips.x;
  Seat& door = reach_volume(root, {stand.x + (left ? -0.3f : 0.3f), kDoorVolume.y / 2, hips.z});
  door.type = Seat::VehicleType::CARRO;
  door.OpenDirection = left ? game::Door_Side::Left : game::Door_Side::Right;
  door.OpenSpeed = kDoorSpeed;
  door.car = &car;
  for (const art::DoorMount& d : model.doors)
    if (d.part == driver.door) {
      door.DoorMesh = root.find(std::string(art::vehicle_parts::kBody) + "/" + d.part);
      door.OpenAngle = d.open_angle;
      door.OpenDirection = d.swings_left ? game::Door_Side::Left : game::Door_Side::Right;
    }
  stand_and_sit(door, root, {stand.x + (left ? kStanceHalf : -kStanceHalf), kAnkleHeight, stand.z},
                hips - kCarHipsFromSitPoint);
  add_cameras(root, model);
}

/// The saddle from the model's seat, under the leaning body so that the rider leans and lifts with it.
void add_bike_saddle(Object& root, const art::VehicleModel& model, game::BikeControl& bike, game::VeiculoUtils& utils) {
  namespace vp = art::vehicle_parts;
  Object& frame = *root.find(vp::kBody);
  const art::SeatMount& rider = model.seats.front();
  const Vec3 hips = point_of(model, rider.sit) - frame.local_position();
  const Vec3 stand = point_of(model, rider.stand) - frame.local_position();
  Seat& seat = reach_volume(root, {stand.x - 0.15f, kDoorVolume.y / 2, frame.local_position().z + hips.z});
  seat.type = Seat::VehicleType::MOTO;
  seat.bike = &bike;
  stand_and_sit(seat, frame, {stand.x + kStanceHalf, kAnkleHeight, hips.z}, hips - kBikeHipsFromSitPoint);
  utils.IKTargetRight = bike.IKTargetRight;
  utils.IKTargetLeft = root.find(std::string(vp::kBody) + "/" + vp::kHandlebar + "/" + vp::kGripLeft);
  add_cameras(root, model);
}

}  // namespace

void add_vehicle_seats(Object& root, const art::VehicleModel& model) {
  root.set_layer_recursive(game::VeiculoUtilsCore::kVehicleLayer);
  auto& utils = root.add<game::VeiculoUtils>();
  if (auto* bike = root.get<game::BikeControl>()) {
    add_bike_saddle(root, model, *bike, utils);
  } else if (auto* car = root.get<PDV::VehicleControl>()) {
    add_car_door(root, model, *car);
  }
  for (Seat* seat : root.get_all_in_children<Seat>(true)) seat->object().set_layer(engine::kIgnoreRaycastLayer);
}

}  // namespace content::templates
