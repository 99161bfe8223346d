#include "content/screens/touch_layout.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/lang/texts.h"
#include "content/screens/hold_button.h"
#include "content/screens/icon_sprite.h"
#include "content/screens/kit.h"
#include "content/templates/input_handler.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/joystick_kit.h"
#include "game/input/on_screen_controls.h"
#include "game/input/scheme_events.h"
#include "game/input/touch_driving.h"
#include "game/shell/global_objects.h"
#include "game/shell/pause_menu.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/weapon_control.h"

namespace content::screens {

namespace {

using engine::Color;
using engine::Object;
using Held = std::function<void(bool)>;

// Canvas units on the 1920 × 1080 reference; the controls hang from the corners, so they keep their places from
// 4:3 to 21:9.
constexpr float kEdge = 60;  ///< From the screen's edge to a thumb control.
/// The left thumb's controls stand right of the ammunition panel at the bottom left (its right edge, and room), under
/// the radar that hangs below the need bars.
constexpr float kBesideAmmo = 480;
constexpr float kButton = 150;  ///< A thumb button's diameter.
constexpr float kSmallButton = 128;
constexpr float kAttackPad = 260;
constexpr float kRing = 250;  ///< From the attack pad's centre to the buttons around it.
constexpr float kStickZone = 440, kStickBase = 300, kStickThumb = 140, kStickTravel = 110;
constexpr float kWheelSize = 400;
constexpr Vec2 kPedalGas{200, 300}, kPedalBrake{200, 220}, kArrow{200, 200};
constexpr float kTopRow = 365;  ///< Below the cash and its pop-up at the top right.
constexpr float kPinchSensitivity = 0.05f;
// The on-foot view turns by the finger's travel (half the screen's width is about half a turn); the vehicle's view
// turns at a rate that the finger's speed sets.
constexpr float kFootLook = 0.35f, kVehicleLook = 4;

constexpr const char* kTouchGamepad = "WebGLGamepad";  ///< The virtual gamepad that the touch bindings read.

constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopRight{1, 1};
const Color kFill{0.10f, 0.12f, 0.16f, 0.55f};
const Color kPressedTint{6.0f, 4.2f, 1.6f, 1.5f};  ///< Turns the dark disc warm and bright under the thumb.
const Color kClear{0, 0, 0, 0};

ui::Rect& rect_of(Object& o) { return *o.get<ui::Rect>(); }

/// Centres an element `centre` canvas units from a corner of the screen.
void at_corner(Object& o, Vec2 corner, Vec2 size, Vec2 centre) {
  ui::Rect& r = rect_of(o);
  r.set_anchor(corner, size, centre);
  r.pivot = {0.5f, 0.5f};
}

/// Centre offsets that keep a control of this size `edge` from both sides of the corner, then `shift` more.
Vec2 inset(Vec2 corner, Vec2 size, Vec2 shift = {0, 0}) {
  Vec2 away{corner.x > 0.5f ? -1.0f : 1.0f, corner.y > 0.5f ? -1.0f : 1.0f};
  return away * (Vec2(kEdge) + size * 0.5f) + shift;
}

/// Centre offsets that put a left-thumb control of this size at the bottom, beside the ammunition panel.
Vec2 left_thumb(Vec2 size) { return {kBesideAmmo + size.x / 2, kEdge + size.y / 2}; }

Object& layer(Object& parent, const char* name) {
  Object& o = ui::make_element(&parent, name);
  rect_of(o).stretch();
  o.set_active(false);
  return o;
}

/// A round translucent button with a large icon that acts on the press and on the release.
ui::Button& thumb_button(Object& parent, const char* name, const char* icon, float diameter, Vec2 corner, Vec2 centre,
                         Held held) {
  ui::Button& b = ui::make_button(parent, theme(), "", icon);
  b.object().name = name;
  ui::Image& disc = *b.object().get<ui::Image>();
  disc.set_rounded(diameter / 2);
  disc.color = kFill;
  b.colors.pressed = kPressedTint;
  for (ui::Icon* i : b.object().get_all_in_children<ui::Icon>()) {
    i->style.size = diameter * 0.46f;
    rect_of(i->object()).set_anchor({0.5f, 0.5f}, {diameter * 0.6f, diameter * 0.6f});
  }
  at_corner(b.object(), corner, {diameter, diameter}, centre);
  // Touch shows no selection: a ring left round the last button pressed would read as a mode.
  if (Object* ring = b.selection_outline.get()) engine::world().destroy(*ring);
  b.selection_outline = nullptr;
  b.object().add<HoldButton>().held = std::move(held);
  return b;
}

Held on_press(std::function<void()> act) {
  return [act = std::move(act)](bool down) {
    if (down) act();
  };
}

/// A disc with a ring, for the stick's base and the pads.
ui::Image& disc(Object& parent, const char* name, float diameter, Color fill) {
  ui::Image& d = ui::make_image(parent, fill, name);
  d.set_rounded(diameter / 2);
  d.raycast_target = false;
  rect_of(d.object()).set_anchor({0.5f, 0.5f}, {diameter, diameter});
  ui::Image& ring = ui::make_image(d.object(), Color{1, 1, 1, 0.35f}, "Aro");
  ring.set_ring(diameter / 2);
  ring.raycast_target = false;
  rect_of(ring.object()).stretch();
  return d;
}

/// A thumb stick over a wide touch zone at the bottom left, writing the kit's "Horizontal" and "Vertical".
ui::Joystick& stick(Object& parent, const char* name) {
  Object& zone = ui::make_element(&parent, name);
  at_corner(zone, kBottomLeft, {kStickZone, kStickZone}, left_thumb(Vec2(kStickZone)));
  zone.add<ui::Image>().color = kClear;
  disc(zone, "Base", kStickBase, kFill);
  ui::Image& thumb = disc(zone, "Polegar", kStickThumb, Color{1, 1, 1, 0.55f});
  auto& joystick = zone.add<ui::Joystick>();
  joystick.radius = kStickTravel;
  joystick.thumb = &thumb.object();
  return joystick;
}

/// A see-through area that turns finger drags into looking around.
Object& look_area(Object& parent, const char* name, Vec2 from, Vec2 to, float sensitivity) {
  Object& area = ui::make_element(&parent, name);
  ui::Rect& r = rect_of(area);
  r.anchor_min = from;
  r.anchor_max = to;
  r.size_delta = {0, 0};
  r.anchored_position = {0, 0};
  area.add<ui::Image>().color = kClear;
  area.add<ui::TouchPad>().sensitivity = sensitivity;
  return area;
}

/// Shows `target` under the touch scheme only, following every change.
void touch_only(Object& follower, Object& target) {
  auto& scheme = follower.add<game::EventOnScheme>();
  scheme.Touchscreen = true;
  engine::Ref<Object> ref(&target);
  scheme.TurnOn.add([ref] {
    if (ref) ref->set_active(true);
  });
  scheme.TurnOff.add([ref] {
    if (ref) ref->set_active(false);
  });
}

/// The centre of the k-th small button of the row under the cash, from the right.
Vec2 top(int k) { return {-(kEdge + kSmallButton / 2) - k * (kSmallButton + 22), -kTopRow}; }

/// The pause button at the end of the top row; keys and pads have their own.
void pause_button(Object& parent, int place) {
  thumb_button(parent, "PausaToque", "pause", kSmallButton, kTopRight, top(place), on_press([] {
                 if (auto* pause = engine::world().find_first<game::PauseMenu>()) pause->Toggle();
               }));
}

// ---- on foot ----

/// The attack pad shows a fist while unarmed and a sight while a gun is in hand.
class AttackIcon final : public engine::Component {
 public:
  engine::Ref<ui::Icon> icon;

