// The GPS as a player uses it: destination buttons that pick the nearest place of a kind, arrival that ends the
// guidance only at the destination being guided to, and the map that one finger pans and two fingers zoom.

#include "game/city/gps.h"
#include "content/screens/kit.h"
#include "engine/input/input.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "game/city/map_view.h"
#include "game/city/navigator.h"
#include "game/city/town_core.h"
#include "game/vehicle/fuel.h"

using namespace engine;

namespace {

// Builders on top of TownCore, whose player and navigator the tests share. A button acts on the
// navigator only through DefinirDestino, so a test creates one, clicks it and reads the outcome
// from navigator_.
class Gps : public TownCore {
 protected:
  Object& place(Vec3 at, const char* name = "Destino") {
    Object& o = world().create(name);
    o.set_position(at);
    return o;
  }

  // Candidates enter possibilidades in the order given, and the tie test depends on that order.
  // With no candidates and no fixed place, the button is the kind that stops the guidance.
  game::BotaoDestino& button(std::vector<Object*> candidates, Object* fixed = nullptr) {
    auto& b = world().create("Botao").add<game::BotaoDestino>();
    b.navigator = navigator_;
    b.destino = fixed;
    for (Object* c : candidates) b.possibilidades.emplace_back(c);
    return b;
  }
};

TEST_F(Gps, TheNearestOfAKindIsPickedAtEachClickAndATieGoesToTheEarlier) {
  // Seen from the origin, a is 40 m away, b 35 and c 30, so c has to win although it comes last in
  // the list.
  Object &a = place({40, 0, 0}), &b = place({-35, 0, 0}), &c = place({0, 0, 30});
  auto& fuel = button({&a, &b, &c});
  frames(2);
  fuel.DefinirDestino();
  EXPECT_EQ(navigator_->destinoAtual.get(), &c);
  EXPECT_TRUE(navigator_->navigating());
  // From x = 35, a is 5 m away, c about 46 and b 70, so the answer changes only if distances are
  // measured again at the click.
  player().set_position({35, 0, 0});
  fuel.DefinirDestino();
  EXPECT_EQ(navigator_->destinoAtual.get(), &a) << "a second click after moving picks the place now nearest";

  // Both places are exactly 10 m away, so distance cannot decide between them; west is listed
  // first.
  Object &east = place({10, 0, 0}), &west = place({-10, 0, 0});
  player().set_position({0, 0, 0});
  button({&west, &east}).DefinirDestino();
  EXPECT_EQ(navigator_->destinoAtual.get(), &west);
}

TEST_F(Gps, AFixedDestinationGuidesAndAButtonWithoutOneStopsKeepingTheLast) {
  Object& shop = place({0, 0, 50});
  frames(2);
  button({}, &shop).DefinirDestino();
  EXPECT_TRUE(navigator_->navigating());
  EXPECT_TRUE(navigator_->target_mark().has_value());
  // After this click destinoAtual still points at the shop, so a set destination does not mean
  // guidance is running; navigating() tells that.
  button({}).DefinirDestino();
  EXPECT_FALSE(navigator_->navigating());
  EXPECT_TRUE(navigator_->route().empty());
  EXPECT_FALSE(navigator_->target_mark().has_value());
  EXPECT_EQ(navigator_->destinoAtual.get(), &shop) << "stopping keeps the destination given last";
}

TEST_F(Gps, ArrivingInAFuelledVehicleEndsTheGuidanceOnlyAtTheCurrentDestination) {
  // Both destinations get the same trigger and the same navigator, so they differ only in where
  // they stand and in which one is being guided to.
  auto arrival = [&](Vec3 at) -> Object& {
    Object& o = place(at);
    auto& sphere = o.add<SphereCollider>();
    sphere.is_trigger = true;
    sphere.radius = 5;
    o.add<game::Destino>().navigator = navigator_;
    return o;
  };
  Object& current = arrival({60, 1, 0});
  Object& other = arrival({-60, 1, 0});
  // A vehicle whose tank sits on its root, above the collider that meets the trigger.
  Object& car = world().create("Carro");
  // This start is 100 m from either trigger on the ground plane, so no arrival can happen before
  // the car is moved on purpose.
  car.set_position({0, 1, 80});
  // Kinematic, so gravity and contacts leave the car where the test puts it.
  car.add<Rigidbody>().is_kinematic = true;
  car.add<game::FuelManager>();
  Object& body = world().create("Carroceria", &car);
  body.add<BoxCollider>().size = {2, 1, 4};
  frames(2);
  navigator_->SetTargetPoint(&current);
  // The wrong destination has to come first: once the right one has ended the guidance, this check
  // could no longer show anything.
  car.set_position(other.position());
  // Overlaps are found by the physics step, so frames must run between the jump and the check.
  frames(3);
  EXPECT_TRUE(navigator_->navigating()) << "another destination's trigger does nothing";
  car.set_position(current.position());
  frames(3);
  EXPECT_FALSE(navigator_->navigating());
}

class GpsMap : public Gps {
 protected:
  // The map is wired up while closed and then opened through Abrir, so each test starts from the
  // state that opening leaves. The container's 807 by 804 units are the source of the pan limits
  // tested below.
  void SetUp() override {
    Gps::SetUp();
    Object& canvas = ui::make_canvas(content::screens::theme(), "Mapa");
    Object& container = ui::make_element(&canvas, "Container", {807, 804});
    map_ = &canvas.add<game::MapaGps>();
    map_->mapContainerTransform = container.get<ui::Rect>();
    canvas.set_active(false);
    frames(1);
    map_->Abrir();
    frames(1);
  }
  /// Screen points for a span of canvas units.
  float points(float units) const { return units * map_->mapContainerTransform->scale(); }
  Vec2 position() const { return map_->mapContainerTransform->anchored_position; }

