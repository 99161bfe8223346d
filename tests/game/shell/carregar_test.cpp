// The loading screen: slides, progress, and an unknown scene.

#include "game/shell/carregar.h"

#include "engine/scene/resources.h"
#include "game/game_fixture.h"

using namespace engine;
using game::Carregar;

namespace {

class CarregarTest : public GameTest {
 protected:
  // Builds root, panel and picture, one inside the other. The panel must be the root's first
  // child, where the tests look for it, and it starts hidden so that showing it can be seen.
  Carregar& make_loading_screen() {
    Object& root = world().create("Carregar");
    Object& panel = world().create("Painel", &root);
    panel.set_active(false);
    Object& picture = world().create("Fundo", &panel);
    auto& c = root.add<Carregar>();
    c.Fundo = &picture.add<ui::Image>();
    return c;
  }
};

TEST_F(CarregarTest, AlternatesTheSlidesAtItsIntervalStartingWithTheFirst) {
  // The slides are told apart by the width of their regions, so the two sprites must differ in it.
  auto first = std::make_shared<ui::Sprite>(ui::Sprite::white());
  auto second = std::make_shared<ui::Sprite>(ui::Sprite::rounded());
  resources().add("Loading/1", first);
  resources().add("Loading/2", second);
  scenes().add("Longe", [](SceneBuild& b) {
    // One long step a frame for well over two seconds, so that the slides keep turning.
    for (int i = 0; i < 320; ++i)
      b.step([] {
        // Spins on the real clock, since the load has to take real time. 320 steps of 9 ms are
        // 2.88 s, longer than the 2.1 s the test watches.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(9);
        while (std::chrono::steady_clock::now() < until) {
        }
      });
  });
  Carregar& c = make_loading_screen();
  c.TempoEntreImagens = 1;
  frames(1);
  // The slides are found under Loading/ during the first frame, so they must be registered before
  // it.
  ASSERT_EQ(c.Sprites.size(), 2u);
  c.Cena("Longe");
  EXPECT_TRUE(c.object().child(0)->active()) << "the panel shows";
  EXPECT_EQ(c.Fundo->sprite.region.w, first->region.w);
  // At 1.1 s the first change, due at 1 s, has happened. At 2.1 s the second has too, and with two
  // slides it leads back to the first.
  seconds(1.1f);
  EXPECT_EQ(c.Fundo->sprite.region.w, second->region.w);
  seconds(1.0f);
  EXPECT_EQ(c.Fundo->sprite.region.w, first->region.w);
  EXPECT_TRUE(c.Carregando);
  EXPECT_GT(c.progresso, 0);
  EXPECT_LT(c.progresso, 100);
  // The resource store outlives the test; slides left in it would be found by the next loading
  // screen.
  resources().clear();
}

TEST_F(CarregarTest, AnUnknownSceneHidesThePanelAndStays) {
  Carregar& c = make_loading_screen();
  frames(1);
  Scene* before = scenes().active_scene();
  c.Cena("Nenhuma");
  frames(5);
  EXPECT_FALSE(c.object().child(0)->active());
  EXPECT_FALSE(c.Carregando);
  EXPECT_EQ(scenes().active_scene(), before);
}

}  // namespace
