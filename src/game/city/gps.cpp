/*
 * Sets and clears the navigator's destination and runs the full-screen map. BotaoDestino hands the
 * navigator a target, and Destino ends the navigation when the player or a vehicle reaches that
 * target. MapaGps turns touches or the mouse into zoom and pan each frame, then writes the framing
 * and the player's place into the view. The pan limits and the framing both use containerScale, so
 * a new scale has to be set before either is worked out.
 */
#include "game/city/gps.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/city/navigator.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"
#include "game/vehicle/fuel.h"

namespace game {

namespace {

engine::Vec2 ground(const engine::Vec3& p) { return {p.x, p.z}; }

/// The player as the spawner knows them, or null.
engine::Object* spawned_player() {
  return IniciarPersonagens::instance ? IniciarPersonagens::instance->player.get() : nullptr;
}

}  // namespace

void BotaoDestino::on_start() {
  auto* button = get<engine::ui::Button>();
  if (!button) return;
  // Clearing first keeps one handler on the button, so a click sets the destination once.
  button->on_click.clear();
  button->on_click.add([self = engine::Ref<BotaoDestino>(this)] {
    // The handler holds a reference that it tests at the click, since the button may outlive this
    // component.
    if (self) self->DefinirDestino();
  });
}

// A list of candidates takes precedence over destino; with neither, the button serves to cancel
// the navigation.
void BotaoDestino::DefinirDestino() {
  if (!navigator) return;
  if (!possibilidades.empty())
    navigator->SetTargetPoint(GetClosestDestiny());
  else if (!destino)
    navigator->StopNavigation();
  else
    navigator->SetTargetPoint(destino.get());
}

engine::Object* BotaoDestino::GetClosestDestiny() const {
  engine::Object* player = spawned_player();
  engine::Object* best = nullptr;
  float best_d = std::numeric_limits<float>::max();
  for (const auto& candidate : possibilidades) {
    if (!candidate) continue;
    // Without a player every distance is 0, so the first candidate present is chosen.
    const float d = player ? engine::distance(candidate->position(), player->position()) : 0.0f;
    // Strictly nearer only: on a tie the earlier candidate stays.
    if (!best || d < best_d) {
      best = candidate.get();
      best_d = d;
    }
  }
  return best;
}

void Destino::on_trigger_enter(engine::Collider& other) {
  if (!navigator) return;
  const engine::Object& o = other.object();
  // A vehicle's colliders may sit below the part that carries its tank.
  if (!o.compare_tag("Player") && !o.get_in_parent<FuelManager>()) return;
  // Passing through another destination's trigger on the way leaves the navigation running.
  if (navigator->destinoAtual.get() == &object()) navigator->StopNavigation();
}

MapaGps* MapaGps::find() { return engine::world().find_first<MapaGps>(true); }

void MapaGps::Abrir() {
  object().set_active(true);
  if (GlobalObjects::instance) GlobalObjects::instance->InHardMenu = true;
}

void MapaGps::Fechar() {
  object().set_active(false);
  // Ends a drag cut short by closing, so that it does not carry on when the map opens again.
  dragging_ = false;
  if (GlobalObjects::instance) GlobalObjects::instance->InHardMenu = false;
}

// Each opening starts at zoom 1 and centred. The view is framed here as well, so it is right
// before the first on_frame.
void MapaGps::on_enable() {
  zoomValue = 1;
  set_scale(1);
  if (mapContainerTransform) mapContainerTransform->anchored_position = {0, 0};
  frame_view();
}

void MapaGps::on_frame() {
  HandleInput();
  frame_view();
}

void MapaGps::HandleInput() {
  Zoom();
  if (engine::input::touch_count() == 1) {
    const engine::input::Touch finger = engine::input::get_touch(0);
    if (finger.phase == engine::input::TouchPhase::Moved) MapPositionChange(finger.delta * units_per_point());
  }
  // The mouse is read only with no finger down, so one gesture cannot move the map twice.
  if (engine::input::touch_count() == 0) mouse_input();
}

void MapaGps::Zoom() {
  if (engine::input::touch_count() != 2) return;
  const engine::input::Touch a = engine::input::get_touch(0), b = engine::input::get_touch(1);
  // Position less delta is where each finger was before this move. Fingers going from 200 to 260
  // units apart give a difference of -60, which raises the zoom.
  const float before = glm::distance(a.position - a.delta, b.position - b.delta) * units_per_point();
  const float now = glm::distance(a.position, b.position) * units_per_point();
  // Spreading the fingers zooms in.
  zoomValue = std::clamp(zoomValue - kPinchZoomPerUnit * (before - now), 1.0f, maxZoomValue);
  set_scale(zoomValue);
  // A move of zero only applies the limits again: zooming out narrows them, and the old pan may
  // now lie outside.
  MapPositionChange({0, 0});
}

void MapaGps::MapPositionChange(engine::Vec2 delta) {
  if (!mapContainerTransform) return;
  // Both limits follow the container's x scale.
  const engine::Vec2 limit = mapImageSize * 0.5f * containerScale;
  // An image 1000 units wide may shift 500 either way at scale 1 and 1000 at scale 2.
  engine::Vec2 at = mapContainerTransform->anchored_position + delta;
  mapContainerTransform->anchored_position = glm::clamp(at, -limit, limit);
}

void MapaGps::set_scale(float scale) {
  containerScale = scale;
  if (mapContainerTransform) mapContainerTransform->size_delta = mapImageSize * scale;
}

void MapaGps::mouse_input() {
  const engine::input::Mouse& mouse = engine::input::mouse();
  using engine::input::MouseButton;
  // The drag follows the pointer from the frame after the press: the press's own frame may carry the way the
  // pointer jumped to where it was pressed.
  if (dragging_ && mouse.is_pressed(MouseButton::Left) && mouse.delta() != engine::Vec2(0))
    MapPositionChange(mouse.delta() * units_per_point());
  if (mouse.was_pressed_this_frame(MouseButton::Left))
    dragging_ = !controls || !controls->screen_rect().contains(mouse.position());
  if (!mouse.is_pressed(MouseButton::Left)) dragging_ = false;
  if (mouse.scroll().y != 0) {
    zoomValue = std::clamp(zoomValue + kWheelZoomStep * mouse.scroll().y, 1.0f, maxZoomValue);
    set_scale(zoomValue);
    MapPositionChange({0, 0});
  }
}

float MapaGps::units_per_point() const {
  const float scale = mapContainerTransform ? mapContainerTransform->scale() : 1.0f;
  // At a scale of 2, one point of finger travel is half a unit. A scale of 0 or less falls back to
  // 1 and avoids the division.
  return scale > 0 ? 1.0f / scale : 1.0f;
}

void MapaGps::frame_view() {
  if (!view || !view->map) return;
  const engine::Vec2 size = mapImageSize * containerScale;
  const engine::Vec2 half = view->map->half_size;
  view->framing.centre = {0, 0};
  view->framing.heading = 0;
  // The smaller ratio fits the whole map in: a 1000 by 1000 image over half sizes of 2000 and 1000
  // gives 0.25 and 0.5, so 0.25 is used.
  view->framing.units_per_metre = std::min(size.x / (2 * half.x), size.y / (2 * half.y));
  engine::Object* player = spawned_player();
  view->show_player = player != nullptr;
  if (!player) return;
  view->player = ground(player->position());
  view->player_yaw = player->euler_angles().y;
}

}  // namespace game
