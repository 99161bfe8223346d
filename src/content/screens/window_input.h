#pragma once
// A window that holds the input while it is shown.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace content::screens {

/// Holds the input while a window is shown (the hub's modal flag, the menu map, the selection for a gamepad, a free
/// mouse) and gives play back once it is hidden. It follows the window's own activity rather than being told, so
/// whatever shows or hides the window needs to know nothing of it.
class WindowInput final : public engine::Component {
 public:
  engine::Ref<engine::Object> window;
  engine::Ref<engine::Object> first_button;  ///< Selected for a gamepad when the window shows.
  bool freeze_time = false;                  ///< Game time stands still while the window is shown.

  void Close();

 private:
  bool held_ = false;
  bool giving_back_ = false;
  bool froze_ = false;
  bool over_menu_ = false;  ///< Another window held the input when this one showed.
  engine::Ref<engine::Object> selected_before_;

  void on_frame() override;
  void on_destroy() override;
  void take();
  void give_back();
};

}  // namespace content::screens
