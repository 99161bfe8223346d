#pragma once
// The main menu's graphics and camera settings.

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

/// Applies the saved graphics settings when the menu loads, and applies and saves each one that its buttons choose:
/// quality level, shadows, anisotropic filtering, anti-aliasing, drawing resolution, and the camera sensitivity.
class MenuConfig final : public engine::Component {
 public:
  static constexpr int kDefaultQuality = 2;
  static constexpr int kDefaultResolution = 3;  ///< Full resolution.
  static constexpr float kDefaultSensitivity = 0.7f;

  // One button per option value, in value order.
  std::vector<engine::Ref<engine::ui::Image>> btns_quality, btns_shadow, btns_antialiasing, btns_anisotropic,
      btns_resolucao;
  engine::Vec2 defaultResolution{0, 0};  ///< The full drawing resolution, pixels.
  engine::ui::Sprite ToggleOff, ToggleOn;
  const std::array<int, 4> antLArr{0, 2, 4, 8};  ///< Anti-aliasing samples by index.
  const std::array<int, 4> setLArr{4, 3, 2, 1};  ///< Resolution divisors by index.
  engine::Ref<engine::ui::Slider> SensibilidadeCamera;
  engine::Ref<engine::ui::Text> ExibirNum;

  void btn_Quality(int a);
  void btn_Sombra(int a);
  void btn_AntrostopicFilter(int a);
  void btn_Antialiasing(int a);
  void btn_Resolucao(int a);
  /// The sensitivity slider's change handler.
  void MudarSensiCam();
  /// The slider's plus and minus buttons.
  void MudarValor(float amount);
  /// Applies every saved setting.
  void InitializeSettings();

  /// Lights the button of index `active` and dims the others.
  void setBtnColor(const std::vector<engine::Ref<engine::ui::Image>>& buttons, int active);
  /// The index in antLArr of the current sample count; 0 for a count not in it.
  int antialiasingIndex() const;

 private:
  void on_load() override { InitializeSettings(); }
  void on_start() override;
};

/// Applies the saved graphics settings as the menu would, for a run that starts in another scene.
void apply_saved_graphics();

}  // namespace game
