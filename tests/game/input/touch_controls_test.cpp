// The touch controls: the sticks, pads and pinch that write the virtual gamepad, the steering wheel, tilt, the
// chosen steering set with its settings, and the screen parts that follow the scheme.

#include <cmath>
#include <optional>

#include "engine/core/display.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "game/input/on_screen_controls.h"
#include "game/input/scheme_events.h"
#include "game/input/touch_driving.h"
#include "game/shell/saved_keys.h"
#include "input_fixture.h"

using namespace engine;
using game::deviceType;
using game::InputHandler;

namespace {

// Gives each test a 1280 by 720 display and a canvas whose scaler has the same reference size. The
// scale is then 1, so finger positions can be written in the same numbers as element positions.
class TouchControls : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    display().width = 1280;
    display().height = 720;
    Object& root = world().create("Canvas");
    root.add<ui::Canvas>();
    root.add<ui::CanvasScaler>().reference_resolution = {1280, 720};
    canvas_ = &root;
  }

  /// An element centred at a point of the canvas (canvas units are pixels here).
  Object& element(const char* name, Object& parent, Vec2 centre, Vec2 size) {
    Object& o = world().create(name, &parent);
    auto& r = o.add<ui::Rect>();
    // Both anchors sit on the parent's zero corner, which makes anchored_position an offset from
    // that corner and size_delta the whole size.
    r.anchor_min = r.anchor_max = {0, 0};
    r.anchored_position = centre;
    r.size_delta = size;
    return o;
  }
  // No position is given, so the child rests at its default offset of zero; the stick test reads
  // any other offset as movement away from home.
  Object& centred_child(const char* name, Object& parent) {
    Object& o = world().create(name, &parent);
    o.add<ui::Rect>().size_delta = {60, 60};
    return o;
  }
  // Feeds one pointer sample and runs a frame at once, so each call is handled before the next
  // sample arrives. A drag is therefore written as several calls with the same id and down still
  // true, and ends with a call where down is false.
  void finger(int id, Vec2 p, bool down) {
    ui::EventSystem::current().feed_pointer(id, p, down);
    frames(1);
  }

  // Set in SetUp and used as the parent of the elements; the world owns the object.
  Object* canvas_ = nullptr;
};

// ---- controls that write the virtual gamepad ----

TEST_F(TouchControls, FloatingStickDraggedPastItsRangeSendsFullAndTheBaseFollowsUnlessTold) {
  for (bool snaps : {true, false}) {
    std::optional<BuildScope> build(std::in_place);  // the stick takes its pictures when it wakes, after the build
    Object& zone = element("Zone", *canvas_, {300, 300}, {400, 400});
    zone.add<ui::Image>();
    Object& base = centred_child("Base", zone);
    Object& knob = centred_child("Stick", zone);
    auto& stick = zone.add<game::OnScreenStick>();
    stick.m_ControlPath = "<VirtualGamepad>/leftStick";
    stick.JoystickBase = &base;
    stick.Stick = &knob;
    stick.SnapsToFinger = snaps;
    // Ending the build only now lets the stick wake with its path, base, knob and snapping already
    // assigned.
    build.reset();
    frames(1);
    finger(0, {300, 300}, true);
    finger(0, {340, 300}, true);
    // The pull is measured from the press at 300: 80 / 50 is 1.6, held at 1. With snapping, the
    // knob stays under the finger at 80 and the base is drawn along by the 30 beyond the range;
    // without it, the base stays at 0 and the knob stops at 50.
    finger(0, {380, 300}, true);  // 80 units right, range 50
    EXPECT_NEAR(stick.movimento.x, 1.0f, 1e-4) << snaps;
    EXPECT_NEAR(input::virtual_gamepad("VirtualGamepad").left_stick().x, 1.0f, 1e-4);
    EXPECT_NEAR(base.get<ui::Rect>()->anchored_position.x, snaps ? 30.0f : 0.0f, 1e-3);
    EXPECT_NEAR(knob.get<ui::Rect>()->anchored_position.x, snaps ? 80.0f : 50.0f, 1e-3);
    finger(0, {380, 300}, false);
    EXPECT_EQ(stick.movimento, Vec2(0));
    EXPECT_EQ(base.get<ui::Rect>()->anchored_position, Vec2(0)) << "let go, the base goes home";
    // The first pass's zone covers the same place as the next one, so it is destroyed and a frame
    // run before the loop repeats.
    world().destroy(zone);
    frames(1);
  }
}

