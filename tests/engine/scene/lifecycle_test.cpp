// The order of a component's hooks, destruction inside callbacks, references, routines and delayed calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Components write their hooks into this log, and the tests compare it with the order the engine
// promises. EngineTest starts a headless engine, and time moves only when frames() steps it by
// 1/60 s, so waits and delays can be counted in frames. Tests that care about a later phase clear
// the log first. Some checks need a frame to pass before they hold, because starting, destroying
// and loading are partly put off to the frame loop.
std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  std::string tag;
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  void on_load() override { g_log.push_back(tag + ".load"); }
  void on_enable() override { g_log.push_back(tag + ".enable"); }
  void on_start() override { g_log.push_back(tag + ".start"); }
  void on_frame() override { g_log.push_back(tag + ".frame"); }
  void on_disable() override { g_log.push_back(tag + ".disable"); }
  void on_destroy() override { g_log.push_back(tag + ".destroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    EngineConfig c;
    c.headless = true;
    std::string error;
    // A fatal failure in SetUp() makes gtest leave out the test body, so no test runs on an engine
    // that did not start.
    ASSERT_TRUE(engine.start(c, error)) << error;
    reset_fault_count();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  Engine engine;
};

TEST_F(EngineTest, BuildRunsLoadAndEnableInCreationOrderThenStartBeforeFirstFrame) {
  {
    // Hooks are held back until this scope closes, which is why the inner braces matter: the log
    // is empty inside them and filled right after.
    BuildScope build;
    Object& a = world().create("a");
    a.add<Recorder>("a");
    Object& b = world().create("b", &a);
    b.add<Recorder>("b");
    EXPECT_TRUE(g_log.empty()) << "nothing runs while the build is open";
  }
  // Each component is loaded and enabled before the next one is loaded; it is not all loads
  // followed by all enables.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.load", "a.enable", "b.load", "b.enable"}));
  g_log.clear();
  frames(1);
  // Here the phases are separate: every start comes before the first on_frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame"}));
}

TEST_F(EngineTest, InactiveObjectWaitsUntilFirstActivated) {
  Object& o = world().create("o");
  // The object is switched off before the component is added; otherwise load and enable could run
  // before the test gets to wait for them.
  o.set_active(false);
  o.add<Recorder>("x");
  frames(2);
  EXPECT_TRUE(g_log.empty());
  o.set_active(true);
  frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"x.load", "x.enable", "x.start", "x.frame"}));
}

// Destroys its own object and then another one from inside on_frame. The log entry comes last, so
// the code after both calls runs while the component is already marked for destruction.
class SelfDestroyer : public Component {
 public:
  Ref<Object> victim;
  void on_frame() override {
    world().destroy(object());
    if (victim) world().destroy(*victim);
    g_log.push_back("destroyer.frame");
  }
};

TEST_F(EngineTest, DestroyingInsideACallbackIsSafeAndEmptiesReferences) {
  Object& a = world().create("a");
  Object& b = world().create("b");
  b.add<Recorder>("b");
  Object& child = world().create("child", &a);
  child.add<Recorder>("c");
  auto& d = a.add<SelfDestroyer>();
  d.victim = &b;
  // These are taken before the frame because a, b and child must not be used after it; from then
  // on the test asks only the references, the log and the world.
  Ref<Object> ra(a), rb(b), rc(child);
  g_log.clear();
  frames(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rc) << "children go with their parent";
  // Both still got their frame: destruction waits for the end of the frame.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "b.frame"), g_log.end());
  // Only a was destroyed by name, so this entry shows that the child's components get their
  // on_destroy too.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "c.destroy"), g_log.end());
  EXPECT_EQ(world().find("a"), nullptr);
}

TEST_F(EngineTest, UsingAnEmptyReferenceIsAFaultThatEndsOnlyThatCallback) {
  struct User : Component {
    Ref<Object> target;
    int after = 0;
    void on_frame() override {
      // The target was never set. Following it raises the fault and leaves on_frame here, so the
      // increment below is not reached.
      target->set_active(false);
      ++after;
    }
  };
  struct Other : Component {
    int frames = 0;
    void on_frame() override { ++frames; }
  };
  Object& o = world().create("user");
  auto& u = o.add<User>();
  auto& other = world().create("other").add<Other>();
  frames(3);
  EXPECT_EQ(u.after, 0);
  EXPECT_EQ(other.frames, 3);
  // One fault per frame: the component is not switched off after the first and is called again in
  // the next frame.
  EXPECT_EQ(fault_count(), 3);
  reset_fault_count();
}