 private:
  void after_frame() override {
    game::UIManager* bridge = game::UIManager::instance.get();
    bool armed = bridge && bridge->weapons && bridge->weapons->CurrentSlot != 0;
    const char* name = armed ? "gps_fixed" : "sports_mma";
    if (icon && icon->text != name) icon->set(name);
  }
};

void attack_pad(Object& parent) {
  Object& pad = ui::make_element(&parent, "Atacar");
  at_corner(pad, kBottomRight, {kAttackPad, kAttackPad}, inset(kBottomRight, Vec2(kAttackPad), {0, 40}));
  ui::Image& back = pad.add<ui::Image>();
  back.color = kFill;
  back.set_rounded(kAttackPad / 2);
  ui::Image& ring = ui::make_image(pad, theme().accent, "Aro");
  ring.set_ring(kAttackPad / 2);
  ring.raycast_target = false;
  rect_of(ring.object()).stretch();
  ui::Icon& fist = ui::make_icon(pad, theme(), "sports_mma", kAttackPad * 0.42f);
  fist.color = theme().accent;
  pad.add<AttackIcon>().icon = &fist;
  // Held, it attacks; dragged, it also aims the view, so that a finger can fight and look at once.
  auto& tp = pad.add<ui::TouchPad>();
  tp.sensitivity = kFootLook;
  pad.add<game::UIBotaoAtirar>().tp = &tp;
}

void foot_controls(Object& player_ui, game::GlobalObjects& hub, game::UIManager& bridge) {
  Object& foot = layer(player_ui, "ControlesToque");
  // Behind the interact prompt, which stays the top control.
  foot.set_sibling_index(0);
  touch_only(player_ui, foot);
  look_area(foot, "OlharToque", {0.42f, 0}, {1, 1}, kFootLook);
  stick(foot, "Analogico");
  attack_pad(foot);
  engine::Ref<game::UIManager> ui_ref(&bridge);
  engine::Ref<game::GlobalObjects> hub_ref(&hub);
  auto bridge_call = [ui_ref](void (game::UIManager::*act)()) {
    return on_press([ui_ref, act] {
      if (ui_ref) (ui_ref.get()->*act)();
    });
  };
  // Around the attack pad, the moves a fight needs at a thumb's reach.
  const Vec2 c = inset(kBottomRight, Vec2(kAttackPad), {0, 40});
  auto around = [&](float degrees) {
    float a = degrees * engine::kPi / 180;
    return c + Vec2(std::cos(a), std::sin(a)) * kRing;
  };
  thumb_button(foot, "Pular", "keyboard_double_arrow_up", kButton, kBottomRight, around(180),
               bridge_call(&game::UIManager::Pular));
  thumb_button(foot, "Correr", "directions_run", kButton, kBottomRight, around(135),
               bridge_call(&game::UIManager::Correr));
  thumb_button(foot, "Mirar", "center_focus_strong", kButton, kBottomRight, around(90), on_press([ui_ref] {
                 if (ui_ref) ui_ref->Mirar(true);
               }));
  // Cars and motorbikes show no prompt of their own, so the hand to get in is always there.
  thumb_button(foot, "Interagir", "pan_tool_alt", kButton, kBottomRight, c + Vec2(-430, 100), on_press([ui_ref] {
                 if (ui_ref) ui_ref->m_Interact();
               }));
  thumb_button(foot, "Agachar", "keyboard_double_arrow_down", kButton, kBottomRight, c + Vec2(-470, -80),
               bridge_call(&game::UIManager::Agachar));
  // A row under the cash: the view, the weapon wheel and the phone.
  thumb_button(foot, "TrocarCamera", "videocam", kSmallButton, kTopRight, top(0),
               bridge_call(&game::UIManager::MudarCamera));
  thumb_button(foot, "RodaArmasToque", "donut_large", kSmallButton, kTopRight, top(1), on_press([hub_ref] {
                 if (hub_ref) hub_ref->T_OpenWheel();
               }));
  thumb_button(foot, "CelularToque", "smartphone", kSmallButton, kTopRight, top(2), on_press([hub_ref] {
                 if (hub_ref) hub_ref->m_openPhone();
               }));
  pause_button(foot, 3);
}

// ---- driving ----

/// The steering wheel's picture: a rim with a marked top, a hub and three spokes.
float wheel_alpha(float x, float y) {
  auto band = [](float d, float half) { return std::clamp((half - std::abs(d)) * 60 + 0.5f, 0.0f, 1.0f); };
  float r = std::hypot(x, y);
  float rim = band(r - 0.85f, 0.09f);
  float mark = (std::abs(x) < 0.12f && y > 0.6f && r < 0.98f) ? 1.0f : 0.0f;
  float hub = band(r, 0.2f) * (r < 0.2f ? 1.0f : 0.0f) + (r < 0.2f ? 1.0f : 0.0f);
  float spokes = (r > 0.15f && r < 0.8f)
                     ? std::max(band(y, 0.06f) * (y > -0.1f ? 1.0f : 0.0f), band(x, 0.06f) * (y < 0 ? 1.0f : 0.0f))
                     : 0.0f;
  return std::max({rim, mark * 0.9f, std::min(hub, 1.0f), spokes});
}

/// An image that turns with its object's z angle, so that the wheel picture follows the finger.
class TurningImage final : public ui::Graphic {
 public:
  ui::Sprite sprite;

