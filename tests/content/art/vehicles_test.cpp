// The vehicle models: every part and point that the driving rules look up is there, wheels stand on the road,
// doors and steering turn the right way, each vehicle keeps its own paint, and the wheel pack falls back safely.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "content/art/vehicles.h"
#include "content/art/wheels.h"
#include "engine/app/engine.h"
#include "engine/scene/world.h"
#include "mesh_checks.h"

namespace content::art {
namespace {

namespace vp = vehicle_parts;

struct Built {
  std::string label;
  VehicleModel model;
};

// Built once: every test reads the same models.
const std::vector<Built>& every_vehicle() {
  static const std::vector<Built> all = [] {
    std::vector<Built> out;
    for (VehicleCategory c :
         {VehicleCategory::motorbike, VehicleCategory::car, VehicleCategory::bus, VehicleCategory::truck})
      for (VehicleEntry e : vehicles_of(c)) {
        VehicleModel m = vehicle_model(e.kind, e.variant);
        out.push_back({m.name, std::move(m)});
      }
    return out;
  }();
  return all;
}

Vec3 origin_of(const Mat4& m) { return Vec3(m[3]); }

TEST(VehicleModels, TheCatalogueHasEnoughOfEachKind) {
  EXPECT_GE(vehicles_of(VehicleCategory::motorbike).size(), 3u);
  EXPECT_GE(vehicles_of(VehicleCategory::car).size(), 3u);
  EXPECT_GE(vehicles_of(VehicleCategory::bus).size(), 2u);
  EXPECT_GE(vehicles_of(VehicleCategory::truck).size(), 2u);
  bool three_axles = false;
  for (const Built& b : every_vehicle())
    for (const WheelMount& w : b.model.wheels) three_axles = three_axles || w.axle_index == 2;
  EXPECT_TRUE(three_axles) << "a truck with a third axle";
}

TEST(VehicleModels, EveryVehicleCarriesThePartsAndPointsTheRulesLookUp) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleModel& m = b.model;
    ASSERT_FALSE(m.parts.empty());
    EXPECT_EQ(m.parts.front().name, vp::kBody);
    // Names are unique (but for the wheel model inside each wheel), and parents come before children.
    std::set<std::string> seen;
    for (const VehiclePart& p : m.parts) {
      if (p.name != vp::kWheelModel) {
        EXPECT_TRUE(seen.insert(p.name).second) << p.name << " twice";
      }
      if (!p.parent.empty()) {
        EXPECT_TRUE(seen.count(p.parent)) << p.name << " before its parent " << p.parent;
      }
    }
    const bool bike = category_of(m.kind) == VehicleCategory::motorbike;
    std::vector<const char*> needed{vp::kBody,    vp::kHeadlights, vp::kChaseCamera, vp::kInteriorCamera,
                                    vp::kExhaust, vp::kFuelCap,    vp::kShadow};
    if (bike)
      needed.insert(needed.end(), {vp::kHandlebar, vp::kGripLeft, vp::kGripRight, vp::kHeadlight, vp::kBrakeLight});
    else
      needed.insert(needed.end(),
                    {vp::kGlass, vp::kInterior, vp::kSteeringWheel, vp::kHeadlightLeft, vp::kHeadlightRight,
                     vp::kBrakeLightLeft, vp::kBrakeLightRight, vp::kReverseLightLeft, vp::kReverseLightRight});
    for (const char* name : needed) EXPECT_TRUE(m.part(name)) << "no " << name;
    // Lamps light up as parts of their own, with something to draw.
    for (const char* lamp : {vp::kHeadlights, bike ? vp::kBrakeLight : vp::kBrakeLightLeft})
      if (m.part(lamp)) {
        EXPECT_GT(m.part(lamp)->model.triangle_count(), 0) << lamp;
      }

    EXPECT_EQ(m.wheels.size(), bike ? 2u : m.wheels.size());
    EXPECT_GE(m.wheels.size(), bike ? 2u : 4u);
    ASSERT_FALSE(m.seats.empty());
    for (const SeatMount& s : m.seats) {
      EXPECT_TRUE(m.part(s.sit)) << s.sit;
      EXPECT_TRUE(m.part(s.stand)) << s.stand;
      EXPECT_EQ(s.door.empty(), bike) << "a door for each seat but a bike's";
      if (!s.door.empty()) {
        EXPECT_TRUE(m.part(s.door)) << s.door;
      }
    }
    EXPECT_EQ(m.doors.empty(), bike);
    for (const DoorMount& d : m.doors) EXPECT_TRUE(m.part(d.part)) << d.part;
  }
}

