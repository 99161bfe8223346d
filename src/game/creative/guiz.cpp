/*
 * Flies the edit camera, drags the selected object's numbers through coloured axis handles, and
 * switches objects on or off by distance. A one-finger touch that begins on a handle grabs its
 * axis and blocks the camera; until release, each frame turns the finger's movement into a small
 * step in an inspector field. The handle sets then follow the selection, so the object itself is
 * never moved here. The two distance components work apart from the handles, one finding objects
 * by tag and the other through the editor's list.
 */
#include "game/creative/guiz.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/input/virtual_controls.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/creative/construir.h"

namespace game::creative {

namespace {

constexpr engine::Color kIdleX{1, 0, 0, 0.5f}, kIdleY{0, 1, 0, 0.5f}, kIdleZ{0, 0, 1, 0.5f};
constexpr engine::Color kGrabbed{0, 0, 0, 1};

void tint(const engine::MaterialPtr& m, engine::Color c) {
  if (m) m->set_color(c);
}

/// Adds `delta` to a field's number, written back as text; a field that does not read is left alone.
void nudge(engine::ui::InputField* f, float delta) {
  float v;
  if (f && parse_number(f->text(), v)) f->set_text(format_number(v + delta));
}

}  // namespace

namespace {

/// The on-screen control's axis, or the keyboard's while the control is at rest, so that the camera flies by touch
/// and on a desktop alike.
float axis(const char* name) {
  const float on_screen = engine::input::virtual_axis(name).value();
  return on_screen != 0 ? on_screen : engine::input::get_axis(name);
}

}  // namespace

void PlayerMovement::on_frame() {
  if (block) return;
  const float dt = engine::time().delta;
  const float look_x = axis("Mouse X");
  const float look_y = axis("Mouse Y");
  engine::Vec3 e = object().euler_angles();
  if (look_x != 0 || look_y != 0) e = {e.x - look_y * Sensibilidade * dt, e.y + look_x * Sensibilidade * dt, 0};
  // Pitch is read as a turn from 0 to 360, so the permitted range is two pieces, 0 to 70 and 290
  // to 360: 75 becomes 70, and 285 becomes 290.
  if (e.x > 70 && e.x < 180) e.x = 70;
  if (e.x > 180 && e.x < 290) e.x = 290;
  object().set_euler(e);
  Horizontal = axis("Horizontal");
  Vertical = axis("Vertical");
  object().translate({velocidadeMove * Horizontal, 0, velocidadeMove * Vertical});
  if (Horizontal != 0 && Vertical != 0)
    velocidadeMove += dt / fatorVelocidadeTempo;
  else
    velocidadeMove = velocidadePadrao;
  object().translate({0, Up / 3, 0}, true);
}

void Guiz::on_start() {
  cam = object().get<PlayerMovement>();
  idle_colours();
  set_mode(PositionBool, RotationBool, ScaleBool);
}

void Guiz::set_mode(bool move, bool rotate, bool scale) {
  PositionBool = move;
  RotationBool = rotate;
  ScaleBool = scale;
  if (Position) Position->set_active(move);
  if (Rotation) Rotation->set_active(rotate);
  if (Scale) Scale->set_active(scale);
}

void Guiz::on_disable() {
  // A drag cut short here must be released, or the camera would stay blocked and the axis coloured
  // as grabbed.
  if (Clicando) release();
  for (engine::Object* set : {Position.get(), Rotation.get(), Scale.get()})
    if (set) set->set_active(false);
}

void Guiz::PositionGuiz() { set_mode(true, false, false); }
void Guiz::RotationGuiz() { set_mode(false, true, false); }
void Guiz::ScaleGUIz() { set_mode(false, false, true); }

// If several flags are set, position wins over rotation and rotation over scale; with none set
// there is no active set.
engine::Object* Guiz::active_set() const {
  return PositionBool ? Position.get() : RotationBool ? Rotation.get() : ScaleBool ? Scale.get() : nullptr;
}

void Guiz::idle_colours() {
  tint(MaterialX, kIdleX);
  tint(MaterialY, kIdleY);
  tint(MaterialZ, kIdleZ);
}

void Guiz::grab(const std::string& axis) {
  X = axis == "X";
  Y = axis == "Y";
  Z = axis == "Z";
  tint(MaterialX, X ? kGrabbed : kIdleX);
  tint(MaterialY, Y ? kGrabbed : kIdleY);
  tint(MaterialZ, Z ? kGrabbed : kIdleZ);
  Clicando = true;
  if (cam) cam->block = true;
}

void Guiz::release() {
  Clicando = X = Y = Z = false;
  idle_colours();
  MouseX = MouseY = 0;
  if (cam) cam->block = false;
}

void Guiz::follow_selection() {
  if (!Objetoselect) return;
  for (engine::Object* set : {Position.get(), Rotation.get(), Scale.get()}) {
    if (!set) continue;
    set->set_position(Objetoselect->position());
  }
}

void Guiz::on_frame() {
  if (!Objetoselect)
    for (engine::Object* set : {Position.get(), Rotation.get(), Scale.get()})
      if (set) set->set_active(false);
  // Losing the selection hides the sets but keeps the mode flags, so applying them again brings
  // back the same handles with the next selection.
  if (Objetoselect) set_mode(PositionBool, RotationBool, ScaleBool);
  const int touches = engine::input::touch_count();
  if (touches == 1) {
    touch = engine::input::get_touch(0);
    // Only a touch that starts on a handle can grab it; a finger sliding onto one later does
    // nothing.
    if (!Clicando && touch.phase == engine::input::TouchPhase::Began)
      if (engine::Camera* main = engine::Camera::main()) {
        const engine::Ray ray = main->screen_point_to_ray(touch.position);
        engine::RaycastHit hit;
        if (engine::Physics::raycast(ray.origin, ray.direction, hit, 1000, layer)) {
          const std::string& tag = hit.collider->object().tag();
          if (tag == "X" || tag == "Y" || tag == "Z") grab(tag);
        }
      }
  } else if (Clicando) {
    // Lifting the finger or adding a second one ends the drag.
    release();
  }
  if (Clicando) {
    const float dt = engine::time().delta;
    // The clamp limits how far one frame can drag: at 0.02 seconds a frame, any movement of 1 or
    // more gives 15 * 1 * 0.02 = 0.3.
    MouseX = 15 * std::clamp(touch.delta.x, -1.0f, 1.0f) * dt;
    MouseY = 15 * std::clamp(touch.delta.y, -1.0f, 1.0f) * dt;
  }
  if (engine::Object* set = active_set(); set && Objetoselect) {
    // Growing with distance keeps the handles about the same size on screen: with escala 0.1, they
    // are scaled to 1 at distance 10 and to 2 at distance 20.
    const float size = player ? engine::distance(player->position(), Objetoselect->position()) * escala : 1;
    set->set_local_scale(engine::Vec3(size));
    set->set_position(Objetoselect->position());
    // Rotation and scale handles turn with the object, while the position handles keep their own
    // orientation.
    if (!PositionBool) set->set_rotation(Objetoselect->rotation());
  }
  if (Clicando && Objetoselect) drag();
}

// Steps one field per grabbed axis, in the order of campos: position 0 to 2, rotation 3 to 5,
// scale 6 to 8. A MouseX of 0.3 on the position X handle adds 0.3 / -1.2 = -0.25 to field 0.
// Rotation swaps the directions: X follows vertical movement and Y horizontal.
void Guiz::drag() {
  if (!construir) return;
  auto f = construir->campos();
  if (PositionBool) {
    if (X) nudge(f[0], MouseX / -1.2f);
    if (Y) nudge(f[1], MouseY / 1.2f);
    if (Z) nudge(f[2], MouseY / -1.2f);
  } else if (ScaleBool) {
    if (X) nudge(f[6], MouseX / -10);
    if (Y) nudge(f[7], MouseY / 10);
    if (Z) nudge(f[8], MouseY / -10);
  } else if (RotationBool) {
    if (X) nudge(f[3], -MouseY);
    if (Y) nudge(f[4], -MouseX);
    if (Z) nudge(f[5], MouseY);
  }
}

void Otimizacao::on_frame() {
  objetos = engine::world().find_all_with_tag("ObjetoPai");
  const engine::Vec3 here = object().position();
  for (engine::Object* parent : objetos)
    if (parent->child_count() > 0)
      parent->child(0)->set_active(engine::distance(parent->position(), here) <= distancia);
}

void otmi::on_start() {
  if (!construir) construir = engine::world().find_first<Construir>();
}

void otmi::on_frame() {
  if (!construir) return;
  const engine::Vec3 here = object().position();
  for (const auto& parent : construir->pontosCentrais)
    if (parent && parent->child_count() > 0)
      parent->child(0)->set_active(engine::distance(parent->position(), here) <= distancia);
}

// Switches the first children back on, since no later frame of this component would restore those
// hidden by distance.
void otmi::on_disable() {
  if (!construir) return;
  for (const auto& parent : construir->pontosCentrais)
    if (parent && parent->child_count() > 0) parent->child(0)->set_active(true);
}

}  // namespace game::creative