TEST_F(EngineTest, RoutinesWaitAndEndWithDeactivation) {
  struct Walker : Component {
    std::vector<std::string> steps;
    Routine walk() {
      steps.push_back("begin");
      // The waits add up in frames: one for next_frame(), 30 for the half second, then 6 for the
      // 0.1 s inside inner(), whose caller goes on once it has ended.
      co_await next_frame();
      steps.push_back("frame");
      co_await wait_seconds(0.5f);
      steps.push_back("half second");
      co_await inner();
      steps.push_back("after inner");
      co_await wait_seconds(100);
      steps.push_back("never");
    }
    Routine inner() {
      co_await wait_seconds(0.1f);
      steps.push_back("inner");
    }
  };
  Object& o = world().create("walker");
  auto& w = o.add<Walker>();
  w.start_routine(w.walk());
  EXPECT_EQ(w.steps, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
  frames(1);
  EXPECT_EQ(w.steps.size(), 2u);
  frames(29);
  // After 29 frames 0.483 s of the half second have passed, so nothing new may appear. The next
  // call steps 2 frames rather than 1 to leave room for rounding in the summed time.
  EXPECT_EQ(w.steps.size(), 2u);
  frames(2);
  EXPECT_EQ(w.steps.back(), "half second");
  frames(7);
  EXPECT_EQ(w.steps.back(), "after inner");
  o.set_active(false);
  o.set_active(true);
  // Jumps past the 100 s wait. A routine that had outlived the deactivation, or been resumed by
  // the activation, would now add "never".
  time().now += 200;
  frames(1);
  EXPECT_EQ(w.steps.back(), "after inner") << "deactivation ended the routine";
}

TEST_F(EngineTest, DelayedCallsByNameRepeatAndCancel) {
  struct Caller : Component {};
  int once = 0, repeated = 0;
  Object& o = world().create("caller");
  auto& c = o.add<Caller>();
  // The callbacks capture locals by reference, so none may run after this test returns; destroying
  // the object below sees to that.
  c.call_after("once", 0.1f, [&] { ++once; });
  // Using a name again adds a second call and does not replace the first.
  c.call_after("once", 0.2f, [&] { ++once; });
  c.call_every("tick", 0.0f, 0.1f, [&] { ++repeated; });
  EXPECT_TRUE(c.is_call_pending("once"));
  // The call due at 0.1 s has run and the one due at 0.2 s is still pending when it is cancelled.
  frames(9);  // 0.15 s
  EXPECT_EQ(once, 1);
  c.cancel_calls("once");
  frames(30);
  EXPECT_EQ(once, 1) << "cancelling by name stops every pending copy";
  // 39 frames are 0.65 s, which gives ticks at 0, 0.1 and so on up to 0.6, seven in all; asking
  // for six allows for rounding.
  EXPECT_GE(repeated, 6);
  world().destroy(o);
  frames(1);
  // The count is read after a further frame because destruction waits for the end of the frame,
  // and a tick may still fall into it.
  int at_destruction = repeated;
  frames(30);
  EXPECT_EQ(repeated, at_destruction) << "a delayed call ends with its component";
}

TEST_F(EngineTest, AsyncLoadReportsProgressAndKeepsPersistentObjects) {
  scenes().add("First", [](SceneBuild& b) { b.step([] { world().create("first thing").add<Recorder>("f"); }); });
  scenes().add("Second", [](SceneBuild& b) {
    for (int i = 0; i < 4; ++i)
      b.step([i] {
        world().create("part " + std::to_string(i));
        // Make each step take a little while, so the load spans frames.
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(6);
        // Spinning keeps the step busy for at least 6 ms, so the four parts take 24 ms or more and
        // cannot all fit into one short slice of a frame.
        while (std::chrono::steady_clock::now() < until) {
        }
      });
    b.step([] { world().create("second thing").add<Recorder>("s"); });
  });
  scenes().load("First");
  frames(1);
  Object& keeper = world().create("keeper");
  scenes().keep_across_loads(keeper);
  ASSERT_NE(world().find("first thing"), nullptr);
  // Drops what loading "First" logged, so the f.destroy found later comes from the change of
  // scene.
  g_log.clear();
  auto load = scenes().load_async("Second");
  ASSERT_TRUE(load);
  std::vector<float> seen;
  while (!load->is_done()) {
    seen.push_back(load->progress());
    frames(1);
    // Bounds the loop, so a load that never finishes fails the test instead of hanging it.
    ASSERT_LT(seen.size(), 100u);
  }
  EXPECT_GT(seen.size(), 2u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(world().find("first thing"), nullptr);
  EXPECT_NE(world().find("second thing"), nullptr);
  EXPECT_NE(world().find("keeper"), nullptr);
  EXPECT_EQ(scenes().active_scene()->name(), "Second");
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "f.destroy"), g_log.end());
  // An unknown scene name is reported through the return value and raises no assertion here.
  EXPECT_FALSE(scenes().load("Nowhere"));
}

TEST_F(EngineTest, TemplatesAreBuiltWholeAndNamedAsClones) {
  templates().add("Crate", [](Object& root) {
    root.add<Recorder>("crate");
    world().create("lid", &root).set_local_position({0, 1, 0});
  });
  Object* o = templates().instantiate("Crate", {5, 0, 0});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "Crate(Clone)");
  // The lid has local x 0, so its world x of 5 comes from the root's placement.
  EXPECT_FLOAT_EQ(o->find("lid")->position().x, 5.0f);
  // No frame has run, so the hooks ran before instantiate() returned and on_start is still to
  // come.
  EXPECT_EQ(g_log, (std::vector<std::string>{"crate.load", "crate.enable"}));
  EXPECT_EQ(templates().instantiate("Nothing"), nullptr);
}

TEST_F(EngineTest, TagAndTypeLookupsSeeOnlyActiveObjects) {
  Object& a = world().create("a");
  a.set_tag("GlobalManager");
  a.add<Recorder>();
  EXPECT_EQ(world().find_with_tag("GlobalManager"), &a);
  EXPECT_EQ(world().find_all<Recorder>().size(), 1u);
  // Lookup by a base type finds derived components as well; the recorder is the only component in
  // the world.
  EXPECT_EQ(world().find_all<Component>().size(), 1u);
  a.set_active(false);
  EXPECT_EQ(world().find_with_tag("GlobalManager"), nullptr);
  EXPECT_TRUE(world().find_all<Recorder>().empty());
  // Passing true includes components on inactive objects.
  EXPECT_EQ(world().find_all<Recorder>(true).size(), 1u);
}

}  // namespace
