#pragma once
// Developer overlays: a frame-rate label that also draws the scene at half resolution, and a viewer of the engine's
// log inside the game. The scenes add them only when the configuration asks for them.

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"

namespace game {

/// On the main camera: counts frames a second into a label at the top left and draws the camera at half the
/// screen's width and height, stretched back over the screen. Targets 300 frames a second and keeps the screen awake.
class FPSDisplay final : public engine::Component {
 public:
  static constexpr float kLabelShare = 0.03f;  ///< Label height and font size, as a share of the screen height.

  float updateInterval = 0.5f;  ///< Seconds between label updates.
  float accum = 0;              ///< Sum of frame rates since the last update.
  int frames = 0;
  float timeleft = 0;  ///< Seconds to the next update.
  float fps = 0;
  static int resX, resY;  ///< Pixels the camera draws into.
  engine::RenderTexturePtr cameraTarget;

  /// The label's text: the rate with at least two digits, then "FPS".
  static std::string label_text(float fps);
  /// The label's height and font size in pixels on a screen this many pixels high.
  static int label_height(int screen_height) { return static_cast<int>(screen_height * kLabelShare); }

 private:
  void on_start() override;
  void on_frame() override;
  void after_frame() override;
  void on_destroy() override;
  void before_cull(engine::Camera& camera);
  void after_render(engine::Camera& camera);
};

/// A list of the engine's log messages, newest at the bottom, with an icon by kind; clicking one shows its whole
/// text in the description box.
class ConsoleRunTime final : public engine::Component {
 public:
  static constexpr size_t kHistoryLimit = 5000;  ///< Characters, at most, before the history is cut.
  static constexpr size_t kHistoryKept = 4000;   ///< Characters kept when it is cut: the newest.

  engine::Ref<engine::ui::Text> textoDescription;
  engine::Ref<engine::Object> ConsoleView;  ///< The list's parent.
  std::string sinal;                        ///< Template of one entry: child 0 a text, child 1 a picture, a button.
  engine::Ref<engine::Object> PontoSpawn;
  engine::ui::Sprite error, debug, atention;
  static std::string myLog;  ///< Every message so far, newest first.
  std::string output, stack;

  /// The entries' click handler: shows an entry's text.
  void Description(const std::string& text);
  /// Cuts a history of more than kHistoryLimit characters to its first kHistoryKept, on a character boundary.
  static void trim_history(std::string& history);

 private:
  struct Message {
    engine::LogLevel level;
    std::string text;
  };
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  void take(const Message& message);
  void add_entry(const engine::ui::Sprite& icon);

  int listener_ = 0;
  /// Messages may come from worker threads; they wait here for the next frame.
  std::mutex mutex_;
  std::vector<Message> waiting_;
};

}  // namespace game
