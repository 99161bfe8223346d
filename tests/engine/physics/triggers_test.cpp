// Trigger and collision callbacks: who hears them, in which phases, and what may be done inside them.

#include "physics_fixture.h"

using namespace physics_test;

namespace {

/// Writes every callback its object hears as "phase:other".
class Listener : public Component {
 public:
  // Kept in the order the callbacks arrive, so a test can check the first and last entries as well
  // as the counts.
  std::vector<std::string> heard;
  // Optional; an empty function is skipped. It runs after the entry is in heard, so an entry is on
  // record even when the hook destroys the visitor.
  std::function<void(Collider&)> on_enter;
  int count(const std::string& what) const { return int(std::count(heard.begin(), heard.end(), what)); }
  int count_prefix(const std::string& prefix) const {
    // rfind with position 0 can match only at the very start, so "hit:" counts "hit:ground" but
    // not a name that merely contains it.
    return int(std::count_if(heard.begin(), heard.end(), [&](auto& h) { return h.rfind(prefix, 0) == 0; }));
  }

 protected:
  void on_trigger_enter(Collider& other) override {
    heard.push_back("enter:" + other.object().name);
    if (on_enter) on_enter(other);
  }
  void on_trigger_stay(Collider& other) override { heard.push_back("stay:" + other.object().name); }
  void on_trigger_exit(Collider& other) override { heard.push_back("exit:" + other.object().name); }
  void on_collision_enter(const Collision& c) override { heard.push_back("hit:" + c.object().name); }
  void on_collision_stay(const Collision& c) override { heard.push_back("touch:" + c.object().name); }
  void on_collision_exit(const Collision& c) override { heard.push_back("part:" + c.object().name); }
};

}  // namespace

// The zone spans y 4.5 to 5.5 and nothing lies below it. The 0.5 m crate overlaps it while its
// centre falls from 5.75 to 4.25, about 0.2 s or ten steps, and two seconds of fall take it far
// past.
TEST_F(PhysicsTest, BodyFallingThroughAStaticTriggerEntersStaysAndExitsOnce) {
  auto& zone = trigger_box({0, 5, 0}, {4, 1, 4});
  auto& zone_ears = zone.object().add<Listener>();
  Rigidbody& crate = box_body({0, 8, 0}, Vec3(0.5f));
  auto& crate_ears = crate.object().add<Listener>();
  seconds(2);
  EXPECT_EQ(zone_ears.count("enter:crate"), 1);
  EXPECT_EQ(zone_ears.count("exit:crate"), 1);
  EXPECT_GE(zone_ears.count("stay:crate"), 2);
  EXPECT_EQ(crate_ears.count("enter:zone"), 1) << "both sides hear it";
  EXPECT_EQ(crate_ears.count("exit:zone"), 1);
  EXPECT_EQ(zone_ears.heard.front(), "enter:crate");
  EXPECT_EQ(zone_ears.heard.back(), "exit:crate");
  EXPECT_EQ(crate_ears.count_prefix("hit:"), 0) << "a trigger is not a collision";
}

TEST_F(PhysicsTest, CharacterCapsuleSetsOffTriggersLikeABody) {
  ground(0);
  auto& zone = trigger_box({3, 1, 0}, {1, 2, 1}, "shop");
  auto& ears = zone.object().add<Listener>();
  CharacterController& cc = character({0, 0, 0});
  auto& walker_ears = cc.object().add<Listener>();
  for (int i = 0; i < 120; ++i) {  // 6 m at 3 m/s, right through the shop's door
    // Each move is 0.05 m forward, so 120 of them make the 6 m; the slight downward part keeps
    // pressing the capsule to the floor.
    cc.move({3.0f / 60.0f, -0.01f, 0});
    frames(1);
  }
  EXPECT_EQ(ears.count("enter:walker"), 1);
  EXPECT_EQ(ears.count("exit:walker"), 1);
  EXPECT_EQ(walker_ears.count("enter:shop"), 1);
  EXPECT_GT(cc.object().position().x, 5.5f) << "the trigger did not stop the walk";
}

TEST_F(PhysicsTest, StaticTriggerOverStaticGroundStaysQuiet) {
  ground(0);
  // The box reaches from y -1 to 1 and does overlap the ground, so the silence comes from the
  // missing body and not from a gap between them.
  auto& zone = trigger_box({0, 0, 0}, {2, 2, 2});
  auto& ears = zone.object().add<Listener>();
  seconds(0.5f);
  EXPECT_TRUE(ears.heard.empty()) << "neither side has a body";
}

TEST_F(PhysicsTest, BodyLandingReportsCollisionEnterStayAndExit) {
  auto& floor = ground(0);
  auto& floor_ears = floor.object().add<Listener>();
  Rigidbody& crate = box_body({0, 1.5f, 0});
  auto& ears = crate.object().add<Listener>();
  seconds(1.5f);
  EXPECT_EQ(ears.count("hit:ground"), 1);
  EXPECT_EQ(floor_ears.count("hit:crate"), 1);
  EXPECT_GE(ears.count("touch:ground"), 10);
  // Thrown up at 6 m/s, the crate would need about 1.2 s to come down again. The 0.3 s that follow
  // therefore hold one parting and no second landing.
  crate.set_velocity({0, 6, 0});
  seconds(0.3f);
  EXPECT_EQ(ears.count("part:ground"), 1);
}