  game::MapaGps* map_ = nullptr;
};

TEST_F(GpsMap, SpreadingTwoFingersZoomsInWithinOneAndThreeAndOneFingerPans) {
  using input::TouchPhase;
  input::inject_touch(0, TouchPhase::Began, 1000, 300);
  input::inject_touch(1, TouchPhase::Began, 1200, 300);
  frames(1);
  // Each finger moves 50 units outward, so the gap grows by 100 canvas units and the zoom goes
  // from 1 to 1.7, or 0.007 per unit.
  input::inject_touch(0, TouchPhase::Moved, 1000 - points(50), 300);
  input::inject_touch(1, TouchPhase::Moved, 1200 + points(50), 300);
  frames(1);
  EXPECT_NEAR(map_->zoomValue, 1.7f, 1e-3f) << "100 units wider zooms by 0.7";
  EXPECT_NEAR(map_->containerScale, 1.7f, 1e-3f);
  EXPECT_EQ(position(), Vec2(0)) << "two fingers do not pan";
  // Finger 0 alone goes from 50 to 650 units out. Each step of 60 units is worth 0.42, so the
  // fourth would pass 3, and without a limit the zoom would end at 5.9.
  for (int i = 0; i < 10; ++i) {
    input::inject_touch(0, TouchPhase::Moved, 1000 - points(50 + 60.0f * (i + 1)), 300);
    frames(1);
  }
  EXPECT_FLOAT_EQ(map_->zoomValue, 3);
  // The fingers close by 60 units a step, 600 in all, worth 4.2. From 3 that reaches 1 at the
  // fifth step; from an unclamped 5.9 it would stop at 1.7, so the excess must not be remembered.
  for (int i = 0; i < 10; ++i) {
    input::inject_touch(0, TouchPhase::Moved, 1000 - points(650 - 30.0f * (i + 1)), 300);
    input::inject_touch(1, TouchPhase::Moved, 1200 + points(50 - 30.0f * (i + 1)), 300);
    frames(1);
  }
  EXPECT_FLOAT_EQ(map_->zoomValue, 1);
  // Both fingers lift before the pan, so it begins with a new touch and not with one left over
  // from the pinch.
  input::inject_touch(0, TouchPhase::Ended, 0, 0);
  input::inject_touch(1, TouchPhase::Ended, 0, 0);
  frames(2);
  input::inject_touch(0, TouchPhase::Began, 500, 500);
  frames(1);
  // At zoom 1 the pan limit is about 400 units, so a drag of 120 by -40 is not cut short.
  input::inject_touch(0, TouchPhase::Moved, 500 + points(120), 500 - points(40));
  frames(1);
  EXPECT_NEAR(position().x, 120, 0.01f);
  EXPECT_NEAR(position().y, -40, 0.01f);
  input::inject_touch(0, TouchPhase::Ended, 0, 0);
  frames(1);
}

TEST_F(GpsMap, PanningStopsAtHalfTheMapTimesTheScaleAndReopeningCentresItUnzoomed) {
  struct Case {
    float zoom;
    Vec2 limit;
  };
  // The limit is half the container times the zoom: 807 / 2 = 403.5 and 804 / 2 = 402 at zoom 1,
  // and twice that at zoom 2.
  for (Case c : {Case{1, {403.5f, 402}}, Case{2, {807, 804}}}) {
    // No frame runs inside the loop, so the zoom and the scale are both set by hand.
    map_->zoomValue = c.zoom;
    map_->containerScale = c.zoom;
    map_->MapPositionChange({5000, -5000});
    EXPECT_FLOAT_EQ(position().x, c.limit.x) << "zoom " << c.zoom;
    EXPECT_FLOAT_EQ(position().y, -c.limit.y) << "zoom " << c.zoom;
    map_->MapPositionChange({-10000, 10000});
    EXPECT_FLOAT_EQ(position().x, -c.limit.x);
    EXPECT_FLOAT_EQ(position().y, c.limit.y);
  }
  // The loop leaves the map at zoom 2 and pushed to (-807, 804), so reopening has both a zoom and
  // an offset to undo.
  map_->Fechar();
  frames(1);
  map_->Abrir();
  frames(1);
  EXPECT_FLOAT_EQ(map_->zoomValue, 1);
  EXPECT_FLOAT_EQ(map_->containerScale, 1);
  EXPECT_EQ(position(), Vec2(0));
  EXPECT_EQ(map_->mapContainerTransform->size_delta, Vec2(807, 804));
}

TEST_F(GpsMap, AMouseDragPansAndTheWheelZooms) {
  input::inject_mouse_position(900, 500);
  input::inject_mouse_button("left", true);
  frames(1);
  // The press had a frame of its own, so this motion happens with the button already held.
  input::inject_mouse_motion(points(80), 0);
  frames(1);
  input::inject_mouse_button("left", false);
  frames(1);
  EXPECT_NEAR(position().x, 80, 1.0f) << "the pointer moves by whole points";
  input::inject_mouse_scroll(0, 2);
  frames(1);
  EXPECT_FLOAT_EQ(map_->zoomValue, 1 + 2 * game::MapaGps::kWheelZoomStep);
}

TEST(MapFraming, TheHeadingPointsUpAndItsRightPointsRight) {
  struct Case {
    float heading;
    Vec2 ground, view;
  };
  // At 2 units per metre, 10 m becomes 20 units. Heading 90 faces along the first axis, so (10, 0)
  // lies straight ahead and maps to (0, 20), while (0, 10) lies to the left and maps to (-20, 0).
  for (Case c : {Case{0, {0, 10}, {0, 20}}, Case{0, {10, 0}, {20, 0}}, Case{90, {10, 0}, {0, 20}},
                 Case{90, {0, 10}, {-20, 0}}, Case{180, {0, 10}, {0, -20}}}) {
    game::MapFraming f{.centre = {0, 0}, .heading = c.heading, .units_per_metre = 2};
    Vec2 v = f.to_view(c.ground);
    EXPECT_NEAR(v.x, c.view.x, 1e-4f) << "heading " << c.heading;
    EXPECT_NEAR(v.y, c.view.y, 1e-4f) << "heading " << c.heading;
  }
  game::MapFraming moved{.centre = {100, -50}, .heading = 0, .units_per_metre = 1};
  EXPECT_EQ(moved.to_view({100, -50}), Vec2(0));
}

}  // namespace
