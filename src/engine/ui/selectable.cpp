/*
 * Works out a control's state from its interactability, pointer counts and selection, and turns
 * that state into tints and an outline each frame. Pointer handlers only adjust counters; the next
 * on_frame() reads them through state(). Navigation moves the selection to a named neighbour or to
 * the best scored control in the pressed direction, and first_on_screen() offers a starting point.
 * Buttons bring clicks and submits together in press(), which raises the click event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"

namespace engine::ui {

namespace {
engine::Rect screen_rect_of(const Component& c) {
  auto* r = c.object().get<Rect>();
  return r ? r->screen_rect() : engine::Rect{};
}

Vec2 direction_vector(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Down: return {0, -1};
    default: return {0, 0};
  }
}

}  // namespace

bool Selectable::is_interactable() const { return interactable && group_state(object()).interactable; }

bool Selectable::is_selected() const { return EventSystem::current().selected() == &object(); }

// The order of the tests is the priority: a control that is both hovered and selected shows as
// highlighted, and a locked one shows as disabled whatever the pointers do.
SelectionState Selectable::state() const {
  if (!is_interactable()) return SelectionState::Disabled;
  if (pointers_down_ > 0 || flash_until_ > time().unscaled_now) return SelectionState::Pressed;
  if (pointers_inside_ > 0) return SelectionState::Highlighted;
  if (is_selected()) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::select() { EventSystem::current().set_selected(&object()); }

void Selectable::on_frame() {
  Color target = colors.normal;
  switch (state()) {
    case SelectionState::Highlighted: target = colors.highlighted; break;
    case SelectionState::Pressed: target = colors.pressed; break;
    case SelectionState::Selected: target = colors.selected; break;
    case SelectionState::Disabled: target = colors.disabled; break;
    case SelectionState::Normal: break;
  }
  if (Graphic* g = target_graphic.get()) {
    // Each frame covers a share of the remaining difference: 0.016 seconds of a 0.08 second fade
    // moves the tint a fifth of the way. A duration of zero jumps straight to the target.
    float k = colors.fade_duration > 0 ? clamp01(time().unscaled_delta / colors.fade_duration) : 1;
    g->tint = lerp(g->tint, target, k);
  }
  float content_alpha = state() == SelectionState::Disabled ? colors.disabled.a : 1;
  // These graphics change at once, without a fade, and any tint set on them elsewhere is
  // overwritten each frame.
  for (auto& r : content_graphics)
    if (Graphic* g = r.get()) g->tint = {1, 1, 1, content_alpha};
  if (Object* outline = selection_outline.get()) {
    bool show = is_selected() && is_interactable();
    if (outline->active_self() != show) outline->set_active(show);
  }
}

void Selectable::on_disable() {
  // Forgets pointers that were inside or down, so the control does not come back highlighted or
  // pressed if their exit or release goes unreported.
  pointers_inside_ = pointers_down_ = 0;
  if (Graphic* g = target_graphic.get()) g->tint = colors.normal;
}

// A submit has no pointer held down, so a deadline 0.1 seconds ahead stands in for one in state().
void Selectable::flash_pressed() { flash_until_ = static_cast<float>(time().unscaled_now) + 0.1f; }

void Selectable::on_pointer_enter(PointerEvent&) { ++pointers_inside_; }
// The floor at zero absorbs an exit that arrives after on_disable() has reset the count.
void Selectable::on_pointer_exit(PointerEvent&) { pointers_inside_ = std::max(0, pointers_inside_ - 1); }
void Selectable::on_pointer_down(PointerEvent&) {
  // A press on a locked control is not counted, though its release still reaches on_pointer_up(),
  // where the floor at zero absorbs it.
  if (is_interactable()) ++pointers_down_;
}
void Selectable::on_pointer_up(PointerEvent&) { pointers_down_ = std::max(0, pointers_down_ - 1); }

void Selectable::on_move(NavigationEvent& e) {
  if (Selectable* next = find_on(e.direction)) {
    next->select();
    // Marked as used only when the selection moved, so a move that leads nowhere stays unclaimed.
    e.used = true;
  }
}

Selectable* Selectable::find_on(MoveDirection direction) const {
  if (navigation.mode == NavigationMode::None) return nullptr;
  if (navigation.mode == NavigationMode::Explicit) {
    const Ref<Selectable>* r = direction == MoveDirection::Up     ? &navigation.up
                               : direction == MoveDirection::Down ? &navigation.down
                               : direction == MoveDirection::Left ? &navigation.left
                                                                  : &navigation.right;
    Selectable* s = r->get();
    // A named neighbour that cannot be used ends the move; the layout is not searched in its
    // place.
    return s && s->active_and_enabled() && s->is_interactable() ? s : nullptr;
  }
  Vec2 dir = direction_vector(direction);
  if (dir == Vec2{0, 0}) return nullptr;
  engine::Rect mine = screen_rect_of(*this);
  // From the middle of the edge that faces the direction, prefer what lies straight ahead and close.
  Vec2 from = mine.center() + dir * Vec2{mine.w * 0.5f, mine.h * 0.5f};
  Selectable* best = nullptr;
  float best_score = 0;
  for (Selectable* s : world().find_all<Selectable>()) {
    if (s == this || !s->is_interactable() || s->navigation.mode == NavigationMode::None) continue;
    engine::Rect theirs = screen_rect_of(*s);
    Vec2 to = theirs.center() - from;
    float along = glm::dot(dir, to);
    // Drops controls level with the edge or behind it. It also covers a zero distance, which would
    // otherwise divide by zero in the score.
    if (along <= 0) continue;
    // How straight ahead it lies, by its middle, over how far its nearest edge is: a wide button just below wins
    // over a narrower one further down that happens to line up better.
    Vec2 nearest = glm::clamp(from, Vec2{theirs.x, theirs.y}, Vec2{theirs.x + theirs.w, theirs.y + theirs.h});
    // A middle 30 ahead and 40 aside gives 30 / 50 = 0.6; with its nearest edge 9 away the score
    // is 0.6 / 10 = 0.06. The added 1 keeps the divisor above zero for touching controls.
    float score = along / glm::length(to) / (glm::length(nearest - from) + 1.0f);
    if (score > best_score) {
      best_score = score;
      best = s;
    }
  }
  return best;
}

Selectable* Selectable::first_on_screen() {
  Selectable* best = nullptr;
  int best_order = 0;
  float best_key = 0;
  for (Selectable* s : world().find_all<Selectable>()) {
    if (!s->is_interactable() || s->navigation.mode == NavigationMode::None) continue;
    auto* r = s->object().get<Rect>();
    Canvas* c = r ? r->canvas() : nullptr;
    if (!c || c->render_mode != RenderMode::ScreenOverlay) continue;
    engine::Rect sr = r->screen_rect();
    // Height counts four times as much as horizontal position: a control whose top is 10 pixels
    // lower comes first only if it lies more than 40 pixels further left.
    float key = sr.x - (sr.y + sr.h) * 4;  // reading order: top rows first, then left
    // The canvas's sort order decides before the position does; the key only ranks controls on
    // canvases of equal order.
    if (!best || c->sort_order > best_order || (c->sort_order == best_order && key < best_key)) {
      best = s;
      best_order = c->sort_order;
      best_key = key;
    }
  }
  return best;
}

void Button::press() {
  // Checked here as well as in on_submit(), because clicks and direct calls arrive without a check
  // of their own.
  if (is_interactable() && active_and_enabled()) on_click();
}

void Button::on_pointer_click(PointerEvent&) { press(); }

void Button::on_submit(NavigationEvent& e) {
  if (!is_interactable()) return;
  flash_pressed();
  press();
  e.used = true;
}

}  // namespace engine::ui