TEST_F(PhysicsTest, CollisionNamesTheOtherColliderItsBodyAndAnUpwardNormal) {
  ground(0);
  Rigidbody& crate = box_body({0, 1, 0}, Vec3(1), 3);
  struct Probe : Component {
    Collision last;
    int hits = 0;
    void on_collision_enter(const Collision& c) override {
      // Copied, because the checks read it after the stepping is over. A second hit would
      // overwrite it, which is why the test first asserts that there was exactly one.
      last = c;
      ++hits;
    }
  };
  auto& floor_probe = world().find("ground")->add<Probe>();
  seconds(1);
  ASSERT_EQ(floor_probe.hits, 1);
  EXPECT_EQ(floor_probe.last.rigidbody, &crate);
  EXPECT_EQ(&floor_probe.last.collider->object(), &crate.object());
  ASSERT_FALSE(floor_probe.last.contacts.empty());
  // The ground hears the crate: the normal points from the crate towards the ground.
  EXPECT_LT(floor_probe.last.contacts.front().normal.y, -0.9f);
  // The crate's underside starts 0.5 m up, so it lands at roughly 3 m/s, well past this bound.
  EXPECT_LT(floor_probe.last.relative_velocity.y, -1.0f) << "the crate was coming down";
}

TEST_F(PhysicsTest, DestroyingTheVisitorInsideEnterIsSafe) {
  auto& zone = trigger_box({0, 5, 0}, {4, 1, 4});
  auto& ears = zone.object().add<Listener>();
  ears.on_enter = [](Collider& other) { world().destroy(other.object()); };
  // Both boxes start at the same height on either side of the middle, so they reach the zone
  // together and one visitor is destroyed while the other is entering too.
  Rigidbody& a = box_body({-1, 6, 0}, Vec3(0.4f), 1, "a");
  Rigidbody& b = box_body({1, 6, 0}, Vec3(0.4f), 1, "b");
  // The references a and b must not be used once the hook has run; these handles can still be
  // asked, and turn false when their object is gone.
  Ref<Object> ra(a.object()), rb(b.object());
  seconds(1.5f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_EQ(ears.count_prefix("enter:"), 2);
  EXPECT_EQ(ears.count_prefix("exit:"), 0) << "a destroyed visitor does not leave";
  EXPECT_EQ(ears.count_prefix("stay:"), 0);
}

TEST_F(PhysicsTest, DisablingOrMovingTheTriggerInsideEnterIsSafe) {
  auto& zone = trigger_box({0, 5, 0}, {4, 1, 4});
  auto& ears = zone.object().add<Listener>();
  ears.on_enter = [&](Collider&) { zone.set_enabled(false); };
  box_body({0, 6, 0}, Vec3(0.4f));
  seconds(1.5f);
  EXPECT_EQ(ears.count_prefix("enter:"), 1);
  EXPECT_EQ(ears.count_prefix("stay:"), 0) << "a disabled trigger hears nothing more";

  // Placed 10 m away from the first zone and its crate, so the two halves of the test cannot hear
  // each other.
  auto& pad = trigger_box({10, 5, 0}, {4, 1, 4}, "pad");
  auto& pad_ears = pad.object().add<Listener>();
  pad_ears.on_enter = [&](Collider&) { pad.object().set_position({10, 50, 0}); };
  box_body({10, 6, 0}, Vec3(0.4f));
  seconds(1.5f);
  EXPECT_EQ(pad_ears.count_prefix("enter:"), 1);
  EXPECT_EQ(pad_ears.count_prefix("exit:"), 1) << "a trigger moved away from its visitor says so";
}

TEST_F(PhysicsTest, ReparentingAColliderInsideACallbackMovesItIntoTheBody) {
  ground(0);
  Rigidbody& cart = box_body({0, 0.5f, 0}, {2, 1, 2}, 10, "cart");
  auto& zone = trigger_box({0, 3, 0}, {3, 1, 3});
  auto& ears = zone.object().add<Listener>();
  Rigidbody& parcel = box_body({0, 5, 0}, Vec3(0.5f), 1, "parcel");
  BoxCollider* parcel_box = parcel.object().get<BoxCollider>();
  ears.on_enter = [&](Collider& other) {
    if (other.object().name != "parcel") return;
    // Only the body component goes; the object and its box live on. Without a body of its own, the
    // box can then count as part of the cart's body once its object hangs under the cart.
    world().destroy(*other.object().get<Rigidbody>());
    other.object().set_parent(&cart.object());
  };
  seconds(2);
  // The pointer was taken before the callback and is still good, because the box itself was never
  // destroyed.
  EXPECT_EQ(parcel_box->attached_rigidbody(), &cart);
  cart.set_velocity({3, 0, 0});
  seconds(0.5f);
  EXPECT_GT(parcel_box->object().position().x, 0.5f) << "the parcel rides with the cart";
}

TEST_F(PhysicsTest, BodyAsleepInsideATriggerStaysWithoutLeaving) {
  ground(0);
  auto& zone = trigger_box({0, 1, 0}, {4, 2, 4});
  auto& ears = zone.object().add<Listener>();
  Rigidbody& crate = box_body({0, 0.5f, 0}, Vec3(1), 1, "crate");
  seconds(5);
  EXPECT_TRUE(crate.is_sleeping());
  EXPECT_EQ(ears.count("enter:crate"), 1);
  EXPECT_EQ(ears.count("exit:crate"), 0) << "falling asleep is not leaving";
  int stays = ears.count("stay:crate");
  seconds(1);
  // A second holds 50 physics steps, although the tests draw 60 frames in it, so the count follows
  // steps and not frames.
  EXPECT_EQ(ears.count("stay:crate"), stays + 50) << "one stay a step, asleep or not";
}
