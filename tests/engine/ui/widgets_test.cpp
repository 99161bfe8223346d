// Toggles, sliders, text fields, drop-downs and scroll lists used the way a player uses them.

#include "engine/ui/builders.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// Builds each widget under the fixture's canvas, moves it to a known place and plays it through
// the event system with taps, drags, typed text, navigation and scrolling. Callbacks record what
// the widget reports in local variables, and the tests compare these with its state. Input is fed
// first and frames() then steps the engine before results are read; where a rectangle or a visual
// part is checked, a further frame often comes first so that the layout has caught up. Screen
// rectangles have y growing upwards, so a smaller y is lower on the screen.
class WidgetTest : public UiTest {
 protected:
  /// Places a built widget with its lower-left corner at a point of the canvas (canvas units = pixels here).
  template <typename W>
  W& at(W& widget, Vec2 lower_left) {
    // The type of widget depends on W, so the template keyword is needed for the compiler to read
    // get<ui::Rect> as a template call.
    auto* r = widget.object().template get<ui::Rect>();
    // With both anchors and the pivot at the lower-left corner, anchored_position is the distance
    // from the parent's corner to the widget's. The size_delta set by the builder is kept.
    r->anchor_min = r->anchor_max = {0, 0};
    r->pivot = {0, 0};
    r->anchored_position = lower_left;
    return widget;
  }
  // The result is in screen pixels, which is what tap takes. The tests call it after a frame has
  // laid the widget out.
  Vec2 centre(Component& c) { return c.object().get<ui::Rect>()->screen_rect().center(); }
  ui::Theme theme;
};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneChoiceOn) {
  ui::ToggleGroup& group = root().add<ui::ToggleGroup>();
  ui::Toggle& a = at(ui::make_toggle(root(), theme, "Carro", true), {0, 0});
  ui::Toggle& b = at(ui::make_toggle(root(), theme, "Moto"), {0, 200});
  // The first toggle is already on when it joins the group, so the group starts with one choice
  // made.
  a.group = &group;
  b.group = &group;
  std::vector<bool> b_changes;
  b.on_value_changed.add([&](bool on) { b_changes.push_back(on); });
  frames();
  tap(centre(b));
  EXPECT_TRUE(b.is_on());
  EXPECT_FALSE(a.is_on());
  tap(centre(b));
  EXPECT_TRUE(b.is_on()) << "the one choice that is on cannot be switched off";
  // One entry for two taps: the second tap leaves the state as it was and must not report a
  // change.
  EXPECT_EQ(b_changes, std::vector<bool>{true});
  frames();
  EXPECT_FALSE(a.checkmark->active_self()) << "the check mark follows the state";
  EXPECT_TRUE(b.checkmark->active_self());
}

TEST_F(WidgetTest, SliderFollowsTheFingerInWholeNumbersAndStepsByNavigation) {
  ui::Slider& s = at(ui::make_slider(root(), theme, 0, 10, 0), {100, 100});
  s.whole_numbers = true;
  std::vector<float> seen;
  s.on_value_changed.add([&](float v) { seen.push_back(v); });
  frames();
  // The handle's parent is the track along which the value runs, so a fraction of its width maps
  // straight to the range: 0.33 of 0 to 10 is 3.3.
  engine::Rect track = s.handle_rect->object().parent()->get<ui::Rect>()->screen_rect();
  auto& es = ui::EventSystem::current();
  es.feed_pointer(0, {track.x + track.w * 0.33f, track.center().y}, true);
  frames();
  EXPECT_FLOAT_EQ(s.value(), 3) << "3.3 rounds to a whole number";
  // The pointer is already down, so this is a drag and not a new press. It goes one full track
  // width beyond the end.
  es.feed_pointer(0, {track.x + track.w * 2, track.center().y}, true);
  es.feed_pointer(0, {track.x + track.w * 2, track.center().y}, false);
  frames();
  EXPECT_FLOAT_EQ(s.value(), 10) << "dragging past the end stops at the maximum";
  // Both steps are fed before a single frame and both must count: 10 to 9 to 8. The slider needs
  // no select() call, as the press has already made it the target of navigation.
  es.feed_navigate(ui::MoveDirection::Left);
  es.feed_navigate(ui::MoveDirection::Left);
  frames();
  EXPECT_FLOAT_EQ(s.value(), 8);
  // Each change is reported once, with the rounded and limited value; the release at the same
  // point adds no second 10.
  EXPECT_EQ(seen, (std::vector<float>{3, 10, 9, 8}));
  frames();
  engine::Rect handle = s.handle_rect->screen_rect();
  EXPECT_NEAR(handle.center().x, track.x + track.w * 0.8f, 0.5f) << "the handle sits at the value";
}

