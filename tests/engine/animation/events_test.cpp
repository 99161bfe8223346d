// Events that clips send to the components of the animated object.

#include <vector>

#include "rig.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Records the animation events that reach a component and checks how often, in what order and with
// which arguments they arrive. The helpers wrap a one-second clip with two events in a
// single-state controller; a recording component on the body's root then collects the calls while
// the tests step time in small or large pieces. Components are added before the first step,
// because the event at time 0 fires in it.
struct Heard {
  std::string name;
  float f;
  int i;
  std::string s;
};

// Keeps the calls in the order they arrive, so a test can check the sequence as well as the
// totals.
class Listener final : public Component {
 public:
  std::vector<Heard> heard;
  void on_animation_event(const std::string& name, float f, int i, const std::string& s) override {
    heard.push_back({name, f, i, s});
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& h : heard) n += h.name == name;
    return n;
  }
};

std::shared_ptr<AnimatorController> one_state(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Play", std::move(clip));
  return controller;
}

// The events are added out of time order, the one at 0.5 before the one at 0, yet must be heard in
// time order. hold_clip makes a looping clip, so the flag is set again here.
std::shared_ptr<AnimationClip> stepping(bool loop) {
  auto clip = hold_clip("walk", "hips", 0, 1);
  clip->loop = loop;
  clip->add_event({0.5f, "FootR", 0.5f, 7, "right"});
  clip->add_event({0, "FootL"});
  return clip;
}

}  // namespace

TEST_F(AnimationTest, LoopingClipSendsEachEventOncePerPassWithItsArguments) {
  Body b = build_body(one_state(stepping(true)));
  auto& listener = b.root->add<Listener>();
  seconds(2.75f);  // passes starting at 0, 1 and 2; the third reaches past its middle
  EXPECT_EQ(listener.count("FootL"), 3) << "the event at the start of a pass fires once, not again at its end";
  EXPECT_EQ(listener.count("FootR"), 3);
  ASSERT_FALSE(listener.heard.empty());
  EXPECT_EQ(listener.heard[0].name, "FootL") << "the very first instant counts";
  for (const auto& h : listener.heard)
    if (h.name == "FootR") {
      EXPECT_EQ(h.f, 0.5f);
      EXPECT_EQ(h.i, 7);
      EXPECT_EQ(h.s, "right");
    }
}

TEST_F(AnimationTest, ALongFrameDeliversEveryEventItSkippedOver) {
  Body b = build_body(one_state(stepping(true)));
  auto& listener = b.root->add<Listener>();
  frames(1);
  // Drops the event at time 0, which the first frame already sent, so the counts below belong to
  // the long step alone.
  listener.heard.clear();
  engine.step(2.5f);  // from just after 0 through 2.5: FootR at 0.5, 1.5 and 2.5, FootL at 1 and 2
  EXPECT_EQ(listener.count("FootR"), 3);
  EXPECT_EQ(listener.count("FootL"), 2);
}

TEST_F(AnimationTest, OneShotClipSendsItsEventsOnceEvenWhenOverrun) {
  Body b = build_body(one_state(stepping(false)));
  auto& listener = b.root->add<Listener>();
  // One step three times the clip's length must still send both events, and only once each; the
  // further second then shows that nothing is repeated while the state runs on past its end.
  engine.step(3.0f);
  seconds(1);
  EXPECT_EQ(listener.count("FootL"), 1);
  EXPECT_EQ(listener.count("FootR"), 1);
  EXPECT_GT(b.animator->get_current_state_info(0).normalized_time, 1) << "the state itself keeps counting";
}

TEST_F(AnimationTest, EventsSkipDisabledComponentsAndSurviveAFaultingOne) {
  class Thrower final : public Component {
    void on_animation_event(const std::string&, float, int, const std::string&) override { fault("broken listener"); }
  };
  Body b = build_body(one_state(stepping(true)));
  b.root->add<Thrower>();
  auto& off = b.root->add<Listener>();
  auto& on = b.root->add<Listener>();
  off.set_enabled(false);
  // Passes the events at 0 and 0.5, so the broken listener is called twice and faults twice.
  seconds(0.6f);
  EXPECT_EQ(fault_count(), 2) << "each delivery to the broken listener is its own fault";
  // The fixture expects no faults when the test ends, so the two provoked ones have to be cleared
  // after they are checked.
  reset_fault_count();
  EXPECT_TRUE(off.heard.empty());
  EXPECT_EQ(on.count("FootR"), 1) << "the others still hear it";
}

TEST_F(AnimationTest, ListenerMaySwapTheControllerInsideAnEvent) {
  // Replaces the controller while the animator is still delivering an event from the old one's
  // clip, so the old clip must not be relied on once the call returns.
  class Swapper final : public Component {
   public:
    std::shared_ptr<AnimatorController> next;
    void on_animation_event(const std::string& name, float, int, const std::string&) override {
      get<Animator>()->set_controller(next);
    }
  };
  Body b = build_body(one_state(stepping(true)));
  auto& swapper = b.root->add<Swapper>();
  // Must be set before the first step, since the event at time 0 triggers the swap at once. The
  // new clip has no events, so the swap happens a single time.
  swapper.next = std::make_shared<AnimatorController>();
  swapper.next->add_layer("Base Layer").machine.add_state("Other", hold_clip("other", "hips", 45));
  frames(3);
  EXPECT_TRUE(b.animator->get_current_state_info(0).is_name("Other"));
  EXPECT_NEAR(local_yaw(*b.hips), 45, 0.01f);
}
