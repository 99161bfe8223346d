// The chosen vehicle in a gameplay scene: which one the saved keys name, its saved paint, its tank, the move to a
// respawn place, and the saved wheels.

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "game/character/troca_cameras.h"
#include "game/game_fixture.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/vehicle_spawner.h"
#include "game/vehicle/wheel_pack.h"

using namespace engine;
using game::InstanteCar;

namespace {

/// A vehicle template as the game's are made: a wrapper holding the vehicle (with its camera set, body and tank)
/// and, beside it, the camera that follows it.
void vehicle_wrapper(Object& root) {
  Object& vehicle = world().create("Veiculo", &root);
  vehicle.add<game::TrocaCameras>();
  auto& body = vehicle.add<Rigidbody>();
  // The body starts without gravity and kinematic, so the vehicle stays exactly where it was
  // spawned. The move to a respawn place has to undo both settings.
  body.use_gravity = false;
  body.is_kinematic = true;
  vehicle.add<BoxCollider>().size = {1, 1, 2};
  // The tank sits on a child, so code that looks for it must search below the vehicle.
  world().create("Tanque", &vehicle).add<game::FuelManager>();
  world().create("CameraDoVeiculo", &root);
}

// Each template is built by the same function, so the vehicles differ only in the name they were
// made from. The tests therefore recognise the choice by the wrapper's name or by the spawner's
// material lists.
class SpawnTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const char* name : {"Moto0", "Moto1", "Moto2", "Moto3", "Moto4", "Carro0"})
      templates().add(name, vehicle_wrapper);
  }

  // The vehicle is spawned in the first frame. Pass false to change entries, switches or saved
  // paint first, and then run the frame in the test.
  InstanteCar& spawner(bool start = true) {
    Object& o = world().create("InstanteCar");
    // A place that is not the origin, so that a vehicle left where its template put it would be
    // noticed.
    o.set_position({5, 0, 7});
    auto& s = o.add<InstanteCar>();
    for (int i = 0; i < 5; ++i)
      s.Motos.push_back({"Moto" + std::to_string(i), std::make_shared<Material>("Moto" + std::to_string(i)), nullptr});
    // The car has a second material for its far model; the motorbikes have none, so spawning must
    // cope with that being null.
    s.Carros.push_back({"Carro0", std::make_shared<Material>("Pintura"), std::make_shared<Material>("PinturaLod")});
    if (start) frames(1);
    return s;
  }

  // A choice takes two keys: "Tipo" names the category, and the key of that category holds a value
  // such as "Moto_2".
  void choose(const char* tipo, const char* key, const char* value) {
    settings().set_string("Tipo", tipo);
    settings().set_string(key, value);
  }
};

TEST_F(SpawnTest, TheSavedChoiceNamesTheVehicleToSpawnOrNone) {
  struct Case {
    const char* tipo;
    const char* key;
    const char* value;
    const char* expected;  ///< The template spawned; null for none.
  };
  // There are five motorbikes, so "Moto_9" is past the end. "Moto_02" is refused although it would
  // read as 2: the text must match exactly. A car type with only a motorbike key saved also spawns
  // nothing, as do an unknown and an empty type.
  for (Case c : {Case{"Moto", "Moto", "Moto_2", "Moto2"}, Case{"Moto", "Moto", "Moto_9", nullptr},
                 Case{"Moto", "Moto", "Moto_02", nullptr}, Case{"Carro", "Carro", "Carro_0", "Carro0"},
                 Case{"Carro", "Moto", "Moto_1", nullptr}, Case{"Aviao", "Aviao", "Aviao_0", nullptr},
                 Case{"", "Moto", "Moto_1", nullptr}}) {
    // The saved keys outlive a case, so without this a motorbike key from one row could decide the
    // next.
    settings().delete_all();
    choose(c.tipo, c.key, c.value);
    InstanteCar& s = spawner();
    if (c.expected) {
      ASSERT_TRUE(s.VeiculoAtual) << c.tipo << " " << c.value;
      EXPECT_EQ(s.VeiculoAtual->name, "Veiculo");
      EXPECT_EQ(s.VeiculoAtual->parent(), nullptr) << "the wrapper's children stand in the scene";
      EXPECT_EQ(s.VeiculoAtual->position(), Vec3(5, 0, 7));
      // Gives the emptied wrapper a frame to disappear before it is looked up by name; the camera
      // that stood beside the vehicle must survive it.
      frames(1);
      EXPECT_EQ(world().find(std::string(c.expected) + "(Clone)"), nullptr);
      EXPECT_NE(world().find("CameraDoVeiculo"), nullptr);
    } else {
      EXPECT_FALSE(s.VeiculoAtual) << c.tipo << " " << c.value;
    }
    // Removes the spawner and its vehicle before the next case, so no reference from this round
    // may be used after this line.
    world().clear();
  }
}

