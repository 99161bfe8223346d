// The showroom and the workshop as a player meets them: stepping through the catalogue, buying, the free vehicles,
// advertisement rewards, and the paint, headlight, suspension and wheel changes that are saved.

#include "engine/core/display.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/theme.h"
#include "game/game_fixture.h"
#include "game/shell/anuncios.h"
#include "game/shell/saved_keys.h"
#include "game/vehicle/showroom.h"
#include "game/vehicle/wheel_pack.h"
#include "game/vehicle/workshop.h"

using namespace engine;
using game::Custom;
using game::VeiculosOficina;

namespace {

// Hands back the address of the new object, so the result can be assigned straight to a
// Ref<Object> field.
Ref<Object> make(const char* name) { return &world().create(name); }

// Three cars, A, B and C, cost 1000 each and none is owned. SetUp runs no frame after adding the
// shop, so a test can still write saved keys or alter an entry before it calls open().
class ShowroomTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The templates build nothing, since these tests look only at which clone is shown and at its
    // name.
    for (const char* name : {"A", "B", "C"}) templates().add(name, [](Object&) {});
    Object& o = world().create("Plataforma");
    shop = &o.add<VeiculosOficina>();
    for (int i = 0; i < 3; ++i) {
      VeiculosOficina::Veiculo v;
      // The ID equals the index in the list and ends up in the saved keys: car 1 is owned through
      // "Carro1" and chosen through the value "Carro_1".
      v.ID = i;
      v.prefab = std::string(1, static_cast<char>('A' + i));
      v.preco = 1000;
      shop->Carros.push_back(v);
    }
    shop->comprar = make("comprar");
    shop->propaganda = make("propaganda");
    shop->moedas = make("moedas");
    shop->selecionarTxt = make("selecionar");
    shop->selecionadoTxt = make("selecionado");
    shop->PublicidadeCarro = make("promo carro");
    shop->PublicidadeMoto = make("promo moto");
    shop->confirmar = &world().create("confirmar").add<ui::Image>();
    // The category has to be stored before open(); the unknown category test overwrites it at that
    // same point.
    settings().set_string(game::keys::kVeiculo, "Carro");
  }
  // Runs the shop's first frames. Whatever the shop should find at its start, such as owned
  // vehicles, coins or a beta flag, must be set before this call.
  void open() { frames(2); }
  // An empty reference counts as not shown, and only the object's own flag is looked at, not that
  // of its parents.
  bool shown(const Ref<Object>& o) const { return o && o->active_self(); }

  Ref<VeiculosOficina> shop;
};

TEST_F(ShowroomTest, SteppingWrapsAtBothEndsOfTheCategory) {
  open();
  // The shop starts at index 0, so a step of -1 lands on index 2, "C", and the step of +1 that
  // follows comes back round to index 0, "A".
  shop->VeiculoMudar(-1, 0);
  EXPECT_EQ(shop->VeiculoAtual.prefab, "C");
  shop->VeiculoMudar(1, 0);
  EXPECT_EQ(shop->VeiculoAtual.prefab, "A");
  EXPECT_EQ(shop->ObjAtual->name, "A(Clone)");
}

// The reward belongs to the vehicle that was shown when the link opened. The shop must remember it
// through the delay, because by the time the reward is paid another vehicle is on the platform.
TEST_F(ShowroomTest, TheFirstCarIsGivenASecondAfterItsLinkOpens) {
  open();
  // On the first car the promotion link takes the place of both the buy button and the confirm
  // button.
  EXPECT_TRUE(shown(shop->PublicidadeCarro));
  EXPECT_FALSE(shown(shop->comprar));
  EXPECT_FALSE(shop->confirmar->object().active_self());
  shop->AbrirPublicidade();
  // Browsing on meanwhile must not give away the vehicle now shown.
  shop->VeiculoMudar(1, 0);
  // Slightly more than the one second delay, so the reward has surely been given when the keys are
  // read.
  seconds(1.1f);
  EXPECT_EQ(settings().get_string("Carro0"), "Comprado");
  EXPECT_EQ(settings().get_string("Carro1"), "");
  // The gift is also chosen. The ownership key has no underscore, "Carro0", while the value that
  // records the choice has one, "Carro_0".
  EXPECT_EQ(settings().get_string("Carro"), "Carro_0");
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 0);
}

