/*
 * Adds two developer aids, each behind its own configuration key: a frame rate display on the
 * camera's object and a log console on its own canvas. The console makes its list entries from a
 * template registered here under a name, and it is given that name together with the list, the
 * detail text and the icons it needs.
 */
#include "content/screens/dev_overlays.h"

#include "content/screens/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/shell/app_config.h"
#include "game/shell/dev_overlays.h"

namespace content::screens {

namespace {

constexpr const char* kEntryTemplate = "EntradaConsole";
constexpr Vec2 kConsoleSize{820, 700};
// The console's canvas has sort order 90, above the advertising card's 60, so it stays visible
// over that card.
constexpr Vec2 kConsolePlace{0.99f, 0.42f};  ///< Right, under the money: the left holds the bars and the radar.
constexpr float kEntryHeight = 76;
constexpr float kIconSize = 44;

// The value must be exactly "true"; "True" or "1" leaves the overlay off.
bool turned_on(const char* key) { return game::app_config().get(key) == "true"; }

/// One entry of the log list: a button whose first child is the message and whose second is the kind's icon.
void build_entry(engine::Object& root) {
  auto& rect = root.add<ui::Rect>();
  rect.size_delta = {kConsoleSize.x - 80, kEntryHeight};
  auto& layout = root.add<ui::LayoutElement>();
  layout.preferred_height = layout.min_height = kEntryHeight;
  auto& back = root.add<ui::Image>();
  back.color = theme().control;
  back.set_rounded(theme().control_radius * 0.5f);
  auto& button = root.add<ui::Button>();
  button.target_graphic = &back;
  button.colors = theme().control_colors();
  // The message must be created before the icon, since entries are read by child position.
  ui::Text& text = ui::make_text(root, theme(), "", theme().small_size * 0.8f, ui::TextAnchor::MiddleLeft);
  // The left inset of 72 clears the icon, which spans 12 to 56, and leaves a gap of 16.
  rect_of(text.object()).stretch({kIconSize + 28, 4, 12, 4});
  text.color = theme().text;
  ui::Image& icon = ui::make_image(root, engine::Color{1, 1, 1, 1}, "Icone");
  rect_of(icon.object()).set_anchor({0, 0.5f}, {kIconSize, kIconSize}, {12 + kIconSize / 2, 0});
  icon.preserve_aspect = true;
}

void add_console() {
  // Templates are registered by name, so the check lets this run again, for instance for another
  // camera, without adding the same one twice.
  if (!engine::templates().has(kEntryTemplate)) engine::templates().add(kEntryTemplate, build_entry);
  Kit kit("Console", 90);
  Panel panel = kit.panel(kConsolePlace, kConsoleSize, "Console");
  panel.title("Console");
  ui::ScrollRect& list = ui::make_scroll_list(panel.object(), theme(), {kConsoleSize.x - 72, 370});
  list.object().add<ui::LayoutElement>().preferred_height = 370;
  ui::Image& detail_back = ui::make_image(panel.object(), theme().panel_raised, "Detalhe");
  detail_back.object().add<ui::LayoutElement>().preferred_height = 130;
  ui::Text& detail =
      ui::make_text(detail_back.object(), theme(), "", theme().small_size * 0.8f, ui::TextAnchor::UpperLeft);
  rect_of(detail.object()).stretch({12, 8, 12, 8});
  engine::Object& spawn = ui::make_element(&kit.canvas(), "PontoSpawn");
  auto& console = kit.canvas().add<game::ConsoleRunTime>();
  console.textoDescription = &detail;
  console.ConsoleView = &list.content->object();
  // This must be the name registered above, since the console finds its entry template by it.
  console.sinal = kEntryTemplate;
  console.PontoSpawn = &spawn;
  console.error = icon_sprite("error", theme().danger, 64);
  console.atention = icon_sprite("warning", theme().accent, 64);
  console.debug = icon_sprite("info", theme().text_dim, 64);
}

}  // namespace

// The two switches are independent: either overlay can run without the other.
void add_dev_overlays(engine::Camera& camera) {
  if (turned_on("dev.fps_display")) camera.object().add<game::FPSDisplay>();
  if (turned_on("dev.console")) add_console();
}

}  // namespace content::screens
