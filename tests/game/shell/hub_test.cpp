// The gameplay hub: payments and earnings, the saved balance, the money pop-up, the need bars and the menu block.

#include <climits>

#include "content/screens/hud.h"
#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/character/status.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"

using namespace engine;
using game::CharacterLink;
using game::GlobalObjects;

namespace {

/// A character's link with plain values, standing in for its controller, weapons and phone.
class FakeCharacter final : public Component, public CharacterLink {
 public:
  // A character starts with its input free and its phone on, so that a test can see either being
  // taken away.
  bool aim = false, input = true, phone_on = true;
  int slot = 0;
  Motion moving;
  Motion motion() const override { return moving; }
  bool Aim() const override { return aim; }
  bool GetInput() const override { return input; }
  // The link speaks of blocking while the flag means allowed, hence the negation.
  void block_input(bool blocked) override { input = !blocked; }
  int CurrentSlot() const override { return slot; }
  void set_CurrentSlot(int s) override { slot = s; }
  std::optional<Gun> gun(int) const override { return std::nullopt; }
  bool AllowPhone() const override { return true; }
  bool isPhoneOn() const override { return phone_on; }
  void set_isPhoneOn(bool on) override { phone_on = on; }
  void TakePicture() override {}
  void GetOut() override {}
};

/// The scene's input maps, recording the switches.
class FakeMaps final : public Component, public game::InputMapsLink {
 public:
  std::string map = "Character";
  bool touch = false, phone = false;
  Object* player = nullptr;
  void Switch_CHARACTER_MAP() override { map = "Character"; }
  void Switch_UI_MAP() override { map = "UI"; }
  void set_player(Object* character) override { player = character; }
  bool touch_screen() const override { return touch; }
  // Only keeps the last value asked for, so a call that never came leaves the old one standing.
  void EnablePhone(bool on) override { phone = on; }
};

class HubTest : public GameTest {
 protected:
  // Makes a hub with only the parts these tests read. Fields not set here stay empty, and the hub
  // must run without them.
  GlobalObjects& make_hub() {
    Object& root = world().create("GlobalManager");
    root.set_tag("GlobalManager");
    auto& hub = root.add<GlobalObjects>();
    hub.CashTxt = &world().create("Cash", &root).add<ui::Text>();
    // CostTxt itself is not assigned: the hub has to find the text inside the pop-up when it
    // starts.
    Object& pop_up = world().create("CostUI", &root);
    world().create("CostTxt", &pop_up).add<ui::Text>();
    hub.CostUI = &pop_up;
    hub.HungryUI = &world().create("Hungry", &root).add<ui::Slider>();
    hub.ThirstUI = &world().create("Thirst", &root).add<ui::Slider>();
    hub.HungryUI->max_value = hub.ThirstUI->max_value = 100;
    hub.AvisoHungry = &world().create("AvisoHungry", &root);
    hub.AvisoThirsty = &world().create("AvisoThirsty", &root);
    hub.RadarUI = &world().create("Radar", &root);
    hub.InternetUI = &world().create("Internet", &root);
    // The store page starts closed; InternetTurnOn() has to open it.
    hub.InternetUI->set_active(false);
    return hub;
  }
  // The parts the hub looks for on a player: Health, marked as the main character, Status and a
  // CharacterLink. It does nothing for the hub until set_LocalPlayer() or the player field binds
  // it.
  Object& make_character(const char* name = "Personagem") {
    Object& body = world().create(name);
    body.add<game::Health>().PersonagemPrincipal = true;
    body.add<game::Status>();
    body.add<FakeCharacter>();
    return body;
  }
  // The odd default cannot be mistaken for a balance these tests expect, so a key that was never
  // written fails the comparison.
  int saved_balance() { return settings().get_int("DinheiroCash", -12345); }
};

TEST_F(HubTest, TwoPaymentsWithinTwoSecondsShowTheSecondAmountAndHideAtTheFirstOnesTime) {
  GlobalObjects& hub = make_hub();
  frames(1);
  // The first payment comes at 0 s and the second at 1 s. The pop-up is still there at 1.9 s and
  // gone at 2.1 s, which is the first payment's two seconds and not the second's.
  hub.Purchase(100);
  EXPECT_TRUE(hub.CostUI->active());
  EXPECT_EQ(hub.CostTxt->text, "-100");
  seconds(1.0f);
  hub.Purchase(50);
  EXPECT_EQ(hub.CostTxt->text, "-50");
  EXPECT_EQ(hub.CostTxt->color, hub.CostTextColor);
  seconds(0.9f);
  EXPECT_TRUE(hub.CostUI->active()) << "still within the first payment's 2 s";
  seconds(0.2f);
  EXPECT_FALSE(hub.CostUI->active()) << "the first payment's hide is not cancelled by the second";
  hub.AddMoney(30);
  EXPECT_EQ(hub.CostTxt->text, "+30");
  EXPECT_EQ(hub.CostTxt->color, hub.EarnTextColor);
  // 0 - 100 - 50 + 30 = -120: the balance starts at 0 when nothing is saved, and may go below it.
  EXPECT_EQ(hub.Dinheiro, -120);
}

TEST_F(HubTest, EveryChangeIsSavedAtOnceAndPaymentsGoIntoDebt) {
  // Set before the hub exists, because the hub takes the saved balance when it starts.
  settings().set_int("DinheiroCash", 300);
  GlobalObjects& hub = make_hub();
  frames(1);
  EXPECT_EQ(hub.Dinheiro, 300);
  EXPECT_EQ(hub.CashTxt->text, "300");
  hub.Purchase(500, true);
  EXPECT_EQ(hub.Dinheiro, -200);
  EXPECT_EQ(saved_balance(), -200);
  // The balance and the saved value change inside Purchase(); the label is read after the next
  // frame.
  frames(1);
  EXPECT_EQ(hub.CashTxt->text, "-200");
}

TEST_F(HubTest, TheBalanceSaturatesAtTheIntLimits) {
  struct Case {
    int start;
    int pay;  ///< Negative: earn.
    int expected;
  };
  // Each case reaches or passes a limit of int. Paying INT_MIN means earning 2147483648, one more
  // than an int can hold. Paying INT_MAX from -1 lands exactly on INT_MIN without passing it.
  for (Case c : {Case{INT_MAX - 10, -100, INT_MAX}, Case{INT_MIN + 10, 100, INT_MIN}, Case{0, INT_MIN, INT_MAX},
                 Case{-1, INT_MAX, INT_MIN}, Case{5, -INT_MAX, INT_MAX}}) {
    settings().set_int("DinheiroCash", c.start);
    GlobalObjects& hub = make_hub();
    frames(1);
    // INT_MIN has to go through Purchase(): negating it for AddMoney() would itself overflow.
    if (c.pay >= 0 || c.pay == INT_MIN)
      hub.Purchase(c.pay);
    else
      hub.AddMoney(-c.pay);
    EXPECT_EQ(hub.Dinheiro, c.expected) << c.start << " less " << c.pay;
    EXPECT_EQ(saved_balance(), c.expected);
    // Removed at once, so that the next round's balance is handled by one hub only.
    world().destroy_now(hub.object());
  }
}

TEST_F(HubTest, ARewardWrittenToTheSavedBalanceReachesTheLiveHubAndSurvivesItsNextPayment) {
  settings().set_int("DinheiroCash", 1000);
  GlobalObjects& hub = make_hub();
  frames(1);
  settings().set_int("DinheiroCash", 1500);  // a reward paid straight to the saved balance
  frames(1);
  EXPECT_EQ(hub.Dinheiro, 1500);
  EXPECT_EQ(hub.CashTxt->text, "1500");
  // 1500 - 200 = 1300. A hub that still worked from the 1000 it started with would save 800 and
  // lose the reward.
  hub.Purchase(200);
  EXPECT_EQ(saved_balance(), 1300);
  // A reward and a payment in the same frame.
  settings().set_int("DinheiroCash", 1800);
  // No frame has run since the reward was written, so AddMoney() has to read the saved balance
  // itself: 1800 + 10 = 1810.
  hub.AddMoney(10);
  EXPECT_EQ(hub.Dinheiro, 1810);
  EXPECT_EQ(saved_balance(), 1810);
}

TEST_F(HubTest, WithSurvivalOffTheNeedBarsAndWarningsNeverShow) {
  // Saved before the hub is made, so it is in place when the hub starts.
  settings().set_int("sobrevivencia", 0);
  GlobalObjects& hub = make_hub();
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  // An empty need would raise the warning if survival were on, so a hidden warning here proves
  // that the switch works.
  body.get<game::Status>()->hungry = 0;
  seconds(1.0f);
  EXPECT_FALSE(hub.HungryUI->object().active());
  EXPECT_FALSE(hub.ThirstUI->object().active());
  EXPECT_FALSE(hub.AvisoHungry->active());
  EXPECT_FALSE(hub.AvisoThirsty->active());
}

TEST_F(HubTest, TheNeedBarsFollowTheNeedsAndWarnBelowOne) {
  GlobalObjects& hub = make_hub();
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  frames(1);
  auto& status = *body.get<game::Status>();
  // Hunger is below 1 and must warn, while thirst at 40 must only move its bar. The two warnings
  // are independent.
  status.hungry = 0.5f;
  status.thirst = 40;
  frames(1);
  EXPECT_NEAR(hub.HungryUI->value(), 0.5f, 0.01f);
  EXPECT_NEAR(hub.ThirstUI->value(), 40, 0.01f);
  EXPECT_TRUE(hub.AvisoHungry->active());
  EXPECT_FALSE(hub.AvisoThirsty->active());
}

TEST_F(HubTest, TheGunStoreStopsTheCharacterAndHidesTheRadarUntilEscapeOnItsHomePage) {
  GlobalObjects& hub = make_hub();
  // The home page is a child of the store page. Whether it is active tells the hub if Escape may
  // close the store.
  hub.GunStoreHomePage = &world().create("Inicio", hub.InternetUI.get());
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  frames(1);
  auto& link = *body.get<FakeCharacter>();
  hub.InternetTurnOn();
  frames(1);
  EXPECT_FALSE(link.input);
  EXPECT_FALSE(hub.RadarUI->active());
  hub.GunStoreHomePage->set_active(false);  // on a sub-page Escape does nothing
  ASSERT_TRUE(input::inject_key("escape", true));
  frames(1);
  EXPECT_TRUE(hub.InHardMenu);
  // The key is released for a frame so that the next injection counts as a new press.
  ASSERT_TRUE(input::inject_key("escape", false));
  frames(1);
  hub.GunStoreHomePage->set_active(true);
  input::inject_key("escape", true);
  frames(2);
  EXPECT_FALSE(hub.InHardMenu);
  EXPECT_FALSE(hub.InternetUI->active());
  EXPECT_TRUE(link.input);
  EXPECT_TRUE(hub.RadarUI->active());
}

TEST_F(HubTest, TheOnFootControllerIsStoppedByAModalMenu) {
  GlobalObjects& hub = make_hub();
  Object& body = world().create("Personagem");
  body.add<game::Health>().PersonagemPrincipal = true;
  auto& controller = body.add<game::Controller>();
  controller.set_enabled(false);  // no rig here: only the hub's writes are looked at
  hub.set_LocalPlayer(&body);
  frames(1);
  EXPECT_TRUE(controller.GetInput);
  // Given values other than zero, so that the hub must be what stops the movement; blocking new
  // input alone would leave the character walking.
  controller.Speed = controller.Dir = 1;
  hub.InternetTurnOn();
  frames(1);
  EXPECT_FALSE(controller.GetInput);
  EXPECT_EQ(controller.Speed, 0);
  EXPECT_EQ(controller.Dir, 0);
}

// Runs one hub through several motions in a row. The two silent cases come after ones that play,
// so they also prove that the hub stops a sound already running.
TEST_F(HubTest, TheWindFollowsTheSeatsForwardSpeedOrTheFreeFall) {
  struct Case {
    CharacterLink::Motion motion;
    bool playing;
    float volume;
  };
  GlobalObjects& hub = make_hub();
  Object& sound = world().create("Vento", &hub.object());
  hub.WindCarSFX = &sound.add<AudioSource>();
  hub.WindCarSFX->play_on_awake = false;
  hub.WindCarSFX->loop = true;
  // One second of sound at 22050 samples a second, looped so that it does not end by itself during
  // the test.
  hub.WindCarSFX->clip = AudioClip::from_samples("vento", 22050, 1, std::vector<float>(22050, 0.1f));
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  auto& link = *body.get<FakeCharacter>();
  // The volume is the speed divided by 100 and held between 0 and 1: 50 gives 0.5 and 250 gives 1.
  // Reversing at -30 gives 0 though the sound keeps playing. A fall at -50 counts by its downward
  // speed and gives 0.5, but on a ladder there is no wind.
  for (Case c : {Case{{.seated = true, .seat_speed_kmh = 50}, true, 0.5f},
                 Case{{.seated = true, .seat_speed_kmh = -30}, true, 0.0f},
                 Case{{.seated = true, .seat_speed_kmh = 250}, true, 1.0f},
                 Case{{.falling = true, .vertical_velocity = -50}, true, 0.5f},
                 Case{{.falling = true, .ladder = true, .vertical_velocity = -50}, false, 0}, Case{{}, false, 0}}) {
    link.moving = c.motion;
    frames(1);
    EXPECT_EQ(hub.WindCarSFX->is_playing(), c.playing) << c.motion.seat_speed_kmh << " " << c.motion.vertical_velocity;
    // The volume is checked only while the sound plays; a stopped source may keep its last one.
    if (c.playing) {
      EXPECT_FLOAT_EQ(hub.WindCarSFX->volume, c.volume);
    }
  }
}

TEST_F(HubTest, TheWheelDoesNotOpenWhileAimingAndOpeningItTurnsThePhoneOffAndSwitchesToTheMenuMap) {
  GlobalObjects& hub = make_hub();
  auto& maps = world().create("Input").add<FakeMaps>();
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  // Binding the player hands it to the input maps at once, with no frame in between.
  EXPECT_EQ(maps.player, &body);
  auto& link = *body.get<FakeCharacter>();
  link.aim = true;
  hub.T_OpenWheel();
  EXPECT_FALSE(hub.openWeaponWheel);
  // A refused opening must have no side effects: the phone stays on.
  EXPECT_TRUE(link.phone_on);
  link.aim = false;
  hub.T_OpenWheel();
  EXPECT_TRUE(hub.openWeaponWheel);
  EXPECT_FALSE(link.phone_on);
  EXPECT_EQ(maps.map, "UI");
  // The same call closes an open wheel and gives the character its controls back.
  hub.T_OpenWheel();
  EXPECT_EQ(maps.map, "Character");
}

TEST_F(HubTest, ThePhoneButtonTogglesThePhoneAndItsMenuActionsExceptOnTouch) {
  GlobalObjects& hub = make_hub();
  auto& maps = world().create("Input").add<FakeMaps>();
  Object& body = make_character();
  hub.set_LocalPlayer(&body);
  auto& link = *body.get<FakeCharacter>();
  link.phone_on = false;
  hub.m_openPhone();
  EXPECT_TRUE(link.phone_on);
  EXPECT_TRUE(maps.phone);
  // The second press still turns the phone itself off. Only the maps are not told, so their flag
  // keeps the true from the first press.
  maps.touch = true;
  hub.m_openPhone();
  EXPECT_FALSE(link.phone_on);
  EXPECT_TRUE(maps.phone) << "on touch the phone's menu actions are left alone";
}

TEST_F(HubTest, ANewCharacterBoundLaterReplacesEveryCachedComponentAndGetsTheDeathScreen) {
  GlobalObjects& hub = make_hub();
  hub.DeathScreenUI = &world().create("Morte");
  frames(1);
  // No player in the first frame leaves recall set; binding one clears it.
  EXPECT_TRUE(hub.recall) << "started without a player";
  Object& first = make_character("Primeiro");
  hub.set_LocalPlayer(&first);
  Object& second = make_character("Segundo");
  hub.set_LocalPlayer(&second);
  EXPECT_FALSE(hub.recall);
  // All three cached parts must belong to the second character. One left from the first would make
  // the hub read the wrong body.
  EXPECT_EQ(hub.localplayer_Health.get(), second.get<game::Health>());
  EXPECT_EQ(hub.localplayer_Status.get(), second.get<game::Status>());
  EXPECT_EQ(hub.character(), second.get<FakeCharacter>());
  // Binding also works the other way: the character's Health receives the hub's death screen and
  // the hub itself.
  EXPECT_EQ(second.get<game::Health>()->DeathScreenUI.get(), hub.DeathScreenUI.get());
  EXPECT_EQ(second.get<game::Health>()->GameManager.get(), &hub);
}

TEST_F(HubTest, TheHeadsUpDisplayShowsTheCashThePopUpAndTheDeathScreenOfTheBoundPlayer) {
  settings().set_int("DinheiroCash", 700);
  Object& root = world().create("GlobalManager");
  auto& hub = root.add<GlobalObjects>();
  Object& body = make_character();
  // The player is set as a field before the first frame, so this covers the hub's own binding at
  // start and not set_LocalPlayer().
  hub.player = &body;
  content::screens::build_hud(hub);
  frames(1);
  EXPECT_EQ(hub.CashTxt->text, "700");
  EXPECT_FALSE(hub.CostUI->active());
  EXPECT_FALSE(hub.DeathScreenUI->active());
  hub.Purchase(50);
  EXPECT_TRUE(hub.CostUI->active());
  EXPECT_EQ(hub.CostTxt->text, "-50");
  // Far more damage than the character has health, so the bar must also stop at 0 and not go below
  // it.
  body.get<game::Health>()->Takedamage(500, nullptr);
  frames(1);
  EXPECT_TRUE(hub.DeathScreenUI->active());
  EXPECT_FLOAT_EQ(hub.HealthUI->value(), 0);
}

TEST_F(HubTest, TheRespawnDarkensTheScreenAndClearsItAgain) {
  Object& root = world().create("GlobalManager");
  auto& hub = root.add<GlobalObjects>();
  Object& body = make_character();
  // Without this flag death would not lead to the respawn whose fade is watched here.
  body.get<game::Health>()->canRespawn = true;
  hub.player = &body;
  content::screens::build_hud(hub);
  frames(1);
  // Read anew at each call, because the fade changes the colour from frame to frame.
  auto alpha = [&] { return hub.FadeAnim->object().get<ui::Image>()->color.a; };
  body.get<game::Health>()->Takedamage(500, nullptr);
  // Times from the death: at 5.1 s the fade is showing, at 5.8 s the screen is dark, and by 7.8 s
  // it is clear again with the character alive.
  seconds(5.1f);
  ASSERT_TRUE(hub.FadeAnim->object().active());
  seconds(0.7f);
  EXPECT_GT(alpha(), 0.6f) << "dark while the body is moved";
  seconds(2.0f);
  EXPECT_LT(alpha(), 0.05f);
  EXPECT_TRUE(body.get<game::Health>()->alive);
}

}  // namespace
