// Choosing a character in the menu and finding it in the town: the spawn at the start point, its binding to the
// hub, and the character screen's buy, choose and promotional unlocks.

#include <cmath>

#include "content/scenes/gameplay_core.h"
#include "content/screens/character_panel.h"
#include "content/screens/kit.h"
#include "content/templates/characters.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "engine/ui/selectable.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/game_fixture.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/app_config.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"
#include "game/shell/menu.h"
#include "game/shell/saved_keys.h"
#include "game/shell/selecao_personagem.h"

using namespace engine;
using game::IniciarPersonagens;
using game::SelecaoPersonagem;

namespace {

// The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which a standing
// character is expected. At 200 by 200 it reaches well beyond the start point.
void flat_ground() {
  BuildScope build;
  Object& ground = world().create("ground");
  ground.set_position({0, -0.5f, 0});
  ground.add<BoxCollider>().size = {200, 1, 200};
}

// The saved number of a character is its row in this table, and the row's name is also the key
// under which its ownership is saved.
const std::string& name_of(int number) { return content::templates::playable_characters()[number].row.Nome; }

class Spawn : public GameTest {
 protected:
  // The number has to be saved before the core is built, because the character is spawned during
  // the build. The heading of 90 degrees turns the start point's forward direction to +x.
  content::GameplayCore scene_with_saved_character(int saved) {
    settings().set_int(game::keys::kJogadorEscolhido, saved);
    flat_ground();
    return content::build_gameplay_core(kStart, 90);
  }
  static constexpr Vec3 kStart{12, 0, -7};
};

TEST_F(Spawn, TheSavedCharacterAppearsAtTheStartPointBoundToTheHub) {
  content::GameplayCore core = scene_with_saved_character(3);
  Object* character = core.spawner->player.get();
  ASSERT_NE(character, nullptr) << "spawned when the scene loads, before anything starts";
  EXPECT_EQ(IniciarPersonagens::instance.get(), core.spawner);
  EXPECT_EQ(game::template_name_of(character->name), name_of(3));
  EXPECT_EQ(character->tag(), "Player");
  EXPECT_EQ(core.hub->LocalPlayer(), character);
  EXPECT_EQ(core.hub->object().tag(), "GlobalManager");

  auto* health = character->get<game::Health>();
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(core.hub->localplayer_Health.get(), health);
  EXPECT_EQ(health->GameManager.get(), core.hub) << "the hospital fee is paid through the hub";
  EXPECT_TRUE(health->DeathScreenUI) << "the display's death screen";
  // The character's health and the hub must share one death screen, so the two references are
  // compared and not merely tested for being set.
  EXPECT_EQ(health->DeathScreenUI.get(), core.hub->DeathScreenUI.get());
  EXPECT_TRUE(core.input->player) << "the scene's input drives the character";

  // A second gives the character time to settle on the ground; after that it must still be at the
  // start point and not have slid or sunk.
  seconds(1);
  Vec3 at = character->position();
  EXPECT_NEAR(at.x, kStart.x, 0.05f);
  EXPECT_NEAR(at.z, kStart.z, 0.05f);
  EXPECT_NEAR(at.y, 0, 0.05f) << "stands on the ground";
  EXPECT_GT(character->forward().x, 0.99f) << "faces the start point's way";
}

TEST_F(Spawn, ASavedNumberOutsideTheTableSpawnsTheFreeCharacter) {
  // Row 3 is a real character, so 4 is the first number past the table; -1 and 1000 cover the far
  // sides.
  for (int saved : {-1, 4, 1000}) {
    SCOPED_TRACE(saved);
    content::GameplayCore core = scene_with_saved_character(saved);
    ASSERT_TRUE(core.spawner->player);
    EXPECT_EQ(game::template_name_of(core.spawner->player->name), name_of(0));
    // The world is emptied between rounds so that the next scene doesn't meet the hub, spawner and
    // character of the previous one.
    world().clear();
  }
}

TEST_F(Spawn, AfterTheCharacterIsDestroyedTheNextReadSpawnsAFreshOne) {
  content::GameplayCore core = scene_with_saved_character(1);
  Object* first = core.spawner->Jogador();
  // Instanciar does nothing while a character is alive, so the pointer is unchanged and the world
  // still holds a single controller.
  core.spawner->Instanciar();
  EXPECT_EQ(core.spawner->Jogador(), first) << "at most one character";
  EXPECT_EQ(world().find_all<game::Controller>().size(), 1u);

  world().destroy(*first);
  // The frame lets the destruction finish. After it Jogador finds no character and spawns one from
  // the saved number, and the hub has to be bound to the new object.
  frames(1);
  Object* second = core.spawner->Jogador();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(game::template_name_of(second->name), name_of(1));
  EXPECT_EQ(core.hub->LocalPlayer(), second);
  EXPECT_EQ(world().find_all<game::Controller>().size(), 1u);
}

// The character tab as the menu shows it, on a menu whose showcase holds one object per character.
class CharacterScreen : public GameTest {
 protected:
  // Cash and choice are saved first, since the screen takes its starting state from the settings.
  // Call after_start before checking anything, so that the screen has started.
  void open(int cash, int chosen = 0) {
    settings().set_int(game::keys::kDinheiroCash, cash);
    settings().set_int(game::keys::kJogadorEscolhido, chosen);
    BuildScope build;
    Object& menu_root = world().create("Menu");
    menu = &menu_root.add<game::Menu>();
    // One showcase object is made per table row and in the same order, so menu->Personagens[i] is
    // the character in row i.
    for (const auto& c : content::templates::playable_characters())
      menu->Personagens.push_back(&world().create(c.row.Nome, &menu_root));
    content::screens::Kit kit("Personagens");
    content::screens::Panel tab = kit.panel({0.5f, 0.5f}, {900, 500});
    screen = &content::screens::build_character_panel(tab, menu);
  }
  void after_start() { frames(1); }

