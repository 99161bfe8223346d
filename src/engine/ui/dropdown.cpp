/*
 * Keeps the chosen index within the options and builds the open list on demand. show() puts two
 * objects directly under the canvas: a blocker stretched over it, then a panel with one button per
 * option. Picking an option, clicking the blocker, cancelling or disabling the control leads to
 * hide(), which destroys both and may hand focus back.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine::ui {

namespace {

/// Closes an open list: a click on the screen around it, or cancel on one of its options.
class DropdownCloser final : public Component, public PointerClickHandler, public CancelHandler {
 public:
  Ref<Dropdown> owner;
  // False on the option buttons, whose own click handler already hides the list; there the closer
  // serves only cancel.
  bool close_on_click = true;
  void on_pointer_click(PointerEvent&) override {
    if (close_on_click && owner) owner->hide();
  }
  void on_cancel(NavigationEvent& e) override {
    if (owner) owner->hide();
    e.used = true;
  }
};

}  // namespace

void Dropdown::set_value(int index) {
  int before = value_;
  set_value_without_notify(index);
  // Compares after clamping: with three options and value 2, set_value(9) notifies nobody.
  if (value_ != before) on_value_changed(value_);
}

void Dropdown::set_value_without_notify(int index) {
  value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  refresh_caption();
}

void Dropdown::refresh_caption() {
  // Options can be shortened without touching the value, so an index past the end shows an empty
  // caption.
  if (Text* t = caption_text.get()) t->text = value_ < static_cast<int>(options.size()) ? options[value_] : "";
}

void Dropdown::show() {
  Rect* me = object().get<Rect>();
  Canvas* canvas = me ? me->canvas() : nullptr;
  if (is_expanded() || !is_interactable() || !canvas || options.empty()) return;
  Object& root = canvas->object();
  Object& blocker = make_element(&root, "Blocker");
  blocker.get<Rect>()->stretch();
  // Fully transparent, but it gives the blocker a graphic that can take the click.
  blocker.add<Image>().color = {0, 0, 0, 0};
  blocker.add<DropdownCloser>().owner = this;
  blocker_ = &blocker;

  Image& panel = make_panel(root, theme, "Dropdown List");
  panel.color = theme.panel_raised;
  Object& list = panel.object();
  float pad = theme.spacing * 0.5f;
  auto& g = list.add<LayoutGroup>(LayoutKind::Vertical);
  g.padding = {pad, pad, pad, pad};
  g.spacing = pad;
  float n = static_cast<float>(options.size());
  // Three options with control height 40 and pad 4 need 120 + 8 + 8 = 136.
  float height = n * theme.control_height + (n - 1) * pad + 2 * pad;
  engine::Rect at = me->rect();
  Rect& lr = *list.get<Rect>();
  lr.anchor_min = lr.anchor_max = {0, 0};
  // Below the control when it fits on the canvas, else above it.
  bool below = at.y - pad - height >= 0;
  // The pivot is the edge facing the control, so the list grows away from it either way.
  lr.pivot = {0, below ? 1.0f : 0.0f};
  lr.anchored_position = {at.x, below ? at.y - pad : at.y + at.h + pad};
  lr.size_delta = {at.w, height};
  list_ = &list;

  Ref<Dropdown> self = this;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    Button& b = make_button(list, theme, options[i], i == value_ ? "check" : "");
    // Holds a Ref and tests it, as the control may be gone by the time of the click. Change
    // handlers run while the list is still open.
    b.on_click.add([self, i] {
      if (!self) return;
      self->set_value(i);
      self->hide();
    });
    auto& closer = b.object().add<DropdownCloser>();
    closer.owner = this;
    closer.close_on_click = false;
    if (i == value_) b.select();
  }
}

void Dropdown::hide() {
  bool had_focus = false;
  if (Object* l = list_.get()) {
    Object* sel = EventSystem::current().selected();
    // Must be asked before the list is destroyed; focus returns to the control only if it was
    // inside the list.
    had_focus = sel && sel->is_child_of(*l);
    world().destroy(*l);
  }
  if (Object* b = blocker_.get()) world().destroy(*b);
  list_ = nullptr;
  blocker_ = nullptr;
  if (had_focus && object().active()) select();
}

std::vector<Button*> Dropdown::items() const {
  std::vector<Button*> out;
  if (Object* l = list_.get())
    for (Object* c : l->children())
      if (auto* b = c->get<Button>()) out.push_back(b);
  return out;
}

void Dropdown::on_pointer_click(PointerEvent&) {
  if (is_expanded())
    hide();
  else
    show();
}

void Dropdown::on_submit(NavigationEvent& e) {
  flash_pressed();
  show();
  e.used = true;
}

void Dropdown::on_cancel(NavigationEvent& e) {
  if (!is_expanded()) return;
  hide();
  e.used = true;
}

void Dropdown::on_frame() {
  Selectable::on_frame();
  // Picks up direct edits to the options without a call to set_value.
  refresh_caption();
}

void Dropdown::on_disable() {
  Selectable::on_disable();
  hide();
}

void Dropdown::on_destroy() {
  // The list lives on the canvas, not under the control, so it goes with it explicitly.
  if (Object* l = list_.get()) world().destroy(*l);
  if (Object* b = blocker_.get()) world().destroy(*b);
}

}  // namespace engine::ui
