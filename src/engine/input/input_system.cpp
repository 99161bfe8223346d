/*
 * Owns the input devices and feeds them from SDL once per frame. Keys, mouse, fingers and text
 * arrive as events through handle, while gamepads, joysticks and the accelerometer are polled
 * after the events are drained. Most injected input is posted as SDL events and takes the same
 * path as real input; an injected gamepad is a virtual SDL joystick instead. All of it shares one
 * System, reached through sys(), whose raw device pointers point into its owned list.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/input/path_match.h"

namespace engine::input {
namespace {

constexpr float kAxisScale = 1.0f / 32767.0f;

struct PlatformGamepad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID instance = -1;
  Gamepad* device = nullptr;
};

struct PlatformJoystick {
  SDL_Joystick* joystick = nullptr;
  SDL_JoystickID instance = -1;
  Joystick* device = nullptr;
};

// The keyboard, mouse, touchscreen and accelerometer pointers, and the device pointers in pads and
// sticks, do not own anything. They hold only as long as the matching entry in owned.
struct System {
  std::vector<std::unique_ptr<InputDevice>> owned;
  Keyboard* keyboard = nullptr;
  Mouse* mouse = nullptr;
  Touchscreen* touchscreen = nullptr;
  Accelerometer* accelerometer = nullptr;
  std::vector<PlatformGamepad> pads;
  std::vector<PlatformJoystick> sticks;
  Ref<Gamepad> current_pad;
  Event<InputDevice&, DeviceChange> changed;
  // Grows with every device added or removed, so a caller can compare numbers to notice that the
  // set of devices has changed.
  unsigned version = 1;

  bool window = false;
  Uint32 subsystems = 0;                ///< SDL subsystems this module started.
  std::vector<SDL_Event> queued;        ///< Injected events while no platform event queue runs.
  std::map<SDL_FingerID, int> fingers;  ///< Platform finger to finger id.
  int mouse_finger = -1;
  bool mouse_as_touch = false;
  bool mouse_finger_on_desktop = false;  ///< The mouse's finger is a pointer's, not a touchscreen's.
  bool captured = false;
  std::string text;
  std::optional<Vec2> injected_pointer;  ///< Where injected mouse events put the pointer before they are applied.

  // The virtual joystick behind inject_gamepad, followed by the same device opened as a gamepad
  // and its index, which is needed to detach it.
  SDL_Joystick* injected = nullptr;
  SDL_GameController* injected_hold = nullptr;
  int injected_index = -1;
  SDL_Sensor* sensor = nullptr;
};

// Takes the System as a parameter because the first devices are made while sys() is still
// initialising its statics, where a nested call to sys() would be undefined. Listeners are told
// once the device is in the list.
template <typename T>
T* add_device(System& s, std::unique_ptr<T> device) {
  T* raw = device.get();
  s.owned.push_back(std::move(device));
  ++s.version;
  s.changed(*raw, DeviceChange::Added);
  return raw;
}

// The devices every machine has: the engine cannot tell whether a keyboard or screen is there until it is used.
void make_fixed_devices(System& s) {
  // Destroys every device without sending Removed, so platform pads and sticks have to be closed
  // before this; their records would otherwise point at freed devices.
  s.owned.clear();
  s.keyboard = add_device(s, std::make_unique<Keyboard>());
  s.mouse = add_device(s, std::make_unique<Mouse>());
  s.touchscreen = add_device(s, std::make_unique<Touchscreen>());
  s.accelerometer = add_device(s, std::make_unique<Accelerometer>());
}

System& sys() {
  static System s;
  // Runs once, on the first call, so keyboard() and the other accessors have a device to return
  // even before start_devices.
  static bool made = (make_fixed_devices(s), true);
  (void)made;
  return s;
}

void remove_device(InputDevice* device) {
  auto& owned = sys().owned;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& d) { return d.get() == device; });
  if (it == owned.end()) return;
  // Listeners run while the device still exists, so they can read it one last time.
  sys().changed(*device, DeviceChange::Removed);
  ++sys().version;
  // Searched again because a listener may have added or removed devices, which would invalidate
  // the first iterator.
  owned.erase(std::find_if(owned.begin(), owned.end(), [&](const auto& d) { return d.get() == device; }));
}

bool events_run() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }

// Events go to SDL when its queue runs and accepts them; otherwise they wait in queued for the
// next update_devices. Injection therefore works without a window too.
void post(SDL_Event e) {
  e.common.timestamp = SDL_GetTicks();
  if (events_run() && SDL_PushEvent(&e) == 1) return;
  sys().queued.push_back(e);
}

// Screen points run from the bottom left over the drawable size; the platform counts window units from the top.
Vec2 window_scale() {
  SDL_Window* w = sys().window ? SDL_GL_GetCurrentWindow() : nullptr;
  int ww = 0, wh = 0;
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  // With no window or an empty one, window units and points are taken as equal, which also keeps
  // to_window from dividing by zero.
  if (ww <= 0 || wh <= 0) return Vec2(1);
  return {display().width / static_cast<float>(ww), display().height / static_cast<float>(wh)};
}

// For a window of 800 by 600 with a drawable of 1600 by 1200 the scale is 2, so window y 100
// becomes 1200 - 200 = 1000.
Vec2 to_points(float wx, float wy) {
  Vec2 s = window_scale();
  return {wx * s.x, display().height - wy * s.y};
}

// The inverse of to_points: with the same sizes, y 1000 gives (1200 - 1000) / 2 = 100.
Vec2 to_window(Vec2 p) {
  Vec2 s = window_scale();
  return {p.x / s.x, (display().height - p.y) / s.y};
}

Vec2 finger_to_points(float nx, float ny) { return {nx * display().width, (1.0f - ny) * display().height}; }

// --- Gamepads of the platform ---

GamepadKind kind_of(SDL_GameController* c) {
  switch (SDL_GameControllerGetType(c)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadKind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return GamepadKind::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return GamepadKind::Switch;
    case SDL_CONTROLLER_TYPE_VIRTUAL: return GamepadKind::Virtual;
    default: return GamepadKind::Generic;
  }
}

std::string maker_of(SDL_GameController* c) {
  switch (SDL_GameControllerGetVendor(c)) {
    case 0x045e: return "Microsoft";
    case 0x054c: return "Sony";
    case 0x057e: return "Nintendo";
    // An unlisted vendor id leaves the manufacturer empty.
    default: return {};
  }
}

void open_pad(int index) {
  if (!SDL_IsGameController(index)) return;
  // A device index shifts as devices come and go, while the instance id stays with one connection.
  // The id is what detects a pad that is already open and what close_pad later looks up.
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
  for (const auto& p : sys().pads)
    if (p.instance == instance) return;
  SDL_GameController* c = SDL_GameControllerOpen(index);
  if (!c) {
    log_warning("a gamepad could not be opened: {}", SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(c);
  auto pad = std::make_unique<Gamepad>(name ? name : "Gamepad", "Gamepad", true, kind_of(c), maker_of(c));
  // The pointer is taken before the unique_ptr is moved into add_device; the Gamepad itself does
  // not change address.
  sys().pads.push_back({c, instance, pad.get()});
  // A newly connected pad becomes the current one at once, before anything on it is pressed.
  sys().current_pad = add_device(sys(), std::move(pad));
  log_info("gamepad connected: {}", sys().pads.back().device->name());
}

void close_pad(SDL_JoystickID instance) {
  auto& pads = sys().pads;
  auto it = std::find_if(pads.begin(), pads.end(), [&](const auto& p) { return p.instance == instance; });
  if (it == pads.end()) return;
  // Copied because the erase invalidates the iterator. The record goes first, then the device with
  // its Removed event, and the SDL handle is closed last.
  PlatformGamepad pad = *it;
  pads.erase(it);
  log_info("gamepad disconnected: {}", pad.device->name());
  remove_device(pad.device);
  SDL_GameControllerClose(pad.controller);
}

float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  // The raw range reaches down to -32768, which scales to slightly below -1, so the result is
  // clamped.
  return std::clamp(SDL_GameControllerGetAxis(c, a) * kAxisScale, -1.0f, 1.0f);
}

// The position in this table is the GamepadButton value, as read_pad casts the index. A new button
// has to go in at the same place here and in the enum.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// Checks the length only; a wrong order would still compile.
static_assert(std::size(kPadButtons) == static_cast<size_t>(GamepadButton::Count));

// The platform's y axes grow downwards.
void read_pad(const PlatformGamepad& p) {
  GamepadState& s = p.device->state();
  s.left_stick = {axis(p.controller, SDL_CONTROLLER_AXIS_LEFTX), -axis(p.controller, SDL_CONTROLLER_AXIS_LEFTY)};
  s.right_stick = {axis(p.controller, SDL_CONTROLLER_AXIS_RIGHTX), -axis(p.controller, SDL_CONTROLLER_AXIS_RIGHTY)};
  // Triggers rest at 0 and have no negative side, so the value stays within 0 to 1.
  s.left_trigger = std::max(0.0f, axis(p.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  s.right_trigger = std::max(0.0f, axis(p.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  for (size_t i = 0; i < std::size(kPadButtons); ++i)
    s.set(static_cast<GamepadButton>(i), SDL_GameControllerGetButton(p.controller, kPadButtons[i]));
}

// --- Joysticks that are not gamepads ---

void open_stick(int index) {
  // SDL announces a gamepad as a joystick as well. Skipping it here keeps one piece of hardware
  // from becoming two devices.
  if (SDL_IsGameController(index)) return;
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
  for (const auto& j : sys().sticks)
    if (j.instance == instance) return;
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) return;
  const char* name = SDL_JoystickName(joystick);
  auto device = std::make_unique<Joystick>(name ? name : "Joystick", SDL_JoystickNumButtons(joystick));
  sys().sticks.push_back({joystick, instance, device.get()});
  add_device(sys(), std::move(device));
}

void close_stick(SDL_JoystickID instance) {
  auto& sticks = sys().sticks;
  auto it = std::find_if(sticks.begin(), sticks.end(), [&](const auto& j) { return j.instance == instance; });
  if (it == sticks.end()) return;
  PlatformJoystick stick = *it;
  sticks.erase(it);
  remove_device(stick.device);
  SDL_JoystickClose(stick.joystick);
}

void read_stick(const PlatformJoystick& j) {
  JoystickState& s = j.device->state();
  auto axis = [&](int a) { return std::clamp(SDL_JoystickGetAxis(j.joystick, a) * kAxisScale, -1.0f, 1.0f); };
  s.stick = {axis(0), -axis(1)};
  // The mask is rebuilt on each read: button 3 sets the value 8. It has 32 bits, so further
  // buttons are not read.
  s.buttons = 0;
  for (int b = 0; b < std::min(SDL_JoystickNumButtons(j.joystick), 32); ++b)
    if (SDL_JoystickGetButton(j.joystick, b)) s.buttons |= 1u << b;
}

void read_sensor() {
  if (!sys().sensor) return;
  float v[3] = {0, 0, 0};
  // SDL reports metres per second squared, pointing up at rest. Dividing by gravity and negating
  // gives units of g pointing down: (0, 9.80665, 0) becomes (0, -1, 0). If the read fails, the
  // last value stays.
  if (SDL_SensorGetData(sys().sensor, v, 3) == 0)
    sys().accelerometer->set_acceleration(Vec3(-v[0], -v[1], -v[2]) / SDL_STANDARD_GRAVITY);
}

void open_sensor() {
  // Takes the first accelerometer that opens; one that fails to open leaves the pointer null and
  // the search goes on.
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && (sys().sensor = SDL_SensorOpen(i))) {
      sys().accelerometer->has_sensor = true;
      return;
    }
}

// --- Events ---

void on_key(const SDL_KeyboardEvent& k) {
  // The system's auto-repeat is not a new press; the key is already down.
  if (k.repeat) return;
  sys().keyboard->set_key(k.keysym.scancode, k.state == SDL_PRESSED);
}

MouseButton mouse_button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::Back;
    case SDL_BUTTON_X2: return MouseButton::Forward;
    // Any other button number counts as the left button.
    default: return MouseButton::Left;
  }
}

void on_mouse_motion(const SDL_MouseMotionEvent& m) {
  // SDL marks mouse events it makes up from touches with this id. The touch itself arrives through
  // on_finger, so taking both would count it twice.
  if (m.which == SDL_TOUCH_MOUSEID) return;
  Vec2 s = window_scale();
  Vec2 delta(m.xrel * s.x, -m.yrel * s.y);
  Mouse& mouse = *sys().mouse;
  // A captured cursor has no meaningful window position, so the pointer is carried along by the
  // deltas instead.
  Vec2 at = sys().captured ? mouse.position() + delta : to_points(static_cast<float>(m.x), static_cast<float>(m.y));
  // While the mouse plays a finger its position is still tracked, since on_mouse_button starts the
  // touch there, but move_by is skipped so that the motion goes to the touchscreen.
  if (sys().mouse_as_touch) {
    mouse.state().position = at;
    if (sys().mouse_finger >= 0) sys().touchscreen->move_touch(sys().mouse_finger, at);
    return;
  }
  mouse.move_by(delta);
  mouse.state().position = at;
}

void on_mouse_button(const SDL_MouseButtonEvent& b) {
  if (b.which == SDL_TOUCH_MOUSEID) return;
  bool down = b.state == SDL_PRESSED;
  MouseButton button = mouse_button(b.button);
  // Only the left button becomes a finger; the others still reach the mouse.
  if (sys().mouse_as_touch && button == MouseButton::Left) {
    Vec2 at = sys().mouse->position();
    // begin_touch may give a negative id when it takes no touch. mouse_finger then stays negative,
    // and the following motion and release do nothing.
    if (down && sys().mouse_finger < 0) sys().mouse_finger = sys().touchscreen->begin_touch(at, time().unscaled_now);
    if (!down && sys().mouse_finger >= 0) {
      sys().touchscreen->end_touch(sys().mouse_finger, at);
      sys().mouse_finger = -1;
    }
    return;
  }
  sys().mouse->set_button(button, down);
}

void on_wheel(const SDL_MouseWheelEvent& w) {
  if (w.which == SDL_TOUCH_MOUSEID) return;
  // With natural scrolling SDL reports reversed values and says so; the factor turns them back to
  // the usual direction.
  float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  sys().mouse->add_scroll(Vec2(w.preciseX, w.preciseY) * flip);
}

void on_finger(const SDL_TouchFingerEvent& f) {
  Vec2 at = finger_to_points(f.x, f.y);
  auto& fingers = sys().fingers;
  auto it = fingers.find(f.fingerId);
  Touchscreen& screen = *sys().touchscreen;
  if (f.type == SDL_FINGERDOWN) {
    // A second press of a finger still on record ends its old touch first, so that touch cannot
    // stay down without an owner.
    if (it != fingers.end()) screen.end_touch(it->second, at);
    int id = screen.begin_touch(at, time().unscaled_now);
    // A finger the screen did not accept is not recorded, so its later motion and lift are dropped
    // by the lookup below.
    if (id >= 0) fingers[f.fingerId] = id;
    return;
  }
  if (it == fingers.end()) return;
  if (f.type == SDL_FINGERMOTION) {
    screen.move_touch(it->second, at);
  } else {
    screen.end_touch(it->second, at);
    fingers.erase(it);
  }
}

void lose_focus() {
  // Releases made while another window has the focus may not arrive here, so everything held is
  // let go now. Clearing the finger map makes a finger that is still down count for nothing until
  // it is pressed again.
  sys().keyboard->release_all();
  sys().mouse->release_all();
  sys().touchscreen->cancel_all();
  sys().fingers.clear();
  sys().mouse_finger = -1;
}

void on_window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: display().focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      display().focused = false;
      lose_focus();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (SDL_Window* win = SDL_GetWindowFromID(w.windowID)) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win, &dw, &dh);
        // A size of zero is ignored, so the display keeps its last usable size.
        if (dw > 0 && dh > 0) {
          display().width = dw;
          display().height = dh;
        }
      }
      break;
    default: break;
  }
}

void handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: display().quit_requested = true; break;
    case SDL_WINDOWEVENT: on_window(e.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: on_key(e.key); break;
    // Appended, since one frame may bring several text events, including the chunks of
    // inject_text.
    case SDL_TEXTINPUT: sys().text += e.text.text; break;
    case SDL_MOUSEMOTION: on_mouse_motion(e.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: on_mouse_button(e.button); break;
    case SDL_MOUSEWHEEL: on_wheel(e.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: on_finger(e.tfinger); break;
    // For an arrival SDL puts a device index in which, for a removal an instance id, so the open
    // and close functions take different numbers.
    case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: close_pad(e.cdevice.which); break;
    case SDL_JOYDEVICEADDED: open_stick(e.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: close_stick(e.jdevice.which); break;
    default: break;
  }
}

// If several pads are used in one frame, the last in the list wins. Pads written by on-screen
// controls are not native and are passed over.
void note_current_gamepad() {
  for (const auto& d : sys().owned)
    if (auto* pad = dynamic_cast<Gamepad*>(d.get()); pad && pad->native() && pad->was_used_this_frame())
      sys().current_pad = pad;
}

bool start_pads() {
  // A subsystem that is already running is used but not recorded here, so stop_devices quits only
  // what this code started.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log_warning("no gamepads: {}", SDL_GetError());
    return false;
  }
  sys().subsystems |= SDL_INIT_GAMECONTROLLER;
  return true;
}

// A key bound by character ("#(W)") follows the layout: on a French keyboard "w" is where "z" is elsewhere.
void use_keyboard_layout() {
  for (const auto& c : sys().keyboard->controls()) {
    if (c->character.empty() || c->character == " ") continue;
    SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(Keyboard::key_code(c->path())));
    // Only ASCII letters and digits replace the built-in character. The range check comes first
    // because isalnum is not defined for large key codes; a key that yields "&" keeps the
    // character it had.
    if (key > 0 && key < 128 && std::isalnum(key)) c->character = std::string(1, static_cast<char>(std::tolower(key)));
  }
}

// A gamepad control that injection sets on the platform's virtual joystick: an axis (with its sign) or a button.
struct PadTarget {
  // -1 marks whichever of axis and button is not used, as 0 is a valid number for both.
  int axis = -1;
  float sign = 1;
  int button = -1;
};

std::optional<PadTarget> pad_target(std::string_view control) {
  struct Named {
    const char* name;
    PadTarget target;
  };
  // Stick y has sign -1 because SDL's axis grows downwards: an injected 1 is stored as -32767, and
  // read_pad negates it back to 1.
  static const Named kNamed[] = {
      {"leftStick/x", {SDL_CONTROLLER_AXIS_LEFTX, 1}},
      {"leftStick/y", {SDL_CONTROLLER_AXIS_LEFTY, -1}},
      {"rightStick/x", {SDL_CONTROLLER_AXIS_RIGHTX, 1}},
      {"rightStick/y", {SDL_CONTROLLER_AXIS_RIGHTY, -1}},
      {"leftTrigger", {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1}},
      {"rightTrigger", {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1}},
      {"buttonSouth", {-1, 1, SDL_CONTROLLER_BUTTON_A}},
      {"buttonEast", {-1, 1, SDL_CONTROLLER_BUTTON_B}},
      {"buttonWest", {-1, 1, SDL_CONTROLLER_BUTTON_X}},
      {"buttonNorth", {-1, 1, SDL_CONTROLLER_BUTTON_Y}},
      {"leftShoulder", {-1, 1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}},
      {"rightShoulder", {-1, 1, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}},
      {"start", {-1, 1, SDL_CONTROLLER_BUTTON_START}},
      {"select", {-1, 1, SDL_CONTROLLER_BUTTON_BACK}},
      {"leftStickPress", {-1, 1, SDL_CONTROLLER_BUTTON_LEFTSTICK}},
      {"rightStickPress", {-1, 1, SDL_CONTROLLER_BUTTON_RIGHTSTICK}},
      {"dpad/up", {-1, 1, SDL_CONTROLLER_BUTTON_DPAD_UP}},
      {"dpad/down", {-1, 1, SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
      {"dpad/left", {-1, 1, SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
      {"dpad/right", {-1, 1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
  };
  for (const auto& n : kNamed)
    if (equals_ignoring_case(n.name, control)) return n.target;
  return std::nullopt;
}

bool attach_injected_gamepad() {
  if (sys().injected) return true;
  // A scripted gamepad drives a window that may never get the focus; the platform would drop its input then.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!start_pads()) return false;
  // Attaching makes SDL announce a new gamepad. open_pad then handles it like real hardware, so
  // the injected pad shows up as a native device at a later update_devices.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0 || !(sys().injected = SDL_JoystickOpen(index))) {
    log_warning("no virtual gamepad: {}", SDL_GetError());
    return false;
  }
  sys().injected_index = index;
  // A trigger's full travel spans the whole axis; at rest it sits at the bottom.
  SDL_JoystickSetVirtualAxis(sys().injected, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(sys().injected, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  // Opening a gamepad recentres it; hold it open from now on, so that its arrival event, read in the next frame,
  // does not undo what is injected before.
  sys().injected_hold = SDL_GameControllerOpen(index);
  return true;
}

}  // namespace

// --- The module's side ---

void start_devices(bool window) {
  System& s = sys();
  s.window = window;
  s.queued.clear();
  s.fingers.clear();
  s.mouse_finger = -1;
  s.text.clear();
  make_fixed_devices(s);
  // Without a window only the fixed devices exist at first, and keys, mouse and touches come from
  // injection.
  if (!window) return;
  use_keyboard_layout();
  // Stops SDL from turning touches into mouse events and mouse events into touches, which would
  // report one gesture twice. set_mouse_as_touch does the conversion here when it is wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The result is not needed: a failure is logged and the rest of input starts without gamepads.
  start_pads();
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    s.subsystems |= SDL_INIT_SENSOR;
    open_sensor();
  }
}

void stop_devices() {
  System& s = sys();
  // Listeners are dropped first, so the removals below are not announced to them.
  s.changed.clear();
  detach_injected_gamepad();
  while (!s.pads.empty()) close_pad(s.pads.back().instance);
  while (!s.sticks.empty()) close_stick(s.sticks.back().instance);
  if (s.sensor) SDL_SensorClose(s.sensor);
  s.sensor = nullptr;
  if (s.captured && s.window) SDL_SetRelativeMouseMode(SDL_FALSE);
  s.captured = false;
  s.mouse_as_touch = false;
  s.mouse_finger_on_desktop = false;
  // Comes after all handles are closed, since quitting a subsystem ends the devices opened through
  // it.
  if (s.subsystems) SDL_QuitSubSystem(s.subsystems);
  s.subsystems = 0;
  s.queued.clear();
  s.current_pad.reset();
  // Leaves fresh, unpressed fixed devices behind, so the accessors stay usable after shutdown.
  make_fixed_devices(s);
}

void update_devices() {
  System& s = sys();
  // Has to come before any event is applied: it stores the current state as the previous one, and
  // presses are found by comparing the two.
  for (const auto& d : s.owned) d->begin_frame();
  s.text.clear();
  // Moved out so that an event posted while these are handled waits for the next frame instead of
  // growing the vector being walked.
  auto queued = std::move(s.queued);
  s.queued.clear();
  for (const auto& e : queued) handle(e);
  if (events_run()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }
  // The mouse now holds the position the injected events led to, so the next injection starts from
  // there.
  s.injected_pointer.reset();
  // Polled after the events, because draining the queue also refreshes SDL's controller state and
  // opens or closes pads.
  for (const auto& p : s.pads) read_pad(p);
  for (const auto& j : s.sticks) read_stick(j);
  read_sensor();
  // Comes last because it compares the values just read with those of the previous frame.
  note_current_gamepad();
}

// --- Public ---

std::vector<InputDevice*> devices() {
  std::vector<InputDevice*> out;
  for (const auto& d : sys().owned) out.push_back(d.get());
  return out;
}

std::vector<Gamepad*> gamepads() {
  std::vector<Gamepad*> out;
  // Includes the virtual pads of on-screen controls as well as those of the platform.
  for (const auto& d : sys().owned)
    if (auto* pad = dynamic_cast<Gamepad*>(d.get())) out.push_back(pad);
  return out;
}

Gamepad* Gamepad::current() {
  if (Gamepad* pad = sys().current_pad.get()) return pad;
  // With no current pad, each assignment replaces the one before, so the pad connected last is
  // chosen. The result is null if there is none.
  for (const auto& p : sys().pads) sys().current_pad = p.device;
  return sys().current_pad.get();
}

// These references hold only until start_devices or stop_devices builds the fixed devices anew, so
// callers should not keep them across either call.
Keyboard& keyboard() { return *sys().keyboard; }
Mouse& mouse() { return *sys().mouse; }
Touchscreen& touchscreen() { return *sys().touchscreen; }
Accelerometer& accelerometer() { return *sys().accelerometer; }
Event<InputDevice&, DeviceChange>& on_device_change() { return sys().changed; }
unsigned devices_version() { return sys().version; }

Gamepad& virtual_gamepad(std::string_view layout) {
  for (const auto& d : sys().owned)
    if (auto* pad = dynamic_cast<Gamepad*>(d.get()); pad && !pad->native() && pad->is_a(layout)) return *pad;
  // The first request for a layout creates its pad, with the layout as its name too; false marks
  // it as not native.
  return *add_device(sys(), std::make_unique<Gamepad>(std::string(layout), std::string(layout), false));
}

bool write_virtual_control(std::string_view path, Vec2 value) {
  auto parsed = parse_control_path(path);
  // A path without a layout is refused, as it does not say which virtual pad to write to.
  if (!parsed || parsed->layout.empty()) return false;
  return virtual_gamepad(parsed->layout).write(parsed->control, value);
}

void remove_virtual_gamepad(std::string_view layout) {
  for (const auto& d : sys().owned)
    if (auto* pad = dynamic_cast<Gamepad*>(d.get()); pad && !pad->native() && pad->is_a(layout)) {
      remove_device(pad);
      // Returns at once because the removal changes the list this loop walks.
      return;
    }
}

const std::string& text_this_frame() { return sys().text; }
void start_text_input() {
  if (sys().window) SDL_StartTextInput();
}
void stop_text_input() {
  if (sys().window) SDL_StopTextInput();
}

void set_cursor_captured(bool captured) {
  // Kept even without a window, so injected motion is still added up from deltas as it would be
  // with one.
  sys().captured = captured;
  if (sys().window) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}
bool cursor_captured() { return sys().captured; }

void set_mouse_as_touch(bool on, bool on_desktop) {
  // A finger still held is lifted here. Once the mode is off, the button's release goes to the
  // mouse and would not end the touch.
  if (!on && sys().mouse_finger >= 0) {
    sys().touchscreen->end_touch(sys().mouse_finger, sys().mouse->position());
    sys().mouse_finger = -1;
  }
  sys().mouse_as_touch = on;
  sys().mouse_finger_on_desktop = on && on_desktop;
}
bool mouse_as_touch() { return sys().mouse_as_touch; }
int desktop_mouse_finger() { return sys().mouse_finger_on_desktop ? sys().mouse_finger : -1; }

bool inject_key(std::string_view name, bool down) {
  int code = Keyboard::key_code(name);
  if (code < 0) return false;
  // From code 509 up, the name is looked up again with "left" in front, so the event carries the
  // scancode of the left-hand key.
  if (code >= SDL_NUM_SCANCODES - 3) code = Keyboard::key_code("left" + std::string(name));
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(code);
  post(e);
  return true;
}

void inject_text(std::string_view utf8) {
  constexpr size_t kChunk = sizeof(SDL_TextInputEvent::text) - 1;
  while (!utf8.empty()) {
    // A chunk holds at most 31 bytes, leaving room for the terminator, and is shortened until it
    // ends between characters. With 30 ASCII letters followed by a two-byte character, n goes from
    // 31 back to 30 and the character opens the next chunk.
    size_t n = std::min(kChunk, utf8.size());
    while (n < utf8.size() && n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // copy adds no terminator; the zeroed event supplies it.
    utf8.substr(0, n).copy(e.text.text, n);
    post(e);
    utf8.remove_prefix(n);
  }
}

// Injected moves are applied only at the next update, so later ones build on the pending position:
// two moves of 10 from x 100 end at 120, not 110.
Vec2 pointer_for_injection() { return sys().injected_pointer.value_or(sys().mouse->position()); }

void inject_mouse_motion(float dx, float dy) {
  Vec2 s = window_scale();
  sys().injected_pointer = pointer_for_injection() + Vec2(dx, dy);
  Vec2 at = to_window(*sys().injected_pointer);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(std::lround(at.x));
  e.motion.y = static_cast<Sint32>(std::lround(at.y));
  // The event carries both the position and the movement, because on_mouse_motion uses one or the
  // other depending on capture. At scale 2, dy 10 becomes yrel -5, which is turned back into 10
  // there. Rounding to whole window units can lose small moves.
  e.motion.xrel = static_cast<Sint32>(std::lround(dx / s.x));
  e.motion.yrel = static_cast<Sint32>(std::lround(-dy / s.y));
  post(e);
}

void inject_mouse_position(float x, float y) {
  // Expressed as a move, so that the event also has a matching delta.
  Vec2 delta = Vec2(x, y) - pointer_for_injection();
  inject_mouse_motion(delta.x, delta.y);
}

bool inject_mouse_button(std::string_view button, bool down) {
  static const std::pair<const char*, Uint8> kButtons[] = {{"left", SDL_BUTTON_LEFT},
                                                           {"right", SDL_BUTTON_RIGHT},
                                                           {"middle", SDL_BUTTON_MIDDLE},
                                                           {"back", SDL_BUTTON_X1},
                                                           {"forward", SDL_BUTTON_X2}};
  for (const auto& [name, b] : kButtons) {
    if (!equals_ignoring_case(name, button)) continue;
    // Uses the pending pointer, so a click injected after a move carries the new place. The queue
    // keeps their order, and the move is applied first.
    Vec2 at = to_window(pointer_for_injection());
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = b;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(at.x));
    e.button.y = static_cast<Sint32>(std::lround(at.y));
    post(e);
    return true;
  }
  return false;
}

void inject_mouse_scroll(float dx, float dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  // on_wheel reads the precise values; the whole-number fields are cut towards zero, so 0.5 gives
  // 0 there.
  e.wheel.preciseX = dx;
  e.wheel.preciseY = dy;
  e.wheel.x = static_cast<Sint32>(dx);
  e.wheel.y = static_cast<Sint32>(dy);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  post(e);
}

bool inject_gamepad(std::string_view control, float value) {
  auto target = pad_target(control);
  // The name is checked first, so an unknown control does not attach a virtual pad. No event is
  // posted for the value: it is set on the joystick and polled by read_pad.
  if (!target || !attach_injected_gamepad()) return false;
  SDL_Joystick* j = sys().injected;
  if (target->button >= 0) return SDL_JoystickSetVirtualButton(j, target->button, value >= 0.5f) == 0;
  bool trigger = target->axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || target->axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // A trigger maps 0 to 1 onto the whole axis, from -32768 to 32767, while a stick maps -1 to 1
  // around a centre of 0. Values outside these ranges are clamped before the cast to 16 bits.
  float raw = trigger ? SDL_JOYSTICK_AXIS_MIN + clamp01(value) * (SDL_JOYSTICK_AXIS_MAX - SDL_JOYSTICK_AXIS_MIN)
                      : std::clamp(value * target->sign, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX;
  return SDL_JoystickSetVirtualAxis(j, target->axis, static_cast<Sint16>(std::lround(raw))) == 0;
}

void detach_injected_gamepad() {
  System& s = sys();
  if (!s.injected) return;
  // Both handles are closed before the device is detached. Does nothing if no pad was attached, so
  // stop_devices can call it every time.
  if (s.injected_hold) SDL_GameControllerClose(s.injected_hold);
  s.injected_hold = nullptr;
  SDL_JoystickClose(s.injected);
  SDL_JoystickDetachVirtual(s.injected_index);
  s.injected = nullptr;
  s.injected_index = -1;
}

bool inject_touch(int id, TouchPhase phase, float x, float y) {
  SDL_Event e{};
  switch (phase) {
    case TouchPhase::Began: e.type = SDL_FINGERDOWN; break;
    case TouchPhase::Moved:
    // A finger that stays still is sent as a motion to the given position.
    case TouchPhase::Stationary: e.type = SDL_FINGERMOTION; break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: e.type = SDL_FINGERUP; break;
    default: return false;
  }
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  // The inverse of finger_to_points: y 900 on a display 1200 high gives 0.25. A display without a
  // size yields 0 rather than a division by zero.
  e.tfinger.x = display().width > 0 ? x / display().width : 0;
  e.tfinger.y = display().height > 0 ? 1.0f - y / display().height : 0;
  e.tfinger.pressure = 1;
  post(e);
  return true;
}

void inject_tilt(float x) {
  Vec3 g = accelerometer().acceleration();
  // Changes x alone and takes effect at once, without an event. Where a real sensor is open, its
  // next successful reading replaces the value.
  g.x = x;
  accelerometer().set_acceleration(g);
}

}  // namespace engine::input
