// The skid marks' ring of sections and the quads drawn between them.

#include "game/vehicle/skidmarks.h"
#include "../game_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

using namespace engine;
using game::Skidmarks;

namespace {

class SkidmarksTest : public GameTest {
 protected:
  // The object is deliberately placed away from the origin, so that the test can tell the marks
  // have moved it there themselves by the end of the first frame.
  Skidmarks& marks() {
    Object& o = world().create("Skidmarks");
    o.set_position({5, 0, 5});
    auto& s = o.add<Skidmarks>();
    frames(1);
    return s;
  }
};

TEST_F(SkidmarksTest, ATrailIsAStripOfQuadsAndTheRingOverwritesTheOldest) {
  Skidmarks& s = marks();
  EXPECT_EQ(s.object().position(), Vec3(0)) << "built in world coordinates, so it stands at the origin";
  int last = -1;
  // Passing the index returned by the last call joins the sections into one trail; the starting
  // value of -1 begins a new one.
  for (int i = 0; i < 3; ++i) last = s.AddSkidMark({0, 0, float(i)}, {0, 1, 0}, 0.5f, last);
  EXPECT_EQ(last, 2);
  frames(1);
  EXPECT_EQ(s.mesh()->triangle_count(), 4) << "two quads between three sections";
  const auto& first = s.skidmarks[0];
  EXPECT_NEAR(distance(first.posl, first.posr), s.markWidth, 1e-5f) << "the trail's first section takes the width";
  EXPECT_NEAR(first.posl.y, s.groundOffset, 1e-6f) << "lifted off the ground";

  // Ends with section number 1024, counted from 0, which wraps to slot 0. Its intensity of 3 is
  // cut to 1.
  for (int i = 3; i < s.maxMarks + 1; ++i) last = s.AddSkidMark({0, 0, float(i) * 0.1f}, {0, 1, 0}, 3, last);
  EXPECT_EQ(s.skidmarks[0].lastIndex, s.maxMarks - 1) << "the 1025th section took the first one's slot";
  EXPECT_EQ(s.skidmarks[0].intensity, 1) << "a strong slide is fully dark";
  // Section 1 lost its predecessor and section 2 follows number 1, which is not above the limit.
  // Sections 3 to 1024 remain, 1022 quads or 2044 triangles.
  frames(1);
  // Sections 1..1024 are in the ring; a section is drawn when its predecessor is above numMarks - maxMarks = 1.
  EXPECT_EQ(s.mesh()->triangle_count(), 2 * (s.maxMarks - 2));
  EXPECT_EQ(s.AddSkidMark({0, 0, 0}, {0, 1, 0}, -0.1f, -1), -1) << "no mark of negative intensity";
}

// Emitters are handed out once, in the frame that marks() runs, so a wheel created after that call
// gets none.
TEST_F(SkidmarksTest, WheelsPresentAtTheFirstFrameGetAnEmitterAndLaterOnesDoNot) {
  Object& early = world().create("early wheel");
  early.add<WheelCollider>();
  marks();
  Object& late = world().create("late wheel");
  late.add<WheelCollider>();
  frames(2);
  EXPECT_NE(early.get<game::WheelSkidmarks>(), nullptr);
  EXPECT_EQ(late.get<game::WheelSkidmarks>(), nullptr);
}

}  // namespace