// The balance equals the price, 1000 - 1000 = 0, so this pins the comparison: a shop that asked
// for more than the price would refuse here.
TEST_F(ShowroomTest, BuyingWithExactlyThePriceLeavesNothingAndASecondPressSelects) {
  settings().set_int(game::keys::kDinheiroCash, 1000);
  // An earlier choice in the other category. Buying a car must remove it, so that the saved keys
  // name one vehicle only.
  settings().set_string("Moto", "Moto_1");
  open();
  shop->VeiculoMudar(1, 0);
  EXPECT_TRUE(shown(shop->comprar));
  shop->ComprarSelecionar();
  // The fallback of -1 tells a stored balance of 0 from a key that is missing.
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, -1), 0);
  EXPECT_EQ(settings().get_string("Carro1"), "Comprado");
  EXPECT_EQ(settings().get_string(game::keys::kTipo), "Carro");
  EXPECT_FALSE(settings().has_key("Moto"));
  EXPECT_TRUE(shop->AtualComprado);
  // The purse is filled again so that a second charge would show: the balance would drop back to 0
  // instead of staying at 1000.
  settings().set_int(game::keys::kDinheiroCash, 1000);
  shop->ComprarSelecionar();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, -1), 1000);
  EXPECT_EQ(shop->confirmar->color, (Color{0, 1, 0, 0.5f}));
}

// One coin short of the price. The purchase step is called directly, so it has to check the
// balance itself, and a refusal must leave both the coins and the ownership key as they were.
TEST_F(ShowroomTest, TooFewCoinsBuyNothing) {
  settings().set_int(game::keys::kDinheiroCash, 999);
  open();
  shop->VeiculoMudar(1, 0);
  shop->Dinheiro();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, -1), 999);
  EXPECT_FALSE(settings().has_key("Carro1"));
}

// The confirm button's colour carries the state: opaque white for a vehicle that is owned but not
// chosen, half transparent green once it is chosen. The two labels switch along with it.
TEST_F(ShowroomTest, AnOwnedVehicleOffersSelectionAndABetaOneNoPrice) {
  settings().set_string("Carro1", "Comprado");
  shop->Carros[2].beta = true;
  open();
  shop->VeiculoMudar(1, 0);
  EXPECT_EQ(shop->confirmar->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(shown(shop->selecionarTxt));
  EXPECT_FALSE(shown(shop->selecionadoTxt));
  shop->ComprarSelecionar();
  EXPECT_EQ(shop->confirmar->color, (Color{0, 1, 0, 0.5f}));
  EXPECT_TRUE(shown(shop->selecionadoTxt));
  // Moves on to index 2, the beta entry, which can be had through an advertisement only: no buy
  // button and no coin price.
  shop->VeiculoMudar(1, 0);
  EXPECT_TRUE(shown(shop->propaganda));
  EXPECT_FALSE(shown(shop->comprar));
  EXPECT_FALSE(shown(shop->moedas));
}

// The reward writes the choice, "Carro_2", but no "Carro2" key, so the vehicle can be used without
// counting as bought.
TEST_F(ShowroomTest, AnAdvertisementChoosesWithoutOwning) {
  open();
  // Steps may be larger than one: from index 0 a step of 2 goes straight to the last car.
  shop->VeiculoMudar(2, 0);
  shop->Recompensa();
  EXPECT_EQ(settings().get_string("Carro"), "Carro_2");
  EXPECT_FALSE(settings().has_key("Carro2"));
}

// With no list for the category there is no current vehicle. Selecting must then leave the saved
// type unwritten rather than record a vehicle that does not exist.
TEST_F(ShowroomTest, AnUnknownCategoryShowsNothing) {
  settings().set_string(game::keys::kVeiculo, "Aviao");
  open();
  EXPECT_FALSE(shop->ObjAtual);
  shop->Selecionar();
  EXPECT_FALSE(settings().has_key(game::keys::kTipo));
}

/// A workshop with four cars, of which 0 and 3 are owned; each car template carries a material of its own.
class WorkshopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const char* name : {"A", "B", "C", "D"}) templates().add(name, [](Object&) {});
    // Ownership is stored before the workshop exists, because the list of owned cars is already
    // built when SetUp ends.
    settings().set_string("Carro0", "Comprado");
    settings().set_string("Carro3", "Comprado");
    Object& o = world().create("Plataforma");
    shop = &o.add<Custom>();
    for (int i = 0; i < 4; ++i) {
      // The last value says whether the car can be painted: true for A, B and C, false for D.
      shop->carrosA.push_back({std::string(1, static_cast<char>('A' + i)), nullptr, i != 3});
      // One material per car, in the same order as the cars. Its name leads the paint keys, so car
      // A saves its red under "a (Material)r".
      shop->corDosCarros.push_back(std::make_shared<Material>(std::string(1, static_cast<char>('a' + i))));
    }
    // The price of one paint job; the paint tests put their balances on either side of it, at 1000
    // and 399.
    shop->ValorCor = 400;
    // Three sliders for the paint and three for the headlights, each a separate object, so moving
    // one leaves the others alone.
    for (auto* s : {&shop->CorR, &shop->CorG, &shop->CorB, &shop->CorRFarol, &shop->CorGFarol, &shop->CorBFarol})
      *s = &world().create("slider").add<ui::Slider>();
    for (auto* p : {&shop->MenuOficina, &shop->Pintura, &shop->CorFarol, &shop->Personalizacao, &shop->ComprarBtn,
                    &shop->AnuncioBtn, &shop->AvisoPintura})
      *p = make("panel");
    shop->btnPintura = &world().create("pintar").add<ui::Button>();
    // Unlike the showroom fixture, this one has already run its first frames when a test begins.
    frames(2);
  }
  Ref<Custom> shop;
};