TEST(VehicleModels, TheDriversSeatComesFirstAndItsPointsStandWhereACharacterCanUseThem) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleModel& m = b.model;
    const Vec3 sit = origin_of(m.pose_of(m.seats[0].sit)), stand = origin_of(m.pose_of(m.seats[0].stand));
    // Brazil drives on the right: the driver sits on the left, or on the middle line of a bike.
    EXPECT_LE(sit.x, 0.01f);
    EXPECT_GT(sit.y, 0.3f);
    EXPECT_NEAR(stand.y, 0, 1e-4f) << "the stand point is on the ground";
    EXPECT_GT(std::abs(stand.x), m.size.x * 0.5f) << "the stand point is outside the body";
    // The eyes are above the seat.
    const Vec3 eyes = origin_of(m.pose_of(vp::kInteriorCamera));
    EXPECT_GT(eyes.y, sit.y + 0.5f);
    const Vec3 chase = origin_of(m.pose_of(vp::kChaseCamera));
    EXPECT_LT(chase.z, -m.size.z * 0.5f) << "the chase camera starts behind";
  }
}

TEST(VehicleModels, WheelsStandOnTheRoadWhereTheTableSays) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleModel& m = b.model;
    for (const WheelMount& w : m.wheels) {
      SCOPED_TRACE(w.part);
      EXPECT_NEAR(w.centre.y, w.radius, 0.005f) << "the tyre touches y = 0";
      const Mat4 pose = m.pose_of(w.part);
      EXPECT_LT(glm::distance(origin_of(pose), w.centre), 0.005f);
      EXPECT_EQ(w.right, w.centre.x > 0.01f);
      const VehiclePart* slot = m.part(w.part);
      ASSERT_TRUE(slot);
      EXPECT_FLOAT_EQ(slot->scale.x, w.right ? -1.0f : 1.0f) << "a right wheel wears its model mirrored";
      // The model inside the slot is as big as the table says.
      const VehiclePart* inside = nullptr;
      for (const VehiclePart& p : m.parts)
        if (p.name == vp::kWheelModel && p.parent == w.part) inside = &p;
      ASSERT_TRUE(inside && inside->model.mesh);
      const engine::Bounds& bounds = inside->model.mesh->bounds;
      EXPECT_NEAR(bounds.max.y, w.radius, 0.01f);
      EXPECT_NEAR(bounds.min.y, -w.radius, 0.01f);
    }
  }
}

TEST(VehicleModels, DoorsSwingOutwardAboutTheirFrontEdge) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    for (const DoorMount& d : b.model.doors) {
      SCOPED_TRACE(d.part);
      const VehiclePart& door = *b.model.part(d.part);
      const engine::Bounds& shape = door.model.mesh->bounds;
      // Closed, the door reaches back from its hinge; open, its back edge has moved out to its own side.
      EXPECT_LT(shape.min.z, -0.3f);
      EXPECT_GT(shape.max.z, -0.1f);
      const Vec3 back_edge(0, 0, shape.min.z);
      const Vec3 open = engine::euler(0, d.swings_left ? d.open_angle : -d.open_angle, 0) * back_edge;
      const float side = origin_of(b.model.pose_of(d.part)).x;
      EXPECT_GT(open.x * side, 0.2f) << "the door opens away from the body";
      EXPECT_EQ(d.swings_left, side < 0);
    }
  }
}

TEST(VehicleModels, SteeringTurnsAboutItsOwnAxis) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleModel& m = b.model;
    if (const VehiclePart* wheel = m.part(vp::kSteeringWheel)) {
      // The rim is centred on the part's z axis, so that turning it about z keeps it in place.
      const engine::Bounds& r = wheel->model.mesh->bounds;
      EXPECT_NEAR(r.center().x, 0, 0.01f);
      EXPECT_NEAR(r.center().y, 0, 0.01f);
    }
    if (m.part(vp::kHandlebar)) {
      // The front wheel sits on the steering axis (the handlebar's y axis), so it turns on the spot.
      const Mat4 bar = m.pose_of(vp::kHandlebar);
      const Vec3 wheel = Vec3(glm::inverse(bar) * engine::Vec4(m.wheels[0].centre, 1));
      EXPECT_NEAR(wheel.x, 0, 0.005f);
      EXPECT_NEAR(wheel.z, 0, 0.005f);
      EXPECT_LT(wheel.y, -0.3f);
      // The grips hang from the bar, left on the left.
      EXPECT_LT(origin_of(m.pose_of(vp::kGripLeft)).x, -0.2f);
      EXPECT_GT(origin_of(m.pose_of(vp::kGripRight)).x, 0.2f);
    }
  }
}

TEST(VehicleModels, EachVehicleHasItsOwnPaintOnBodyAndDoors) {
  std::set<std::string> names;
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleModel& m = b.model;
    EXPECT_TRUE(names.insert(m.paint.name).second) << m.paint.name << " is another vehicle's paint";
    EXPECT_GE(m.part(vp::kBody)->model.submesh_of(m.paint.name), 0);
    for (const DoorMount& d : m.doors) EXPECT_GE(m.part(d.part)->model.submesh_of(m.paint.name), 0) << d.part;
    // Only the paint carries the colour: the panels under it are white, so a repaint shows true.
    EXPECT_NE(m.paint.color, Color::rgb(0xffffff));
  }
}

