#pragma once
// The real vehicle templates on the real physics: flat ground, a kerb or a wall where a test needs one, and the
// helpers that read a vehicle's speed and attitude.

#include <string>

#include "../game_fixture.h"
#include "content/templates/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/vehicle_control.h"

class DriveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::templates::register_vehicle_templates();
  }

  /// A static box whose top is at `top`, centred at (x, z); tagged like the town's streets.
  engine::Object& ground(float top = 0, engine::Vec3 size = {600, 1, 600}, engine::Vec3 at = {0, 0, 0},
                         std::string tag = "street") {
    engine::Object& o = engine::world().create("ground");
    o.set_position(at + engine::Vec3(0, top - size.y * 0.5f, 0));
    o.add<engine::BoxCollider>().size = size;
    o.set_tag(std::move(tag));
    return o;
  }

  engine::Object& spawn(const std::string& name, engine::Vec3 at = {0, 0.05f, 0}) {
    engine::Object* o = engine::templates().instantiate(name, at);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  static float kmh(engine::Object& vehicle) {
    return engine::dot(vehicle.get<engine::Rigidbody>()->velocity(), vehicle.forward()) * 3.6f;
  }
  static bool upright(engine::Object& vehicle, float degrees = 35) {
    return engine::dot(vehicle.up(), engine::kUp) > std::cos(degrees * engine::kDeg2Rad);
  }

  /// Throttle on until the vehicle reaches `target` km/h (or `limit` seconds pass); the seconds it took.
  float accelerate_to(game::Drivetrain& d, float target, float limit = 20) {
    d.accelFwd = 1;
    int n = 0;
    while (kmh(d.object()) < target && n < limit * 60) {
      frames(1);
      ++n;
    }
    return n / 60.0f;
  }
  /// A driver in the seat, giving the heads-up display's inputs.
  static void take_the_wheel(game::Drivetrain& d) {
    d.activeControl = true;
    d.controlMode = game::ControlMode::touch;
  }
};