  void populate(ui::MeshBuilder& mesh, const engine::Rect& r) override {
    mesh.set_texture(sprite.texture.get());
    float a = object().local_euler().z * engine::kPi / 180;
    float cs = std::cos(a), sn = std::sin(a);
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2}, half{r.w / 2, r.h / 2};
    engine::Rect uv = sprite.uv();
    std::vector<Vec2> points, uvs;
    for (Vec2 k : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      Vec2 p = k * half;
      points.push_back(centre + Vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs));
      uvs.push_back({uv.x + (k.x + 1) / 2 * uv.w, uv.y + (k.y + 1) / 2 * uv.h});
    }
    mesh.fan(points, uvs, drawn_color());
  }
};

/// Sends a steering value while the arrows are held; the arrow held last wins, and letting it go hands back.
struct Arrows {
  engine::Ref<game::UIManager> bridge;
  bool moto = false;
  bool left = false, right = false;
  void send() const { game::send_steering(bridge.get(), moto, right ? 1.0f : left ? -1.0f : 0.0f); }
};

Object& arrows_set(Object& parent, game::UIManager& bridge, bool moto) {
  Object& set = layer(parent, "Setas");
  auto state = std::make_shared<Arrows>(Arrows{&bridge, moto});
  Vec2 first = left_thumb(kArrow);
  thumb_button(set, "Esquerda", "arrow_back_ios_new", kArrow.x, kBottomLeft, first, [state](bool down) {
    state->left = down;
    state->send();
  });
  thumb_button(set, "Direita", "arrow_forward_ios", kArrow.x, kBottomLeft, first + Vec2(kArrow.x + 40, 0),
               [state](bool down) {
                 state->right = down;
                 state->send();
               });
  return set;
}

