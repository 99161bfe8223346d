// The display's bridge: the interact pulse that every interaction point reads, and the gun store's back button.

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

using namespace engine;
using game::UIManager;

namespace {

// Runs a bridge on a bare object and reads back its flag and the pages it shows or hides. Tests
// take the bridge from make_bridge and call the button methods directly in place of real touches.
// The store test builds the hub and the pages before it presses, since the button changes both.
class UIManagerTest : public GameTest {
 protected:
  UIManager& make_bridge() {
    Object& o = world().create("HUD");
    auto& ui = o.add<UIManager>();
    frames(1);
    return ui;
  }
};

TEST_F(UIManagerTest, TheInteractPulseLastsHalfASecondFromTheFirstPress) {
  UIManager& ui = make_bridge();
  EXPECT_EQ(UIManager::instance.get(), &ui);
  EXPECT_FALSE(ui.interactTrigger);
  ui.m_InteractDown();
  EXPECT_TRUE(ui.interactTrigger);
  seconds(0.3f);
  ui.m_InteractDown();
  // At 0.45 s the pulse is still up and at 0.55 s it is down. Had the second press restarted it at
  // 0.3 s, it would last until 0.8 s.
  seconds(0.15f);
  EXPECT_TRUE(ui.interactTrigger);
  seconds(0.1f);
  EXPECT_FALSE(ui.interactTrigger) << "the second press does not lengthen the pulse";
}

TEST_F(UIManagerTest, TheGunStoreBackButtonLeavesASubPageFirstThenTheStore) {
  Object& hub_object = world().create("GlobalManager");
  auto& hub = hub_object.add<game::GlobalObjects>();
  hub.GunStoreUI = &world().create("Loja de Armas");
  hub.InHardMenu = true;
  UIManager& ui = make_bridge();
  ui.main = &world().create("Inicio");
  ui.subMenus = {&world().create("Pistolas"), &world().create("Rifles")};
  // The main page is hidden as it is inside a sub page, the state in which the first press must
  // only step back.
  ui.main->set_active(false);
  ui.Set_SubMenu(true);

  ui.m_SairLojaArmas();
  EXPECT_TRUE(ui.main->active());
  EXPECT_FALSE(ui.subMenus[0]->active());
  EXPECT_FALSE(ui.subMenus[1]->active());
  EXPECT_TRUE(hub.GunStoreUI->active()) << "the first press only returns to the store's main page";
  EXPECT_TRUE(hub.InHardMenu);

  ui.m_SairLojaArmas();
  EXPECT_FALSE(hub.GunStoreUI->active());
  EXPECT_FALSE(hub.InHardMenu);
}

}  // namespace
