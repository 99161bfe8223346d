// A car's wheels from the workshop's pack: the saved model and finish on every wheel, the factory wheel otherwise.

#include <gtest/gtest.h>

#include "content/art/wheels.h"
#include "content/templates/vehicles.h"
#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "game/game_fixture.h"
#include "game/vehicle/wheel_pack.h"

using namespace engine;

namespace {

class WheelPackTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!templates().has("Compacto")) content::templates::register_vehicle_templates();
  }

  /// The wheel template each of the car's wheel slots shows once the car has started.
  std::vector<std::string> wheels_of_a_new_car() {
    Object* car = templates().instantiate("Compacto", {0, 0.5f, 0});
    frames(2);
    auto* loader = car->get<game::LoadRodas>();
    EXPECT_NE(loader, nullptr);
    std::vector<std::string> out;
    for (auto& slot : loader->RodasParent) {
      EXPECT_EQ(slot->child_count(), 1);
      out.push_back(slot->child_count() ? slot->child(0)->name : "");
    }
    world().destroy_now(*car);
    return out;
  }
};

TEST_F(WheelPackTest, EveryModelAndFinishOfThePackIsAWheelTheCarCanWear) {
  ASSERT_GE(content::art::wheel_pack_size(), 4);
  auto names = wheels_of_a_new_car();
  ASSERT_EQ(names.size(), 4u);
  const std::string factory = names[0];
  EXPECT_EQ(factory.rfind("Roda 0-0 ", 0), 0u) << factory;
  for (int m = 0; m < content::art::wheel_pack_size(); ++m)
    for (int v : {0, content::art::wheel_pack_variations(m) - 1}) {
      settings().set_int("CompactoRoda", m);
      settings().set_int("CompactoVaria", v);
      std::string expected = "Roda " + std::to_string(m) + "-" + std::to_string(v) + " ";
      for (const std::string& name : wheels_of_a_new_car()) EXPECT_EQ(name.rfind(expected, 0), 0u) << name;
    }
  // A choice saved from another pack than this one.
  settings().set_int("CompactoRoda", content::art::wheel_pack_size());
  EXPECT_EQ(wheels_of_a_new_car(), std::vector<std::string>(4, factory));
}

}  // namespace
