#pragma once
// An on/off switch drawn as one image button.

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace game {

/// A button that flips between an on and an off picture at each click and reports the new state.
class ButtonSwitch final : public engine::Component {
 public:
  engine::Event<bool> OnClick;  ///< Raised with the new state; a switch without listeners does not flip.
  engine::ui::Sprite Enabled, Desabled;
  bool Active = false;
  engine::Ref<engine::ui::Image> ButtonImg;

  /// Shows a state without raising the event.
  void SetFirstValue(bool value);
  /// The button's only click handler.
  void Click();

 private:
  void on_load() override;
};

}  // namespace game