TEST_F(TouchControls, DragPadSendsEachMoveWithYFlippedAndZeroOnRelease) {
  Object& area = element("Pad", *canvas_, {640, 360}, {600, 600});
  area.add<ui::Image>();
  auto& pad = area.add<game::OnScreenTouchPad>();
  pad.m_ControlPath = "<WebGLGamepad>/rightStick";
  frames(1);
  finger(2, {600, 300}, true);
  EXPECT_TRUE(pad._isCurrentlyTweaking);
  finger(2, {620, 300}, true);  // past the drag threshold
  // The value is the step since the previous sample, not the distance from the press: 620.5 - 620
  // gives 0.5, and 300.25 - 300 gives 0.25, sent as -0.25 because y is flipped.
  finger(2, {620.5f, 300.25f}, true);
  EXPECT_NEAR(pad.values.x, 0.5f, 1e-4);
  EXPECT_NEAR(pad.values.y, -0.25f, 1e-4);
  EXPECT_NEAR(input::virtual_gamepad("WebGLGamepad").right_stick().y, -0.25f, 1e-4);
  finger(2, {620.5f, 300.25f}, false);
  EXPECT_EQ(pad.values, Vec2(0));
  EXPECT_EQ(input::virtual_gamepad("WebGLGamepad").right_stick(), Vec2(0));
  EXPECT_FALSE(pad.pointer_downcheck);
}

TEST_F(TouchControls, PinchSpreadsPositiveAndStopsWhenAThirdFingerLands) {
  // Two fingers 100 apart move 10 each: spreading or pinching gives a magnitude of 20.
  struct Case {
    float move;
    bool invert;
    float value;
  };
  // The first finger's step is -move and the second's is +move, so a positive move spreads them.
  // The third case spreads just as the first does, and only the invert flag turns its 20 into -20.
  for (Case c : {Case{10, false, 20}, Case{-10, false, -20}, Case{10, true, -20}})
    EXPECT_FLOAT_EQ(game::InputPinchGesture::pinch_value({0, 0}, {-c.move, 0}, {100, 0}, {c.move, 0}, c.invert),
                    c.value);

  Object& area = element("Pinch", *canvas_, {640, 360}, {1280, 720});
  area.add<ui::Image>();
  auto& pinch = area.add<game::InputPinchGesture>();
  pinch.m_ControlPath = "<WebGLGamepad>/leftStick/y";
  pinch.sensitivity = 0.01f;
  frames(1);
  input::inject_touch(0, input::TouchPhase::Began, 500, 360);
  input::inject_touch(1, input::TouchPhase::Began, 700, 360);
  frames(2);
  // The gap grows from 700 - 500 = 200 to 750 - 450 = 300. Both touches move before the next
  // frame, so the whole change of 100 is expected in one reading.
  input::inject_touch(0, input::TouchPhase::Moved, 450, 360);
  input::inject_touch(1, input::TouchPhase::Moved, 750, 360);
  frames(1);
  EXPECT_TRUE(pinch.Pointer);
  EXPECT_NEAR(input::virtual_gamepad("WebGLGamepad").left_stick().y, 1.0f, 1e-4) << "100 apart more, times 0.01";
  // The first two touches are still down here, so the zero has to come from the third one landing
  // and not from a release.
  input::inject_touch(2, input::TouchPhase::Began, 640, 200);
  frames(1);
  EXPECT_EQ(input::virtual_gamepad("WebGLGamepad").left_stick().y, 0.0f);
  // Lifts all the injected fingers so that none is still down when the test ends.
  for (int id : {0, 1, 2}) input::inject_touch(id, input::TouchPhase::Ended, 640, 360);
  frames(2);
}

// ---- steering ----

TEST(SteeringWheelRule, HalfATurnClockwiseSteersNineTenthsAndPastTheLimitStaysFull) {
  game::WheelTurn w;
  w.press({0, 100});
  // Starting from the top, each point lies 45 degrees further clockwise, so four steps add up to
  // 180, and 180 / 200 is 0.9. The last point is about 0.0006 degrees short of straight down, well
  // inside the tolerance.
  for (Vec2 p : {Vec2(70.7f, 70.7f), Vec2(100, 0), Vec2(70.7f, -70.7f), Vec2(0.001f, -100)}) w.drag(p);
  EXPECT_NEAR(w.wheelAngle, 180, 0.01f);
  EXPECT_NEAR(w.value(), 0.9f, 1e-4);
  // Two more steps of 45 would make 270, but the angle is held at the limit of 200, which is why
  // both checks can be exact.
  for (Vec2 p : {Vec2(-70.7f, -70.7f), Vec2(-100, 0)}) w.drag(p);
  EXPECT_EQ(w.wheelAngle, 200);
  EXPECT_EQ(w.value(), 1);
  // Mirrored, the other way.
  game::WheelTurn left;
  left.press({0, 100});
  // Two steps of 45 degrees the other way give -90, and -90 / 200 is -0.45.
  for (Vec2 p : {Vec2(-70.7f, 70.7f), Vec2(-100, 0)}) left.drag(p);
  EXPECT_NEAR(left.value(), -0.45f, 1e-4);
}

