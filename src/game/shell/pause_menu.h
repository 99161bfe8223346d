#pragma once
// The pause panel of a gameplay scene: it stops the clock, hands input to the panel, lists the controls and leads back
// to the main menu.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Opens and closes the scene's pause panel on "Pause/Start" (and Escape on the keyboard).
class PauseMenu final : public engine::Component {
 public:
  static engine::Ref<PauseMenu> instance;

  engine::Ref<engine::Object> Painel;  ///< The panel; hidden while playing.
  /// The button that takes the selection when the panel opens, so that a gamepad can move through it.
  engine::Ref<engine::Object> PrimeiroBotao;

  bool open() const;
  void Toggle();
  void Open();
  /// Closes the panel; play resumes and the gameplay map comes back as soon as the switch may happen.
  void Close();
  /// Leaves for the main menu through the loading screen.
  void VoltarMenu();

 private:
  void on_load() override;
  void on_frame() override;
  void on_destroy() override;
  engine::Routine back_to_play();
  /// Escape on the keyboard opens the panel from play; the panel's cancel closes it.
  bool escape_pressed() const;
  /// The keyboard's M or a gamepad's start, read while the panel holds the input.
  bool pause_pressed() const;

  uint64_t opened_frame_ = 0;
};

}  // namespace game
