// The player's views: the on-foot rig, the vehicle chase camera, a vehicle's camera set and the view distance.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/camera_car.h"
#include "game/character/camera_far.h"
#include "game/character/camera_interna.h"
#include "game/character/camera_jogador.h"
#include "game/character/camera_reposition.h"
#include "game/character/controller.h"
#include "game/character/troca_cameras.h"
#include "game/input/input_fixture.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"

namespace {

using namespace engine;
using game::CameraMode;

class CamerasTest : public InputTest {
 protected:
  /// The scene's input with a gamepad in use.
  void with_gamepad() {
    // The button is let go again at once, so the test starts with a gamepad in use but nothing
    // held down.
    wire_scene();
    pad("buttonSouth", 1);
    pad("buttonSouth", 0);
  }

  /// A character tagged "Player" standing at `at` with its first-person eye 1.6 m up, and the scene's on-foot rig
  /// with its offset presets. The controller's own pass stays off: these tests drive its flags.
  void on_foot(Vec3 at = {0, 0, 0}) {
    BuildScope build;
    Object& body = world().create("character");
    body.set_tag("Player");
    body.set_position(at);
    controller = &body.add<game::Controller>();
    controller->set_enabled(false);
    controller->GetInput = true;
    Object& eye = world().create("FPSCamPos", &body);
    eye.set_local_position({0, 1.6f, 0.1f});
    controller->FPSCamPos = &eye;

    Object& hub = world().create("hub");
    hub.set_tag("GlobalManager");
    hub.add<game::GlobalObjects>().player = &body;

    Object& pivot = world().create("rig");
    rig = &pivot.add<game::CameraJogador>();
    Object& view = world().create("camera", &pivot);
    rig->mainCamera = &view.add<Camera>();
    rig->wallLayers = kDefaultRaycastLayers;
    presets = &pivot.add<game::CamReposition>();
  }

  static Object& wall(Vec3 centre, Vec3 size) {
    BuildScope build;
    Object& o = world().create("wall");
    o.set_position(centre);
    o.add<BoxCollider>().size = size;
    return o;
  }

  // Reads through rig, which is null until on_foot has run; camera_distance has the same
  // precondition.
  Object& eye() const { return rig->mainCamera->object(); }
  // Measured from the pivot rather than the character, so following or turning leaves it unchanged
  // and a difference means that the camera itself moved in or out.
  float camera_distance() const { return glm::distance(eye().position(), rig->object().position()); }