TEST(SteeringWheelRule, LetGoAtFullLockItReturnsInAboutFourSeventhsOfASecondAndStopsAtTheCentre) {
  game::WheelTurn w;
  w.wheelAngle = 200;
  // 350 * 0.5 takes off 175 of the 200 degrees, leaving 25. The full return needs 200 / 350 of a
  // second, which is the four sevenths of the test's name.
  w.settle(0.5f);
  EXPECT_NEAR(w.wheelAngle, 25, 1e-3) << "held wheels do not return, let-go ones at 350 degrees a second";
  // This step could take off 28 degrees with only 25 left; it must end on 0 and not swing over to
  // -3.
  w.settle(0.08f);
  EXPECT_EQ(w.wheelAngle, 0);
  w.wheelAngle = 30;
  w.wheelBeingHeld = true;
  // A full second would be enough to undo 350 degrees, so an unchanged 30 shows that holding
  // blocks the return altogether.
  w.settle(1);
  EXPECT_EQ(w.wheelAngle, 30);
}

TEST(SteeringWheelRule, CirclingNearTheCentreNeverTurnsItAndLeavingDoesNotJump) {
  game::WheelTurn w;
  w.press({0, 10});
  // Five quarter turns at a distance of 10 from the centre. None of them counts, yet the wheel
  // must go on remembering the finger's direction; otherwise the move outwards below would add the
  // 90 degrees between the press and the last point.
  for (Vec2 p : {Vec2(10, 0), Vec2(0, -10), Vec2(-10, 0), Vec2(0, 10), Vec2(10, 0)}) w.drag(p);
  EXPECT_EQ(w.wheelAngle, 0);
  w.drag({100, 0});  // straight out, at the angle it left the circle by
  EXPECT_EQ(w.wheelAngle, 0);
  // From here the finger is far enough out to steer, and the 45 degrees from the previous point
  // count in full.
  w.drag({70.7f, -70.7f});
  EXPECT_NEAR(w.wheelAngle, 45, 0.01f);
}

TEST(TiltSteering, HalfAGSteersFully) {
  // Steering is twice the tilt, held between -1 and 1: 0.25 gives 0.5, while -0.9 would give -1.8
  // and stops at -1.
  for (auto [g, steer] : {std::pair{0.5f, 1.0f}, {0.25f, 0.5f}, {-0.1f, -0.2f}, {-0.9f, -1.0f}})
    EXPECT_FLOAT_EQ(game::Acelerometro::steering_for(g), steer) << g;
}

TEST_F(TouchControls, DrivingDisplayShowsTheSavedSetOrTheBikeStick) {
  struct Case {
    int controle, analog_moto;
    bool bike;
    int shown;  // 0..2 a set, 3 the bike stick
  };
  // A "Controle" outside the three reads as the arrows.
  for (Case c : {Case{0, 0, false, 0}, Case{2, 0, false, 2}, Case{1, 1, false, 1}, Case{2, 1, true, 3},
                 Case{7, 0, false, 0}, Case{-1, 0, true, 0}}) {
    // Both settings are written before the display is switched on below, since it picks the set to
    // show from what is saved by then.
    settings().set_int(game::keys::kControle, c.controle);
    settings().set_int(game::keys::kAnalogMoto, c.analog_moto);
    Object& display = world().create("Display");
    // Kept inactive while its parts are created and assigned, so that the component does not start
    // with empty references.
    display.set_active(false);
    auto& sets = display.add<game::Controles>();
    Object* shown[4];
    for (int i = 0; i < 3; ++i) sets.ControlesParent[i] = shown[i] = &world().create("Set", &display);
    Object& wheelie = world().create("Grau", &display);
    shown[3] = &world().create("Analogico", &display);
    sets.grauBotao = &wheelie;
    // The bike stick needs both this part and the saved AnalogMoto. With {1, 1, false} the setting
    // is on but there is no part, so set 1 shows; with {-1, 0, true} the part exists but the
    // setting is off, so the arrows show.
    if (c.bike) sets.AnalogMoto = shown[3];
    display.set_active(true);
    frames(1);
    // Without a bike the fourth object was never handed to the display, so it stays active as it
    // was created.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(shown[i]->active_self(), i == c.shown || (i == 3 && !c.bike))
          << "Controle " << c.controle << " AnalogMoto " << c.analog_moto << " part " << i;
    // The wheelie button gives way only to the bike stick; with any of the three sets it stays.
    EXPECT_EQ(wheelie.active_self(), c.shown != 3);
    world().destroy(display);
    frames(1);
  }
}

