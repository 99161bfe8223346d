#pragma once
// What the event system tells components, and the interfaces through which they hear it.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

/// The pointer id of the mouse; touches use their finger ids (0 and up).
inline constexpr int kMousePointer = -1;

enum class MoveDirection { None, Left, Up, Right, Down };

/// One pointer's state as an event reaches a component. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointer_id = kMousePointer;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};           ///< Since the previous event of this pointer.
  Vec2 press_position{0, 0};  ///< Where it went down.
  Vec2 scroll_delta{0, 0};    ///< Wheel steps; y up.
  bool dragging = false;
  Ref<Object> press_object;  ///< The object that took the press.
  bool used = false;         ///< A handler may set it to stop the event going further.
};

/// A navigation, submit or cancel event for the selected object.
struct NavigationEvent {
  MoveDirection direction = MoveDirection::None;
  bool used = false;
};

// A component hears an event by deriving from its interface. Events go to the first object, from the one hit upward,
// that has a handler for them.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void on_pointer_enter(PointerEvent& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void on_pointer_exit(PointerEvent& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(PointerEvent& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void on_begin_drag(PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag(PointerEvent& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void on_end_drag(PointerEvent& e) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void on_scroll(PointerEvent& e) = 0;
};
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void on_select() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void on_deselect() = 0;
};
class MoveHandler {
 public:
  virtual ~MoveHandler() = default;
  virtual void on_move(NavigationEvent& e) = 0;
};
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void on_submit(NavigationEvent& e) = 0;
};
class CancelHandler {
 public:
  virtual ~CancelHandler() = default;
  virtual void on_cancel(NavigationEvent& e) = 0;
};

/// Keys that edit text in an input field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End };

/// A component that takes keyboard text while it is selected.
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual bool wants_text() const = 0;
  virtual void on_text(const std::string& utf8) = 0;
  virtual void on_edit_key(EditKey key) = 0;
};

}  // namespace engine::ui
