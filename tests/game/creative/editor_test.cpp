/*
 * Drives the creative editor the way its buttons and fields do: placing catalogue entries,
 * selecting and reshaping them, and saving and reopening the map. Each placement goes where the
 * camera points and becomes a named parent in pontosCentrais with the catalogue object as its
 * child, a label in textosModelos and the current selection, so the tests check these together.
 * Placing also moves the camera, which must be aimed again before the next placement. The map's
 * name is a setting that the editor reads when it starts, so the setting and any prepared file
 * must be in place before make_editor.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/creative/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "game/creative/componentes.h"
#include "game/creative/construir.h"
#include "game/creative/gaveta.h"
#include "game/creative/guiz.h"
#include "game/game_fixture.h"

namespace game::creative {
namespace {

namespace ui = engine::ui;

/// An editor on a floor of the catalogue, its camera looking straight down at a point of the floor.
class EditorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Must come before any editor is made, because a starting editor opens the map this setting
    // names. Salvar then writes to the same map.
    engine::settings().set_string(kFileKey, file_setting("Teste", ""));
  }

  Construir& make_editor(float floor_top = 0) {
    engine::Object& floor = engine::world().create("Floor");
    auto& box = floor.add<engine::BoxCollider>();
    box.size = {200, 1, 200};
    // The box is 1 high, so its centre lies half a unit under the wanted surface: a floor_top of
    // -2 puts the centre at -2.5.
    floor.set_position({0, floor_top - 0.5f, 0});
    engine::Object& o = engine::world().create("Construir");
    auto& editor = o.add<Construir>();
    o.add<CentralObj>().construir = &editor;
    o.add<Gaveta>();
    engine::Object& cam = engine::world().create("Cam");
    // With a pitch of 90 the camera looks straight down, so the first placement lands at x 3, z 4
    // on the floor's surface.
    cam.set_position({3, 20, 4});
    cam.set_euler({90, 0, 0});
    editor.camCriativo = &cam;
    editor.Pastas = content::creative::catalogue();
    // The editor makes its hierarchy labels through this hook, so a plain button stands in for the
    // scene's own label.
    editor.makers.texto = [](engine::Object& parent, const std::string& name) -> ui::Button& {
      return ui::make_button(parent, ui::Theme(), name);
    };
    engine::Object& canvas = ui::make_canvas(ui::Theme(), "Canvas");
    editor.PaiModelosCena = &ui::make_element(&canvas, "Labels");
    for (auto* slot : {&editor.xPos, &editor.yPos, &editor.zPos, &editor.xRot, &editor.yRot, &editor.zRot,
                       &editor.XScale, &editor.YScale, &editor.ZScale})
      *slot = &ui::make_input_field(canvas, ui::Theme(), "");
    // Gives the editor time to start and open the saved map, so callers get it with the map's
    // placements already loaded.
    frames(2);
    return editor;
  }

  // The search result is dereferenced unchecked, so the name must exist in the catalogue.
  const Objeto& entry(Construir& e, const std::string& name) { return *e.PesquisarTodos(name); }

  // Destroys every object, so references to an earlier editor are dead afterwards. Settings and
  // files on disk survive, which is what lets a test reopen a map.
  void reload() {
    engine::world().clear();
    frames(1);
  }
};

TEST_F(EditorTest, PlacementsAreNamedByTheirEntrysCounter) {
  Construir& editor = make_editor();
  // Each placement frames the selection with the camera; put it back over an empty spot each time.
  for (int i = 0; i < 4; ++i) {
    editor.camCriativo->set_position({3.0f + 10 * i, 20, 4});
    editor.camCriativo->set_euler({90, 0, 0});
    editor.Instanciar(entry(editor, i < 3 ? "Banco" : "Poste"));
  }
  ASSERT_EQ(editor.pontosCentrais.size(), 4u);
  // Numbers start at 0 and are kept per entry: three benches take 0 to 2, and the first Poste
  // starts again at 0 although it is the fourth placement.
  EXPECT_EQ(editor.pontosCentrais[2]->name, "Banco (2)");
  EXPECT_EQ(editor.pontosCentrais[3]->name, "Poste (0)");
  // The counter is only in the parent's name; the child keeps the plain catalogue name.
  EXPECT_EQ(editor.pontosCentrais[2]->child(0)->name, "Banco");
  EXPECT_LT(engine::distance(editor.pontosCentrais[0]->position(), {3, 0, 4}), 1e-3f);
  // The last placement is selected, and its label is the hierarchy's.
  EXPECT_EQ(editor.ObjetoSelecionado.get(), editor.pontosCentrais[3].get());
  EXPECT_EQ(editor.textosModelos.size(), 4u);
}

TEST_F(EditorTest, APlacementBelowTheSeaStandsOnItButItsParentTakesTheHit) {
  Construir& editor = make_editor(-2);
  editor.Instanciar(entry(editor, "Banco"));
  ASSERT_EQ(editor.pontosCentrais.size(), 1u);
  // This is the parent's height, which stays where the camera's line met the floor.
  EXPECT_NEAR(editor.pontosCentrais[0]->position().y, -2, 1e-3f);
}

TEST_F(EditorTest, ALabelSelectsItsOwnPlacementWhenTwoShareAName) {
  Construir& editor = make_editor();
  editor.Instanciar(entry(editor, "Banco"));
  editor.camCriativo->set_position({-6, 20, 0});
  editor.camCriativo->set_euler({90, 0, 0});
  editor.Instanciar(entry(editor, "Banco"));
  // Forces a duplicate name. A lookup by name would find the first placement for both labels, so
  // each label has to lead to its own object.
  editor.pontosCentrais[1]->name = "Banco (0)";
  editor.TextIdObject(*editor.textosModelos[0]);
  EXPECT_EQ(editor.ObjetoSelecionado.get(), editor.pontosCentrais[0].get());
  editor.TextIdObject(*editor.textosModelos[1]);
  EXPECT_EQ(editor.ObjetoSelecionado.get(), editor.pontosCentrais[1].get());
}

TEST_F(EditorTest, TheFieldsMoveTurnAndScaleTheSelection) {
  Construir& editor = make_editor();
  editor.Instanciar(entry(editor, "Banco"));
  engine::Object& chosen = *editor.ObjetoSelecionado;
  // A comma is accepted as the decimal separator, so this reads as 7.5.
  editor.xPos->set_text("7,5");
  editor.yRot->set_text("90");
  // One press of the scale button adds a tenth, taking x from 1 to 1.1.
  editor.form("ScaleX");
  frames(1);
  EXPECT_NEAR(chosen.position().x, 7.5f, 1e-4f);
  EXPECT_NEAR(chosen.euler_angles().y, 90, 1e-3f);
  EXPECT_NEAR(chosen.local_scale().x, 1.1f, 1e-4f);
  // A cleared field reads as 0; text that is no number leaves the pose; a zero scale keeps off zero.
  editor.zPos->set_text("");
  editor.xPos->set_text("abc");
  editor.YScale->set_text("0");
  frames(1);
  EXPECT_EQ(editor.zPos->text(), "0");
  EXPECT_NEAR(chosen.position().z, 0, 1e-4f);
  EXPECT_NEAR(chosen.position().x, 7.5f, 1e-4f);
  EXPECT_GT(chosen.local_scale().y, 0);
  // A mirrored object is drawn and collides like any other.
  editor.XScale->set_text("-2");
  // Several frames run with the negative scale in place, so drawing and physics both meet it
  // before the value is checked.
  frames(3);
  EXPECT_NEAR(chosen.local_scale().x, -2, 1e-4f);
  // Removes the selected placement and its label together; the two lists must stay in step.
  editor.Destroy();
  EXPECT_TRUE(editor.pontosCentrais.empty());
  EXPECT_TRUE(editor.textosModelos.empty());
}

TEST_F(EditorTest, ASavedMapOpensTheSameWithItsCountersAndSizes) {
  {
    // The inner scope ends this reference before reload destroys the editor behind it.
    Construir& editor = make_editor();
    editor.Instanciar(entry(editor, "Banco"));
    editor.XScale->set_text("2");
    editor.yRot->set_text("30");
    frames(1);
    editor.camCriativo->set_position({-6, 20, 0});
    editor.camCriativo->set_euler({90, 0, 0});
    editor.Instanciar(entry(editor, "Banco"));
    editor.Salvar();
  }
  const std::string path = engine::data_path() + "/MapZKR_Teste.txt";
  ASSERT_TRUE(std::filesystem::exists(path));
  reload();
  // The editor opens the map named by "File" when it starts.
  Construir& editor = make_editor();
  ASSERT_EQ(editor.pontosCentrais.size(), 2u);
  engine::Object& first = *editor.pontosCentrais[0];
  EXPECT_EQ(first.name, "Banco (0)");
  // World scale and angle are read from the child, so the check holds whether the parent or the
  // child carries them after loading.
  EXPECT_NEAR(first.child(0)->lossy_scale().x, 2, 1e-3f);
  EXPECT_NEAR(first.child(0)->euler_angles().y, 30, 1e-2f);
  EXPECT_NEAR(editor.pontosCentrais[1]->position().x, -6, 1e-3f);
  editor.camCriativo->set_position({20, 20, 20});
  editor.camCriativo->set_euler({90, 0, 0});
  editor.Instanciar(entry(editor, "Banco"));
  // The file held Banco 0 and 1, so the next is 2. A counter that restarted on loading would give
  // a name already in use.
  EXPECT_EQ(editor.pontosCentrais[2]->name, "Banco (2)");
}

TEST_F(EditorTest, AFileWithSkippedRecordsIsKeptAsideBeforeTheFirstSave) {
  const std::string path = engine::data_path() + "/MapZKR_Teste.txt";
  // The record and its copy differ only in the object's name, so the name alone decides which one
  // is skipped.
  MapRecord good{"Banco", {1, 0, 1}, {0, 0, 0}, "Banco (0)", {1, 0, 1}, {0, 0, 0}, {1, 1, 1}};
  MapRecord unknown = good;
  unknown.object = "Disco Voador";
  const std::string damaged = write_map({good, unknown});
  // Written before the editor exists, since it opens the map at start.
  ASSERT_TRUE(engine::AtomicFile::write(path, damaged));
  Construir& editor = make_editor();
  EXPECT_EQ(editor.pontosCentrais.size(), 1u);
  editor.Salvar();
  // The copy must match the original text exactly. The save writes only what was loaded, so the
  // skipped record would otherwise be lost.
  EXPECT_EQ(engine::read_file(aside_path(path)).value_or(""), damaged);
  EXPECT_EQ(read_map(engine::read_file(path).value_or("")).records.size(), 1u);
}

TEST_F(EditorTest, AnObjectBehindTheAdvertisementPromptWaitsForItsButton) {
  Construir& editor = make_editor();
  editor.AvisoAnuncio = &engine::world().create("Aviso");
  editor.Instanciar(entry(editor, "Torre"));
  EXPECT_TRUE(editor.pontosCentrais.empty());
  EXPECT_TRUE(editor.AvisoAnuncio->active_self());
  // The refused placement is remembered: this call takes no entry, yet it places the Torre asked
  // for above.
  editor.ChamarAnuncio();
  ASSERT_EQ(editor.pontosCentrais.size(), 1u);
  EXPECT_EQ(editor.pontosCentrais[0]->name, "Torre (0)");
  EXPECT_FALSE(editor.AvisoAnuncio->active_self());
}

TEST_F(EditorTest, TheFreeCameraKeepsItsPitchWithinSeventyDegrees) {
  engine::Object& cam = engine::world().create("Cam");
  cam.add<PlayerMovement>();
  // Angles run from 0 to 360, so 275 means 85 degrees the other way and is held at -70, which
  // reads back as 290. A plain upper bound of 70 would get this wrong. The yaw of 40 must come
  // through untouched.
  for (auto [pitch, kept] : {std::pair{85.0f, 70.0f}, {275.0f, 290.0f}, {30.0f, 30.0f}}) {
    cam.set_euler({pitch, 40, 0});
    frames(1);
    EXPECT_NEAR(cam.euler_angles().x, kept, 1e-3f) << pitch;
    EXPECT_NEAR(cam.euler_angles().y, 40, 1e-3f) << pitch;
  }
}

TEST_F(EditorTest, ThePhysicsButtonsWorkOnTheSelection) {
  Construir& editor = make_editor();
  auto& physics = editor.object().add<Componentes>();
  physics.construir = &editor;
  physics.BoxCollider();  // nothing is selected: nothing happens
  editor.Instanciar(entry(editor, "Banco"));
  physics.BoxCollider();
  // A second press must not stack another collider: each rendered part ends with exactly one.
  physics.BoxCollider();
  frames(1);
  for (engine::Renderer* r : editor.ObjetoSelecionado->get_all_in_children<engine::Renderer>())
    EXPECT_EQ(r->object().get_all<engine::BoxCollider>().size(), 1u);
  physics.Rigidbody();
  physics.Rigidbody();
  // The same body is taken again rather than a second one added.
  ASSERT_EQ(physics.rb.size(), 2u);
  EXPECT_EQ(physics.rb[1].get(), physics.rb[0].get());
  EXPECT_FALSE(physics.rb[0]->use_gravity);
  EXPECT_EQ(editor.ObjetoSelecionado->get_all<engine::Rigidbody>().size(), 1u);
}

TEST_F(EditorTest, TheAimToolsActOnAPlacementAMomentAfterThePress) {
  Construir& editor = make_editor();
  editor.Instanciar(entry(editor, "Banco"));  // the camera now frames it
  frames(1);
  engine::Object& placed = *editor.pontosCentrais[0];
  auto& call = engine::world().create("Botao").add<Function>();
  call.destino = &editor.object();
  call.NameFunction = "Rigidbody";
  call.Func();
  // The press acts after a delay: nothing has happened at 0.5 s, and the body is there by 1.1 s.
  seconds(0.5f);
  EXPECT_TRUE(placed.get_all_in_children<engine::Rigidbody>().empty());
  seconds(0.6f);
  EXPECT_EQ(placed.get_all_in_children<engine::Rigidbody>().size(), 1u);
  // Aimed at the ground, the tools leave the scene alone; a name that is no operation does nothing.
  editor.camCriativo->set_position({60, 20, 60});
  editor.camCriativo->set_euler({90, 0, 0});
  editor.Rigidbody();
  editor.BoxCollider();
  engine::Object& floor = *engine::world().find("Floor");
  EXPECT_EQ(floor.get<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(floor.get_all<engine::BoxCollider>().size(), 1u);
  EXPECT_FALSE(editor.Chamar("Nada"));
}

TEST_F(EditorTest, FarPlacementsRestWhileNearOnesShow) {
  Construir& editor = make_editor();
  editor.Instanciar(entry(editor, "Banco"));
  // The child is the part switched off, not the parent that pontosCentrais holds.
  engine::Object& placed = *editor.pontosCentrais[0]->child(0);
  engine::Object& viewer = engine::world().create("Olho");
  viewer.add<Otimizacao>().distancia = 50;
  // The bench is at 3, 0, 4, so this is about 197 away, well past the limit of 50. From x 10 it is
  // about 8 away and shows again.
  viewer.set_position({200, 0, 0});
  frames(1);
  EXPECT_FALSE(placed.active_self());
  viewer.set_position({10, 0, 0});
  frames(1);
  EXPECT_TRUE(placed.active_self());
}

TEST_F(EditorTest, AMissingFileOpensEmpty) {
  Construir& editor = make_editor();
  EXPECT_TRUE(editor.pontosCentrais.empty());
  // A name that climbs out of the data folder: saving under it must leave no file at the place it
  // points to.
  engine::settings().set_string(kFileKey, "/../../outside");
  editor.Salvar();
  EXPECT_FALSE(std::filesystem::exists(engine::data_path() + "/../../outside.txt"));
}

}  // namespace
}  // namespace game::creative