// Stepping moves through the owned cars, not the catalogue. B and C are skipped, so one step from
// A reaches D and the next one wraps back to A.
TEST_F(WorkshopTest, TheOwnedCarsAreListedInOrderAndSteppingWraps) {
  ASSERT_EQ(shop->carroscompradosA.size(), 2u);
  EXPECT_EQ(shop->carroscompradosA[0].template_name, "A");
  EXPECT_EQ(shop->carroscompradosA[1].template_name, "D");
  shop->Veiculo("Carro");
  EXPECT_TRUE(shop->shown()->active_self());
  shop->Selecionar(1);
  EXPECT_EQ(shop->shown()->name, "D(Clone)");
  // Not paintable: the notice shows and the paint button is locked.
  EXPECT_FALSE(shop->btnPintura->interactable);
  EXPECT_TRUE(shop->AvisoPintura->active_self());
  shop->Selecionar(1);
  EXPECT_EQ(shop->shown()->name, "A(Clone)");
}

// Follows one paint through both ways of confirming it. Buying takes 400 from 1000 and leaves 600,
// while the reward path saves the colour and leaves the balance at 600.
TEST_F(WorkshopTest, APaintIsChargedOncePerConfirmationAndSaved) {
  settings().set_int(game::keys::kDinheiroCash, 1000);
  shop->Veiculo("Carro");
  shop->Cor();
  shop->CorR->set_value(0.2f);
  shop->MudarCor();
  shop->ComprarCor();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 600);
  EXPECT_FLOAT_EQ(settings().get_float("a (Material)r"), 0.2f);
  EXPECT_EQ(settings().get_string("NomeCor"), "a (Material)");
  // A reward confirms for free; with the paint panel closed it changes nothing.
  shop->CorG->set_value(0.7f);
  shop->ConfirmarCor();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 600);
  EXPECT_FLOAT_EQ(settings().get_float("a (Material)g"), 0.7f);
  // Closes the paint panel, after which a late reward has nothing to confirm.
  shop->CancelarCor();
  shop->CorB->set_value(0.1f);
  shop->ConfirmarCor();
  // Blue still holds the 1.0 stored by the earlier confirmations; the slider's 0.1 was never
  // saved.
  EXPECT_FLOAT_EQ(settings().get_float("a (Material)b"), 1.0f);
}

