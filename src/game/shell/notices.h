#pragma once
// Notices of a scene: a message box that hides itself, notices shown until the player dismisses them once, and a
// text that shows a random line each time it appears.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

/// A message box that shows one message at a time and hides itself a while after the latest one.
class DisativarMensagem final : public engine::Component {
 public:
  engine::Ref<engine::Object> msgbox;
  engine::Ref<engine::ui::Text> msgtext;
  float timeToDisable = 5;  ///< Seconds a message stays.

  /// Shows the message; a second one replaces it and restarts the full time.
  void ShowMessage(const std::string& message);
  /// Hides the box (the delayed call's target).
  void disablemsg();

 private:
  void on_load() override;
};

/// A notice shown on every visit until its close button is pressed once; remembered in the saved settings.
class AvisoUnico final : public engine::Component {
 public:
  engine::Ref<engine::Object> aviso;
  std::string idAviso;  ///< The saved-settings key: 1 once dismissed.

  /// The notice's close button.
  void ClicouAviso();

 private:
  void on_load() override;
};

/// A text that shows one of its lines, chosen at random, each time it is enabled.
class Biblia final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Texto;
  std::vector<std::string> Versiculos;

 private:
  void on_enable() override;
};

}  // namespace game