TEST_F(SpawnTest, ASecondSpawnWhileTheVehicleExistsSpawnsNothingAndAfterItIsGoneSpawnsAgain) {
  choose("Moto", "Moto", "Moto_1");
  InstanteCar& s = spawner();
  Ref<Object> first = s.VeiculoAtual;
  // A spawn on top of an existing vehicle would leave two in the scene, so both the reference and
  // the number of camera sets are checked.
  s.InstantiateVeiculo();
  EXPECT_EQ(s.VeiculoAtual, first);
  EXPECT_EQ(world().find_all<game::TrocaCameras>().size(), 1u);
  world().destroy(*first);
  // Destruction takes effect by the end of this frame. The reference then reads as empty, and that
  // is what lets the next call spawn again.
  frames(1);
  ASSERT_FALSE(first);
  s.InstantiateVeiculo();
  EXPECT_TRUE(s.VeiculoAtual);
  EXPECT_EQ(world().find_all<game::TrocaCameras>().size(), 1u);
}

TEST_F(SpawnTest, TheSavedPaintColoursTheSharedMaterialAndItsFarModel) {
  choose("Carro", "Carro", "Carro_0");
  // Started by hand, because the paint keys must be stored before the frame that spawns the
  // vehicle and reads them.
  InstanteCar& s = spawner(false);
  // The key prefix is the material's description, name and type together, with the channel letter
  // added: "Pintura (Material)r".
  const std::string key = s.Carros[0].CorPrincipal->describe();
  EXPECT_EQ(key, "Pintura (Material)");
  settings().set_float(key + "r", 1);
  settings().set_float(key + "b", 0.5f);  // no "g": it reads 0
  frames(1);
  // The same colour goes to two differently named properties, "_Cor" on the main material and
  // "_Color" on the far model's.
  EXPECT_EQ(s.Carros[0].CorPrincipal->get_color("_Cor"), Color(1, 0, 0.5f, 1));
  EXPECT_EQ(s.Carros[0].Lod->get_color("_Color"), Color(1, 0, 0.5f, 1));
}

// With no channel saved at all the colour is left alone. That differs from the case above, where
// one missing channel among saved ones reads as 0 and changes the colour.
TEST_F(SpawnTest, WithoutSavedPaintTheMaterialKeepsItsColour) {
  choose("Moto", "Moto", "Moto_3");
  InstanteCar& s = spawner(false);
  s.Motos[3].CorPrincipal->set_color("_Cor", Color(0, 0.4f, 0.8f, 1));
  frames(1);
  EXPECT_EQ(s.Motos[3].CorPrincipal->get_color("_Cor"), Color(0, 0.4f, 0.8f, 1));
}

TEST_F(SpawnTest, WithFuelOffTheVehicleLosesItsTank) {
  choose("Moto", "Moto", "Moto_0");
  InstanteCar& s = spawner(false);
  s.fuel = false;
  // One frame spawns the vehicle and the second lets the removal of its tank take effect.
  frames(2);
  ASSERT_TRUE(s.VeiculoAtual);
  EXPECT_EQ(s.VeiculoAtual->get_in_children<game::FuelManager>(true), nullptr);
}

TEST_F(SpawnTest, MovingTheVehicleStandsItStillAtThePlaceUnderGravity) {
  choose("Moto", "Moto", "Moto_0");
  InstanteCar& s = spawner();
  Object& place = world().create("LugarVeiculo");
  place.set_position({-40, 3, 12});
  place.set_euler({0, 90, 0});
  // The place gives both position and heading. They are compared before another frame runs,
  // because gravity is on from here and would already have pulled the vehicle down.
  s.MoverVeiculo(&place);
  auto* body = s.VeiculoAtual->get<Rigidbody>();
  EXPECT_TRUE(body->use_gravity);
  EXPECT_FALSE(body->is_kinematic);
  EXPECT_LT(distance(s.VeiculoAtual->position(), Vec3(-40, 3, 12)), 1e-4f);
  EXPECT_NEAR(s.VeiculoAtual->euler_angles().y, 90, 0.01f);
  frames(30);
  EXPECT_LT(s.VeiculoAtual->position().y, 3) << "it falls again";
}

TEST_F(SpawnTest, MovingWithoutAVehicleDoesNothing) {
  // An empty type makes the spawner start without a vehicle, so the move has nothing to act on and
  // must simply return.
  settings().set_string("Tipo", "");
  InstanteCar& s = spawner();
  Object& place = world().create("LugarVeiculo");
  s.MoverVeiculo(&place);
  EXPECT_FALSE(s.VeiculoAtual);
}

