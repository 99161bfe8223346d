// The first run's values: the starting cash and the view distance are saved once, and a later run keeps both.

#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/character/camera_far.h"
#include "game/game_fixture.h"
#include "game/shell/numero_entrados.h"

using namespace engine;

namespace {

class FirstRun : public GameTest {
 protected:
  // Makes a new NumeroEntrados and runs one frame so that it starts. The settings keep their
  // values between calls, so a second call in the same test acts as a later run.
  void open_menu() {
    {
      BuildScope build;
      world().create("NumeroEntrados").add<game::NumeroEntrados>().DinheiroCash = 1500;
    }
    frames(1);
  }
};

TEST_F(FirstRun, SavesTheStartingCashAndViewDistanceOnceAndALaterRunKeepsWhatWasSpent) {
  open_menu();
  // The default -1 differs from every value expected here, so a key that was never saved cannot
  // pass.
  EXPECT_EQ(settings().get_int("DinheiroCash", -1), 1500);
  EXPECT_FLOAT_EQ(settings().get_float(game::CameraFar::kFarKey, -1), 0.2f);
  // Both values are moved away from their first-run ones, so that saving those again would show.
  settings().set_int("DinheiroCash", 300);
  settings().set_float(game::CameraFar::kFarKey, 0.7f);
  open_menu();
  EXPECT_EQ(settings().get_int("DinheiroCash", -1), 300);
  EXPECT_FLOAT_EQ(settings().get_float(game::CameraFar::kFarKey, -1), 0.7f);
}

TEST_F(FirstRun, TheCashDisplaysFollowAPurchaseMadeInTheMenu) {
  ui::Text* shown = nullptr;
  {
    BuildScope build;
    auto& values = world().create("NumeroEntrados").add<game::NumeroEntrados>();
    values.DinheiroCash = 1500;
    shown = &world().create("Saldo").add<ui::Text>();
    values.ExibirDinheiro.push_back(shown);
  }
  frames(1);
  EXPECT_EQ(shown->text, "1500");
  // Written straight to the settings without telling the component, so the display has to read the
  // balance again by the next frame.
  settings().set_int("DinheiroCash", 950);
  frames(1);
  EXPECT_EQ(shown->text, "950");
}

}  // namespace