TEST_F(TouchControls, ControlsSettingsColourTheChosenSetAndSaveEverySwitch) {
  settings().set_int(game::keys::kControle, 9);
  Object& screen = world().create("Menu", canvas_);
  auto& menu = screen.add<game::ControlesMenu>();
  ui::Image* cards[3];
  for (int i = 0; i < 3; ++i) cards[i] = &element("Card", screen, {100.0f + 200 * i, 100}, {150, 150}).add<ui::Image>();
  menu.Setas = cards[0];
  menu.Volante = cards[1];
  menu.Sensor = cards[2];
  game::ButtonSwitch* switches[3];
  for (auto*& t : switches) {
    Object& o = element("Switch", screen, {100, 400}, {100, 100});
    o.add<ui::Image>();
    t = &o.add<game::ButtonSwitch>();
  }
  menu.AnalogMoto = switches[0];
  menu.Trafego = switches[1];
  menu.Sobrevivencia = switches[2];
  // A click passes the switch's new state to its OnClick handlers, and these forward it to the
  // menu, which saves it. The first switch starts off and so saves 1, the second starts on and
  // saves 0.
  switches[0]->OnClick.add([&](bool on) { menu.MudarAnalogMoto(on); });
  switches[1]->OnClick.add([&](bool on) { menu.AtivarTrafego(on); });
  frames(1);
  EXPECT_EQ(settings().get_int(game::keys::kControle), 0) << "a damaged choice reads, and saves, as the arrows";
  EXPECT_EQ(cards[0]->color, menu.Ativo);
  EXPECT_FALSE(switches[0]->Active);
  EXPECT_TRUE(switches[1]->Active) << "traffic and survival are on by default";
  EXPECT_TRUE(switches[2]->Active);

  menu.Selecionar(1);
  EXPECT_EQ(cards[0]->color, menu.Desativo);
  EXPECT_EQ(cards[1]->color, menu.Ativo);
  EXPECT_EQ(settings().get_int(game::keys::kControle), 1);
  // The range is applied when the menu starts, as with the 9 above, and not here: 5 is saved as
  // given while card 1 keeps the active colour.
  menu.Selecionar(5);
  EXPECT_EQ(cards[1]->color, menu.Ativo) << "another index changes no colour";
  EXPECT_EQ(settings().get_int(game::keys::kControle), 5);

  switches[0]->Click();
  switches[1]->Click();
  EXPECT_EQ(settings().get_int(game::keys::kAnalogMoto), 1);
  EXPECT_EQ(settings().get_int(game::keys::kTrafegoOn), 0);
}

// ---- following the scheme ----

TEST(GamepadBrand, NameLayoutOrMakerTellsTheBrandXboxFirst) {
  struct Case {
    const char* name;
    const char* layout;
    const char* maker;
    game::gamepadType brand;
  };
  for (Case c : {Case{"PS4 Controller", "XInput", "", game::gamepadType::Xbox},
                 Case{"Pro Controller", "Gamepad", "Nintendo", game::gamepadType::Switch},
                 Case{"Wireless Controller", "DualShock4", "", game::gamepadType::PS4},
                 Case{"Wireless Controller", "Gamepad", "Sony", game::gamepadType::PS4},
                 Case{"Xbox 360 Controller", "Gamepad", "", game::gamepadType::Xbox},
                 Case{"Virtual Controller", "Gamepad", "", game::gamepadType::Generic}}) {
    // The kind is Generic in each case, so only the three strings can tell the brand. The first
    // case has a PS4 name with an XInput layout, and Xbox wins because it is tested first; the
    // last matches no brand and stays Generic.
    input::Gamepad pad(c.name, c.layout, true, input::GamepadKind::Generic, c.maker);
    EXPECT_EQ(game::GamepadHelper::GetGamepadType(pad), c.brand) << c.name << " / " << c.layout;
  }
}