// The balance is one coin below the price of 400, so neither the coins nor the colour keys may
// change.
TEST_F(WorkshopTest, TooFewCoinsPaintNothing) {
  settings().set_int(game::keys::kDinheiroCash, 399);
  shop->Veiculo("Carro");
  shop->Cor();
  shop->CorR->set_value(0.3f);
  shop->ComprarCor();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 399);
  EXPECT_FALSE(settings().has_key("a (Material)r"));
}

// Moving the slider is only a preview on the wheels: nothing is stored until it is confirmed, and
// going back has to undo it from the saved value.
TEST_F(GameTest, LeavingTheSuspensionPanelPutsTheSavedTravelBack) {
  // The key is the car's name as held in IndexCar followed by "Susp", so the two must match
  // exactly, "(Clone)" included.
  settings().set_float("X(Clone)Susp", 0.3f);
  Object& panel = world().create("Suspensao");
  auto& s = panel.add<game::Suspensao>();
  s.IndexCar = "X(Clone)";
  for (auto& c : s.rodasCol) c = &world().create("roda").add<WheelCollider>();
  s.slider = &world().create("s1").add<ui::Slider>();
  s.slider2 = &world().create("s2").add<ui::Slider>();
  s.Ativar();
  s.slider->set_value(0.05f);
  // The slider's value reaches the wheel colliders by the next frame, so one has to pass before
  // the preview can be read.
  frames(1);
  EXPECT_FLOAT_EQ(s.rodasCol[0]->suspension_distance, 0.05f);
  s.Voltar();
  EXPECT_FLOAT_EQ(s.rodasCol[0]->suspension_distance, 0.3f);
  // The test saves a single travel, 0.3, and it does not cover this wheel, which ends at 0.2.
  EXPECT_FLOAT_EQ(s.rodasCol[3]->suspension_distance, 0.2f);
  EXPECT_FALSE(panel.active_self());
}

// Both panels want the same advertisement reward, and the one opened last gets it. Suspension
// opens first and paint second, so the reward must save the colour and leave the suspension key
// absent.
TEST_F(WorkshopTest, OpeningThePaintPanelTakesTheRewardBackFromTheSuspension) {
  auto& ads = world().create("Anuncios").add<game::AnunciosInitialize>();
  frames(1);
  auto& suspension = world().create("Suspensao").add<game::Suspensao>();
  suspension.IndexCar = "A(Clone)";
  suspension.Ativar();
  shop->Veiculo("Carro");
  shop->Cor();
  shop->CorR->set_value(0.25f);
  // The reward arrives through the advertisement object, not through the workshop, so this checks
  // who is registered for it.
  ads.Recompensa();
  EXPECT_FLOAT_EQ(settings().get_float("a (Material)r"), 0.25f);
  EXPECT_FALSE(settings().has_key("A(Clone)Susp"));
}

