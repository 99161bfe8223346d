// The small links of a vehicle: the marker that places its centre of mass and the shared vehicle camera's switch.

#include "../game_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/character/camera_car.h"
#include "game/vehicle/centre_of_mass.h"
#include "game/vehicle/guia_camera_veh.h"

using namespace engine;

namespace {

class VehicleLinks : public GameTest {
 protected:
  // The shared camera reference is static and would outlive the test's world, so it is cleared
  // before the base class tears the rest down.
  void TearDown() override {
    game::GuiaCameraVeh::camveh = nullptr;
    GameTest::TearDown();
  }
  // Gravity is off, so the vehicle stays in place without needing any ground.
  Object& vehicle(const char* name) {
    Object& o = world().create(name);
    o.add<BoxCollider>().size = {2, 1, 4};
    auto& body = o.add<Rigidbody>();
    body.mass = 1000;
    body.use_gravity = false;
    return o;
  }
};

TEST_F(VehicleLinks, TheMarkerGivesTheBodyInItsParentsItsCentreOfMassAtStart) {
  Object& car = vehicle("car");
  Object& frame = world().create("frame", &car);  // the marker may hang deeper than the body's own object
  Object& marker = world().create("COM", &frame);
  // Raising the frame by 1 separates the two readings: the marker is at 0.3 in its parent but at
  // 1.3 in the vehicle, and 0.3 is expected.
  frame.set_local_position({0, 1, 0});
  marker.set_local_position({0, 0.3f, -0.4f});
  marker.add<game::COM>();
  frames(2);
  Vec3 centre = car.get<Rigidbody>()->center_of_mass();
  EXPECT_NEAR(centre.y, 0.3f, 1e-4f) << "its own local position, not its place in the vehicle";
  EXPECT_NEAR(centre.z, -0.4f, 1e-4f);
}

TEST_F(VehicleLinks, TheGuideSwitchesTheSharedVehicleCameraOnForItsCarAndOffAgain) {
  Object& rig = world().create("CameraVeiculo");
  world().create("Camera", &rig);
  auto& follow = rig.add<game::CameraCar>();
  // The rig starts switched off, so only the guide can be what turns it on.
  rig.set_active(false);
  game::GuiaCameraVeh::camveh = &rig;
  Object& car = vehicle("car");
  Object& guide_object = world().create("guide", &car);
  // Inactive before the component is added, so the guide can be given its car before it first
  // takes effect.
  guide_object.set_active(false);
  auto& guide = guide_object.add<game::GuiaCameraVeh>();
  guide.Car = &car;
  // A frame with the guide still off shows that merely existing does not switch the camera on.
  frames(1);
  EXPECT_FALSE(rig.active());
  guide_object.set_active(true);
  frames(1);
  EXPECT_TRUE(rig.active());
  EXPECT_EQ(follow.car.get(), &car);
  EXPECT_EQ(follow.corpoRigido.get(), car.get<Rigidbody>()) << "it reads the speed of the car it follows";
  guide_object.set_active(false);
  frames(1);
  EXPECT_FALSE(rig.active());
}

}  // namespace
