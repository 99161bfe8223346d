// The notices of a scene: the self-hiding message box, the notice that is dismissed once for good, and the text
// that shows a random line.

#include <set>

#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/ui/theme.h"
#include "game/game_fixture.h"
#include "game/shell/notices.h"

using namespace engine;

namespace {

class Notices : public GameTest {
 protected:
  // Starts the engine again on the same data folder, like a second launch: saved settings survive,
  // but the objects of the old world do not. Pointers taken before the call must not be used after
  // it, so a test has to build its scene again.
  void restart() {
    engine_.shutdown();
    EngineConfig config;
    config.headless = true;
    config.data_dir = data_.string();
    std::string error;
    ASSERT_TRUE(engine_.start(config, error)) << error;
  }
  /// A notice panel and its holder, built as a scene; returns the panel.
  Object& notice_scene(const std::string& key) {
    BuildScope build;
    Object& panel = world().create("Aviso " + key);
    auto& once = world().create("Dono " + key).add<game::AvisoUnico>();
    once.aviso = &panel;
    // The key is also the name of the setting that remembers the dismissal, so two notices sharing
    // a key would disappear together.
    once.idAviso = key;
    return panel;
  }
};

TEST_F(Notices, AMessageStaysItsFullTimeAfterTheLatestOne) {
  game::DisativarMensagem* box;
  Object* panel;
  {
    // The scope closes before the first frame, so the box has its panel and text in place when it
    // starts and hides the panel.
    BuildScope build;
    panel = &world().create("Caixa");
    auto& text = ui::make_text(*panel, ui::Theme{}, "");
    box = &world().create("Mensagens").add<game::DisativarMensagem>();
    box->msgbox = panel;
    box->msgtext = &text;
  }
  frames(1);
  EXPECT_FALSE(panel->active()) << "hidden until a message comes";
  box->ShowMessage("primeira");
  seconds(3);
  box->ShowMessage("segunda");
  EXPECT_EQ(box->msgtext->get(), "segunda");
  // This is 7.5 seconds after the first message but only 4.5 after the second. A timer left over
  // from the first would have closed the panel at 5.
  seconds(4.5f);
  EXPECT_TRUE(panel->active()) << "the second message restarts the five seconds";
  // Now 5.5 seconds have passed since the second message, more than the five it stays up.
  seconds(1);
  EXPECT_FALSE(panel->active());
}

TEST_F(Notices, ANoticeDismissedOnceStaysAwayOnLaterLaunchesAndOthersKeepTheirOwnKey) {
  Object* first = &notice_scene("AvisoCidade");
  Object* second = &notice_scene("AvisoVila");
  frames(1);
  EXPECT_TRUE(first->active());
  EXPECT_TRUE(second->active());
  world().find("Dono AvisoCidade")->get<game::AvisoUnico>()->ClicouAviso();
  EXPECT_FALSE(first->active());
  frames(1);  // the settings are committed at the end of the frame
  restart();
  // Both pointers are taken afresh, since the panels they pointed at went with the earlier engine
  // run.
  first = &notice_scene("AvisoCidade");
  second = &notice_scene("AvisoVila");
  frames(1);
  EXPECT_FALSE(first->active()) << "dismissed on the earlier launch";
  EXPECT_TRUE(second->active()) << "a notice under another key is not dismissed with it";
  EXPECT_EQ(settings().get_int("AvisoCidade"), 1);
}

TEST_F(Notices, ARandomLineIsChosenAgainEachTimeTheTextIsEnabledAndEveryLineComesUp) {
  game::Biblia* lines;
  {
    BuildScope build;
    Object& o = world().create("Dica");
    auto& text = ui::make_text(o, ui::Theme{}, "");
    lines = &o.add<game::Biblia>();
    lines->Texto = &text;
    lines->Versiculos = {"um", "dois", "três"};
  }
  frames(1);
  std::set<std::string> seen;
  // If the three lines are equally likely, the chance that one never comes up in 200 draws is
  // below 1e-34, so the test doesn't depend on luck.
  for (int i = 0; i < 200; ++i) {
    // Switching the component off and on is what draws a new line; no frame has to pass in
    // between.
    lines->set_enabled(false);
    lines->set_enabled(true);
    seen.insert(lines->Texto->get());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"um", "dois", "três"}));
}

}  // namespace
