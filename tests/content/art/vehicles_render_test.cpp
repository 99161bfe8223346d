// A spawned vehicle as the renderer draws it: the workshop's repaint reaches every painted panel, doors included,
// and the lamps' lit glow is what switching the lamp unit shows and hides.

#include <gtest/gtest.h>

#include "content/art/render_bridge.h"
#include "content/art/vehicles.h"
#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace content::art {
namespace {

constexpr int kW = 200, kH = 120;

class DrawnVehicle : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig c;
    c.audio = false;
    c.width = 320;
    c.height = 180;
    std::string error;
    if (!engine_.start(c, error)) GTEST_SKIP() << "no GL ES display: " << error;
    clear_shared();
    engine::render_settings() = engine::RenderSettings{};
    target_ = std::make_shared<engine::RenderTexture>(kW, kH);
    engine::BuildScope build;
    engine::Object& sun = engine::world().create("Sun");
    sun.set_euler({50, 30, 0});
    engine::render_settings().sun = sun.add<engine::Light>(engine::LightType::Directional);
    engine::Object& cam = engine::world().create("Camera");
    camera_ = &cam.add<engine::Camera>();
    camera_->target = target_;
    camera_->field_of_view = 40;
  }
  void TearDown() override {
    clear_shared();
    engine_.shutdown();
  }

  engine::Object& spawn_model(const VehicleModel& m) {
    engine::BuildScope build;
    engine::Object& root = engine::world().create("Vehicle");
    spawn_vehicle(m, root);
    return root;
  }
  void look(const Vec3& from, const Vec3& at) {
    camera_->object().set_position(from);
    camera_->object().look_at(at);
  }
  std::vector<uint8_t> draw() {
    engine_.step(1.0f / 60);
    return target_->read_pixels();
  }
  // The share of pixels whose hue is mostly the given channel (0 red, 1 green, 2 blue).
  static float share_of(const std::vector<uint8_t>& img, int channel) {
    int n = 0;
    for (size_t i = 0; i + 3 < img.size(); i += 4) {
      int c = img[i + channel], o1 = img[i + (channel + 1) % 3], o2 = img[i + (channel + 2) % 3];
      if (c > 60 && c > 2 * o1 && c > 2 * o2) ++n;
    }
    return float(n) / float(kW * kH);
  }
  static float brightness_at(const std::vector<uint8_t>& img, const Vec3& screen) {
    int x = std::clamp(int(screen.x), 0, kW - 1), y = std::clamp(kH - 1 - int(screen.y), 0, kH - 1);
    size_t i = (size_t(y) * kW + x) * 4;
    return (img[i] + img[i + 1] + img[i + 2]) / (3 * 255.0f);
  }

  engine::Engine engine_;
  engine::RenderTexturePtr target_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(DrawnVehicle, ARepaintReachesEveryPaintedPanelDoorsIncluded) {
  const VehicleModel m = vehicle_model(VehicleKind::compact, 1);
  spawn_model(m);
  // The workshop writes the shared material, which every copy of the vehicle draws with.
  shared_material(m.paint)->set_color("_Cor", Color::rgb(0xd02020));
  look({-5.0f, 1.2f, 0.2f}, {0, 0.6f, 0});
  const auto red = draw();
  ASSERT_FALSE(red.empty());
  const float painted = share_of(red, 0);
  EXPECT_GT(painted, 0.12f) << "the side of the car is red";

  shared_material(m.paint)->set_color("_Cor", Color::rgb(0x20c020));
  const auto green = draw();
  EXPECT_LT(share_of(green, 0), painted * 0.05f) << "no panel kept the old colour";
  EXPECT_GT(share_of(green, 1), painted * 0.8f);
}

TEST_F(DrawnVehicle, TheHeadlampsShineOnlyWhileTheirUnitIsOn) {
  const VehicleModel m = vehicle_model(VehicleKind::city_bus);
  engine::Object& bus = spawn_model(m);
  // In front and a little to the side, the sun behind the camera's back.
  engine::render_settings().sun->object().set_euler({30, 200, 0});
  look({1.5f, 1.2f, 14}, {0, 0.8f, 0});
  engine::Object* lamp = bus.find("Body/Headlights/HeadlightLeft");
  ASSERT_TRUE(lamp);
  const Vec3 at = camera_->world_to_screen_point(lamp->position());
  const float lit = brightness_at(draw(), at);
  bus.find("Body/Headlights")->set_active(false);
  const float dark = brightness_at(draw(), at);
  EXPECT_GT(lit, 0.9f);
  EXPECT_LT(dark, lit - 0.1f);
}

}  // namespace
}  // namespace content::art
