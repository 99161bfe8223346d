// Pointers, touches, selection and navigation reaching the right controls.

#include "ui_fixture.h"

using namespace uitest;

namespace {

TEST_F(UiTest, ClickOnOverlappingButtonsGoesToTheTopOne) {
  int below = 0, above = 0;
  button("below", root(), {100, 100, 200, 100}, below);
  button("above", root(), {150, 120, 200, 100}, above);  // created later, drawn later, on top
  frames();
  // The lower button spans x 100 to 300 and y 100 to 200, the upper one x 150 to 350 and y 120 to
  // 220. The point (200, 150) lies in both, while (120, 110) below misses the upper one on both
  // axes.
  tap({200, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  tap({120, 110});  // only the lower one is there
  EXPECT_EQ(below, 1);
}

TEST_F(UiTest, CanvasWithTheHigherSortOrderIsHitFirstAndHoverHighlights) {
  int hud = 0, dialog = 0;
  button("hud", root(), {100, 100, 200, 100}, hud);
  Object& top = world().create("Dialog");
  // The two buttons have the same rectangle on different canvases, so only the sort order can
  // decide between them: 10 against 0 here, and -1 against 0 at the end of the test.
  top.add<ui::Canvas>().sort_order = 10;
  top.add<ui::CanvasScaler>().reference_resolution = {1280, 720};
  ui::Button& d = button("ok", top, {100, 100, 200, 100}, dialog);
  canvas->sort_order = 0;
  frames();
  auto& es = ui::EventSystem::current();
  // The last argument says whether the pointer is down. Fed as false it only hovers, so the
  // button's state changes without a click.
  es.feed_pointer(ui::kMousePointer, {150, 150}, false);
  frames();
  EXPECT_EQ(d.state(), ui::SelectionState::Highlighted);
  es.feed_pointer(ui::kMousePointer, {900, 600}, false);
  frames();
  EXPECT_EQ(d.state(), ui::SelectionState::Normal);
  tap({150, 150});
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(hud, 0);
  top.get<ui::Canvas>()->sort_order = -1;
  frames();
  tap({150, 150});
  EXPECT_EQ(hud, 1);
}

TEST_F(UiTest, CoveredOrLockedButtonIgnoresClicks) {
  int clicks = 0;
  ui::Button& b = button("buy", root(), {100, 100, 200, 100}, clicks);
  // The panel spans x 0 to 640 and y 0 to 360 and so contains the whole button. It gets no click
  // handler; the Image added to it is enough to take the pointer.
  Object& cover = element("panel", root(), {0, 0, 640, 360});
  cover.add<ui::Image>();
  frames();
  tap({150, 150});
  EXPECT_EQ(clicks, 0) << "a panel over the button takes the click";
  EXPECT_TRUE(ui::EventSystem::pointer_over_ui(ui::kMousePointer));

  // The cover goes away first, so from here only the button's own lock can explain a missing
  // click.
  cover.set_active(false);
  b.interactable = false;
  frames();
  tap({150, 150});
  EXPECT_EQ(clicks, 0) << "a locked button does nothing";
  EXPECT_EQ(b.state(), ui::SelectionState::Disabled);

  b.interactable = true;
  // The group sits on the root and not on the button, so the lock has to be inherited from an
  // ancestor.
  auto& group = root().add<ui::CanvasGroup>();
  group.interactable = false;
  frames();
  tap({150, 150});
  EXPECT_EQ(clicks, 0) << "a canvas group that is not interactable locks what it holds";

  group.interactable = true;
  // With interactable on again, this flag alone is tested. The button is not merely locked but not
  // hit at all, which is why pointer_over_ui turns false, whereas it was true for the covering
  // panel.
  group.blocks_raycasts = false;
  frames();
  tap({150, 150});
  EXPECT_EQ(clicks, 0) << "a group that lets pointers through hands them to the world";
  EXPECT_FALSE(ui::EventSystem::pointer_over_ui(ui::kMousePointer));

  // The closing tap at the same point must click, which shows that the zeros above came from the
  // locks and not from a tap that missed.
  group.blocks_raycasts = true;
  frames();
  tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
  int left = 0, right = 0;
  ui::Button& a = button("left", root(), {0, 0, 200, 200}, left);
  ui::Button& b = button("right", root(), {1000, 0, 200, 200}, right);
  frames();
  auto& es = ui::EventSystem::current();
  // Pointers 0 and 1 are two fingers, and each must keep its own pressed button. With a single
  // shared pressed control, the second press would take the state from the first.
  es.feed_pointer(0, {100, 100}, true);
  es.feed_pointer(1, {1100, 100}, true);
  frames();
  EXPECT_EQ(a.state(), ui::SelectionState::Pressed);
  EXPECT_EQ(b.state(), ui::SelectionState::Pressed);
  es.feed_pointer(1, {1100, 100}, false);
  frames();
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(a.state(), ui::SelectionState::Pressed) << "the first finger still holds its button";
  es.feed_pointer(0, {100, 100}, false);
  frames();
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(ui::EventSystem::pointer_over_ui(0)) << "a lifted finger is over nothing";
}

TEST_F(UiTest, ReleasingOffTheButtonIsNoClick) {
  int clicks = 0;
  button("ok", root(), {100, 100, 100, 100}, clicks);
  frames();
  auto& es = ui::EventSystem::current();
  // The press falls inside the button, which spans 100 to 200 on both axes, and the release far
  // outside it. The frame between them lets the press be handled on its own first.
  es.feed_pointer(ui::kMousePointer, {150, 150}, true);
  frames();
  es.feed_pointer(ui::kMousePointer, {600, 600}, false);
  frames();
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, NavigationMovesToTheNeighbourAndSubmitClicksIt) {
  int top = 0, middle = 0, right = 0, locked = 0;
  // Here y grows upwards, so top at 500 stands above middle at 300, and locked at 100 is the
  // lowest. The right button shares middle's row.
  ui::Button& a = button("top", root(), {100, 500, 200, 80}, top);
  ui::Button& b = button("middle", root(), {100, 300, 200, 80}, middle);
  button("right", root(), {500, 300, 200, 80}, right);
  ui::Button& l = button("locked", root(), {100, 100, 200, 80}, locked);
  l.interactable = false;
  frames();
  auto& es = ui::EventSystem::current();
  es.feed_submit();
  frames();
  EXPECT_EQ(es.selected(), &a.object()) << "a submit with nothing selected shows the selection first";
  EXPECT_EQ(top, 0) << "and clicks nothing";
  // Clearing the selection gives the first move the same empty starting state that the submit had.
  es.set_selected(nullptr);
  es.feed_navigate(ui::MoveDirection::Down);
  frames();
  EXPECT_EQ(es.selected(), &a.object()) << "the first move selects the control at the top left";
  es.feed_navigate(ui::MoveDirection::Down);
  frames();
  EXPECT_EQ(es.selected(), &b.object());
  es.feed_navigate(ui::MoveDirection::Down);
  frames();
  EXPECT_EQ(es.selected(), &b.object()) << "a locked control below is skipped, and there is nothing else";
  es.feed_submit();
  frames();
  EXPECT_EQ(middle, 1);
  EXPECT_EQ(b.state(), ui::SelectionState::Pressed) << "submit flashes the pressed state";
  // The move and the submit are fed within one frame and must be handled in that order. Otherwise
  // the submit would go to middle and right would stay at 0.
  es.feed_navigate(ui::MoveDirection::Right);
  es.feed_submit();
  frames();
  EXPECT_EQ(right, 1);
}

TEST_F(UiTest, ExplicitNavigationFollowsTheNamedNeighbour) {
  int n = 0;
  ui::Button& a = button("a", root(), {100, 100, 100, 100}, n);
  ui::Button& far = button("far", root(), {1000, 600, 100, 100}, n);
  button("near", root(), {300, 100, 100, 100}, n);
  // The button near lies in the same row to the right of a, so a search by position has an obvious
  // candidate. Reaching far, up at (1000, 600), shows that the explicit link wins. No click is
  // made, so all three can share one counter.
  a.navigation.mode = ui::NavigationMode::Explicit;
  a.navigation.right = &far;
  frames();
  a.select();
  ui::EventSystem::current().feed_navigate(ui::MoveDirection::Right);
  frames();
  EXPECT_EQ(ui::EventSystem::current().selected(), &far.object());
}

/// An on-screen stick as game code writes one: down, drag and up from the event system.
class Stick : public Component, public ui::PointerDownHandler, public ui::DragHandler, public ui::PointerUpHandler {
 public:
  Vec2 value{0, 0};
  int downs = 0, ups = 0;
  void on_pointer_down(ui::PointerEvent& e) override { ++downs; }
  // The position is turned into the rectangle's own coordinates, which start at its pivot, so a
  // centred pivot makes value the offset from the middle of the stick.
  void on_drag(ui::PointerEvent& e) override { value = object().get<ui::Rect>()->screen_to_local(e.position); }
  void on_pointer_up(ui::PointerEvent&) override {
    ++ups;
    value = {0, 0};
  }
};

TEST_F(UiTest, GameComponentsHearPressDragAndReleaseOfTheirFinger) {
  Object& o = element("stick", root(), {100, 100, 200, 200});
  o.add<ui::Image>();
  auto& stick = o.add<Stick>();
  // Moving the pivot to the middle needs the position moved to (200, 200) as well, to leave the
  // 200-wide square where it was. A finger at (260, 180) then reads as (60, -20).
  o.get<ui::Rect>()->pivot = {0.5f, 0.5f};
  o.get<ui::Rect>()->anchored_position = {200, 200};
  frames();
  auto& es = ui::EventSystem::current();
  es.feed_pointer(3, {200, 200}, true);
  // The press and the movement arrive before a single frame. Both must be delivered: keeping just
  // the latest sample would lose either the press or the drag.
  es.feed_pointer(3, {260, 180}, true);
  frames();
  EXPECT_EQ(stick.downs, 1);
  EXPECT_FLOAT_EQ(stick.value.x, 60);
  EXPECT_FLOAT_EQ(stick.value.y, -20);
  es.feed_pointer(3, {260, 180}, false);
  frames();
  EXPECT_EQ(stick.ups, 1);
  EXPECT_EQ(stick.value, Vec2(0, 0));
}

}  // namespace
