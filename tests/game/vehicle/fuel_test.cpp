// The tank and the pump: what fuel costs, that every unit taken is paid for once, and that a tank burns only while
// it is driven.

#include "game/vehicle/fuel.h"
#include "content/screens/fuel_pump_panel.h"
#include "content/screens/hold_button.h"
#include "content/screens/hud.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"

using namespace engine;
using game::FuelManager;
using game::FuelStationUI;

namespace {

class FuelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    settings().set_int("DinheiroCash", 1000);
    Object& root = world().create("GlobalManager");
    root.set_tag("GlobalManager");
    hub = &root.add<game::GlobalObjects>();
    content::screens::build_hud(*hub);
  }

  FuelStationUI& pump(int price) { return content::screens::build_fuel_pump_panel(price); }

  FuelManager& tank(const char* name = "Carro") {
    Object& car = world().create(name);
    return car.add<FuelManager>();
  }

  /// Lets the tank start (it fills up) and sets its level.
  FuelManager& tank_at(float level) {
    FuelManager& t = tank();
    frames(1);
    t.currentFuel = level;
    return t;
  }

  int money() const { return hub->Dinheiro; }

  game::GlobalObjects* hub = nullptr;
};

TEST_F(FuelTest, ThePanelShowsThePriceOfAUnitAndOfFillingUpFromTheWholeUnitsInTheTank) {
  FuelStationUI& ui = pump(10);
  FuelManager& t = tank_at(42.7f);
  ui.OpenInterface(&t);
  frames(1);
  EXPECT_EQ(ui.txt1L->text, "-R$ 10");
  EXPECT_EQ(ui.fullPrice, 580);
  EXPECT_EQ(ui.txtFull->text, "-R$ 580");
  EXPECT_TRUE(ui.fuelStationCanvas->active());
  EXPECT_TRUE(ui.btn1L->active() && ui.btnFull->active());
}

TEST_F(FuelTest, HoldingTheButtonAddsAQuarterUnitAFrameAndChargesTheHoldOnRelease) {
  struct Case {
    int price;
    int frames;
    int charged;
  };
  // A price that is not a multiple of 4 loses the remainder every frame: 3 coins a unit fill for nothing.
  for (Case c : {Case{8, 12, 24}, Case{12, 4, 12}, Case{3, 10, 0}}) {
    FuelStationUI& ui = pump(c.price);
    FuelManager& t = tank_at(20);
    ui.OpenInterface(&t);
    const int before = money();
    ui.Fill(true);
    frames(c.frames);
    EXPECT_FLOAT_EQ(t.currentFuel, 20 + 0.25f * c.frames) << "price " << c.price;
    EXPECT_EQ(money(), before) << "nothing is charged while the button is held";
    ui.Fill(false);
    EXPECT_EQ(money(), before - c.charged) << "price " << c.price;
    frames(5);
    EXPECT_FLOAT_EQ(t.currentFuel, 20 + 0.25f * c.frames) << "the release stops the pump";
    EXPECT_EQ(money(), before - c.charged);
    ui.Close();
    world().destroy_now(ui.object());
    world().destroy_now(t.object());
  }
}

TEST_F(FuelTest, AHoldThatFillsTheTankIsChargedOnceWhenThePanelClosesItselfAndNotAgainOnRelease) {
  FuelStationUI& ui = pump(8);
  FuelManager& t = tank_at(97);
  ui.OpenInterface(&t);
  const int before = money();
  ui.Fill(true);
  frames(20);
  // From 97 the pump stops at 99, within a unit of full: eight quarter units at 2 coins each.
  EXPECT_FLOAT_EQ(t.currentFuel, 99);
  EXPECT_FALSE(ui.fuelStationCanvas->active());
  EXPECT_FALSE(ui.currentVehicle);
  EXPECT_EQ(money(), before - 16) << "the fuel taken is paid for when the panel closes";
  ui.Fill(false);
  EXPECT_EQ(money(), before - 16) << "the late release charges nothing more";
  EXPECT_EQ(settings().get_int("DinheiroCash"), before - 16);
}

