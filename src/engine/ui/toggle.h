#pragma once
// On/off controls, alone or as one choice among several.

#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

/// A switch that flips on click or submit; its checkmark object shows while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Ref<Object> checkmark;
  Ref<ToggleGroup> group;
  Event<bool> on_value_changed;

  bool is_on() const { return on_; }
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);

  void on_pointer_click(PointerEvent& e) override;
  void on_submit(NavigationEvent& e) override;

 protected:
  void on_frame() override;

 private:
  void flip();
  bool on_ = false;
};

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup final : public Component {
 public:
  bool allow_switch_off = false;

  /// The toggles that name this group, in creation order.
  std::vector<Toggle*> toggles() const;
  Toggle* active_toggle() const;
  /// Turns every other toggle of the group off because this one came on.
  void notify_on(Toggle& toggle);
};

}  // namespace engine::ui
