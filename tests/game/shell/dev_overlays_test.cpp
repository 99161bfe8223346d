// The developer overlays: the frame-rate label with its half-resolution drawing, and the log viewer with its history.

#include "game/shell/dev_overlays.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/builders.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/theme.h"
#include "game/game_fixture.h"

using namespace engine;

namespace {

using game::ConsoleRunTime;
using game::FPSDisplay;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is two
// bytes, of which only the first is counted.
size_t characters(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(LogHistory, IsCutToItsNewestCharactersOnceItPassesTheLimitAndNeverInsideACharacter) {
  struct Case {
    const char* name;
    std::string unit;  ///< One character.
    size_t count;
    size_t kept;
  };
  // Up to 5000 characters are kept whole; one more cuts the history to its newest 4000. The last
  // case is 19996 bytes but only 4999 characters, so a limit counted in bytes would fail it.
  const Case cases[] = {
      {"at the limit", "a", 5000, 5000},
      {"past the limit", "a", 5001, 4000},
      {"two-byte characters", "é", 5001, 4000},
      {"three-byte characters", "€", 6000, 4000},
      {"four-byte characters under the limit by count", "😀", 4999, 4999},
  };
  for (const Case& c : cases) {
    std::string history;
    for (size_t i = 0; i < c.count; ++i) history += c.unit;
    ConsoleRunTime::trim_history(history);
    EXPECT_EQ(characters(history), c.kept) << c.name;
    // The count alone would miss continuation bytes left over from a split character, as
    // characters() skips them. The size shows them: 4000 two-byte characters must be exactly 8000
    // bytes.
    EXPECT_EQ(history.size(), c.kept * c.unit.size()) << c.name << ": cut inside a character";
  }
}

class Overlays : public GameTest {
 protected:
  void TearDown() override {
    GameTest::TearDown();
    // The frame-rate display raises this shared setting to 300. It is put back so that later tests
    // run at the usual rate.
    engine::time().target_frame_rate = 60;
  }
};

TEST_F(Overlays, TheFrameRateLabelDrawsTheSceneAtHalfTheScreenAndCountsThroughAPause) {
  Camera* camera;
  FPSDisplay* fps;
  {
    BuildScope build;
    Object& eye = world().create("Main Camera");
    eye.set_tag("MainCamera");
    camera = &eye.add<Camera>();
    fps = &eye.add<FPSDisplay>();
  }
  frames(1);
  // Half of 1280 by 720 in each direction, a quarter of the pixels.
  EXPECT_EQ(FPSDisplay::resX, 640);
  EXPECT_EQ(FPSDisplay::resY, 360);
  EXPECT_EQ(FPSDisplay::label_height(720), 21);
  EXPECT_EQ(engine::time().target_frame_rate, 300);
  ASSERT_TRUE(camera->on_before_cull && camera->on_after_render);
  // The hooks are called by hand, in the order of a drawn frame: the first gives the camera the
  // small texture, the second must take it away again.
  camera->on_before_cull(*camera);
  ASSERT_TRUE(camera->target);
  EXPECT_EQ(camera->target->width(), 640);
  EXPECT_EQ(camera->target->height(), 360);
  EXPECT_TRUE(camera->target->has_depth());
  camera->on_after_render(*camera);
  EXPECT_FALSE(camera->target) << "the camera draws to the screen again";
  EXPECT_FALSE(fps->cameraTarget) << "the texture is given back every frame";

  seconds(1);
  EXPECT_EQ(fps->fps, 60);
  // With the scale at 0 game time stands still, so the label must count frames against real time
  // to stay at 60.
  engine::time().scale = 0;
  seconds(1);
  engine::time().scale = 1;
  EXPECT_EQ(fps->fps, 60) << "a paused game still draws its frames";
  // The rate is padded to two digits, so 7 becomes 07, and a third digit is not cut off.
  for (auto [rate, text] : {std::pair{7.0f, "07FPS"}, {60.0f, "60FPS"}, {144.0f, "144FPS"}})
    EXPECT_EQ(FPSDisplay::label_text(rate), text);
}

// Builds a viewer on a canvas with a list for the entries, a text for the details and one icon for
// each kind of message.
class Console : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The log text is static and would carry over from one test to the next.
    ConsoleRunTime::myLog.clear();
    // The viewer makes its entries from this template. The order of the children matters: the text
    // is child 0 and the icon child 1, which is how the test reads them.
    templates().add("Entrada", [](Object& root) {
      root.add<ui::Rect>();
      root.add<ui::Button>();
      ui::make_text(root, ui::Theme{}, "");
      ui::make_image(root, Color{1, 1, 1, 1});
    });
    BuildScope build;
    Object& canvas = ui::make_canvas(ui::Theme{}, "Console");
    list_ = &ui::make_element(&canvas, "Lista");
    Object& detail = ui::make_element(&canvas, "Detalhe");
    console_ = &canvas.add<ConsoleRunTime>();
    console_->ConsoleView = list_;
    console_->textoDescription = &ui::make_text(detail, ui::Theme{}, "");
    console_->sinal = "Entrada";
    console_->error = ui::Sprite::rounded();
    console_->atention = ui::Sprite::ring();
    auto picture = std::make_shared<ui::Texture>();
    // Two by two pixels of four bytes each are the 16 bytes filled below. A texture of its own
    // sets this icon apart from the built-in shapes.
    picture->width = picture->height = 2;
    picture->rgba.assign(16, 255);
    console_->debug = ui::Sprite::of(picture);
  }
  void TearDown() override {
    templates().clear();
    GameTest::TearDown();
  }
  Object* list_;
  ConsoleRunTime* console_;
};

TEST_F(Console, EachMessageBecomesAnEntryWithItsKindsIconAndClickingOneShowsItsText) {
  frames(1);
  log_info("carregou o mapa");
  log_warning("pouca memória");
  log_error("faltou um modelo");
  // The entries are looked for only after a frame has run since the messages were logged.
  frames(1);
  ASSERT_EQ(list_->child_count(), 3);
  const ui::Sprite icons[] = {console_->debug, console_->atention, console_->error};
  for (int i = 0; i < 3; ++i) {
    // Both the texture and the region are compared, since two icons may be cut from the same
    // texture.
    const ui::Sprite& shown = list_->child(i)->child(1)->get<ui::Image>()->sprite;
    EXPECT_EQ(shown.texture, icons[i].texture) << "entry " << i;
    EXPECT_EQ(shown.region.x, icons[i].region.x) << "entry " << i;
    EXPECT_EQ(shown.region.w, icons[i].region.w) << "entry " << i;
  }
  EXPECT_EQ(list_->child(1)->child(0)->get<ui::Text>()->get(), "pouca memória\n");
  // The third entry is the error: the list keeps the order of arrival, while myLog below has the
  // newest message first.
  list_->child(2)->get<ui::Button>()->on_click();
  EXPECT_EQ(console_->textoDescription->get(), " faltou um modelo\n");
  EXPECT_EQ(ConsoleRunTime::myLog, "faltou um modelo\npouca memória\ncarregou o mapa\n");
  EXPECT_EQ(console_->output, "faltou um modelo");

  // The viewer must stop listening when disabled; otherwise this message would become a fourth
  // entry.
  console_->set_enabled(false);
  log_info("ninguém ouve");
  frames(1);
  EXPECT_EQ(list_->child_count(), 3) << "a disabled viewer does not listen";
}

}  // namespace