TEST_F(FuelTest, ReleasingTheHeldButtonAfterThePanelHidItChargesOnce) {
  FuelStationUI& ui = pump(8);
  FuelManager& t = tank_at(98);
  ui.OpenInterface(&t);
  auto* hold = ui.btn1L->get<content::screens::HoldButton>();
  ASSERT_NE(hold, nullptr);
  ui::PointerEvent press;
  const int before = money();
  hold->on_pointer_down(press);
  frames(10);
  // The panel hid the button under the finger; the release never reaches it.
  EXPECT_FALSE(ui.fuelStationCanvas->active());
  EXPECT_EQ(money(), before - 8);
  hold->on_pointer_up(press);
  EXPECT_EQ(money(), before - 8);
}

TEST_F(FuelTest, FillingUpChargesTheFullPriceAndTheHoldSoFarThenHandsTheCarBack) {
  FuelStationUI& ui = pump(8);
  FuelManager& t = tank_at(50.5f);
  ui.OpenInterface(&t);
  const int before = money();
  ui.Fill(true);
  frames(4);  // one unit more: 51.5, 8 coins
  EXPECT_EQ(ui.fullPrice, 8 * (100 - 51));
  ui.FillFull();
  EXPECT_FLOAT_EQ(t.currentFuel, 100);
  EXPECT_EQ(money(), before - 8 - 8 * 49);
  EXPECT_FALSE(ui.btn1L->active());
  frames(1);
  EXPECT_FALSE(ui.fuelStationCanvas->active()) << "a full tank closes the panel";
  ui.Fill(false);
  EXPECT_EQ(money(), before - 8 - 8 * 49);
}

TEST_F(FuelTest, ATankWithinAUnitOfFullClosesThePanelAtOnce) {
  FuelStationUI& ui = pump(8);
  FuelManager& t = tank_at(99);
  ui.OpenInterface(&t);
  frames(1);
  EXPECT_FALSE(ui.fuelStationCanvas->active());
  EXPECT_EQ(money(), 1000);
}

TEST_F(FuelTest, ATankBurnsOnlyWhileEnabledAndStopsAtEmpty) {
  FuelManager& t = tank();
  frames(1);
  EXPECT_FALSE(t.enabled()) << "a tank starts switched off";
  EXPECT_FLOAT_EQ(t.currentFuel, 100);
  seconds(10);
  EXPECT_FLOAT_EQ(t.currentFuel, 100) << "nobody drives it";
  t.set_enabled(true);
  seconds(10);
  EXPECT_NEAR(t.currentFuel, 99, 0.01f);
  t.consumption = 50;
  seconds(3);
  EXPECT_FLOAT_EQ(t.currentFuel, 0);
}

TEST_F(FuelTest, AVehicleWithATankDrivingIntoThePumpOpensThePanelOnce) {
  FuelStationUI& ui = pump(8);
  Object& island = world().create("Bomba");
  auto& volume = island.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {4, 3, 6};
  island.add<game::FuelStation>();
  auto car_at = [&](const char* name, float x, bool with_tank) -> Object& {
    Object& car = world().create(name);
    car.set_position({x, 1, 0});
    auto& body = car.add<Rigidbody>();
    body.use_gravity = false;
    // The tank sits on the root; the body's colliders hang under it.
    for (float along : {-1.0f, 1.0f}) {
      Object& part = world().create("Carroceria", &car);
      part.set_local_position({along, 0, 0});
      part.add<BoxCollider>().size = {1.6f, 1, 1.6f};
    }
    if (with_tank) car.add<FuelManager>();
    return car;
  };
  Object& cart = car_at("Carrinho", 10, false);
  cart.get<Rigidbody>()->set_velocity({-5, 0, 0});
  seconds(3);
  EXPECT_FALSE(ui.fuelStationCanvas->active()) << "a vehicle without a tank";
  world().destroy_now(cart);
  Object& car = car_at("Carro", 10, true);
  car.get<Rigidbody>()->set_velocity({-5, 0, 0});
  frames(1);
  car.get<FuelManager>()->currentFuel = 10;  // a full tank would close the panel at once
  for (int i = 0; i < 120 && !ui.fuelStationCanvas->active(); ++i) frames(1);
  ASSERT_TRUE(ui.fuelStationCanvas->active());
  EXPECT_EQ(ui.currentVehicle.get(), car.get<FuelManager>());
  // The driver starts filling while the rear of the car is still rolling in.
  ui.Fill(true);
  frames(60);
  EXPECT_EQ(ui.priceTemp, 60 * 2) << "the car's second collider did not start the visit again";
}

}  // namespace
