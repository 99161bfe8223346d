// The driving display: the tank of the vehicle shown burns and its gauge and warnings follow it; leaving the
// vehicle switches both off.

#include "game/vehicle/vehicle_display.h"
#include "content/screens/vehicle_hud.h"
#include "content/templates/vehicles.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/vehicle_control.h"

using namespace engine;
using game::FuelManager;
using game::UIManager;

namespace {

TEST(FuelGauge, ShowsTheTankInTenthsAndWarnsFromAFifthInWholeUnits) {
  struct Case {
    float fuel;
    int capacity;
    int level;
    bool low;
  };
  // The level is the whole number of tenths: 11 of 57 is 1.93 and gives 1, 11.5 is 2.02 and gives
  // 2. The warning limit is a fifth cut to whole units, 57 / 5 = 11, so 11 warns and 11.5 does
  // not. An empty tank is not low, as it has a warning of its own.
  for (Case c : {Case{100, 100, 10, false}, Case{15, 100, 1, true}, Case{9.9f, 100, 0, true}, Case{0, 100, 0, false},
                 Case{10, 50, 2, true}, Case{10.5f, 50, 2, false}, Case{0.01f, 50, 0, true}, Case{11, 57, 1, true},
                 Case{11.5f, 57, 2, false}}) {
    EXPECT_EQ(game::fuel_gauge_level(c.fuel, c.capacity), c.level) << c.fuel << " of " << c.capacity;
    EXPECT_EQ(game::low_fuel(c.fuel, c.capacity), c.low) << c.fuel << " of " << c.capacity;
  }
}

// Builds the real display and a real car but seats nobody, so each test starts on foot. The
// pointers refer to objects that belong to the world and are valid only while it keeps them.
class VehicleDisplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The vehicle templates may still be registered from an earlier test, so they are added only
    // when missing.
    if (!templates().has("Compacto")) content::templates::register_vehicle_templates();
    Object& canvas = world().create("HUD");
    ui = &canvas.add<UIManager>();
    content::screens::build_vehicle_hud(canvas, *ui);
    car = templates().instantiate("Compacto", {0, 0.5f, 0});
    frames(2);
    tank = car->get<FuelManager>();
    ASSERT_NE(tank, nullptr);
  }

  /// What the seat hand-over does when the driver sits down or gets out.
  void drive(bool seated) {
    // Two things mark a driver as seated, the target car and the visible car panel. The frame
    // afterwards lets the display react to them.
    ui->carTarget = seated ? car->get<PDV::VehicleControl>() : nullptr;
    ui->CarUI->set_active(seated);
    frames(1);
  }

  std::vector<bool> segments() const {
    std::vector<bool> out;
    for (auto& s : ui->fuelSprites) out.push_back(s->active_self());
    return out;
  }

  UIManager* ui = nullptr;
  Object* car = nullptr;
  FuelManager* tank = nullptr;
};

TEST_F(VehicleDisplayTest, TheDrivenCarsTankBurnsAndItsGaugeFollowsTheLevel) {
  EXPECT_FALSE(ui->fuel->active_self()) << "no gauge on foot";
  drive(true);
  EXPECT_TRUE(tank->enabled());
  EXPECT_TRUE(ui->fuel->active_self());
  EXPECT_EQ(segments(), std::vector<bool>(10, true)) << "a full tank lights every segment";
  EXPECT_EQ(ui->VelocimetroCarro->text, "0");
  // Ten seconds use about one unit, from 100 to 99; the tolerance allows for the frames already
  // run.
  seconds(10);
  EXPECT_NEAR(tank->currentFuel, 99, 0.02f);
  tank->currentFuel = 15;
  frames(1);
  std::vector<bool> two(10, false);
  // At 15 units the first two segments are lit; at 5, further down, none is.
  two[0] = two[1] = true;
  EXPECT_EQ(segments(), two);
  EXPECT_TRUE(ui->lowFuelWarning->active_self());
  EXPECT_FALSE(ui->noFuelWarning->active_self());
  tank->currentFuel = 5;
  frames(1);
  EXPECT_EQ(segments(), std::vector<bool>(10, false)) << "below a tenth nothing is lit";
  // The remaining 5 units are gone well within the second, and the level must stop at exactly 0
  // instead of going negative. The low warning then gives way to the empty one.
  tank->consumption = 10;
  seconds(1);
  EXPECT_FLOAT_EQ(tank->currentFuel, 0);
  EXPECT_TRUE(ui->noFuelWarning->active_self());
  EXPECT_FALSE(ui->lowFuelWarning->active_self());
  EXPECT_TRUE(car->get<PDV::VehicleControl>()->noFuel) << "a dry tank cuts the engine";
}

TEST_F(VehicleDisplayTest, GettingOutSwitchesTheTankAndTheGaugeOff) {
  drive(true);
  // Brings the low warning up first, so that its absence after getting out means something.
  tank->currentFuel = 0.5f;
  frames(1);
  EXPECT_TRUE(ui->lowFuelWarning->active_self());
  drive(false);
  EXPECT_FALSE(tank->enabled());
  EXPECT_FALSE(ui->fuel->active_self());
  EXPECT_FALSE(ui->lowFuelWarning->active_self());
  EXPECT_FALSE(ui->noFuelWarning->active_self());
  EXPECT_EQ(ui->VelocimetroCarro->text, "");
  // Read after getting out, since the seated frames have already burned a little of the 0.5.
  const float parked = tank->currentFuel;
  seconds(5);
  EXPECT_FLOAT_EQ(tank->currentFuel, parked) << "a parked car burns nothing";
}

}  // namespace

namespace {

// The display has separate links for a car and a motorbike, but one shared gauge. Only the vehicle
// being ridden may burn fuel.
TEST_F(VehicleDisplayTest, ARiddenMotorbikeShowsItsOwnSpeedometerAndBurnsItsOwnTank) {
  Object* bike = templates().instantiate("MotoTrilha", {6, 0.5f, 0});
  frames(2);
  auto* bike_tank = bike->get<FuelManager>();
  ASSERT_NE(bike_tank, nullptr);
  ui->bike = bike->get<game::BikeControl>();
  ui->MotoUI->set_active(true);
  frames(1);
  EXPECT_TRUE(bike_tank->enabled());
  EXPECT_FALSE(tank->enabled()) << "the parked car beside it does not burn";
  EXPECT_TRUE(ui->fuel->active_self());
  EXPECT_EQ(ui->VelocimetroMoto->text, "0");
  // Only the panel is hidden and the bike link stays set, so the panel alone must be enough to
  // stop the tank.
  ui->MotoUI->set_active(false);
  frames(1);
  EXPECT_FALSE(bike_tank->enabled());
  EXPECT_EQ(ui->VelocimetroMoto->text, "");
}

}  // namespace