  game::Controller* controller = nullptr;
  game::CameraJogador* rig = nullptr;
  game::CamReposition* presets = nullptr;
};

TEST_F(CamerasTest, RigFollowsTheCharacterAndTurnsWithTheRightStick) {
  with_gamepad();
  on_foot({10, 0, 5});
  frames(30);
  EXPECT_NEAR(rig->cameraSettings.mouseXSensitivity, 0.11f, 1e-5f);
  EXPECT_NEAR(rig->cameraSettings.mouseYSensitivity, -0.11f, 1e-5f);
  EXPECT_NEAR(glm::distance(rig->object().position(), Vec3(10, 1, 5)), 0, 0.01f) << "one metre above the feet";
  EXPECT_NEAR(rig->newY, 10, 0.01f) << "a level eye gives a pitch of 10 degrees";

  controller->object().set_position({20, 0, 5});
  frames(10);
  EXPECT_NEAR(rig->object().position().x, 20, 0.05f);

  // newX accumulates, so the turn is measured as a difference. Thirty frames of 20 units at a gain
  // of 0.11 come to 66 degrees, and the check asks for four fifths of that, 52.8.
  float yaw = rig->newX;
  pad("rightStick/x", 1);
  frames(30);
  pad("rightStick/x", 0);
  // 20 units a frame from the stick's scale, times the yaw gain.
  EXPECT_GT(rig->newX - yaw, 30 * 20 * 0.11f * 0.8f);
  // newX is the target and the pivot eases towards it, so the pivot's own rotation is held to a
  // much looser bound.
  EXPECT_GT(to_euler(rig->object().rotation()).y, 20) << "the pivot turned after the target yaw";
}

TEST_F(CamerasTest, SavedSensitivityAndAimingSetTheLookGain) {
  settings().set_float("sensiCam", 1);
  with_gamepad();
  on_foot();
  frames(5);
  // With nothing saved the gain is 0.11, and a saved 1 makes it 0.21. The vertical gain has the
  // same size with the sign turned round.
  EXPECT_NEAR(rig->cameraSettings.mouseXSensitivity, 0.21f, 1e-5f);
  EXPECT_NEAR(rig->cameraSettings.mouseYSensitivity, -0.21f, 1e-5f);

  // The stick stays pushed through both measurements, so the aim flag is the one thing that
  // differs. At 20 units a frame and a gain of 0.21, ten frames turn about 42 degrees freely and
  // about 21 while aiming.
  pad("rightStick/x", 1);
  controller->aimButtonPressed = true;
  float yaw = rig->newX;
  frames(10);
  float aimed = rig->newX - yaw;
  controller->aimButtonPressed = false;
  yaw = rig->newX;
  frames(10);
  EXPECT_NEAR(aimed * 2, rig->newX - yaw, 0.5f) << "aiming halves the look";
}

TEST_F(CamerasTest, PitchStopsAtItsLimitsAndYawIsStoredWrapped) {
  with_gamepad();
  on_foot();
  frames(5);
  pad("rightStick/y", -1);  // stick down: the pitch gain is negative, so the camera looks down
  // At 20 units and a gain of 0.11 the pitch moves 2.2 degrees a frame, or 264 in 120 frames. The
  // whole range from -30 to 70 is only 100, so the pitch must have run into its limit, which is
  // why the checks can ask for the exact value.
  frames(120);
  EXPECT_FLOAT_EQ(rig->newY, 70);
  pad("rightStick/y", 1);
  frames(120);
  EXPECT_FLOAT_EQ(rig->newY, -30);
  pad("rightStick/y", 0);

  // Three frames add about 6.6 degrees to 359, which wraps to about 5.6. A yaw that was not
  // wrapped would read about 365 and fail the upper bound.
  rig->newX = 359;
  pad("rightStick/x", 1);
  frames(3);
  EXPECT_GE(rig->newX, 0);
  EXPECT_LT(rig->newX, 20) << "past 360 the yaw starts again from 0";
}

TEST_F(CamerasTest, WallBehindTheCharacterPullsTheCameraInAndLetsItGoAgain) {
  on_foot();
  frames(30);
  float free_distance = camera_distance();
  // The length of this offset is about 2.47, the distance the camera keeps from the pivot when
  // nothing is in the way.
  EXPECT_NEAR(free_distance, glm::length(Vec3(0.45f, 0.35f, -2.4f)), 0.05f) << "the default preset";

  // The wall is 0.2 thick and centred at z -1.5, so its near face lies at -1.4. The free camera
  // sits at about z -2.4, on the far side, and has to come forward past both faces.
  Object& behind = wall({0, 1, -1.5f}, {6, 4, 0.2f});
  frames(10);
  EXPECT_LT(camera_distance(), 1.4f) << "the camera stays in front of the wall";
  EXPECT_GT(eye().position().z, -1.4f);

  // The wall is gone before the next frame runs, so all 30 frames are there for the camera to ease
  // back out.
  world().destroy_now(behind);
  frames(30);
  EXPECT_NEAR(camera_distance(), free_distance, 0.05f);
}

TEST_F(CamerasTest, SwitchingViewCyclesThreeViewsAndNoneEntersAWall) {
  on_foot();
  // The near face is at z -1.9, the bound used in the loop. Both third-person offsets, -2.4 and
  // -4.2, reach behind it, so each of those views has to be pulled in.
  wall({0, 1, -2}, {6, 4, 0.2f});
  frames(30);
  struct View {
    bool second;
    CameraMode mode;
  };
  // Default third person, the second preset, first person, and back.
  for (View v : {View{true, CameraMode::TPS}, View{true, CameraMode::FPS}, View{false, CameraMode::TPS}}) {
    controller->T_SwitchCam();
    EXPECT_EQ(controller->Cam2, v.second);
    EXPECT_EQ(controller->ViewPoint, v.mode);
    frames(30);
    EXPECT_GT(eye().position().z, -1.9f) << "behind the wall";
    // In first person the pivot itself moves to the eye point, 1.6 m up, and the camera needs no
    // offset from it. In third person the pivot is back one metre above the feet and the offset
    // does the work.
    if (v.mode == CameraMode::FPS) {
      EXPECT_EQ(eye().local_position(), Vec3(0)) << "the camera sits at the pivot";
      EXPECT_NEAR(glm::distance(rig->object().position(), controller->FPSCamPos->position()), 0, 0.01f);
    } else {
      EXPECT_NEAR(rig->object().position().y, 1, 0.01f);
    }
  }

  // The loop ended on the default view, so one more press gives the second preset. The offset is
  // still the full -4.2 although the wall keeps the camera nearer: the setting holds what is
  // wanted, not where the camera ends up.
  controller->T_SwitchCam();
  frames(2);
  EXPECT_EQ(rig->cameraSettings.camPositionOffset, Vec3(0, 0.6f, -4.2f)) << "the second preset again";
  // The controller's own pass is disabled here, so the flag keeps the value written by hand while
  // the presets read it.
  controller->Aim = true;
  frames(2);
  EXPECT_EQ(rig->cameraSettings.camPositionOffset, Vec3(presets->Xaim2, presets->Yaim2, presets->Zaim2))
      << "aiming in the second view";
}

// ---- vehicles ----

class CarCameraTest : public CamerasTest {
 protected:
  /// A vehicle facing along +x with its chase camera rig.
  void vehicle() {
    BuildScope build;
    car = &world().create("car");
    // A yaw of 90 degrees turns the forward axis from +z to +x, so behind the vehicle means
    // negative x in the tests.
    car->set_rotation(euler(0, 90, 0));
    body = &car->add<Rigidbody>();
    body->use_gravity = false;
    Object& r = world().create("chase");
    chase = &r.add<game::CameraCar>();
    chase->car = car;
    // This is a z offset, not a length: -12 is the bottom of the zoom range, and the zoom test
    // expects to stop exactly there.
    chase->minDistance = -12;
    chase->AlturaInicial = 15;
    world().create("camera", &r).add<Camera>();
  }
  // The velocity is written again before each of the 60 frames, so the whole stretch runs at one
  // speed. With speed 0 it is simply a wait of the same length, which keeps the parked case
  // comparable.
  void drive(float speed) {
    for (int i = 0; i < 60; ++i) {
      body->set_velocity(car->forward() * speed);
      frames(1);
    }
  }
  Object* car = nullptr;
  Rigidbody* body = nullptr;
  game::CameraCar* chase = nullptr;
};

TEST_F(CarCameraTest, ChaseCameraStartsBehindItsVehicle) {
  vehicle();
  frames(3);
  // The camera is the rig's only child, and its world position is read because the vehicle stands
  // at the origin.
  Vec3 camera = chase->object().child(0)->position();
  EXPECT_LT(camera.x, -5.5f) << "behind a vehicle that faces +x";
  EXPECT_NEAR(camera.z, 0, 0.2f);
}

TEST_F(CarCameraTest, ZoomStopsAtTheLeastOffsetAndAtTwenty) {
  with_gamepad();
  game::SceneInputManager::Switch_VEHICLE_MAP();
  vehicle();
  frames(15);
  auto click = [&](const char* control, int times) {
    for (int i = 0; i < times; ++i) {
      pad(control, 1);
      pad(control, 0);
    }
  };
  // Ten clicks down and forty up are more than the range can take, so the offset has to rest on
  // the bound itself and the comparison can be exact.
  click("dpad/down", 10);
  EXPECT_FLOAT_EQ(chase->camPositionOffset.z, -12);
  click("dpad/up", 40);
  EXPECT_FLOAT_EQ(chase->camPositionOffset.z, 20);
}

// One row of the swing-back test. The slow case shows that some movement is not enough: 0.8 leaves
// the view where it was, while 5 brings it back.
struct SwingCase {
  const char* name;
  float speed;
  bool swings;
};
// googletest finds this overload by argument-dependent lookup and prints the case's name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class SwingBack : public CarCameraTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingBack, AfterLookInputEndsTheCameraSwingsBackOnlyWhileTheVehicleMoves) {
  with_gamepad();
  game::SceneInputManager::Switch_VEHICLE_MAP();
  vehicle();
  frames(15);
  pad("rightStick/x", 1);
  frames(30);
  pad("rightStick/x", 0);
  float looked = chase->NovaYRot;
  // The yaw is in world degrees and rests at the vehicle's heading of 90, so this asks for a turn
  // of more than 30.
  ASSERT_GT(looked, 90 + 30) << "the stick turned the chase camera";
  EXPECT_FALSE(chase->RotPermitida) << "letting the stick go ends the free look";

