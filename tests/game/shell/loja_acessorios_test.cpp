// The accessory shop: what a visit, a purchase, a free piece, a preview undone, a removal and a watched
// advertisement leave on the model, in the balance and in the character's file; and the in-game loader.

#include "game/shell/loja_acessorios.h"

#include <gtest/gtest.h>

#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "game/character/load_acessorios.h"
#include "game/game_fixture.h"
#include "game/shell/anuncios.h"
#include "game/shell/idioma_global.h"

using namespace engine;
using game::LojaAcessorios;
using Via = LojaAcessorios::FormasLiberar;

namespace {

class LojaAcessoriosTest : public GameTest {
 protected:
  // Builds a shop with one character, two head pieces and, unless with_face is false, one face
  // piece. No character is selected yet, so each test calls SelecionarPersonagem first and then
  // opens a tab with SetupInicial or SelecionarTipo.
  LojaAcessorios& make_shop(bool with_face = true) {
    ui::Theme theme;
    Object& canvas = ui::make_canvas(theme, "Canvas");
    auto& shop = canvas.add<LojaAcessorios>();
    LojaAcessorios::PersonagemAcessorios rafa;
    rafa.NomePersonagem = "Rafa";
    // The cap has id 0 at place 0, but the hat has id 5 at place 1. Code that confused an entry's
    // id with its place in the list would pass for the cap and fail for the hat.
    rafa.Cabeca = {entry("Boné", 0, Via::DinheiroJogo, 300), entry("Chapéu", 5, Via::Anuncio, 450)};
    if (with_face) rafa.Rosto = {entry("Óculos", 0, Via::Livre, 0)};
    // The shop gets its own copy of the local record, so later checks go through shop.Personagens,
    // as head does. The pieces' objects belong to the world, and both copies point at the same
    // ones.
    shop.Personagens = {rafa};
    shop.BuyBtn = &ui::make_button(canvas, theme, "COMPRAR");
    shop.PrecoTxt = &ui::make_text(canvas, theme, "");
    shop.PanelBuy = &world().create("PanelBuy", &canvas);
    shop.AdsBtn = &world().create("AdsBtn", &canvas);
    shop.BtnRemover = &world().create("BtnRemover", &canvas);
    for (int s = 0; s < game::kSlotsAcessorios; ++s) shop.tab_button(s) = &ui::make_button(canvas, theme, "tab");
    // Two item buttons are enough, since the longest list, the head's, has two entries.
    for (int i = 0; i < 2; ++i) {
      ui::Button& b = ui::make_button(canvas, theme, " ");
      shop.BotoesAcessorios.push_back({&b, b.object().get_in_children<ui::Text>(true), nullptr});
    }
    return shop;
  }
  LojaAcessorios::Acessorio entry(std::string name, int id, Via via, int price) {
    LojaAcessorios::Acessorio a;
    // The names are indexed by language: place 0 is the Portuguese name and place 1 the same name
    // with " (en)" added, which lets a test see which one was picked.
    a.NomeParaExibirTraducoes = {name, name + " (en)"};
    a.id = id;
    a.MostrarAcessorio = &world().create(name);
    // Each piece starts hidden, so a later true from shown means that the shop itself switched it
    // on.
    a.MostrarAcessorio->set_active(false);
    a.ComprarVia = via;
    a.Preco = price;
    return a;
  }
  static bool shown(const LojaAcessorios::Acessorio& a) { return a.MostrarAcessorio->active_self(); }
  static std::string buy_text(LojaAcessorios& shop) {
    return shop.BuyBtn->object().get_in_children<ui::Text>(true)->get();
  }
  // The file is read again on every call, so a check sees what has really been saved and not what
  // the shop holds in memory. The file name is the character's name plus ".dvn".
  game::DataBaseAcessorios on_disk() { return game::load_acessorios_file(data_.string() + "/Rafa.dvn").record; }
  LojaAcessorios::Acessorio& head(LojaAcessorios& shop, int i) { return shop.Personagens[0].Cabeca[i]; }
};

TEST_F(LojaAcessoriosTest, AFirstVisitCreatesAnEmptyFile) {
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  game::DataBaseAcessorios fresh;
  EXPECT_EQ(on_disk(), fresh);
  // -1 marks an empty slot, because 0 is a valid piece id.
  EXPECT_EQ(on_disk().worn, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

TEST_F(LojaAcessoriosTest, APurchaseTakesTheMoneyAndKeepsTheItemOnDiskAtOnce) {
  settings().set_int("DinheiroCash", 1000);
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  shop.SetupInicial();
  // Picking an entry only previews it and sets up the buy button; money and file change with
  // BotaoAcao.
  shop.SelecionarAcessorio(0);
  EXPECT_EQ(buy_text(shop), "COMPRAR");
  EXPECT_EQ(shop.PrecoTxt->get(), "300");
  shop.BotaoAcao();
  // 1000 less the cap's price of 300 leaves 700.
  EXPECT_EQ(settings().get_int("DinheiroCash"), 700);
  EXPECT_TRUE(shown(head(shop, 0)));
  EXPECT_EQ(buy_text(shop), "SELECIONADO");
  EXPECT_FALSE(shop.BuyBtn->interactable);
  // Quitting now must not keep the payment and lose the cap.
  EXPECT_TRUE(on_disk().owns(0, 0));
  // The first 0 is the head slot and the second the cap's id. Buying also puts the piece on,
  // otherwise this would still read -1.
  EXPECT_EQ(on_disk().worn_id(0), 0);
}

TEST_F(LojaAcessoriosTest, TooLittleMoneyLocksTheBuyButton) {
  // One short of the cap's price of 300, the largest balance that must still be refused.
  settings().set_int("DinheiroCash", 299);
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  shop.SetupInicial();
  shop.SelecionarAcessorio(0);
  EXPECT_EQ(buy_text(shop), "DINHEIRO INSUFICIENTE");
  EXPECT_FALSE(shop.BuyBtn->interactable);
  // This call goes past the disabled button, so BotaoAcao has to check the balance itself: nothing
  // is paid and nothing becomes owned.
  shop.BotaoAcao();
  EXPECT_EQ(settings().get_int("DinheiroCash"), 299);
  EXPECT_FALSE(on_disk().owns(0, 0));
}

TEST_F(LojaAcessoriosTest, AFreePieceIsOfferedToWearWithoutAPrice) {
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  // Type 1 is the face slot, whose only entry is free. It can be worn at once, so neither a price
  // nor an advertisement is offered.
  shop.SelecionarTipo(1);
  shop.SelecionarAcessorio(0);
  EXPECT_EQ(buy_text(shop), "SELECIONAR");
  EXPECT_TRUE(shop.BuyBtn->interactable);
  EXPECT_FALSE(shop.PrecoTxt->object().active_self());
  EXPECT_FALSE(shop.AdsBtn->active_self());
}

TEST_F(LojaAcessoriosTest, BackUndoesAPreviewAndRemoveTakesTheWornPieceOff) {
  settings().set_int("DinheiroCash", 1000);
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  shop.SetupInicial();
  shop.SelecionarAcessorio(0);
  shop.BotaoAcao();
  // The hat is not owned, so this is only a preview. Both pieces belong to the head slot, so
  // showing the hat has to hide the worn cap.
  shop.SelecionarAcessorio(1);
  EXPECT_TRUE(shown(head(shop, 1)));
  EXPECT_FALSE(shown(head(shop, 0)));
  EXPECT_TRUE(shop.AdsBtn->active_self()) << "an advertisement unlocks the hat";
  // Going back drops the preview and shows again what is worn, here the cap bought above.
  shop.BotaoVoltar();
  EXPECT_TRUE(shown(head(shop, 0)));
  EXPECT_FALSE(shown(head(shop, 1)));

  shop.SelecionarAcessorio(0);
  // Removal empties the slot on disk, so worn_id goes back to -1, but the cap stays owned and need
  // not be paid for twice.
  shop.BotaoRemover();
  EXPECT_FALSE(shown(head(shop, 0)));
  EXPECT_EQ(on_disk().worn_id(0), -1);
  EXPECT_TRUE(on_disk().owns(0, 0));
}

TEST_F(LojaAcessoriosTest, AWatchedAdvertisementLeavesTheHatOwnedAndWorn) {
  Object& ads_object = world().create("Anuncios");
  auto& ads = ads_object.add<game::AnunciosInitialize>();
  LojaAcessorios& shop = make_shop();
  shop.SelecionarPersonagem(0);
  shop.SetupInicial();
  shop.SelecionarAcessorio(1);
  // The reward is raised by hand, as if the advertisement had been watched to the end. The shop
  // must then unlock the piece under preview, which is why the hat is selected first.
  ads.Recompensa();
  EXPECT_TRUE(shown(head(shop, 1)));
  EXPECT_EQ(on_disk().worn_id(0), 5) << "the entry's id, not its place in the list";
  EXPECT_TRUE(on_disk().owns(0, 5));
}

TEST_F(LojaAcessoriosTest, TabsShowOnlyForFilledSlotsAndNamesFollowTheLanguage) {
  LojaAcessorios& shop = make_shop(false);
  shop.SelecionarPersonagem(0);
  // The names are read during SetupInicial, so the language has to be set before it. The variable
  // is static and outlives this shop, so it is put back straight afterwards, before a failing
  // check could matter.
  game::IdiomaGlobal::IdiomaAtual = game::Idiomas::Ingles;
  shop.SetupInicial();
  game::IdiomaGlobal::IdiomaAtual = game::Idiomas::Portugues;
  EXPECT_TRUE(shop.CabecaBtn->object().active_self());
  EXPECT_FALSE(shop.RostoBtn->object().active_self());
  EXPECT_FALSE(shop.CabecaBtn->interactable) << "the open tab";
  EXPECT_EQ(shop.BotoesAcessorios[0].nome->get(), "Boné (en)");
}

TEST_F(LojaAcessoriosTest, TheCharacterInTownWearsWhatTheFileSays) {
  game::DataBaseAcessorios r;
  // The record is written as the shop would leave it: piece 5 owned in slot 0 and worn there.
  r.set_owned(0, 5);
  r.worn[0] = 5;
  ASSERT_TRUE(game::save_acessorios_file(data_.string() + "/Rafa.dvn", r));
  Object& player = world().create("Rafa");
  // The character stays inactive until the loader has its name and its list of pieces. Activating
  // it earlier could make the loader read the file with nothing to show.
  player.set_active(false);
  auto& loader = player.add<game::LoadAcessorios>();
  loader.NomePersonagem = "Rafa";
  Object& cap = world().create("cap", &player);
  Object& hat = world().create("hat", &player);
  cap.set_active(false);
  hat.set_active(false);
  // Each entry begins with the piece's id, so the saved 5 must find the hat at place 1; used as a
  // list position it would match nothing.
  loader.Acessorios.Cabeca = {{0, &cap, nullptr}, {5, &hat, nullptr}};
  player.set_active(true);
  frames(1);
  EXPECT_TRUE(hat.active_self());
  EXPECT_FALSE(cap.active_self());
}

}  // namespace
