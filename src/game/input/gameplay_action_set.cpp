// The contents of the action set "Gameplay": maps, actions, bindings and control schemes, in the order stored.

#include "game/input/input_gameplay.h"

namespace game {

namespace {

using engine::input::ControlScheme;
using engine::input::InputActionAsset;
using engine::input::InputActionType;
using Type = InputActionType;

// Keyboard keys bound by the character they type, so that other keyboard layouts still move by W/A/S/D.
const std::initializer_list<std::pair<std::string, std::string>> kTypedWasd = {
    {"up", "<Keyboard>/#(W)"}, {"down", "<Keyboard>/#(S)"}, {"left", "<Keyboard>/#(A)"}, {"right", "<Keyboard>/#(D)"}};

// Derives initial_state_check from the type: true for Value actions such as "Movement", false for
// Button and PassThrough. Calling map.add_action() directly would skip this step.
InputAction& action(InputActionMap& map, std::string name, Type type, std::string expected,
                    std::string interactions = {}) {
  InputAction& a = map.add_action(std::move(name), type, std::move(expected), std::move(interactions));
  a.initial_state_check = type == Type::Value;
  return a;
}

// Stored positions are Gamepad 0, Touch 1 and Keyboard 2. InputGameplay::scheme() finds a scheme
// by name and then remembers its position, so the list must not be reordered once a lookup has
// been made.
void add_schemes(InputActionAsset& asset) {
  asset.control_schemes.push_back(ControlScheme{"Gamepad", "Gamepad", {{"<Gamepad>", false}}});
  asset.control_schemes.push_back(
      ControlScheme{"Touch", "Touch", {{"<Touchscreen>", false}, {"<Keyboard>", true}, {"<Gamepad>", true}}});
  // CursorCapture::wanted() compares the current scheme with this exact name, so a rename has to
  // be made there too.
  asset.control_schemes.push_back(ControlScheme{"Keyboard", "Keyboard", {{"<Keyboard>", false}}});
}

// Bindings refer to their actions by name. The first eleven names are also looked up by the
// InputGameplay constructor, which throws if one is missing, so a rename has to be made in both
// places.
void add_vehicle(InputActionMap& m) {
  action(m, "musica carro", Type::Button, "Button");
  action(m, "Volante Direcao", Type::Value, "Axis");
  action(m, "Pause/Start", Type::Button, "Button");
  action(m, "1 pessoa", Type::Button, "Button");
  action(m, "Botao ação Y", Type::Button, "Button", "Press");
  action(m, "Freio", Type::Value, "Axis");
  action(m, "Camera Movement", Type::Value, "Vector2");
  action(m, "Acelerador", Type::Value, "Axis");
  action(m, "Grau moto", Type::Value, "Axis");
  action(m, "Freio de Mao", Type::Button, "Button");
  action(m, "ZoomCamera", Type::Value, "Axis");
  // Aiming from the seat, after the set's own actions: each press raises or lowers the gun at the window.
  action(m, "Mirar", Type::Button, "Button", "Press");
  // "Mirar" and "Fire" have no typed accessor for this map and are reached by name. The Character
  // map uses the same two names, so "Vehicle/Fire" is the form that says which one is meant.
  action(m, "Fire", Type::Button, "Button");

  m.add_binding("musica carro", "<Gamepad>/dpad/left");
  m.add_binding("Acelerador", "<Gamepad>/rightTrigger", "Gamepad");
  m.add_binding("Freio", "<Gamepad>/leftTrigger");
  m.add_binding("Botao ação Y", "<Gamepad>/buttonNorth");
  m.add_binding("Botao ação Y", "<Keyboard>/f");
  m.add_binding("1 pessoa", "<Gamepad>/leftShoulder");
  m.add_binding("1 pessoa", "<Keyboard>/c");
  m.add_binding("Pause/Start", "<Gamepad>/start");
  m.add_binding("Pause/Start", "<Keyboard>/m");
  m.add_binding("Volante Direcao", "<Gamepad>/leftStick/x");
  // Names no action of this map, so it feeds nothing; kept as the set has always had it.
  m.add_composite("Movemento", "2DVector", "Keyboard", kTypedWasd);
  m.add_composite("Volante Direcao", "2DVector", "Keyboard", kTypedWasd);
  m.add_binding("Grau moto", "<Gamepad>/leftStick/down");
  // The empty fourth argument is the place for interactions, which keeps the processor in the
  // fifth. Scaling is per axis: a stick at (0.5, 1) becomes (10, 15).
  m.add_binding("Camera Movement", "<Gamepad>/rightStick", "Gamepad", {}, "ScaleVector2(x=20,y=15)");
  m.add_binding("Camera Movement", "<WebGLGamepad>/rightStick", "Touch", {}, "ScaleVector2(x=10,y=10)");
  m.add_binding("Freio de Mao", "<Gamepad>/rightShoulder");
  m.add_binding("Freio de Mao", "<Keyboard>/space");
  m.add_binding("ZoomCamera", "<Gamepad>/dpad/y", "Gamepad");
  m.add_binding("ZoomCamera", "<WebGLGamepad>/leftStick/y", "Touch");
  // The triggers drive, so the gun is raised with X and fired with B; the mouse looks round the vehicle.
  m.add_binding("Mirar", "<Mouse>/rightButton", "Keyboard");
  m.add_binding("Mirar", "<Gamepad>/buttonWest", "Gamepad");
  m.add_binding("Fire", "<Mouse>/leftButton", "Keyboard");
  m.add_binding("Fire", "<Gamepad>/buttonEast", "Gamepad");
  // Mouse movement is tripled in this map: a delta of (4, -2) arrives as (12, -6). The Character
  // map binds the same control without a processor and passes on (4, -2).
  m.add_binding("Camera Movement", "<Mouse>/delta", "Keyboard", {}, "ScaleVector2(x=3,y=3)");
}

// All twelve names are looked up by the InputGameplay constructor and must match it character for
// character, spaces and accents included. Both sources therefore have to be saved in the same
// encoding for "Botao ação Y" to be found.
void add_character(InputActionMap& m) {
  action(m, "Botao pular X", Type::Button, "Button");
  action(m, "Agaixar B", Type::Button, "Button");
  action(m, "Botao correr A", Type::Button, "Button");
  // The Vehicle map has a Button of the same name, so receivers of the two maps should not assume
  // the same sequence of phases. The press point of 0.1 lets a light press count.
  action(m, "Botao ação Y", Type::PassThrough, "Digital", "Press(pressPoint=0.1)");
  action(m, "1 pessoa", Type::Button, "Button");
  action(m, "Mirar", Type::Button, "Button");
  action(m, "Fire", Type::Button, "Button");
  // The slash belongs to the name, although "Map/Action" paths use one as separator. The
  // constructor avoids any mix-up by searching inside the Character map for the whole name.
  action(m, "inventario/armas", Type::Button, "Button", "Press");
  action(m, "celular", Type::Button, "Button");
  action(m, "Pause/Start", Type::Button, "Button");
  action(m, "Camera Movement", Type::Value, "Vector2");
  action(m, "Movement", Type::Value, "Vector2");

  m.add_binding("Botao pular X", "<Gamepad>/buttonWest", "Gamepad");
  m.add_binding("Botao pular X", "<Keyboard>/space");
  m.add_binding("Agaixar B", "<Gamepad>/buttonEast", "Gamepad");
  m.add_binding("Agaixar B", "<Keyboard>/ctrl");
  m.add_binding("Botao correr A", "<Gamepad>/buttonSouth", "Gamepad");
  m.add_binding("Botao correr A", "<Keyboard>/shift");
  m.add_binding("Botao ação Y", "<Gamepad>/buttonNorth", "Gamepad");
  m.add_binding("Botao ação Y", "<Keyboard>/f");
  m.add_binding("1 pessoa", "<Gamepad>/leftShoulder", "Gamepad");
  m.add_binding("1 pessoa", "<Keyboard>/c");
  m.add_binding("Mirar", "<Mouse>/rightButton", "Gamepad");
  m.add_binding("Mirar", "<Gamepad>/leftTrigger", {}, "Press");
  m.add_binding("Fire", "<Gamepad>/rightTrigger", "Gamepad");
  m.add_binding("Fire", "<Mouse>/leftButton", "Keyboard");
  m.add_binding("Fire", "<WebGLGamepad>/buttonSouth", "Touch");
  m.add_binding("inventario/armas", "<Gamepad>/rightShoulder", "Gamepad");
  m.add_binding("inventario/armas", "<Keyboard>/tab", {}, "Press");
  m.add_binding("celular", "<Gamepad>/dpad/down", "Gamepad");
  m.add_binding("celular", "<Keyboard>/downArrow");
  m.add_binding("Pause/Start", "<Gamepad>/start", "Gamepad");
  m.add_binding("Pause/Start", "<Keyboard>/m");
  m.add_binding("Camera Movement", "<Gamepad>/rightStick", "Gamepad", {}, "ScaleVector2(x=20,y=15)");
  m.add_binding("Camera Movement", "<Mouse>/delta");
  m.add_binding("Camera Movement", "<WebGLGamepad>/rightStick", "Touch", {}, "ScaleVector2(x=15,y=15)");
  m.add_binding("Movement", "<Gamepad>/leftStick", "Gamepad");
  // The third argument is the composite's own name, not a group; a group would follow the list of
  // parts, as in the "Navigate" composites.
  m.add_composite("Movement", "2DVector", "Keyboard", kTypedWasd);
  m.add_binding("Movement", "<Joystick>/stick");
}

// Every binding of this map is on the gamepad, so keyboard, mouse and touch input produce nothing
// here.
void add_celular(InputActionMap& m) {
  action(m, "selecionar", Type::Button, "Button");
  action(m, "Voltar", Type::Button, "Button");
  action(m, "Move UI", Type::Value, "Vector2");

  m.add_binding("selecionar", "<Gamepad>/buttonSouth", "Gamepad");
  m.add_binding("Voltar", "<Gamepad>/buttonEast", "Gamepad");
  m.add_composite("Move UI", "2DVector", "2D Vector",
                  {{"up", "<Gamepad>/dpad/up"},
                   {"down", "<Gamepad>/dpad/down"},
                   {"left", "<Gamepad>/dpad/left"},
                   {"right", "<Gamepad>/dpad/right"}},
                  "Gamepad");
}

void add_ui(InputActionMap& m) {
  action(m, "Navigate", Type::Value, "Vector2");
  action(m, "Submit", Type::Button, "Button");
  action(m, "Cancel", Type::Button, "Button");
  action(m, "Point", Type::PassThrough, "Vector2");
  action(m, "Click", Type::PassThrough, "Button");
  action(m, "ScrollWheel", Type::PassThrough, "Vector2");
  action(m, "MiddleClick", Type::PassThrough, {});
  action(m, "RightClick", Type::PassThrough, {});
  action(m, "TrackedDevicePosition", Type::PassThrough, "Vector3");
  action(m, "TrackedDeviceOrientation", Type::PassThrough, "Quaternion");

  // Each direction is listed twice, once per stick, so pushing either stick up feeds the same "up"
  // part. The eight entries still make one four-way composite.
  m.add_composite("Navigate", "2DVector", "Gamepad",
                  {{"up", "<Gamepad>/leftStick/up"},
                   {"up", "<Gamepad>/rightStick/up"},
                   {"down", "<Gamepad>/leftStick/down"},
                   {"down", "<Gamepad>/rightStick/down"},
                   {"left", "<Gamepad>/leftStick/left"},
                   {"left", "<Gamepad>/rightStick/left"},
                   {"right", "<Gamepad>/leftStick/right"},
                   {"right", "<Gamepad>/rightStick/right"}},
                  ";Gamepad");
  m.add_binding("Navigate", "<Gamepad>/dpad", ";Gamepad");
  m.add_composite("Navigate", "2DVector", "Joystick",
                  {{"up", "<Joystick>/stick/up"},
                   {"down", "<Joystick>/stick/down"},
                   {"left", "<Joystick>/stick/left"},
                   {"right", "<Joystick>/stick/right"}},
                  "Joystick");
  // These paths name the keys themselves, unlike kTypedWasd, which goes by the typed character. On
  // a layout that moves the letters, menu and movement keys can differ; the arrow keys are the
  // alternative.
  m.add_composite("Navigate", "2DVector", "Keyboard",
                  {{"up", "<Keyboard>/w"},
                   {"up", "<Keyboard>/upArrow"},
                   {"down", "<Keyboard>/s"},
                   {"down", "<Keyboard>/downArrow"},
                   {"left", "<Keyboard>/a"},
                   {"left", "<Keyboard>/leftArrow"},
                   {"right", "<Keyboard>/d"},
                   {"right", "<Keyboard>/rightArrow"}},
                  "Keyboard&Mouse");
  m.add_binding("Submit", "*/{Submit}", "Keyboard&Mouse");
  m.add_binding("Submit", "<Gamepad>/buttonSouth", "Gamepad");
  m.add_binding("Cancel", "<Gamepad>/buttonEast", "Gamepad");
  m.add_binding("Cancel", "<Keyboard>/escape", "Keyboard");
  m.add_binding("Point", "<Mouse>/position", "Keyboard&Mouse");
  m.add_binding("Point", "<Pointer>/position", "Keyboard&Mouse");
  m.add_binding("Point", "<Pen>/position", "Keyboard&Mouse");
  // The wildcard covers every touch slot, so a second finger is reported as well as the first;
  // "Click" uses the same pattern for the press.
  m.add_binding("Point", "<Touchscreen>/touch*/position", "Touch");
  m.add_binding("Click", "<Mouse>/leftButton", ";Keyboard&Mouse");
  m.add_binding("Click", "<Pen>/tip", ";Keyboard&Mouse");
  m.add_binding("Click", "<Touchscreen>/touch*/press", "Touch");
  m.add_binding("Click", "<XRController>/trigger", "XR");
  m.add_binding("ScrollWheel", "<Mouse>/scroll", ";Keyboard&Mouse");
  m.add_binding("MiddleClick", "<Mouse>/middleButton", ";Keyboard&Mouse");
  m.add_binding("RightClick", "<Mouse>/rightButton", ";Keyboard&Mouse");
  m.add_binding("TrackedDevicePosition", "<XRController>/devicePosition", "XR");
  m.add_binding("TrackedDeviceOrientation", "<XRController>/deviceRotation", "XR");
}

}  // namespace

// Each call returns a separate set owned by the caller: actions with the same name in two sets are
// different objects, and a callback added to one hears nothing from the other. The order of the
// add_map() calls is the order in which actions() and bindings() list their results.
std::unique_ptr<InputActionAsset> InputGameplay::build_asset() {
  auto asset = std::make_unique<InputActionAsset>("Gameplay");
  add_schemes(*asset);
  add_vehicle(asset->add_map("Vehicle"));
  add_character(asset->add_map("Character"));
  add_celular(asset->add_map("Celular"));
  add_ui(asset->add_map("UI"));
  return asset;
}

}  // namespace game