  // The vehicle stands still during this wait, so the outcome depends on drive alone. At 5 the
  // view returns to the heading of 90; at 0 and 0.8 it must stay on exactly the yaw it had, not
  // merely near it.
  seconds(8.2f);
  drive(GetParam().speed);
  if (GetParam().swings) {
    EXPECT_NEAR(chase->NovaYRot, 90, 0.5f);
  } else {
    EXPECT_FLOAT_EQ(chase->NovaYRot, looked);
  }
}

// The lambda names the tests after their cases. googletest needs such names to be unique and made
// of letters, digits or underscores, so a new case must not have a space in its name.
INSTANTIATE_TEST_SUITE_P(Vehicles, SwingBack,
                         ::testing::Values(SwingCase{"Driving", 5, true}, SwingCase{"Parked", 0, false},
                                           SwingCase{"Creeping", 0.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CamerasTest, InteriorViewTurnsWithinItsLimitsAndEasesBackAfterFiveSeconds) {
  with_gamepad();
  game::SceneInputManager::Switch_VEHICLE_MAP();
  // Declared outside the inner block so that it outlives the BuildScope, which has to close before
  // the first frame runs.
  game::CamInterna* inside;
  {
    BuildScope build;
    inside = &world().create("inside").add<game::CamInterna>();
  }
  frames(15);
  pad("rightStick/x", 1);
  seconds(3);
  EXPECT_FLOAT_EQ(inside->NovaYRot, 50) << "stops at the right limit";
  EXPECT_NEAR(to_euler(inside->object().local_rotation()).y, 50, 0.01f);
  pad("rightStick/x", 0);
  seconds(4.5f);
  EXPECT_FLOAT_EQ(inside->NovaYRot, 50) << "kept until five seconds without input";
  // With the 4.5 s above this makes 10.5 s without input: five of waiting and about five and a
  // half for the view to ease back to the middle.
  seconds(6);
  EXPECT_NEAR(inside->NovaYRot, 0, 0.5f);
}

TEST_F(CamerasTest, VehicleCameraSetCyclesAndResetsToTheDefaultView) {
  std::vector<Object*> cams;
  game::TrocaCameras* set;
  {
    BuildScope build;
    Object& car = world().create("car");
    set = &car.add<game::TrocaCameras>();
    for (const char* n : {"chase", "hood", "inside"}) {
      cams.push_back(&world().create(n, &car));
      set->Cameras.push_back(cams.back());
    }
  }
  // Reads each camera's own active flag in list order, so one comparison covers both the camera
  // that is shown and those that must be hidden.
  auto shown = [&] {
    std::vector<bool> v;
    for (Object* c : cams) v.push_back(c->active_self());
    return v;
  };
  set->Desativar(false);
  set->Ativar();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  set->TrocarCamera();
  set->TrocarCamera();
  EXPECT_EQ(set->Index, 2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  set->TrocarCamera();
  EXPECT_EQ(set->Index, 0) << "after the last comes the first";
  // Moves the index off 0 first; otherwise the reset by Desativar(true) could not be told from
  // doing nothing.
  set->TrocarCamera();
  set->Desativar(true);
  EXPECT_EQ(set->Index, 0);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

  // The remaining camera was hidden by Desativar just above, so TrocarCamera has to wrap from the
  // only entry to itself and also switch it on again.
  set->Cameras.resize(1);
  set->TrocarCamera();
  EXPECT_EQ(set->Index, 0);
  EXPECT_TRUE(cams[0]->active_self()) << "a set of one keeps showing its camera";
}

TEST_F(CamerasTest, ViewDistanceScalesTheFarClip) {
  // Builds a new camera on each call, so CameraFar meets the settings as they stand at that
  // moment. The first call therefore runs with nothing saved.
  auto far_clip = [&] {
    Camera* camera;
    {
      BuildScope build;
      Object& o = world().create("camera");
      camera = &o.add<Camera>();
      o.add<game::CameraFar>().Valor_Maximo = 1500;
    }
    frames(1);
    return camera->far_clip;
  };
  EXPECT_FLOAT_EQ(far_clip(), 1500) << "no saved view distance is the full distance";
  settings().set_float("Far", 0.2f);
  render_settings().fog = true;
  // A saved 0.2 of the full 1500 puts the far plane at 300. The fog end comes down from 400 to
  // 300, a factor of 0.75, and the same factor takes the start from 80 to 60.
  render_settings().fog_start = 80;
  render_settings().fog_end = 400;
  EXPECT_FLOAT_EQ(far_clip(), 300);
  EXPECT_FLOAT_EQ(render_settings().fog_end, 300) << "the haze is whole at the far plane, where the view ends";
  EXPECT_FLOAT_EQ(render_settings().fog_start, 60) << "and keeps its shape";
}

}  // namespace