// Each wheel variation is an empty template named after its model and variation, so "Roda1_2" is
// model 1, variation 2. The name of the clone on a hub then tells exactly which pair was fitted.
class WheelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto pack = std::make_shared<game::RodasSO>();
    // Three models: two variations, three, one.
    for (int m = 0; m < 3; ++m) {
      game::Rodas model;
      model.Preco = 100 * (m + 1);
      // The uneven counts matter: variation 2 exists for model 1 but not for model 0, so the limit
      // has to be checked per model.
      for (int v = 0; v < (m == 0 ? 2 : m == 1 ? 3 : 1); ++v) {
        std::string name = "Roda" + std::to_string(m) + "_" + std::to_string(v);
        templates().add(name, [](Object&) {});
        model.Variacoes.push_back(name);
      }
      pack->rodasObj.push_back(model);
    }
    pack_ = pack;
  }

  // Builds a car with four hubs whose standard wheel is model 1. Pass false to run the first
  // frame, which fits the wheels, from the test.
  game::LoadRodas& car(bool start = true) {
    Object& car = world().create("Carro");
    auto& loader = car.add<game::LoadRodas>();
    for (int i = 0; i < 4; ++i) {
      Object& parent = world().create("Roda" + std::to_string(i), &car);
      // Odd hubs are on the right and the first two in front: hub 0 is at (-0.8, 0.3, 1.3) and hub
      // 3 at (0.8, 0.3, -1.3).
      parent.set_local_position({i % 2 ? 0.8f : -0.8f, 0.3f, i < 2 ? 1.3f : -1.3f});
      // Each hub starts with a wheel already on it, so fitting a model must also remove what was
      // there.
      world().create("RodaDeFabrica", &parent);
      loader.RodasParent.push_back(&parent);
    }
    loader.packRodas = pack_;
    loader.RodaPadrao = 1;
    loader.NomeCarro = "Sedan";
    if (start) frames(1);
    return loader;
  }

  /// The wheel model each parent shows, once the frame's destruction has run.
  std::vector<std::string> shown(const game::LoadRodas& loader) {
    std::vector<std::string> out;
    for (const auto& parent : loader.RodasParent) {
      // Checked on every use of the helper: a leftover wheel would otherwise go unseen, as only
      // the first child's name is returned.
      EXPECT_EQ(parent->child_count(), 1) << "each wheel parent holds exactly one wheel";
      out.push_back(parent->child_count() ? parent->child(0)->name : "");
    }
    return out;
  }

  std::shared_ptr<const game::RodasSO> pack_;
};

TEST_F(WheelTest, ACarWearsItsSavedWheelsAndAnyChoiceOutsideThePackGivesTheStandardWheel) {
  struct Case {
    int model, variation;  ///< Saved; -1 leaves the key absent.
    const char* expected;
  };
  // A missing variation counts as 0, so model 0 alone gives "Roda0_0". When either number is out
  // of range the whole pair is dropped: model 0 with variation 2 does not become "Roda0_0" but the
  // standard "Roda1_0".
  for (Case c : {Case{-1, -1, "Roda1_0(Clone)"}, Case{2, 0, "Roda2_0(Clone)"}, Case{1, 2, "Roda1_2(Clone)"},
                 Case{0, -1, "Roda0_0(Clone)"}, Case{7, 0, "Roda1_0(Clone)"}, Case{0, 2, "Roda1_0(Clone)"},
                 Case{-3, 0, "Roda1_0(Clone)"}, Case{2, -5, "Roda1_0(Clone)"}}) {
    settings().delete_all();
    // Here -1 means the key is not written at all; saved negative numbers are covered by the -3
    // and -5 rows.
    if (c.model != -1) settings().set_int("SedanRoda", c.model);
    if (c.variation != -1) settings().set_int("SedanVaria", c.variation);
    game::LoadRodas& loader = car();
    // The wheels were swapped in the frame run by car(); another one lets the replaced ones go
    // before the children are counted.
    frames(1);
    EXPECT_EQ(shown(loader), std::vector<std::string>(4, c.expected)) << c.model << "/" << c.variation;
    world().clear();
  }
}

TEST_F(WheelTest, TwoSwapsInOneFrameLeaveOneWheelOnEachHub) {
  game::LoadRodas& loader = car();
  loader.TrocarRoda(0, 1);
  // No frame passes between the two swaps, so the wheel from the first is still waiting to be
  // destroyed or removed. The second swap must account for it, or two would stay on the hub.
  loader.TrocarRoda(2, 0);
  frames(1);
  EXPECT_EQ(shown(loader), std::vector<std::string>(4, "Roda2_0(Clone)"));
  EXPECT_EQ(loader.RodasParent[1]->child(0)->position(), loader.RodasParent[1]->position());
}

}  // namespace