TEST_F(WidgetTest, InputFieldTakesTypedTextAndEndsOnSubmit) {
  ui::InputField& f = at(ui::make_input_field(root(), theme, "Seu nome"), {100, 100});
  f.character_limit = 6;
  std::string ended;
  f.on_end_edit.add([&](const std::string& s) { ended = s; });
  frames();
  auto& es = ui::EventSystem::current();
  // No field has focus yet, so this text must be dropped and not kept for the field that is tapped
  // next.
  es.feed_text("ignored before focus");
  tap(centre(f));
  EXPECT_TRUE(f.is_focused());
  EXPECT_TRUE(es.wants_text_input());
  es.feed_text("Jo\xc3\xa3o");  // "João"
  es.feed_key(ui::EditKey::Backspace);
  // Backspace has left "Joã", three characters, so only the first three of these fit: "ã", "o" and
  // the space. The result has six characters but eight bytes, which shows that the limit does not
  // count bytes.
  es.feed_text("\xc3\xa3o Paulo");
  frames();
  EXPECT_EQ(f.text(), "Jo\xc3\xa3\xc3\xa3o ") << "backspace takes a whole character; the limit is six characters";
  EXPECT_EQ(f.text_component->text, f.text());
  EXPECT_FALSE(f.placeholder->enabled()) << "the placeholder hides once there is text";
  es.feed_submit();
  frames();
  EXPECT_FALSE(f.is_focused());
  // The variable started empty and the field is not, so equality also proves that the callback
  // ran.
  EXPECT_EQ(ended, f.text());
}

TEST_F(WidgetTest, LongLineSlidesSoTheCaretStaysInsideTheField) {
  ui::InputField& f = at(ui::make_input_field(root(), theme, ""), {100, 100});
  frames();
  tap(centre(f));
  // The literal is split before "es" because a hex escape takes in every hex digit that follows,
  // and e is one.
  ui::EventSystem::current().feed_text(
      "Avenida Atl\xc3\xa2ntica, esquina com a Rua Figueiredo de Magalh\xc3\xa3"
      "es");
  frames(2);
  // The visible part of the field is found by its name, so this test depends on the builder
  // calling that child "Text Area".
  engine::Rect area = f.object().find("Text Area")->get<ui::Rect>()->screen_rect();
  engine::Rect caret = f.caret->object().get<ui::Rect>()->screen_rect();
  ASSERT_TRUE(f.caret->enabled());
  EXPECT_LE(caret.x + caret.w, area.x + area.w);
  EXPECT_GE(caret.x, area.x);
}

TEST_F(WidgetTest, NumberAndPasswordFieldsFilterAndHideWhatIsTyped) {
  ui::InputField& n = at(ui::make_input_field(root(), theme, "0"), {100, 100});
  n.content_type = ui::ContentType::IntegerNumber;
  ui::InputField& p = at(ui::make_input_field(root(), theme, "PIN"), {100, 300});
  p.content_type = ui::ContentType::Pin;
  frames();
  auto& es = ui::EventSystem::current();
  tap(centre(n));
  // The minus counts only at the front: the letter and the last minus are dropped, which leaves
  // -123. This text must reach the number field before the tap below moves the focus.
  es.feed_text("-12a3-");
  tap(centre(p));
  es.feed_text("4x21");
  frames();
  EXPECT_EQ(n.text(), "-123");
  EXPECT_EQ(p.text(), "421");
  // Only the displayed text is masked, one asterisk for each accepted character; text() still
  // returns the digits.
  EXPECT_EQ(p.text_component->text, "***");
}