// Ownership is kept per pair of model and variation. Model 0 costs nothing and is never offered
// for sale here; model 1 costs 500 and, once bought, shows as selected when the player comes back
// to it.
TEST_F(GameTest, TheStandardWheelsAreFreeAndABoughtPairStaysFree) {
  for (const char* n : {"w00", "w01", "w10", "w11"}) templates().add(n, [](Object&) {});
  auto pack = std::make_shared<game::RodasSO>();
  pack->rodasObj = {{{"w00", "w01"}, 0}, {{"w10", "w11"}, 500}};
  Object& car = world().create("X(Clone)");
  auto& wheels = car.add<game::LoadRodas>();
  wheels.packRodas = pack;
  // This name leads the wheel and ownership keys, as in "XRoda". The sizes are stored under the
  // object's own name instead, as in "X(Clone)Size2".
  wheels.NomeCarro = "X";
  wheels.RodasParent = {&world().create("roda", &car)};
  car.add<game::VeiculoLoja>();
  Object& p = world().create("Rodas");
  // The panel stays inactive while its references are filled in, so it does not start on empty
  // ones; it is switched on below, once the car and the coins are in place.
  p.set_active(false);
  auto& panel = p.add<game::GerenciarRodas>();
  auto button = [] { return Ref<ui::Button>(&world().create("b").add<ui::Button>()); };
  panel.botoesRodas = {button(), button()};
  panel.botoesVariacoes = {button(), button()};
  panel.botaoComprar = &world().create("comprar").add<ui::Button>().object();
  panel.botaoSelecionar = make("selecionar");
  panel.imagemSelecionado = make("selecionado");
  // The top of the range is raised to 2 so that the size of 1.1 set later lies inside it.
  for (auto* s : {&panel.TamanhoF, &panel.TamanhoT}) {
    *s = &world().create("tamanho").add<ui::Slider>();
    (*s)->max_value = 2;
  }
  panel.carro = &car;
  settings().set_int(game::keys::kDinheiroCash, 600);
  p.set_active(true);
  frames(1);
  // Another variation of the free model: there is nothing to buy, so only the select button shows.
  panel.SelecionarVaria(1);
  EXPECT_FALSE(panel.botaoComprar->active_self());
  EXPECT_TRUE(panel.botaoSelecionar->active_self());
  panel.SelecionarRoda(1);
  EXPECT_TRUE(panel.botaoComprar->active_self());
  // Pays 600 - 500 = 100 and also fits the wheels, as the saved model index shows.
  panel.Comprar();
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 100);
  EXPECT_EQ(settings().get_int("XRoda", -1), 1);
  // The key joins car name, model and variation: X, 1, 0. Variation 1 had been picked on the first
  // model, so choosing another model goes back to variation 0.
  EXPECT_EQ(settings().get_int("X10", 0), 1);
  // Leaves the bought model and returns to it, which makes the panel work out its buttons again
  // from what is stored.
  panel.SelecionarRoda(0);
  panel.SelecionarRoda(1);
  EXPECT_FALSE(panel.botaoComprar->active_self());
  EXPECT_TRUE(panel.imagemSelecionado->active_self());
  // A size is saved as the slider moves, with nothing to pay.
  panel.TamanhoT->set_value(1.1f);
  panel.MudarTamanho();
  EXPECT_FLOAT_EQ(settings().get_float("X(Clone)Size2"), 1.1f);
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash, 0), 100);
}

}  // namespace

// Fingers in the showroom: two off the controls pinch the camera in or out, but a finger that landed on a control
// (a button, the turn slider) is never half of a pinch, however the other one moves.
TEST_F(GameTest, AFingerOnAControlIsNoPartOfTheShowroomPinch) {
  // The display has the canvas's reference size, so the scale is 1 and the button's position can
  // be used directly as a touch position.
  display().width = 1280;
  display().height = 720;
  Object& canvas = world().create("Canvas");
  canvas.add<ui::Canvas>();
  canvas.add<ui::CanvasScaler>().reference_resolution = {1280, 720};
  Object& button = world().create("Botao", &canvas);
  auto& r = button.add<ui::Rect>();
  r.anchor_min = r.anchor_max = {0, 0};
  r.anchored_position = {100, 100};
  r.size_delta = {160, 80};
  button.add<ui::Image>();
  world().create("Carro").set_tag("Carro");
  auto& orbit = world().create("Camera").add<game::CameraLoja>();
  orbit.distancia = 6;
  frames(2);
  // Both fingers land, only the second one moves, and both lift. The frames in between let each
  // phase be seen, and the last two make sure the next pinch begins with no finger down.
  auto pinch = [&](Vec2 a, Vec2 b, float spread) {
    input::inject_touch(0, input::TouchPhase::Began, a.x, a.y);
    input::inject_touch(1, input::TouchPhase::Began, b.x, b.y);
    frames(2);
    input::inject_touch(0, input::TouchPhase::Moved, a.x, a.y);
    input::inject_touch(1, input::TouchPhase::Moved, b.x + spread, b.y);
    frames(1);
    for (int id : {0, 1}) input::inject_touch(id, input::TouchPhase::Ended, 640, 360);
    frames(2);
  };
  // The first finger lands on the button and the second in the open. The gap between them grows,
  // yet the distance must stay at 6.
  pinch({100, 100}, {700, 360}, 200);
  EXPECT_FLOAT_EQ(orbit.distancia, 6) << "one finger holds the button";
  // Now both fingers are off the button. They go from 200 to 400 points apart, so the camera comes
  // nearer by 200 times the rate per point.
  pinch({500, 360}, {700, 360}, 200);
  EXPECT_NEAR(orbit.distancia, 6 - 200 * game::CameraLoja::kPinchMetresPerPoint, 1e-3) << "spreading brings it in";
}
