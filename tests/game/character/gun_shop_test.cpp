// Guns in the street on the real character: taking one from the ground, dropping the one in hand, the gun shop's
// purchase, refill and swap, and the loadout that the next scene brings back.

#include "content/scenes/gameplay_core.h"
#include "content/screens/gun_store.h"
#include "content/templates/characters.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/character/controller.h"
#include "game/character/weapon_actions.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/gun_store.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

using namespace engine;

namespace {

class Guns : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_scene();
  }
  void start_scene() {
    {
      BuildScope build;
      Object& ground = world().create("ground");
      // The box is one unit high and centred half a unit down, so its top lies at y 0, where the
      // character is placed.
      ground.set_position({0, -0.5f, 0});
      ground.add<BoxCollider>().size = {200, 1, 200};
    }
    core_ = content::build_gameplay_core({0, 0, 0}, 0);
    frames(3);
    player_ = core_.hub->LocalPlayer();
    weapons_ = player_->get<game::WeaponControl>();
    // A fatal failure during SetUp keeps googletest from running the test body, so the tests can
    // use weapons_ without checking it.
    ASSERT_NE(weapons_, nullptr);
  }

  /// A shop item for a gun of the table, on a page of its own.
  game::ARMsProductID& item(const char* gun, const char* name, int slot, int price) {
    BuildScope build;
    // The first call creates the page and later calls reuse it, so all items of a test are
    // siblings. The relabelling check after the swap depends on that.
    Object& page = pages_ ? *pages_ : world().create("Pagina");
    pages_ = &page;
    Object& o = world().create(gun, &page);
    auto& it = o.add<game::ARMsProductID>();
    // The template name identifies the gun and is what gets saved, while GunName is the text shown
    // to the player; the tests check the two separately.
    it.Item_Prefab = gun;
    it.GunName = name;
    it.SlotID = slot;
    it.Price = price;
    it.Game_Manager = core_.hub;
    it.Text_UI = &world().create("Nome", &o).add<ui::Text>();
    it.Price_UI = &world().create("Preco", &o).add<ui::Text>();
    return it;
  }

  content::GameplayCore core_;
  Object* player_ = nullptr;
  game::WeaponControl* weapons_ = nullptr;
  Object* pages_ = nullptr;
};

TEST_F(Guns, TheShopSellsTheGunThenMagazinesAndAsksBeforeASwap) {
  // Enough for two purchases at 600: the gun leaves 2400 and the magazines leave 1800. The
  // revolver at 900 is still affordable then, so the notice cannot be mistaken for a lack of
  // money.
  core_.hub->Dinheiro = 3000;
  auto& pistol = item("Pistola", "Pistola 9mm", 1, 600);
  auto& revolver = item("Revolver", "Revólver .38", 1, 900);
  frames(2);
  EXPECT_EQ(pistol.Price_UI->text, "600");

  pistol.PurchaseItem();
  game::GunCore* bought = weapons_->gun_in(1);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->GunName, "Pistola 9mm");
  EXPECT_EQ(bought->object().parent(), player_);
  EXPECT_EQ(weapons_->CurrentSlot, 0) << "bought, not drawn";
  EXPECT_EQ(core_.hub->Dinheiro, 2400);
  // The setting is keyed by the kind of gun and holds the template name, which is what the next
  // scene's character is armed from.
  EXPECT_EQ(settings().get_string("Pistol"), "Pistola");
  EXPECT_EQ(pistol.Text_UI->text, "Munição para Pistola 9mm");

  // Read before the second purchase because the gun comes with magazines of its own. Buying a gun
  // that is already held adds five to them at the same price.
  int magazines = bought->megazine;
  pistol.PurchaseItem();
  EXPECT_EQ(bought->megazine, magazines + 5);
  EXPECT_EQ(core_.hub->Dinheiro, 1800);

  // The revolver shares slot 1 with the pistol, so this press only opens the notice and remembers
  // the item in trocaAtual. Gun and money stay as they were until ConfirmarTroca.
  revolver.PurchaseItem();
  EXPECT_EQ(weapons_->gun_in(1), bought) << "never swapped without the notice";
  EXPECT_TRUE(core_.hub->AvisoPanel->active_self());
  EXPECT_EQ(core_.hub->trocaAtual.get(), &revolver);
  EXPECT_EQ(core_.hub->Dinheiro, 1800);

  core_.hub->Dinheiro = 100;  // spent meanwhile
  core_.hub->ConfirmarTroca();
  // From here on the gun is fetched from the slot again; the pointer taken at the first purchase
  // belongs to the gun that was swapped out.
  frames(1);
  ASSERT_NE(weapons_->gun_in(1), nullptr);
  EXPECT_EQ(weapons_->gun_in(1)->GunName, "Revólver .38");
  EXPECT_EQ(core_.hub->Dinheiro, -800) << "the confirmed swap charges without a second look at the balance";
  EXPECT_EQ(settings().get_string("Pistol"), "Revolver");
  EXPECT_EQ(pistol.Text_UI->text, "Pistola 9mm") << "every item of the page relabelled";
  EXPECT_EQ(revolver.Text_UI->text, "Munição para Revólver .38");
}

