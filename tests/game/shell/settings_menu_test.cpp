// The menu's graphics settings: applied from what was saved when the menu loads, and saved as each one is chosen;
// and the on/off switch of the controls settings.

#include "engine/render/render_settings.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/ui/theme.h"
#include "game/game_fixture.h"
#include "game/shell/button_switch.h"
#include "game/shell/menu_config.h"

using namespace engine;

namespace {

class SettingsMenu : public GameTest {
 protected:
  game::MenuConfig& open_menu() {
    BuildScope build;
    Object& canvas = ui::make_canvas(theme_, "Menu");
    auto& config = canvas.add<game::MenuConfig>();
    config.ToggleOn = ui::Sprite::rounded();
    config.ToggleOff = ui::Sprite::ring();
    // The four buttons stand for antialiasing indices 0 to 3, where 0 means no multisampling and 3
    // means 8 samples.
    for (int i = 0; i < 4; ++i) config.btns_antialiasing.push_back(&ui::make_image(canvas, {1, 1, 1, 1}));
    return config;
  }
  // Only the left edge of the sprite's region is compared, which is enough as long as the rounded
  // and ring sprites start at different x positions.
  static bool lit(const ui::Image& button) { return button.sprite.region.x == ui::Sprite::rounded().region.x; }

  ui::Theme theme_;
};

TEST_F(SettingsMenu, ADisplayOf1920By1080AtTheSecondResolutionDrawsAt640By360) {
  settings().set_int("ResDefaultX", 1920);
  settings().set_int("ResDefaultY", 1080);
  settings().set_int("resolution", 1);
  open_menu();
  frames(1);
  // The scale is one third, and being a single factor it keeps the display's shape: 1920 becomes
  // 640 and 1080 becomes 360.
  EXPECT_FLOAT_EQ(quality_settings().render_scale * 1920, 640);
  EXPECT_FLOAT_EQ(quality_settings().render_scale * 1080, 360);
}

TEST_F(SettingsMenu, AQualityLevelSavesItsOwnShadowsSamplesAndFilteringSoTheNextLaunchAppliesThem) {
  game::MenuConfig& config = open_menu();
  frames(1);
  // Levels count from 0, so the highest one is the size of the list less one.
  const int ultra = static_cast<int>(quality_settings().levels.size()) - 1;
  config.btn_Quality(ultra);
  EXPECT_EQ(settings().get_int("quality"), ultra);
  // Choosing a level also writes the separate settings. They are saved as menu indices and not as
  // engine values, so 8 samples are stored as 3.
  EXPECT_EQ(settings().get_int("antialiasing"), 3) << "8 samples read back as the fourth index";
  EXPECT_EQ(settings().get_int("shadow"), 2);
  EXPECT_EQ(settings().get_int("anisotropic"), 1);
  EXPECT_TRUE(lit(*config.btns_antialiasing[3]));
  config.btn_Quality(0);
  EXPECT_EQ(settings().get_int("antialiasing"), 0);
  EXPECT_EQ(settings().get_int("shadow"), 0);

  // The level is raised behind the menu's back, without saving it. Opening the menu must then
  // bring back the saved level 0; otherwise the checks below would see the highest level's values.
  quality_settings().set_level(ultra);
  open_menu();
  frames(1);
  EXPECT_EQ(quality_settings().level(), 0);
  EXPECT_EQ(quality_settings().msaa, 0);
  EXPECT_EQ(quality_settings().shadows, ShadowMode::None);
}

TEST_F(SettingsMenu, EachSettingAppliesAndSavesAndASavedIndexOutOfRangeReadsAsTheDefault) {
  // Each saved value is out of range: 7 is past the last index 3, -2 is negative and 40 is past
  // the last level. They read as no multisampling, full scale and level 2.
  settings().set_int("antialiasing", 7);
  settings().set_int("resolution", -2);
  settings().set_int("quality", 40);
  game::MenuConfig& config = open_menu();
  frames(1);
  EXPECT_EQ(quality_settings().level(), 2);
  EXPECT_EQ(quality_settings().msaa, 0);
  EXPECT_FLOAT_EQ(quality_settings().render_scale, 1.0f);
  // Index 3 sets 8 samples at once, and the lit mark has to move from button 0 to button 3.
  config.btn_Antialiasing(3);
  EXPECT_EQ(quality_settings().msaa, 8);
  EXPECT_TRUE(lit(*config.btns_antialiasing[3]));
  EXPECT_FALSE(lit(*config.btns_antialiasing[0]));
  config.btn_Sombra(1);
  EXPECT_EQ(quality_settings().shadows, ShadowMode::Hard);
  config.btn_AntrostopicFilter(2);
  EXPECT_EQ(quality_settings().anisotropic, AnisotropicMode::ForcedOn);
  EXPECT_EQ(settings().get_int("shadow"), 1);
  EXPECT_EQ(settings().get_int("anisotropic"), 2);
}

TEST_F(SettingsMenu, ASwitchSetSilentlyShowsOnAndAClickShowsOffAndReportsFalse) {
  game::ButtonSwitch* on_off = nullptr;
  {
    BuildScope build;
    ui::Button& b = ui::make_button(ui::make_canvas(theme_, "Menu"), theme_, "Trânsito");
    // The test never sets ButtonImg, so the switch has to find the button's image by itself before
    // SetFirstValue draws on it.
    on_off = &b.object().add<game::ButtonSwitch>();
    on_off->Enabled = ui::Sprite::rounded();
    on_off->Desabled = ui::Sprite::ring();
  }
  frames(1);
  std::vector<bool> raised;
  on_off->SetFirstValue(true);
  EXPECT_TRUE(lit(*on_off->ButtonImg));
  // No listener has been added yet, so this click must leave Active as it was.
  on_off->Click();
  EXPECT_TRUE(raised.empty()) << "a switch without listeners stays as it is";
  EXPECT_TRUE(on_off->Active);
  on_off->OnClick.add([&](bool on) { raised.push_back(on); });
  // The press goes through the UI button instead of calling Click, which also proves that the
  // switch is connected to it. The switch was on, so the one report it makes is false.
  on_off->object().get<ui::Button>()->press();
  ASSERT_EQ(raised, std::vector<bool>{false});
  EXPECT_FALSE(lit(*on_off->ButtonImg));
}

}  // namespace
