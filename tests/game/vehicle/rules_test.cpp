// The rules that need no scene: the gearbox, the engine model and the grip divisor.

#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicle/drivetrain.h"
#include "game/vehicle/gearbox.h"

using game::EngineModel;
using game::Gearbox;
using Shift = Gearbox::Shift;

// Each row gets a fresh box with only its gear set, so no shift delay or neutral state carries
// over from the row before. Gear 0 is reverse, and the rows with 4100 and 1400 rpm lie just
// outside the shift speeds of 4000 and 1500 passed below.
TEST(Gearbox, TheAutomaticBoxChoosesByThrottleSpeedAndEngineSpeed) {
  struct Case {
    int gear;
    float accel, speed, rpm;
    bool brake;
    Shift expected;
    const char* why;
  };
  const Case cases[] = {
      {0, 1, 4, 0, false, Shift::up, "from reverse into first at a crawl"},
      {0, 1, 6, 0, false, Shift::none, "not while still rolling backwards"},
      {1, -1, 0.5f, 0, false, Shift::down, "into reverse from a standstill"},
      {1, -1, 2, 0, false, Shift::none, "braking while still rolling forwards"},
      {2, 1, 20, 4100, false, Shift::up, "past the shift-up speed"},
      {2, 1, 20, 4100, true, Shift::none, "not on the hand brake"},
      {2, 1, 9, 4100, false, Shift::none, "not below speed 10"},
      {3, 0, 20, 1400, false, Shift::down, "below the shift-down speed"},
      {1, 0, 20, 1400, false, Shift::none, "first is the lowest forward gear"},
  };
  for (const Case& c : cases) {
    Gearbox box;
    box.currentGear = c.gear;
    EXPECT_EQ(box.automatic_choice(c.accel, c.speed, c.rpm, c.brake, 4000, 1500, 1), c.expected) << c.why;
  }
}

// The first argument is the clock, so the order and spacing of the calls matter. With neutral off,
// gear 0 is reverse and the first upshift lands in gear 1. An upshift stores the delay it was
// given, 1.5, while the downshift stores 2.
TEST(Gearbox, ChangesWaitForTheDelayAndStopAtTheEnds) {
  Gearbox box;
  box.NeutralGear = false;
  EXPECT_TRUE(box.shift_up(10, true, 6, 1.5f));
  EXPECT_EQ(box.currentGear, 1);
  EXPECT_EQ(box.shiftTime, 1.5f);
  EXPECT_FALSE(box.shift_up(10.5f, true, 6, 1)) << "a second between upshifts";
  EXPECT_TRUE(box.shift_down(11, true));
  EXPECT_EQ(box.shiftTime, 2);
  EXPECT_FALSE(box.shift_down(12, true)) << "reverse is the bottom";
  // Six gears are numbered 0 to 5. The clock jumps to 20 so that the end of the box, not the
  // delay, refuses the change.
  box.currentGear = 5;
  EXPECT_FALSE(box.shift_up(20, true, 6, 1)) << "the top gear is the last";
}

// Neutral and reverse share gear 0, and NeutralGear alone tells them apart. The calls walk
// neutral, first, neutral, reverse, a refused step down, then neutral again, each a second or more
// after the last.
TEST(Gearbox, AManualBoxPassesThroughNeutralBetweenReverseAndFirst) {
  Gearbox box;  // starts in gear 0 with neutral engaged
  EXPECT_TRUE(box.shift_up(0, false, 6, 1));
  EXPECT_EQ(box.currentGear, 1);
  EXPECT_FALSE(box.NeutralGear);
  EXPECT_TRUE(box.shift_down(2, false));
  EXPECT_EQ(box.currentGear, 0);
  EXPECT_TRUE(box.NeutralGear) << "first goes down to neutral";
  EXPECT_TRUE(box.shift_down(3, false));
  EXPECT_FALSE(box.NeutralGear) << "neutral goes down to reverse";
  EXPECT_FALSE(box.shift_down(4, false));
  EXPECT_TRUE(box.shift_up(5, false, 6, 1));
  EXPECT_EQ(box.currentGear, 0);
  EXPECT_TRUE(box.NeutralGear) << "reverse goes up to neutral";
}

// The calls share one box and depend on their order, because the box remembers being armed. Once
// armed at speed 0, the back input of -1 comes out as 1 even at 99. The last call, at speed 5 in
// the same gear, still gives -1, since that speed is too high to arm it again.
TEST(Gearbox, InReverseTheBackInputDrivesBackwardsUpToSpeedAHundred) {
  Gearbox box;
  box.currentGear = 0;
  EXPECT_EQ(box.reverse_throttle(-1, 0, -10), 1) << "armed at a standstill";
  EXPECT_EQ(box.reverse_throttle(-1, 99, -10), 1);
  EXPECT_EQ(box.reverse_throttle(-1, 101, -10), -1) << "it brakes once past 100";
  box.currentGear = 1;
  EXPECT_EQ(box.reverse_throttle(-1, 5, -10), -1) << "in a forward gear the back input brakes";
  box.currentGear = 0;
  EXPECT_EQ(box.reverse_throttle(-1, 5, -10), -1) << "the latch cleared in first";
}

TEST(EngineModel, TheRevLimiterAndTheEfficiencyTableHoldTheirEnds) {
  EngineModel engine;
  engine.motorRPM = 5490;
  // Overshooting the limiter drops the engine to kLimiterDrop instead of holding it at the limit.
  engine.follow_wheels(10000, 2, 9);  // the wheels ask for far more
  EXPECT_EQ(engine.motorRPM, EngineModel::kLimiterDrop);
  engine.motorRPM = 2000;
  EXPECT_EQ(engine.efficiency(), 1.0f) << "the peak between 1750 and 2249";
  engine.motorRPM = 9000;
  EXPECT_EQ(engine.efficiency(), 0.05f) << "past the table, its last cell";
  engine.motorRPM = -5;
  EXPECT_EQ(engine.efficiency(), 0.6f);
  engine.motorRPM = 700;
  EXPECT_EQ(engine.pitch_for(700, 4000), 1.2f);
  engine.motorRPM = 0;
  EXPECT_EQ(engine.pitch_for(700, 4000), 1.0f) << "never below 1";
}

TEST(Grip, ADivisorOfZeroGivesStrongButFiniteGrip) {
  // NaN needs its own case because every ordered comparison with it is false, so a simple "less
  // than the minimum" test would let it through. All three inputs must end up divided by
  // kMinGripDivisor, while an ordinary 1.5 is used as it is.
  for (float divisor : {0.0f, -1.0f, std::nanf("")}) {
    float s = game::Drivetrain::grip_stiffness(2, divisor);
    EXPECT_TRUE(std::isfinite(s)) << divisor;
    EXPECT_EQ(s, 2 / game::Drivetrain::kMinGripDivisor);
  }
  EXPECT_EQ(game::Drivetrain::grip_stiffness(2, 1.5f), 2 / 1.5f);
}