TEST_F(WidgetTest, DropdownOpensChoosesAndClosesAndAClickOutsideChangesNothing) {
  ui::Dropdown& d = at(ui::make_dropdown(root(), theme, {"Portugu\xc3\xaas", "English", "Espa\xc3\xb1ol"}), {100, 500});
  std::vector<int> changes;
  d.on_value_changed.add([&](int v) { changes.push_back(v); });
  frames();
  tap(centre(d));
  ASSERT_TRUE(d.is_expanded());
  auto items = d.items();
  ASSERT_EQ(items.size(), 3u);
  // The open list needs a frame of layout before the places of its items can be measured and
  // tapped.
  frames();
  EXPECT_LT(items[2]->object().get<ui::Rect>()->screen_rect().y, d.object().get<ui::Rect>()->screen_rect().y)
      << "the list opens below the control";
  tap(centre(*items[2]));
  EXPECT_FALSE(d.is_expanded());
  EXPECT_EQ(d.value(), 2);
  EXPECT_EQ(d.caption_text->text, "Espa\xc3\xb1ol");
  tap(centre(d));
  tap({1200, 700});
  EXPECT_FALSE(d.is_expanded());
  // Only the choice of the third item, index 2, is reported. Opening the list and closing it by a
  // tap elsewhere add nothing.
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(WidgetTest, ScrollListClipsItsRowsAndScrollsThemIntoView) {
  ui::ScrollRect& list = at(ui::make_scroll_list(root(), theme, {400, 300}), {100, 100});
  list.movement_type = ui::MovementType::Clamped;
  int clicks = 0;
  std::vector<ui::Button*> rows;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(&ui::make_button(list.content->object(), theme, "Linha " + std::to_string(i)));
    rows.back()->on_click.add([&] { ++clicks; });
  }
  frames(2);
  engine::Rect view = list.viewport->screen_rect();
  engine::Rect last = rows[9]->object().get<ui::Rect>()->screen_rect();
  ASSERT_LT(last.y + last.h, view.y) << "the last row lies below the viewport";
  // Drawn only inside the viewport: the rows carry its clip, and a tap where a hidden row lies does not reach it.
  for (const auto& f : ui::LayoutPass::frames())
    for (const auto& item : f.items)
      if (item.graphic && item.graphic->object().is_child_of(list.content->object())) {
        EXPECT_TRUE(item.clipped);
        EXPECT_FLOAT_EQ(item.clip.y, view.y);
      }
  tap({last.center().x, last.center().y});
  EXPECT_EQ(clicks, 0);

  // Moves the pointer over the list without pressing, so that the scrolling below goes to this
  // list.
  ui::EventSystem::current().feed_pointer(ui::kMousePointer, view.center(), false);
  // More steps than the content needs; clamping stops it exactly at its end.
  for (int i = 0; i < 50; ++i) ui::EventSystem::current().feed_scroll({0, -1});
  frames(2);
  last = rows[9]->object().get<ui::Rect>()->screen_rect();
  EXPECT_NEAR(last.y, view.y, 0.5f) << "scrolled to the end, the last row rests on the viewport's bottom";
  EXPECT_NEAR(list.normalized_position().y, 0, 1e-3f);

  // A drag that starts on a row scrolls the list and is no click; clamped content does not pass its end.
  auto& es = ui::EventSystem::current();
  Vec2 start = rows[8]->object().get<ui::Rect>()->screen_rect().center();
  es.feed_pointer(1, start, true);
  // Dragging up would move the content further past its end, so the position must stay at 0.
  es.feed_pointer(1, start + Vec2{0, 80}, true);
  es.feed_pointer(1, start + Vec2{0, 80}, false);
  frames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list.normalized_position().y, 0, 1e-3f);
  // The same start point still lies on row 8, because the clamped drag before it left the list
  // where it was.
  es.feed_pointer(1, start, true);
  es.feed_pointer(1, start - Vec2{0, 80}, true);
  es.feed_pointer(1, start - Vec2{0, 80}, false);
  frames(2);
  EXPECT_GT(list.normalized_position().y, 0.01f) << "dragging down brings earlier rows back";

  // Navigation keeps the selected row in view.
  rows[9]->select();
  // Nine steps up from row 9 reach row 0, with a frame after each one.
  for (int i = 0; i < 9; ++i) {
    es.feed_navigate(ui::MoveDirection::Up);
    frames();
  }
  frames(2);
  EXPECT_EQ(es.selected(), &rows[0]->object());
  engine::Rect first = rows[0]->object().get<ui::Rect>()->screen_rect();
  EXPECT_LE(first.y + first.h, view.y + view.h + 0.5f);
  EXPECT_GE(first.y, view.y - 0.5f);
}

TEST_F(WidgetTest, ElasticListSpringsBackAfterBeingPulledPastItsTop) {
  ui::ScrollRect& list = at(ui::make_scroll_list(root(), theme, {400, 300}), {100, 100});
  for (int i = 0; i < 6; ++i) ui::make_button(list.content->object(), theme, "Linha");
  frames(2);
  float rest = list.content->anchored_position.y;
  engine::Rect view = list.viewport->screen_rect();
  auto& es = ui::EventSystem::current();
  es.feed_pointer(0, view.center(), true);
  // The list is at its top, so pulling it down by 200 moves it past its end. One to one it would
  // reach rest - 200; it must stop short of that.
  es.feed_pointer(0, view.center() - Vec2{0, 200}, true);
  frames();
  float pulled = list.content->anchored_position.y;
  EXPECT_LT(pulled, rest);
  EXPECT_GT(pulled, rest - 200) << "past the end the content follows the finger less than one to one";
  es.feed_pointer(0, view.center() - Vec2{0, 200}, false);
  // Sixty frames of 1/60 second give the spring one second to bring the content back within half a
  // unit.
  frames(60);
  EXPECT_NEAR(list.content->anchored_position.y, rest, 0.5f);
}

}  // namespace
