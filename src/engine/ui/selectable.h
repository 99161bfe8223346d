#pragma once
// Controls that a pointer, a keyboard or a gamepad can select and use.

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of a control's target graphic in each state.
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{1.12f, 1.12f, 1.12f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{1.08f, 1.08f, 1.08f, 1};
  Color disabled{0.6f, 0.6f, 0.6f, 0.45f};
  float fade_duration = 0.08f;  ///< Seconds.
};

enum class NavigationMode { None, Automatic, Explicit };

/// Where a direction leads from a control: found from the layout, or named.
struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Ref<class Selectable> up, down, left, right;
};

/// The base of every control: interactable or locked, tinted by its state, and reachable by navigation.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
 public:
  bool interactable = true;
  Ref<Graphic> target_graphic;
  ColorBlock colors;
  Navigation navigation;
  /// Shown only while the control is selected (an outline), if set.
  Ref<Object> selection_outline;
  /// Labels and icons that fade with the control while it is locked.
  std::vector<Ref<Graphic>> content_graphics;

  /// Interactable itself and under canvas groups that are.
  bool is_interactable() const;
  SelectionState state() const;
  bool is_selected() const;
  /// The control that a move in this direction reaches, or null.
  Selectable* find_on(MoveDirection direction) const;
  void select();

  /// The interactable control nearest the top left of the topmost screen canvas.
  static Selectable* first_on_screen();

  void on_pointer_enter(PointerEvent& e) override;
  void on_pointer_exit(PointerEvent& e) override;
  void on_pointer_down(PointerEvent& e) override;
  void on_pointer_up(PointerEvent& e) override;
  void on_select() override {}
  void on_deselect() override {}
  void on_move(NavigationEvent& e) override;

 protected:
  void on_frame() override;
  void on_disable() override;
  /// Flashes the pressed state, for a submit from the keyboard or gamepad.
  void flash_pressed();
  int pointers_inside_ = 0;
  int pointers_down_ = 0;
  float flash_until_ = 0;
};

/// A push button: clicking it, or submitting while it is selected, raises on_click.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Event<> on_click;
  /// Clicks it as a player would, if it is interactable.
  void press();

  void on_pointer_click(PointerEvent& e) override;
  void on_submit(NavigationEvent& e) override;
};

}  // namespace engine::ui