Object& wheel_set(Object& parent, game::UIManager& bridge, bool moto) {
  Object& set = layer(parent, "Volante");
  Object& zone = ui::make_element(&set, "VolanteToque");
  at_corner(zone, kBottomLeft, Vec2(kWheelSize), left_thumb(Vec2(kWheelSize)));
  ui::Image& back = zone.add<ui::Image>();
  back.color = kFill;
  back.set_rounded(kWheelSize / 2);
  Object& picture = ui::make_element(&zone, "Aro", Vec2(kWheelSize * 0.94f));
  auto& turning = picture.add<TurningImage>();
  turning.sprite = steering_wheel_sprite();
  turning.color = Color{1, 1, 1, 0.9f};
  turning.raycast_target = false;
  auto& wheel = zone.add<game::SteeringWheel>();
  wheel.wheel = &picture;
  wheel.manager = &bridge;
  wheel.Moto = moto;
  return set;
}

Object& tilt_set(Object& parent, game::UIManager& bridge, bool moto) {
  Object& set = layer(parent, "Sensor");
  auto& tilt = set.add<game::Acelerometro>();
  tilt.manager = &bridge;
  tilt.Moto = moto;
  // Only a sign that the device steers; nothing here takes a finger.
  Vec2 size{440, 120};
  ui::Image& panel = ui::make_panel(set, theme(), "Inclinar");
  panel.raycast_target = false;
  at_corner(panel.object(), kBottomLeft, size, left_thumb(size));
  ui::Icon& icon = ui::make_icon(panel.object(), theme(), "screen_rotation", size.y * 0.6f);
  icon.color = theme().accent;
  rect_of(icon.object()).set_anchor({0, 0.5f}, Vec2(size.y * 0.7f), {size.y * 0.5f, 0});
  ui::Text& t = ui::make_text(panel.object(), theme(), "Incline para virar", theme().small_size);
  lang::translate(t);
  rect_of(t.object()).stretch({size.y, 0, theme().spacing, 0});
  return set;
}