TEST(VehicleModels, MeshesAreSoundAndWithinBudget) {
  for (const Built& b : every_vehicle()) {
    SCOPED_TRACE(b.label);
    const VehicleCategory c = category_of(b.model.kind);
    // A street holds a handful of vehicles in view beside its buildings.
    const int budget = c == VehicleCategory::motorbike ? 4000 : c == VehicleCategory::car ? 7000 : 10000;
    EXPECT_LE(b.model.triangle_count(), budget);
    for (const VehiclePart& p : b.model.parts)
      if (p.model.mesh) {
        SCOPED_TRACE(p.name);
        expect_sound(*p.model.mesh);
        expect_normals_follow_winding(*p.model.mesh);
        EXPECT_EQ(p.model.materials.size(), p.model.mesh->submeshes.size());
      }
  }
}

TEST(VehicleModels, AVariantOutsideTheRangeIsTheFirst) {
  EXPECT_EQ(variant_count(VehicleKind::compact), 2);
  EXPECT_EQ(vehicle_model(VehicleKind::compact, 7).name, vehicle_model(VehicleKind::compact, 0).name);
  EXPECT_NE(vehicle_model(VehicleKind::compact, 1).name, vehicle_model(VehicleKind::compact, 0).name);
}

TEST(WheelPack, EveryWheelIsSoundAndAsBigAsAsked) {
  ASSERT_GE(wheel_pack_size(), 4);
  for (int m = 0; m < wheel_pack_size(); ++m) {
    EXPECT_GE(wheel_pack_variations(m), 2);
    for (int v = 0; v < wheel_pack_variations(m); ++v)
      for (float radius : {0.28f, 0.45f}) {
        SCOPED_TRACE(testing::Message() << "model " << m << " variation " << v << " radius " << radius);
        Model w = wheel_model(m, v, radius);
        expect_sound(*w.mesh);
        expect_outer_faces_face_out(*w.mesh);
        EXPECT_NEAR(w.mesh->bounds.max.y, radius, 0.002f);
        EXPECT_NEAR(w.mesh->bounds.max.z, radius, 0.01f);
        // The design's face is on the left (-x), as a left wheel wears it.
        EXPECT_LT(w.mesh->bounds.min.x, -radius * 0.2f);
        EXPECT_LE(w.triangle_count(), 900);
      }
  }
}

TEST(WheelPack, AChoiceOutsideThePackGivesTheStandardWheel) {
  const Model standard = wheel_model(0, 0, 0.3f);
  for (auto [m, v] : {std::pair{wheel_pack_size(), 0}, {-1, 0}, {1, 99}, {2, -1}}) {
    SCOPED_TRACE(testing::Message() << m << "/" << v);
    Model w = wheel_model(m, v, 0.3f);
    EXPECT_EQ(w.mesh->positions, standard.mesh->positions);
    EXPECT_EQ(w.mesh->colors, standard.mesh->colors);
  }
  // Variations differ in colour only.
  EXPECT_EQ(wheel_model(1, 1, 0.3f).mesh->positions, wheel_model(1, 0, 0.3f).mesh->positions);
  EXPECT_NE(wheel_model(1, 1, 0.3f).mesh->colors, wheel_model(1, 0, 0.3f).mesh->colors);
  EXPECT_NE(wheel_model(2, 0, 0.3f).mesh->positions, wheel_model(1, 0, 0.3f).mesh->positions);
}

class SpawnedVehicle : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.headless = true;
    config.data_dir = (std::filesystem::temp_directory_path() / "orla-vehicle-art-test").string();
    std::string error;
    ASSERT_TRUE(engine_.start(config, error)) << error;
  }
  void TearDown() override {
    engine_.shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "orla-vehicle-art-test");
  }
  engine::Engine engine_;
};

TEST_F(SpawnedVehicle, ObjectsFollowThePartsSoTheRulesFindThemByPath) {
  for (VehicleKind kind : {VehicleKind::street_bike, VehicleKind::tipper}) {
    const VehicleModel m = vehicle_model(kind);
    engine::Object* root;
    std::vector<engine::Object*> made;
    {
      engine::BuildScope build;
      root = &engine::world().create("Vehicle");
      root->set_position({10, 0, -4});
      made = spawn_vehicle(m, *root);
    }
    ASSERT_EQ(made.size(), m.parts.size());
    for (size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE(m.parts[i].name);
      EXPECT_EQ(made[i]->name, m.parts[i].name);
      if (m.parts[i].name == vp::kWheelModel) continue;  // One in every wheel: pose_of names the first.
      EXPECT_LT(glm::distance(made[i]->position(), origin_of(m.pose_of(m.parts[i].name)) + Vec3(10, 0, -4)), 1e-3f);
    }
    if (kind == VehicleKind::street_bike) {
      EXPECT_TRUE(root->find("Body/Handlebar/GripLeft"));
      EXPECT_TRUE(root->find("Body/Handlebar/AxleFront/WheelFront/Roda"));
    } else {
      EXPECT_TRUE(root->find("Body/SteeringWheel"));
      EXPECT_TRUE(root->find("WheelAuxRight/Roda"));
    }
    engine::world().destroy(*root);
  }
}

}  // namespace
}  // namespace content::art
