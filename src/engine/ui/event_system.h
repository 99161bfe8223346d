#pragma once
// Pointers, selection and navigation for every canvas: the input side of the interface.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/events.h"

namespace engine::ui {

class Graphic;

/// Takes pointer, wheel, navigation and text input through its feed calls, finds what lies under each pointer and
/// delivers events to the components that handle them. There is one, owned by the interface module.
class EventSystem {
 public:
  static EventSystem& current();
  /// Whether that pointer is over an interface element that blocks it, so the game can ignore world input there.
  static bool pointer_over_ui(int pointer_id);

  // Input, queued and delivered at the start of the next frame in the order fed.
  void feed_pointer(int id, Vec2 position, bool pressed);
  /// A touch or mouse that went away (a finger lifted off the screen ends with a release, then this).
  void feed_pointer_lost(int id);
  void feed_scroll(Vec2 delta, int id = kMousePointer);
  void feed_navigate(MoveDirection direction);
  void feed_submit();
  void feed_cancel();
  void feed_text(std::string utf8);
  void feed_key(EditKey key);

  /// The selected object (for navigation, submit and keyboard text), or null.
  Object* selected() const { return selected_.get(); }
  void set_selected(Object* object);
  /// Selected when navigation starts with nothing selected.
  Ref<Object> first_selected;
  /// Pixels a pointer must move before a press becomes a drag.
  float drag_threshold = 10;
  /// Whether a text field is being edited, so that the keyboard should send text (and a phone show its keyboard).
  bool wants_text_input() const;

  /// The topmost graphic under a screen point that takes pointers, or null.
  Graphic* raycast(Vec2 screen_point) const;

  /// Delivers the queued input; the interface module calls it once a frame after laying out.
  void process();
  /// Forgets every pointer and the selection (between tests, on shutdown).
  void reset();

 private:
  struct Pointer {
    Vec2 position{0, 0};
    Vec2 press_position{0, 0};
    bool pressed = false;
    bool dragging = false;
    bool eligible_for_click = false;
    std::vector<Ref<Object>> hover_chain;  // the hit object and its ancestors
    Ref<Object> press_target;              // handles down/up/click
    Ref<Object> drag_target;
    Ref<Object> raw_press;  // what was under the pointer at the press
  };
  struct Input {
    enum Kind { PointerMove, PointerLost, Scroll, Navigate, Submit, Cancel, TextIn, Key } kind;
    int id = 0;
    Vec2 vec{0, 0};
    bool pressed = false;
    MoveDirection direction = MoveDirection::None;
    std::string text;
    EditKey key = EditKey::Backspace;
  };

  void pointer_input(int id, Vec2 position, bool pressed);
  void pointer_lost(int id);
  void update_hover(Pointer& p, Object* hit, PointerEvent& e);
  void press(Pointer& p, Object* hit, PointerEvent& e);
  void release(Pointer& p, Object* hit, PointerEvent& e);
  void drag(Pointer& p, PointerEvent& e);
  void scroll(int id, Vec2 delta);
  void navigate(MoveDirection d);
  void submit(bool cancel);
  void text_input(const Input& in);
  PointerEvent event_for(int id, const Pointer& p) const;

  std::vector<Input> queue_;
  std::map<int, Pointer> pointers_;
  Ref<Object> selected_;
};

}  // namespace engine::ui
