#pragma once
// A small car and a character for the vehicle tests: a box body with its vehicle facts, camera set and one driver's
// door, a flat ground, the heads-up display bridge and a real player character standing at the door.

#include "content/templates/characters.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/action_car.h"
#include "game/character/controller.h"
#include "game/character/troca_cameras.h"
#include "game/game_fixture.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/veiculo_utils.h"

namespace seats {

using namespace engine;

inline void ground() {
  BuildScope build;
  Object& g = world().create("ground");
  g.set_layer(game::VeiculoUtilsCore::kGroundLayer);
  g.set_position({0, -0.5f, 0});
  g.add<BoxCollider>().size = {400, 1, 400};
}

inline game::UIManager& hud() {
  BuildScope build;
  Object& o = world().create("HUD");
  auto& ui = o.add<game::UIManager>();
  ui.CarUI = &world().create("CarUI", &o);
  ui.MotoUI = &world().create("MotoUI", &o);
  ui.CarUI->set_active(false);
  ui.MotoUI->set_active(false);
  return ui;
}

/// The car's parts that the tests look at.
struct Car {
  Object* root = nullptr;
  Rigidbody* body = nullptr;
  game::VeiculoUtils* utils = nullptr;
  game::DoorInteraction* door = nullptr;
  game::TrocaCameras* cameras = nullptr;
  Object* chase = nullptr;  ///< The set's first camera.
  game::PDV::VehicleControl* control = nullptr;
  Object* headlights = nullptr;  ///< The headlight unit.
};

/// Gives the car its controller and a headlight unit.
inline void drive(Car& c) {
  BuildScope build;
  c.control = &c.root->add<game::PDV::VehicleControl>();
  c.headlights = &world().create("Headlights", c.root);
  c.control->carLights.headLights.push_back(&world().create("Flare", c.headlights).add<LensFlare>());
  c.door->car = c.control;
}

// The driver's door on the car's left, swinging open to the left; the character stands beside it facing forward.
inline constexpr Vec3 kStand{-1.2f, 0, 0.3f};

inline Car car(Vec3 at = {0, 0, 0}, bool locked = false) {
  BuildScope build;
  Car c;
  c.root = &world().create("Car");
  c.root->set_position(at);
  c.body = &c.root->add<Rigidbody>();
  c.body->mass = 1200;
  auto& hull = c.root->add<BoxCollider>();
  hull.center = {0, 0.75f, 0};
  hull.size = {1.8f, 1.3f, 4.2f};
  c.utils = &c.root->add<game::VeiculoUtils>();
  c.utils->VeiculoTrancado = locked;
  c.cameras = &c.root->add<game::TrocaCameras>();
  c.chase = &world().create("ChaseCamera", c.root);
  c.chase->add<Camera>();
  c.chase->set_active(false);
  c.cameras->Cameras.push_back(c.chase);

  Object& trigger = world().create("DoorTrigger", c.root);
  trigger.set_local_position({-1.3f, 0.9f, 0.3f});
  auto& volume = trigger.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {1.2f, 1.8f, 1.6f};
  c.door = &trigger.add<game::DoorInteraction>();
  c.door->OpenDirection = game::Door_Side::Left;
  Object& stand = world().create("StandPos", c.root);
  stand.set_local_position(kStand + Vec3(0.11f, 0.08f, 0));
  Object& sit = world().create("SitPos", c.root);
  sit.set_local_position({-0.33f, 0.17f, 0.23f});  // the right foot's rest, for a seat at (-0.45, 0.55, -0.2)
  Object& mesh = world().create("DoorMesh", c.root);
  mesh.set_local_position({-0.9f, 0.7f, 1.0f});
  c.door->StandPos = &stand;
  c.door->SitPos = &sit;
  c.door->DoorMesh = &mesh;
  c.root->set_layer(game::VeiculoUtilsCore::kVehicleLayer);
  return c;
}

/// A motorbike's parts that the tests look at.
struct Bike {
  Object* root = nullptr;
  Rigidbody* body = nullptr;
  game::VeiculoUtils* utils = nullptr;
  game::BikeControl* control = nullptr;
  game::DoorInteraction* seat = nullptr;
};

// The rider stands at the bike's left, beside the saddle, facing forward.
inline constexpr Vec3 kBikeStand{-0.7f, 0, 0};

inline Bike bike(Vec3 at = {0, 0, 0}) {
  BuildScope build;
  Bike b;
  b.root = &world().create("Bike");
  b.root->set_position(at);
  b.body = &b.root->add<Rigidbody>();
  b.body->mass = 180;
  auto& hull = b.root->add<BoxCollider>();
  hull.center = {0, 0.65f, 0};
  hull.size = {0.5f, 0.9f, 2.0f};
  b.utils = &b.root->add<game::VeiculoUtils>();
  b.control = &b.root->add<game::BikeControl>();
  b.utils->IKTargetLeft = &world().create("GripLeft", b.root);
  b.utils->IKTargetRight = &world().create("GripRight", b.root);
  b.utils->IKTargetLeft->set_local_position({-0.33f, 1.0f, 0.55f});
  b.utils->IKTargetRight->set_local_position({0.33f, 1.0f, 0.55f});
  Object& trigger = world().create("SeatTrigger", b.root);
  trigger.set_local_position({-0.7f, 0.9f, 0});
  auto& volume = trigger.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {1.0f, 1.8f, 1.6f};
  b.seat = &trigger.add<game::DoorInteraction>();
  b.seat->type = game::DoorInteraction::VehicleType::MOTO;
  b.seat->bike = b.control;
  Object& stand = world().create("StandPos", b.root);
  stand.set_local_position(kBikeStand + Vec3(0.11f, 0.08f, 0));
  Object& sit = world().create("SitPos", b.root);
  sit.set_local_position({0.2f, 0.35f, -0.01f});  // the right peg, for a saddle at (0, 0.85, -0.1)
  b.seat->StandPos = &stand;
  b.seat->SitPos = &sit;
  b.root->set_layer(game::VeiculoUtilsCore::kVehicleLayer);
  return b;
}

/// A player character with its own camera standing at `at`, facing +z.
struct Person {
  Object* root = nullptr;
  game::Controller* controller = nullptr;
  game::Action_Car* entry = nullptr;
  Animator* animator = nullptr;
  Object* camera = nullptr;  ///< The on-foot camera.

  bool in(const char* state) const { return animator->get_current_state_info(0).is_name(state); }
};

inline Person person(Vec3 at = kStand) {
  BuildScope build;
  Person p;
  p.root = &world().create("Rafa");
  p.root->set_position(at);
  content::templates::build_player_character(*p.root, content::templates::playable_characters()[0].look);
  p.controller = p.root->get<game::Controller>();
  p.entry = p.root->get<game::Action_Car>();
  p.animator = p.root->get<Animator>();
  p.camera = &world().create("OnFootCamera");
  p.camera->add<Camera>();
  p.controller->cam = p.camera;
  return p;
}

}  // namespace seats