TEST_F(TouchControls, DevicePromptsTurnOverInOneUpdateAndKeepFollowingAfterAHide) {
  wire_scene();
  Object& prompt = world().create("Prompt");
  auto& events = prompt.add<InputTools::EventOnDevice>();
  std::string shown;
  int gamepad_offs = 0;
  events.Keyboard.On.add([&] { shown = "keyboard"; });
  events.TouchScreen.On.add([&] { shown = "touch"; });
  events.gamepads.Generic.On.add([&] { shown = "pad"; });
  for (auto* d : {&events.gamepads.anyGamepad, &events.gamepads.Generic, &events.gamepads.PS4, &events.gamepads.Switch,
                  &events.gamepads.Xbox})
    d->Off.add([&] { ++gamepad_offs; });
  frames(2);
  EXPECT_EQ(shown, "keyboard");
  // The prompt is checked right after this call with no frame in between, so the change has to
  // reach its listeners within the call.
  InputHandler::ChangeScheme(deviceType::Gamepad);
  EXPECT_EQ(shown, "pad") << "the injected pad names no brand";
  // Earlier updates may already have raised some Off events, so the count restarts to cover the
  // next change alone.
  gamepad_offs = 0;
  InputHandler::ChangeScheme(deviceType::Touchscreen);
  EXPECT_EQ(shown, "touch");
  EXPECT_EQ(gamepad_offs, 5) << "every gamepad record goes off in the same update";

  // Hiding may drop the prompt's link to the scheme, and showing has to restore it. If it did not,
  // the text would still read "touch" after the next change.
  prompt.set_active(false);
  prompt.set_active(true);
  InputHandler::ChangeScheme(deviceType::KeyboardAndMouse);
  EXPECT_EQ(shown, "keyboard") << "shown again, it follows the scheme again";
}

TEST_F(TouchControls, FirstSelectionClearsUnderTouchAndComesBackWithThePadEvenAfterAHide) {
  wire_scene();
  InputHandler::ChangeScheme(deviceType::Touchscreen);
  Object& page = world().create("Page", canvas_);
  Object& first = element("First", page, {100, 100}, {100, 100});
  first.add<ui::Image>();
  first.add<ui::Button>();
  // The page is off while the component is added and given its target, so its first enabling
  // happens below with the target known.
  page.set_active(false);
  page.add<game::SelectOnEnable>().select = &first;
  auto& es = ui::EventSystem::current();
  // Selected beforehand, so that finding nothing selected later proves the page cleared it.
  es.set_selected(&first);
  page.set_active(true);
  frames(1);
  EXPECT_EQ(es.selected(), nullptr);
  InputHandler::ChangeScheme(deviceType::Gamepad);
  EXPECT_EQ(es.selected(), &first);
  // After this round trip the page must still react to a scheme change, here by dropping the
  // selection again.
  page.set_active(false);
  page.set_active(true);
  InputHandler::ChangeScheme(deviceType::Touchscreen);
  EXPECT_EQ(es.selected(), nullptr);
}

TEST_F(TouchControls, SchemeEventShowsTouchControlsOnlyUnderTouch) {
  wire_scene();
  Object* layer_ptr;
  {
    // The scope keeps the follower from waking until its flag and both handlers are set, so its
    // first event already reaches the layer.
    BuildScope build;
    layer_ptr = &world().create("Touch");
    // The follower is not part of the layer it switches; otherwise hiding the layer would also
    // switch off the object that has to show it again.
    auto& scheme = world().create("Follower").add<game::EventOnScheme>();
    scheme.Touchscreen = true;
    scheme.TurnOn.add([layer_ptr] { layer_ptr->set_active(true); });
    scheme.TurnOff.add([layer_ptr] { layer_ptr->set_active(false); });
  }
  Object& layer = *layer_ptr;
  frames(1);
  // The layer was created active and the starting scheme is not touch, so TurnOff must have run at
  // the start without any change of scheme.
  EXPECT_FALSE(layer.active_self());
  // Touch comes up twice, to show that the layer returns after it has been hidden.
  for (auto [type, on] : {std::pair{deviceType::Touchscreen, true},
                          {deviceType::Gamepad, false},
                          {deviceType::Touchscreen, true},
                          {deviceType::KeyboardAndMouse, false}}) {
    InputHandler::ChangeScheme(type);
    EXPECT_EQ(layer.active_self(), on) << game::type_name(type);
  }
}

}  // namespace
