#pragma once
// A button that reports its press and its release, for controls that act while held.

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace content::screens {

/// Beside a button: held(true) when a pointer goes down on it or it is submitted, held(false) when that pointer
/// or the submit key lets go, or when the button goes away while held.
class HoldButton final : public engine::Component,
                         public engine::ui::PointerDownHandler,
                         public engine::ui::PointerUpHandler,
                         public engine::ui::SubmitHandler {
 public:
  std::function<void(bool)> held;

  bool is_held() const { return held_; }

  void on_pointer_down(engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::PointerEvent& e) override;
  void on_submit(engine::ui::NavigationEvent& e) override;

 private:
  void on_frame() override;
  void on_disable() override { set_held(false); }
  void set_held(bool held);

  bool held_ = false;
  bool by_submit_ = false;  // held by a key or pad button, which on_frame watches for its release
};

}  // namespace content::screens