  // A reference that is not set counts as not shown. active is used here, so a control under a
  // hidden parent should not pass for visible.
  bool shown(const Ref<Object>& o) const { return o && o->active(); }
  /// Which of the five controls are on: buy, advertisement, owned, chosen, promotional.
  std::string controls() const {
    std::string s;
    for (const Ref<Object>* o :
         {&screen->ComprarBtn, &screen->CompradoBtn, &screen->SelecionadoBtn, &screen->Publicidade})
      s += shown(*o) ? "1" : "0";
    return s;
  }
  bool can_buy() const { return screen->ComprarBtn->get_in_children<ui::Button>(true)->interactable; }

  game::Menu* menu = nullptr;
  SelecaoPersonagem* screen = nullptr;
};

const int kFree = 0, kAlwaysOwned = 1, kPriced = 2;
// This is worked out while the program's globals are set up, outside the fixture, so
// promotional_character must not need a running engine.
const int kPromo = content::templates::promotional_character();

TEST_F(CharacterScreen, EachRowShowsItsLockState) {
  int price = content::templates::playable_characters()[kPriced].row.preco;
  ASSERT_GT(price, 0);
  // One coin too few lets the priced row be shown with its buy button locked.
  open(price - 1);
  after_start();
  EXPECT_EQ(screen->indexAtual, 0) << "the chosen character is shown first";
  EXPECT_TRUE(menu->Personagens[0]->active());

  struct Case {
    int row;
    // Just one control is on for each row. The free row reads "0010", chosen and not merely owned,
    // because open saves it as the choice by default.
    const char* controls;  // buy, owned, chosen, promotional
  } cases[] = {{kFree, "0010"}, {kAlwaysOwned, "0100"}, {kPriced, "1000"}, {kPromo, "0001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    screen->selecionar(c.row);
    EXPECT_EQ(controls(), c.controls);
    EXPECT_TRUE(menu->Personagens[c.row]->active()) << "the showcase follows";
  }
  screen->selecionar(kPriced);
  EXPECT_EQ(screen->PrecoTxt->text, std::to_string(price));
  EXPECT_FALSE(can_buy()) << "one short of the price";
}

TEST_F(CharacterScreen, BuyingTakesThePriceUnlocksAndChoosesAtOnce) {
  int price = content::templates::playable_characters()[kPriced].row.preco;
  open(price + 250);
  after_start();
  screen->selecionar(kPriced);
  ASSERT_TRUE(can_buy());
  screen->ComprarBtn->get_in_children<ui::Button>(true)->on_click();

  // The balance was the price plus 250, so 250 is left, and the amount on screen must change with
  // the saved one.
  EXPECT_EQ(settings().get_int(game::keys::kDinheiroCash), 250);
  EXPECT_EQ(screen->ExibirDinheiro->text, "250");
  // A character is owned when the setting under its name is 1. Buying writes this and the choice
  // together, without a separate confirmation.
  EXPECT_EQ(settings().get_int(name_of(kPriced)), 1);
  EXPECT_EQ(settings().get_int(game::keys::kJogadorEscolhido), kPriced);
  EXPECT_EQ(controls(), "0010");

  // Showing an owned character also chooses it, so the bought one is back at "0010" when it is
  // shown again below.
  screen->selecionar(kFree);
  EXPECT_EQ(controls(), "0100") << "the free one is owned but no longer chosen";
  screen->selecionar(kPriced);
  EXPECT_EQ(controls(), "0010") << "the bought one stays owned";
}

TEST_F(CharacterScreen, ThePromotionalLinkUnlocksTheRowShownWhenItWasOpened) {
  game::app_config().clear();  // no link configured: nothing opens, the unlock still follows
  open(0);
  after_start();
  screen->selecionar(kPromo);
  screen->AbrirPublicidade();
  // The row to unlock is fixed when the link is opened. If it were read only when the second is
  // up, the priced character would be given away instead.
  screen->selecionar(kPriced);  // browsing on before the second is up
  seconds(0.5f);
  EXPECT_EQ(settings().get_int(name_of(kPromo)), 0) << "not before a second";
  // That makes 1.1 seconds in all, just past the one-second wait.
  seconds(0.6f);
  EXPECT_EQ(settings().get_int(name_of(kPromo)), 1);
  EXPECT_EQ(settings().get_int(name_of(kPriced)), 0) << "the row browsed to later stays locked";
  EXPECT_EQ(settings().get_int(game::keys::kJogadorEscolhido), kPromo);
  // The unlock also chooses the promotional character and brings the screen back to its row,
  // although another row was being shown.
  EXPECT_EQ(screen->indexAtual, kPromo);
  EXPECT_EQ(controls(), "0010");
}

TEST_F(CharacterScreen, LeavingShowsTheChosenCharacterAgain) {
  open(0, kAlwaysOwned);
  after_start();
  EXPECT_EQ(screen->indexAtual, kAlwaysOwned);
  screen->selecionar(kPriced);
  // The priced row is not owned, so looking at it has not changed the choice. Voltar returns the
  // screen and the showcase to the saved character.
  screen->Voltar();
  EXPECT_EQ(screen->indexAtual, kAlwaysOwned);
  EXPECT_EQ(controls(), "0010");
  EXPECT_TRUE(menu->Personagens[kAlwaysOwned]->active());
  EXPECT_EQ(settings().get_int(game::keys::kJogadorEscolhido), kAlwaysOwned);
}

}  // namespace