struct Pedals {
  engine::Ref<game::UIManager> bridge;
  bool gas = false, brake = false;
  /// The car has one pedal value: the pedal held wins, gas over brake.
  void send_car() const {
    if (bridge && bridge->carTarget) bridge->m_Accel_Brake(gas ? 1.0f : brake ? -1.0f : 0.0f);
  }
};

void pedals(Object& set, game::UIManager& bridge, bool moto) {
  auto state = std::make_shared<Pedals>(Pedals{&bridge});
  Vec2 gas_at = inset(kBottomRight, kPedalGas, {-(360 + 36), 0});
  Vec2 brake_at = inset(kBottomRight, kPedalBrake, {-(360 + 36) - kPedalGas.x - 30, 0});
  auto pedal = [&](const char* name, const char* icon, Vec2 size, Vec2 at, Held held) {
    ui::Button& b = thumb_button(set, name, icon, size.x, kBottomRight, at, std::move(held));
    b.object().get<ui::Image>()->set_rounded(theme().control_radius * 2);
    rect_of(b.object()).size_delta = size;
  };
  pedal("Acelerar", "keyboard_double_arrow_up", kPedalGas, gas_at, [state, moto](bool down) {
    state->gas = down;
    if (!moto) return state->send_car();
    if (state->bridge && state->bridge->bike) state->bridge->BikeAccelForward(down ? 1.0f : 0.0f);
  });
  pedal("Frear", "keyboard_double_arrow_down", kPedalBrake, brake_at, [state, moto](bool down) {
    state->brake = down;
    if (!moto) return state->send_car();
    if (state->bridge && state->bridge->bike) state->bridge->BikeAccelBack(down ? -1.0f : 0.0f);
  });
  engine::Ref<game::UIManager> ui_ref(&bridge);
  Vec2 handbrake_at = brake_at + Vec2(0, kPedalBrake.y / 2 + 30 + kSmallButton / 2);
  thumb_button(set, "FreioDeMao", "local_parking", kSmallButton, kBottomRight, handbrake_at, [ui_ref, moto](bool down) {
    if (!ui_ref) return;
    if (moto && ui_ref->bike) ui_ref->BikeHandBrake(down);
    if (!moto && ui_ref->carTarget) ui_ref->m_Handbrake(down);
  });
}

void vehicle_buttons(Object& set, game::UIManager& bridge, bool moto) {
  engine::Ref<game::UIManager> ui_ref(&bridge);
  thumb_button(set, "CameraVeiculo", "videocam", kSmallButton, kTopRight, top(0), on_press([ui_ref, moto] {
                 if (!ui_ref) return;
                 if (moto && ui_ref->bike) ui_ref->TrocarCameraCMoto();
                 if (!moto && ui_ref->carTarget) ui_ref->TrocarCameraCar();
               }));
  thumb_button(set, "Sair", "logout", kSmallButton, kTopRight, top(1), on_press([ui_ref] {
                 if (ui_ref) ui_ref->m_Interact();
               }));
  pause_button(set, 2);
}

/// The view pad of a vehicle: drags look around, a pinch zooms the chase camera.
void vehicle_look(Object& set) {
  Object& area = look_area(set, "OlharVeiculo", {0.25f, 0.3f}, {0.75f, 1}, kVehicleLook);
  area.add<game::OnScreenTouchPad>().m_ControlPath = "<WebGLGamepad>/rightStick";
  auto& pinch = area.add<game::InputPinchGesture>();
  pinch.m_ControlPath = "<WebGLGamepad>/leftStick/y";
  pinch.sensitivity = kPinchSensitivity;
}

