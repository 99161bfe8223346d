#pragma once
// A control that shows one of several options and opens a list to choose another.

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/theme.h"

namespace engine::ui {

class Text;

/// Shows the chosen option; a click or submit opens the list over everything else on its canvas, a choice closes it,
/// and a click outside or cancel closes it unchanged.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
 public:
  std::vector<std::string> options;
  Ref<Text> caption_text;
  Event<int> on_value_changed;
  Theme theme;  ///< How the list looks.

  int value() const { return value_; }
  void set_value(int index);
  void set_value_without_notify(int index);
  void show();
  void hide();
  bool is_expanded() const { return static_cast<bool>(list_); }
  /// The list's option buttons while it is open, in option order.
  std::vector<class Button*> items() const;

  void on_pointer_click(PointerEvent& e) override;
  void on_submit(NavigationEvent& e) override;
  void on_cancel(NavigationEvent& e) override;

 protected:
  void on_frame() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void refresh_caption();
  int value_ = 0;
  Ref<Object> list_;
  Ref<Object> blocker_;
};

}  // namespace engine::ui
