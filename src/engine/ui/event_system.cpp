/*
 * Turns queued pointer, wheel, navigation and text input into handler calls on scene objects. The
 * feed calls only append to a queue. process() drains it in order, finds the graphic under each
 * pointer with raycast() and walks up its ancestors to an object with a suitable handler. Each
 * pointer keeps its own hover chain, press target and drag target between inputs, so a press, its
 * drags and its release stay tied together. Selection is shared by all pointers and is where
 * navigation, submit, cancel and text go.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// Collects the components into a separate list, so a handler that adds a component to the object
// does not disturb the loop in send().
std::vector<Component*> live_components(Object& o) {
  std::vector<Component*> out;
  for (auto& c : o.components())
    if (c->active_and_enabled()) out.push_back(c.get());
  return out;
}

// Disabled components do not count, so an object whose only handler is disabled is passed over and
// the search goes on to its parent.
template <typename H>
bool handles(Object& o) {
  for (Component* c : live_components(o))
    if (dynamic_cast<H*>(c)) return true;
  return false;
}

/// The first object from `from` upward with a handler of this kind.
template <typename H>
Object* handler_object(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (o->active() && handles<H>(*o)) return o;
  return nullptr;
}

// Delivers to one object only, to every enabled component of it that implements H; walking upward
// is left to handler_object(). A null or inactive object is skipped, which lets callers pass a
// lookup result or an expired target unchecked.
template <typename H, typename F>
void send(Object* o, F&& call) {
  if (!o || !o->active()) return;
  for (Component* c : live_components(*o))
    if (auto* h = dynamic_cast<H*>(c)) guarded([&] { return c->describe(); }, [&] { call(*h); });
}

// A disabled or non-interactable control is passed over in favour of an ancestor. Null means that
// nothing here can be selected, and press() then clears the selection.
Object* selectable_object(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (auto* s = o->get<Selectable>(); s && s->active_and_enabled() && s->is_interactable()) return o;
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

// A pointer with no entry counts as not over the interface: a mouse that has not moved yet, or a
// finger already lifted.
bool EventSystem::pointer_over_ui(int pointer_id) {
  auto& es = current();
  auto it = es.pointers_.find(pointer_id);
  return it != es.pointers_.end() && es.raycast(it->second.position) != nullptr;
}

// The vec field holds a position for pointer moves and a delta for scrolls.
void EventSystem::feed_pointer(int id, Vec2 position, bool pressed) {
  queue_.push_back({Input::PointerMove, id, position, pressed});
}
void EventSystem::feed_pointer_lost(int id) { queue_.push_back({Input::PointerLost, id}); }
void EventSystem::feed_scroll(Vec2 delta, int id) { queue_.push_back({Input::Scroll, id, delta}); }
void EventSystem::feed_navigate(MoveDirection direction) {
  Input in{Input::Navigate};
  in.direction = direction;
  queue_.push_back(in);
}
void EventSystem::feed_submit() { queue_.push_back({Input::Submit}); }
void EventSystem::feed_cancel() { queue_.push_back({Input::Cancel}); }
void EventSystem::feed_text(std::string utf8) {
  Input in{Input::TextIn};
  in.text = std::move(utf8);
  queue_.push_back(std::move(in));
}
void EventSystem::feed_key(EditKey key) {
  Input in{Input::Key};
  in.key = key;
  queue_.push_back(in);
}

// Selecting the current object again sends nothing. The new selection is stored before either
// handler runs, so on_deselect already sees the new object through selected().
void EventSystem::set_selected(Object* object) {
  if (selected_.get() == object) return;
  Object* old = selected_.get();
  selected_ = object;
  send<DeselectHandler>(old, [](DeselectHandler& h) { h.on_deselect(); });
  send<SelectHandler>(object, [](SelectHandler& h) { h.on_select(); });
}

bool EventSystem::wants_text_input() const {
  Object* o = selected_.get();
  if (!o) return false;
  for (Component* c : live_components(*o))
    if (auto* t = dynamic_cast<TextInputHandler*>(c); t && t->wants_text()) return true;
  return false;
}

// Walks canvases and their items backward, so what comes last in the frames wins over what comes
// before it. Graphics that do not take pointers, and points outside an item's clip area, let the
// search continue to what lies beneath.
Graphic* EventSystem::raycast(Vec2 screen_point) const {
  const auto& frames = LayoutPass::frames();
  for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
    if (f->mode != RenderMode::ScreenOverlay || !f->canvas) continue;
    // Item rects are in canvas units: at scale 1.5, screen point (300, 150) is tested as (200,
    // 100).
    Vec2 p = screen_point / f->scale;
    for (auto it = f->items.rbegin(); it != f->items.rend(); ++it) {
      Graphic* g = it->graphic.get();
      if (!g || !g->raycast_target || !it->blocks_raycasts || !g->active_and_enabled()) continue;
      if (!it->rect.contains(p) || (it->clipped && !it->clip.contains(p))) continue;
      return g;
    }
  }
  return nullptr;
}

void EventSystem::process() {
  // The queue is taken out first, so input that a handler feeds during delivery waits for the next
  // call instead of changing the list being walked.
  auto inputs = std::move(queue_);
  queue_.clear();
  for (const Input& in : inputs) {
    switch (in.kind) {
      case Input::PointerMove: pointer_input(in.id, in.vec, in.pressed); break;
      case Input::PointerLost: pointer_lost(in.id); break;
      case Input::Scroll: scroll(in.id, in.vec); break;
      case Input::Navigate: navigate(in.direction); break;
      case Input::Submit: submit(false); break;
      case Input::Cancel: submit(true); break;
      case Input::TextIn:
      case Input::Key: text_input(in); break;
    }
  }
}

// Clears the state directly, so no exit, up or deselect handler is called.
void EventSystem::reset() {
  queue_.clear();
  pointers_.clear();
  selected_ = nullptr;
  first_selected = nullptr;
}

// Copies the pointer's state at this moment; press() and drag() update the event themselves when
// they change that state.
PointerEvent EventSystem::event_for(int id, const Pointer& p) const {
  PointerEvent e;
  e.pointer_id = id;
  e.position = p.position;
  e.press_position = p.press_position;
  e.dragging = p.dragging;
  e.press_object = p.press_target;
  return e;
}

void EventSystem::pointer_input(int id, Vec2 position, bool pressed) {
  // Must be read before the next line, which creates the entry. A pointer's first input has no
  // earlier position, so its delta is zero.
  bool known = pointers_.count(id) != 0;
  Pointer& p = pointers_[id];
  Vec2 delta = known ? position - p.position : Vec2{0, 0};
  p.position = position;
  Graphic* g = raycast(position);
  Object* hit = g ? &g->object() : nullptr;
  PointerEvent e = event_for(id, p);
  e.delta = delta;
  // A touch is over something only while it is down.
  update_hover(p, id == kMousePointer || pressed || p.pressed ? hit : nullptr, e);
  if (pressed && !p.pressed) {
    press(p, hit, e);
  } else if (p.pressed) {
    // Movement is handled before the release, so an input that both moves and lifts the pointer
    // still delivers its last drag.
    if (delta != Vec2{0, 0}) drag(p, e);
    if (!pressed) release(p, hit, e);
  }
  // A finger that is lifted is gone; only the mouse stays over things while its buttons are up.
  if (!pressed && id != kMousePointer) {
    // Exits are sent while the entry still exists; p must not be used after the erase.
    update_hover(p, nullptr, e);
    pointers_.erase(id);
  }
}

// Ends the press as if released over nothing: up and end-drag still arrive, but a click cannot.
// After a normal finger lift the entry is already gone and this does nothing.
void EventSystem::pointer_lost(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  PointerEvent e = event_for(id, p);
  if (p.pressed) release(p, nullptr, e);
  update_hover(p, nullptr, e);
  pointers_.erase(id);
}

// Compares the old chain of hovered objects with the new one and tells only those that differ.
// Moving from button A to button B in the same panel sends exit to A and enter to B, and nothing
// to the panel. Exits run from the innermost object outward, enters from the outermost inward.
void EventSystem::update_hover(Pointer& p, Object* hit, PointerEvent& e) {
  std::vector<Object*> now;
  for (Object* o = hit; o; o = o->parent()) now.push_back(o);
  std::vector<Object*> before;
  for (auto& r : p.hover_chain)
    if (Object* o = r.get()) before.push_back(o);
  auto in = [](const std::vector<Object*>& v, Object* o) { return std::find(v.begin(), v.end(), o) != v.end(); };
  for (Object* o : before)
    if (!in(now, o)) send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.on_pointer_exit(e); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!in(before, *it)) send<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.on_pointer_enter(e); });
  p.hover_chain.clear();
  for (Object* o : now) p.hover_chain.emplace_back(o);
}

// Selection changes before the down handler runs. Press and drag targets are looked up separately,
// so a button can take the press while a list around it stands ready to take a drag.
void EventSystem::press(Pointer& p, Object* hit, PointerEvent& e) {
  p.pressed = true;
  p.dragging = false;
  p.eligible_for_click = true;
  p.press_position = p.position;
  p.raw_press = hit;
  e.press_position = p.position;
  set_selected(selectable_object(hit));
  // A down handler anywhere up the chain is preferred; an object that handles only clicks is the
  // fallback, so that release() can still match it.
  Object* target = handler_object<PointerDownHandler>(hit);
  if (!target) target = handler_object<PointerClickHandler>(hit);
  p.press_target = target;
  e.press_object = target;
  send<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.on_pointer_down(e); });
  p.drag_target = handler_object<DragHandler>(hit);
}

void EventSystem::drag(Pointer& p, PointerEvent& e) {
  Object* target = p.drag_target.get();
  if (!target) return;
  if (!p.dragging) {
    // Measured from the press position, not per step. With a threshold of 10, an offset of (6, 0)
    // does nothing yet, while (8, 6) has length 10 and starts the drag.
    if (glm::length(p.position - p.press_position) < drag_threshold) return;
    p.dragging = true;
    e.dragging = true;
    // A drag that belongs to an ancestor (a list under a button) takes the press away from the button.
    if (p.press_target.get() != target) {
      send<PointerUpHandler>(p.press_target.get(), [&](PointerUpHandler& h) { h.on_pointer_up(e); });
      p.eligible_for_click = false;
      p.press_target = nullptr;
      e.press_object = nullptr;
    }
    send<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.on_begin_drag(e); });
  }
  send<DragHandler>(target, [&](DragHandler& h) { h.on_drag(e); });
}

// Sends up, then click, then end-drag, and clears the targets last because those sends read them.
// A click needs the release point to lead up to the object that took the press, so pressing a
// button's label and releasing on its icon still counts.
void EventSystem::release(Pointer& p, Object* hit, PointerEvent& e) {
  Object* target = p.press_target.get();
  send<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.on_pointer_up(e); });
  if (target && p.eligible_for_click && handler_object<PointerClickHandler>(hit) == target)
    send<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.on_pointer_click(e); });
  if (p.dragging) send<EndDragHandler>(p.drag_target.get(), [&](EndDragHandler& h) { h.on_end_drag(e); });
  p.pressed = false;
  p.dragging = false;
  p.press_target = nullptr;
  p.drag_target = nullptr;
  p.raw_press = nullptr;
}

// The wheel acts where the pointer was last seen, so scrolling with an unknown pointer id is
// ignored.
void EventSystem::scroll(int id, Vec2 delta) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Graphic* g = raycast(it->second.position);
  Object* target = handler_object<ScrollHandler>(g ? &g->object() : nullptr);
  PointerEvent e = event_for(id, it->second);
  e.scroll_delta = delta;
  send<ScrollHandler>(target, [&](ScrollHandler& h) { h.on_scroll(e); });
}

namespace {

// An object without a rect or canvas counts as order 0.
int sort_order_of(Object& o) {
  auto* r = o.get<Rect>();
  Canvas* c = r ? r->canvas() : nullptr;
  return c ? c->sort_order : 0;
}

}  // namespace

// With nothing active selected, the input only picks a starting object and its direction is
// dropped. If first_selected sits on a canvas of order 0 and the top control on one of order 10,
// the top control is chosen; equal orders keep first_selected.
void EventSystem::navigate(MoveDirection d) {
  Object* sel = selected_.get();
  if (!sel || !sel->active()) {
    // The scene's first choice, unless a canvas drawn over it (a dialog) has controls of its own.
    Object* first = first_selected.get();
    Selectable* on_top = Selectable::first_on_screen();
    if (!first || !first->active() || (on_top && sort_order_of(on_top->object()) > sort_order_of(*first)))
      first = on_top ? &on_top->object() : nullptr;
    set_selected(first);
    return;
  }
  NavigationEvent e{d};
  send<MoveHandler>(sel, [&](MoveHandler& h) { h.on_move(e); });
}

// The press that brings up a selection stops there, so it does not also activate the control.
// Cancel without a selection reaches send() with null and does nothing.
void EventSystem::submit(bool cancel) {
  NavigationEvent e;
  Object* sel = selected_.get();
  // With nothing selected, the first press of a pad's button shows where the selection is instead of doing nothing.
  if (!cancel && (!sel || !sel->active())) {
    navigate(MoveDirection::None);
    return;
  }
  if (cancel)
    send<CancelHandler>(sel, [&](CancelHandler& h) { h.on_cancel(e); });
  else
    send<SubmitHandler>(sel, [&](SubmitHandler& h) { h.on_submit(e); });
}

void EventSystem::text_input(const Input& in) {
  send<TextInputHandler>(selected_.get(), [&](TextInputHandler& h) {
    // Asked of each component again at delivery, since an earlier input in the same batch may have
    // ended editing.
    if (!h.wants_text()) return;
    if (in.kind == Input::TextIn)
      h.on_text(in.text);
    else
      h.on_edit_key(in.key);
  });
}

}  // namespace engine::ui
