#pragma once
// The first run's saved values, and the view distance setting.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

/// In the main menu: on the first run (no view distance saved yet) saves the starting view distance and the
/// starting cash; later runs keep both. Its slider edits the view distance, and it shows the balance.
class NumeroEntrados final : public engine::Component {
 public:
  static constexpr float kFirstRunFar = 0.2f;  ///< Share of the full view distance.

  int32_t DinheiroCash = 0;  ///< The starting cash, money units.
  engine::Ref<engine::ui::Slider> slide;
  engine::Ref<engine::ui::Text> ExibirNum;
  std::vector<engine::Ref<engine::ui::Text>> ExibirDinheiro;  ///< Every cash display of the menu.

  /// Writes the saved balance into every cash display.
  void AtualizarDineiro();
  /// The view-distance slider's change handler.
  void AtualizarSlider();
  /// The slider's plus and minus buttons.
  void MudarValor(float amount);

 private:
  void on_load() override;
  /// A purchase or a reward in the menu changes the saved balance: the displays follow it.
  void on_frame() override;

  int shown_ = 0;  ///< The balance the displays show.
};

}  // namespace game