void driving_controls(Object& display, game::UIManager& bridge, bool moto) {
  Object& touch = layer(display, "ControlesToque");
  touch_only(display, touch);
  vehicle_look(touch);
  pedals(touch, bridge, moto);
  vehicle_buttons(touch, bridge, moto);
  auto& sets = touch.add<game::Controles>();
  sets.ControlesParent = {&arrows_set(touch, bridge, moto), &wheel_set(touch, bridge, moto),
                          &tilt_set(touch, bridge, moto)};
  if (!moto) return;
  engine::Ref<game::UIManager> ui_ref(&bridge);
  Vec2 wheelie_at = inset(kBottomRight, kPedalGas, {-(360 + 36), kPedalGas.y / 2 + 30 + kSmallButton / 2});
  sets.grauBotao =
      &thumb_button(touch, "Grau", "arrow_circle_up", kSmallButton, kBottomRight, wheelie_at, [ui_ref](bool down) {
         if (ui_ref && ui_ref->bike) ui_ref->BikeShift(down);
       }).object();
  Object& bike_stick = layer(touch, "AnalogicoMoto");
  auto& joystick = stick(bike_stick, "AnalogicoMotoToque");
  auto& analog = joystick.object().add<game::AnalogMoto>();
  analog.joystick = &joystick;
  analog.canvasManager = &bridge;
  sets.AnalogMoto = &bike_stick;
}

// ---- the interact prompt ----

/// The prompt's key or button by the device in use, and a tap on it under touch.
void interact_prompt(game::UIManager& bridge) {
  Object* prompt = bridge.btnInteracao.get();
  if (!prompt) return;
  ui::Text* hint = nullptr;
  for (ui::Text* t : prompt->get_all_in_children<ui::Text>(true))
    if (!dynamic_cast<ui::Icon*>(t)) hint = t;
  if (!hint) return;
  auto& devices = prompt->add<InputTools::EventOnDevice>();
  engine::Ref<ui::Text> text(hint);
  auto show = [text](const char* label) {
    return [text, label] {
      if (text) text->set(label);
    };
  };
  devices.Keyboard.On.add(show("F"));
  devices.TouchScreen.On.add(show("Tocar"));
  devices.gamepads.Generic.On.add(show("Y"));
  devices.gamepads.Xbox.On.add(show("Y"));
  devices.gamepads.PS4.On.add(show("△"));
  devices.gamepads.Switch.On.add(show("X"));
  auto& tap = prompt->add<ui::Button>();
  tap.target_graphic = prompt->get<ui::Image>();
  tap.interactable = false;
  engine::Ref<game::UIManager> ui_ref(&bridge);
  tap.on_click.add([ui_ref] {
    if (ui_ref) ui_ref->m_Interact();
  });
  // Pressable under touch only: a pressable prompt would free the mouse from the camera under the keyboard.
  auto& scheme = prompt->add<game::EventOnScheme>();
  scheme.Touchscreen = true;
  engine::Ref<ui::Button> button(&tap);
  scheme.TurnOn.add([button] {
    if (button) button->interactable = true;
  });
  scheme.TurnOff.add([button] {
    if (button) button->interactable = false;
  });
}

}  // namespace

ui::Sprite steering_wheel_sprite() { return drawn_sprite(256, Color{1, 1, 1, 1}, wheel_alpha); }

void build_touch_layout(Object& canvas, game::GlobalObjects& hub, game::UIManager& bridge) {
  // The controls follow the device type from their first frame, so its holder must be there before them.
  make_input_handler();
  // The view pads write this virtual gamepad. Made with the scene, its arrival is not news: made at a pad's
  // first drag, it would count as a device plugged in mid-play and reset the scheme under the player's thumbs.
  engine::input::virtual_gamepad(kTouchGamepad);
  canvas.add<game::TouchMovement>();
  if (bridge.PlayerUI) foot_controls(*bridge.PlayerUI, hub, bridge);
  if (bridge.CarUI) driving_controls(*bridge.CarUI, bridge, false);
  if (bridge.MotoUI) driving_controls(*bridge.MotoUI, bridge, true);
  interact_prompt(bridge);
}

}  // namespace content::screens