TEST_F(Guns, APurchaseThatTheBalanceCannotCoverDoesNothingAndAFreeItemNeedsNoDebt) {
  // The balance has to be at least the price, with no exception for a price of 0: -10 is refused
  // even the free gun, and exactly 0 is enough for it.
  core_.hub->Dinheiro = -10;
  auto& free_gun = item("Escopeta", "Escopeta 12", 2, 0);
  auto& dear = item("Fuzil", "Fuzil de Assalto", 4, 3500);
  frames(2);
  EXPECT_EQ(free_gun.Price_UI->text, "Grátis");
  EXPECT_EQ(dear.Price_UI->color, (Color{1, 0, 0, 1}));
  free_gun.PurchaseItem();
  dear.PurchaseItem();
  EXPECT_EQ(weapons_->gun_in(2), nullptr);
  EXPECT_EQ(weapons_->gun_in(4), nullptr);
  core_.hub->Dinheiro = 0;
  free_gun.PurchaseItem();
  EXPECT_NE(weapons_->gun_in(2), nullptr);
  EXPECT_EQ(core_.hub->Dinheiro, 0);
}

TEST_F(Guns, TheNextSceneBringsBackTheSavedGunsAndSkipsANameItDoesNotKnow) {
  // The character made by start_scene has already had its frames, so these names are meant for the
  // one instantiated below.
  settings().set_string("Pistol", "Revolver");
  settings().set_string("Assault", "Canhao");
  // The character as the next scene's spawner makes it.
  player_ = templates().instantiate(content::templates::character_template_names().front(), {5, 0, 5});
  // Must be fetched again, or the checks would read the slots of the first character, which still
  // exists.
  weapons_ = player_->get<game::WeaponControl>();
  frames(2);
  ASSERT_NE(weapons_->gun_in(1), nullptr);
  EXPECT_EQ(weapons_->gun_in(1)->GunName, "Revólver .38");
  EXPECT_EQ(weapons_->gun_in(1)->AmmoLeft, weapons_->gun_in(1)->Totalammo) << "the template's rounds";
  // The unknown name leaves its own slot empty and does not stop the pistol's slot from being
  // filled.
  EXPECT_EQ(weapons_->gun_in(4), nullptr);
  EXPECT_EQ(weapons_->CurrentSlot, 0) << "unarmed";
}

TEST_F(Guns, InteractTakesALyingGunIntoAFreeSlotOnlyAndGDropsTheGunInHand) {
  Object* first = templates().instantiate("Pistola", player_->position() + Vec3(0, 0.5f, 0.3f));
  frames(2);
  game::UIManager::instance->m_InteractDown();
  frames(3);
  // Comparing pointers shows that the very gun from the ground went into the slot, not a new one
  // made from its template.
  ASSERT_EQ(weapons_->gun_in(1), first->get<game::GunCore>());
  EXPECT_EQ(first->parent(), player_);

  // Another gun for slot 1, laid within the same reach as the first, so the occupied slot is what
  // keeps it on the ground.
  Object* second = templates().instantiate("Revolver", player_->position() + Vec3(0, 0.5f, 0.3f));
  // Lets the previous press run out, so the refusal below comes from a new press.
  seconds(0.6f);
  game::UIManager::instance->m_InteractDown();
  frames(3);
  EXPECT_EQ(weapons_->gun_in(1), first->get<game::GunCore>()) << "the pistol's slot is taken";
  EXPECT_EQ(second->parent(), nullptr);

  seconds(0.6f);  // the press is over
  // Taking the gun only filled the slot. It has to be selected before there is a gun in hand to
  // drop.
  weapons_->T_SelectSlot(1);
  frames(3);
  ASSERT_TRUE(weapons_->CurrentGun);
  auto* drop = player_->get<game::Action_DropWeapon>();
  // No frame runs between setting the flag and the call, so Drop itself has to look at it and
  // refuse.
  player_->get<game::Controller>()->InCar = true;
  drop->Drop();
  EXPECT_TRUE(weapons_->CurrentGun) << "not from a vehicle";
  player_->get<game::Controller>()->InCar = false;
  drop->Drop();
  EXPECT_FALSE(weapons_->CurrentGun);
  EXPECT_EQ(weapons_->gun_in(1), nullptr);
  EXPECT_EQ(first->parent(), nullptr);
  // Slot, parent and user are all released within the call, before another frame runs. The gun can
  // then be picked up again at the end of the test.
  EXPECT_FALSE(first->get<game::GunCore>()->GunUser);
  EXPECT_EQ(weapons_->CurrentSlot, 1) << "the selection itself stays";

  world().destroy_now(*second);  // lying where the pistol falls, it would take the free slot first
  seconds(1);                    // down at the feet
  ASSERT_EQ(first->parent(), nullptr) << "it lies until a press";
  game::UIManager::instance->m_InteractDown();
  frames(3);
  EXPECT_EQ(weapons_->gun_in(1), first->get<game::GunCore>()) << "and taken back from the ground";
}

}  // namespace
