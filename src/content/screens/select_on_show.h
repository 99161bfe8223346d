#pragma once
// Gamepad focus for the panels that open during play: the phone's pages, the gun shop and its notice.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace content::screens {

/// While the gamepad is the device in use, selects `first` whenever this page is shown, so that the pad's A
/// presses it and the directions move on from it; drops the selection when the page hides with it inside.
class SelectOnShow final : public engine::Component {
 public:
  engine::Ref<engine::Object> first;

 private:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace content::screens
