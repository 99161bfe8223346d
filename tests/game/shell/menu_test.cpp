// The main menu's vehicle showcase, map picker and tutorial.

#include "game/shell/menu.h"

#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "engine/ui/selectable.h"
#include "game/game_fixture.h"

using namespace engine;
using game::Menu;

namespace {

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The templates build nothing, because the tests look only at the name of the vehicle that
    // appears. Every name listed in make_menu needs a template here.
    for (const char* name : {"Carro0", "Carro1", "Moto0", "Moto1", "Moto2", "Onibus0", "Caminhao0"})
      templates().add(name, [](Object&) {});
  }
  // The menu comes back inactive so that a test can save settings and fill in more fields first;
  // activating it makes it load the saved state.
  Menu& make_menu() {
    Object& o = world().create("Menu");
    o.set_active(false);
    auto& m = o.add<Menu>();
    m.carros = {"Carro0", "Carro1"};
    m.motos = {"Moto0", "Moto1", "Moto2"};
    m.onibus = {"Onibus0"};
    m.caminhoes = {"Caminhao0"};
    m.PosVeiculo = &world().create("PosVeiculo");
    return m;
  }
  // Ownership is the word "Comprado" saved under the template's name, such as "Moto2". The chosen
  // vehicle is saved in another form, with an underscore: "Moto_2".
  void own(const std::string& key) { settings().set_string(key, "Comprado"); }
  // The instance's name is reduced to its template's name, and no vehicle at all reads as an empty
  // string.
  std::string shown(Menu& m) { return m.currentVehicle ? game::template_name_of(m.currentVehicle->name) : ""; }
};

TEST_F(MenuTest, FirstLaunchShowsNoVehicleAndTheTutorial) {
  Menu& m = make_menu();
  m.tutorialInicial = &world().create("Tutorial");
  m.object().set_active(true);
  EXPECT_EQ(shown(m), "");
  EXPECT_EQ(m.currentType, 0);
  EXPECT_TRUE(m.tutorialInicial->active_self());
  m.ClicouTutorial();
  EXPECT_FALSE(m.tutorialInicial->active_self());
  EXPECT_EQ(settings().get_int("Aviso1"), 1);
}

TEST_F(MenuTest, SavedMotorbikeShowsAndNextGoesThroughTheOwnedList) {
  own("Moto0");
  own("Moto2");
  own("Onibus0");
  settings().set_string("Tipo", "Moto");
  // The number counts places in the full motos list, not among the owned ones: 2 is Moto2,
  // although it is only the second motorbike owned.
  settings().set_string("Moto", "Moto_2");
  Menu& m = make_menu();
  m.object().set_active(true);
  EXPECT_EQ(shown(m), "Moto2");
  EXPECT_EQ(m.currentIndex, 0) << "after the load the first step starts from position 0";
  // The owned motorbikes are Moto0 and Moto2. Loading leaves the index at 0 even though Moto2 is
  // shown, so one step leads to position 1, which is Moto2 again.
  m.SelecionarVeiculo(1);
  EXPECT_EQ(shown(m), "Moto2") << "position 1 of the owned motorbikes";
  m.SelecionarVeiculo(1);
  EXPECT_EQ(shown(m), "Onibus0") << "past the last motorbike, on to the next category that owns any";
  EXPECT_EQ(settings().get_string("Tipo"), "Onibus");
  EXPECT_EQ(settings().get_string("Onibus"), "Onibus_0");
  // Stepping back from position 0 of the buses leaves the category and enters the motorbikes at
  // their last owned position, 1, which is Moto2.
  m.SelecionarVeiculo(-1);
  EXPECT_EQ(shown(m), "Moto2") << "back lands on the last of the previous category that owns any";
}

TEST_F(MenuTest, CyclingWithNothingOwnedDoesNothing) {
  Menu& m = make_menu();
  m.object().set_active(true);
  // With no category owning anything, the search for the next one has to give up in both
  // directions instead of going round for ever.
  m.SelecionarVeiculo(1);
  m.SelecionarVeiculo(-1);
  EXPECT_EQ(shown(m), "");
}

TEST_F(MenuTest, MapPickerUnlocksItsButtonOnlyOnceAMapIsChosen) {
  Menu& m = make_menu();
  Object& a = world().create("A");
  Object& b = world().create("B");
  m.MapasPlayer = {&a, &b};
  m.Mapas = {"Cidade", "Vila"};
  auto& button = world().create("Selecionar").add<ui::Button>();
  m.Selecionar = &button;
  m.object().set_active(true);
  // Opening the picker clears any choice: the map pictures are hidden and the button stays locked
  // until SelecionarMapa is called.
  m.AbrirMapas();
  EXPECT_FALSE(button.interactable);
  EXPECT_FALSE(a.active_self());
  m.AbrirMapa();  // nothing chosen: nothing happens
  m.SelecionarMapa(1);
  EXPECT_TRUE(button.interactable);
  EXPECT_TRUE(b.active_self());
  m.SelecionarMapa(1);
  EXPECT_TRUE(b.active_self()) << "choosing the chosen map again changes nothing";
  // Choosing another map must hide the previous picture as well as show the new one, so just one
  // is visible.
  m.SelecionarMapa(0);
  EXPECT_FALSE(b.active_self());
  EXPECT_TRUE(a.active_self());
  EXPECT_EQ(m.MapaSelecionado, 0);
}

}  // namespace
