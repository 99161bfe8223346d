// The action set "Gameplay": its maps, actions and schemes, and what each device feeds under each scheme.

#include <optional>

#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "game/game_fixture.h"
#include "game/input/input_gameplay.h"

using namespace engine;
using namespace engine::input;
using game::InputGameplay;

namespace {

std::vector<std::string> names_of(const InputActionMap& map) {
  std::vector<std::string> out;
  for (const auto& a : map.actions()) out.push_back(a->name());
  return out;
}

TEST(ActionSet, HasTheFourMapsWithEveryActionInOrder) {
  InputGameplay set;
  const auto& maps = set.asset().maps();
  ASSERT_EQ(maps.size(), 4u);
  EXPECT_EQ(maps[0]->name(), "Vehicle");
  EXPECT_EQ(maps[1]->name(), "Character");
  EXPECT_EQ(maps[2]->name(), "Celular");
  EXPECT_EQ(maps[3]->name(), "UI");
  EXPECT_EQ(names_of(set.Vehicle()), (std::vector<std::string>{"musica carro", "Volante Direcao", "Pause/Start",
                                                               "1 pessoa", "Botao ação Y", "Freio", "Camera Movement",
                                                               "Acelerador", "Grau moto", "Freio de Mao", "ZoomCamera",
                                                               // Aiming from the seat comes after the rest.
                                                               "Mirar", "Fire"}));
  EXPECT_EQ(
      names_of(set.Character()),
      (std::vector<std::string>{"Botao pular X", "Agaixar B", "Botao correr A", "Botao ação Y", "1 pessoa", "Mirar",
                                "Fire", "inventario/armas", "celular", "Pause/Start", "Camera Movement", "Movement"}));
  EXPECT_EQ(names_of(set.Celular()), (std::vector<std::string>{"selecionar", "Voltar", "Move UI"}));
  EXPECT_EQ(names_of(set.UI()),
            (std::vector<std::string>{"Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel", "MiddleClick",
                                      "RightClick", "TrackedDevicePosition", "TrackedDeviceOrientation"}));
  // The typed keys are the set's own actions.
  EXPECT_EQ(&set.Character().Movement(), set.FindAction("Character/Movement"));
  EXPECT_EQ(&set.Vehicle()._1pessoa(), set.FindAction("Vehicle/1 pessoa"));
  EXPECT_THROW(set.FindAction("Movemento", true), std::runtime_error);
}

TEST(ActionSet, ValueActionsCountWhatIsAlreadyHeldAndTheOthersDoNot) {
  InputGameplay set;
  for (InputAction* a : set.actions())
    EXPECT_EQ(a->initial_state_check, a->type() == InputActionType::Value) << a->name();
  EXPECT_EQ(set.Character().BotaoaçãoY().type(), InputActionType::PassThrough);
  EXPECT_EQ(set.Character().BotaoaçãoY().interactions, "Press(pressPoint=0.1)");
  EXPECT_EQ(set.Vehicle().BotaoaçãoY().type(), InputActionType::Button);
  EXPECT_EQ(set.Vehicle().BotaoaçãoY().interactions, "Press");
}

TEST(ActionSet, SchemesAreGamepadTouchAndKeyboardWithTheirDevices) {
  InputGameplay set;
  const auto& schemes = set.controlSchemes();
  ASSERT_EQ(schemes.size(), 3u);
  EXPECT_EQ(schemes[0].name, "Gamepad");
  EXPECT_EQ(schemes[1].name, "Touch");
  EXPECT_EQ(schemes[2].name, "Keyboard");
  EXPECT_EQ(&set.TouchScheme(), &schemes[1]);
  EXPECT_EQ(&set.KeyboardScheme(), &schemes[2]);
  EXPECT_EQ(&set.GamepadScheme(), &schemes[0]);
  ASSERT_EQ(schemes[1].devices.size(), 3u);
  EXPECT_FALSE(schemes[1].devices[0].optional) << "touch needs the touchscreen";
  EXPECT_TRUE(schemes[1].devices[1].optional);
  EXPECT_TRUE(schemes[1].devices[2].optional);
}

// What a device feeds into an action under a scheme, read from a live player input.
struct Feed {
  const char* name;
  const char* scheme;
  const char* map;
  const char* action;
  void (*press)();
  Vec2 expected;
};

std::vector<InputDevice*> devices_for(const std::string& scheme) {
  if (scheme == "Keyboard") return {&keyboard(), &mouse()};
  if (scheme == "Touch") return {&touchscreen(), &virtual_gamepad("WebGLGamepad")};
  return {gamepads().front()};
}

const Feed kFeeds[] = {
    {"WalksForwardOnW", "Keyboard", "Character", "Movement", [] { inject_key("w", true); }, {0, 1}},
    {"WalksLeftOnA", "Keyboard", "Character", "Movement", [] { inject_key("a", true); }, {-1, 0}},
    {"JumpsOnSpace", "Keyboard", "Character", "Botao pular X", [] { inject_key("space", true); }, {1, 0}},
    {"FiresOnTheLeftMouseButton", "Keyboard", "Character", "Fire", [] { inject_mouse_button("left", true); }, {1, 0}},
    {"TheRightMouseButtonDoesNotAimUnderKeyboard",
     "Keyboard",
     "Character",
     "Mirar",
     [] { inject_mouse_button("right", true); },
     {0, 0}},
    {"AimsOnTheLeftTrigger", "Gamepad", "Character", "Mirar", [] { inject_gamepad("leftTrigger", 1); }, {1, 0}},
    {"FiresOnTheRightTrigger", "Gamepad", "Character", "Fire", [] { inject_gamepad("rightTrigger", 1); }, {1, 0}},
    {"LooksWithTheRightStickScaled",
     "Gamepad",
     "Character",
     "Camera Movement",
     [] {
       inject_gamepad("rightStick/x", 1);
       inject_gamepad("rightStick/y", 1);
     },
     {20, 15}},
    {"DrivingLooksWithTheRightStickScaled",
     "Gamepad",
     "Vehicle",
     "Camera Movement",
     [] {
       inject_gamepad("rightStick/x", 1);
       inject_gamepad("rightStick/y", 1);
     },
     {20, 15}},
    {"TouchLooksWithTheOnScreenStickOnFoot",
     "Touch",
     "Character",
     "Camera Movement",
     [] {
       write_virtual_control("<WebGLGamepad>/rightStick", {1, 1});
     },
     {15, 15}},
    {"TouchLooksWithTheOnScreenStickDriving",
     "Touch",
     "Vehicle",
     "Camera Movement",
     [] {
       write_virtual_control("<WebGLGamepad>/rightStick", {1, 1});
     },
     {10, 10}},
    {"TouchFiresWithTheOnScreenButton",
     "Touch",
     "Character",
     "Fire",
     [] {
       write_virtual_control("<WebGLGamepad>/buttonSouth", {1, 0});
     },
     {1, 0}},
    {"TouchZoomsWithTheOnScreenLeftStick",
     "Touch",
     "Vehicle",
     "ZoomCamera",
     [] {
       write_virtual_control("<WebGLGamepad>/leftStick", {0, -1});
     },
     {-1, 0}},
    {"SteersRightOnDReadAsItsX", "Keyboard", "Vehicle", "Volante Direcao", [] { inject_key("d", true); }, {1, 0}},
    {"SteersWithTheLeftStick",
     "Gamepad",
     "Vehicle",
     "Volante Direcao",
     [] { inject_gamepad("leftStick/x", -0.8f); },
     {-0.8f, 0}},
    {"KeyboardHasNoThrottle", "Keyboard", "Vehicle", "Acelerador", [] { inject_key("w", true); }, {0, 0}},
    {"ThrottlesOnTheRightTrigger",
     "Gamepad",
     "Vehicle",
     "Acelerador",
     [] { inject_gamepad("rightTrigger", 0.7f); },
     {0.7f, 0}},
    {"HandbrakesOnSpace", "Keyboard", "Vehicle", "Freio de Mao", [] { inject_key("space", true); }, {1, 0}},
    {"AimsFromTheSeatOnTheRightMouseButton",
     "Keyboard",
     "Vehicle",
     "Mirar",
     [] { inject_mouse_button("right", true); },
     {1, 0}},
    {"FiresFromTheSeatOnTheLeftMouseButton",
     "Keyboard",
     "Vehicle",
     "Fire",
     [] { inject_mouse_button("left", true); },
     {1, 0}},
    {"AimsFromTheSeatOnX", "Gamepad", "Vehicle", "Mirar", [] { inject_gamepad("buttonWest", 1); }, {1, 0}},
    {"FiresFromTheSeatOnB", "Gamepad", "Vehicle", "Fire", [] { inject_gamepad("buttonEast", 1); }, {1, 0}},
    {"CancelsMenusOnEscape", "Keyboard", "UI", "Cancel", [] { inject_key("escape", true); }, {1, 0}},
    {"CancelsMenusOnTheEastButton", "Gamepad", "UI", "Cancel", [] { inject_gamepad("buttonEast", 1); }, {1, 0}},
};

class ActionFeed : public GameTest, public ::testing::WithParamInterface<Feed> {};

TEST_P(ActionFeed, ReachesTheAction) {
  const Feed& f = GetParam();
  // A gamepad must be plugged in before the gamepad scheme can take it.
  if (std::string(f.scheme) == "Gamepad") inject_gamepad("buttonSouth", 0);
  frames(1);
  auto& input = world().create("Input").add<PlayerInput>();
  input.set_actions(*InputGameplay::build_asset());
  input.never_auto_switch_control_schemes = true;
  ASSERT_TRUE(input.switch_current_control_scheme(f.scheme, devices_for(f.scheme)));
  ASSERT_TRUE(input.switch_current_action_map(f.map));
  f.press();
  frames(2);
  InputAction* action = input.actions()->find_action(std::string(f.map) + "/" + f.action);
  ASSERT_NE(action, nullptr);
  Vec2 value =
      action->expected_control_type() == "Vector2" ? action->read_value<Vec2>() : Vec2(action->read_value<float>(), 0);
  EXPECT_NEAR(value.x, f.expected.x, 1e-4f);
  EXPECT_NEAR(value.y, f.expected.y, 1e-4f);
  detach_injected_gamepad();
}

INSTANTIATE_TEST_SUITE_P(Gameplay, ActionFeed, ::testing::ValuesIn(kFeeds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct PhoneReceiver final : game::ICelularActions {
  std::vector<std::string> calls;
  void OnSelecionar(const InputActionContext& c) override { note("selecionar", c); }
  void OnVoltar(const InputActionContext& c) override { note("Voltar", c); }
  void OnMoveUI(const InputActionContext& c) override { note("Move UI", c); }
  void note(const char* what, const InputActionContext& c) {
    calls.push_back(std::string(what) + (c.started() ? " started" : c.performed() ? " performed" : " canceled"));
  }
};

using ActionCallbacks = GameTest;

TEST_F(ActionCallbacks, AReceiverHearsEachPhaseOnceHoweverOftenItIsAdded) {
  inject_gamepad("buttonSouth", 0);
  frames(1);
  InputGameplay set;
  set.set_bindingMask("Gamepad");
  set.Celular().Enable();
  PhoneReceiver phone;
  set.Celular().AddCallbacks(&phone);
  set.Celular().AddCallbacks(&phone);
  inject_gamepad("buttonSouth", 1);
  frames(2);
  inject_gamepad("buttonSouth", 0);
  frames(2);
  EXPECT_EQ(phone.calls,
            (std::vector<std::string>{"selecionar started", "selecionar performed", "selecionar canceled"}));

  phone.calls.clear();
  set.Celular().SetCallbacks(nullptr);
  inject_gamepad("buttonEast", 1);
  frames(2);
  EXPECT_TRUE(phone.calls.empty()) << "setting no receiver leaves none";
  inject_gamepad("buttonEast", 0);
  frames(1);
  detach_injected_gamepad();
}

}  // namespace
