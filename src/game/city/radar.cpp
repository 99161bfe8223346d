/*
 * Each frame puts the map view under the player, then sets the flag and the frame's colour from
 * the animator's bool. The two steps are independent: without a view or a player the first returns
 * early and the second still runs.
 */
#include "game/city/radar.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"
#include "game/shell/iniciar_personagens.h"

namespace game {

namespace {

const engine::Color kSirenRed = engine::Color::rgb(0xff3b3b);
const engine::Color kSirenBlue = engine::Color::rgb(0x3b7bff);

}  // namespace

bool Radar::Procurado() const { return MiniMapa && MiniMapa->get_bool("Procurado"); }

void Radar::on_start() {
  // Kept from the start, since show_wanted overwrites the colour and needs this one to end the
  // flash.
  if (frame) frame_color = frame->color;
}

void Radar::on_frame() {
  follow_player();
  show_wanted();
}

void Radar::follow_player() {
  if (!view) return;
  engine::Object* player = IniciarPersonagens::instance ? IniciarPersonagens::instance->player.get() : nullptr;
  view->show_player = player != nullptr;
  if (!player) return;
  const engine::Vec3 p = player->position();
  view->player = {p.x, p.z};
  view->player_yaw = player->euler_angles().y;
  view->framing.centre = view->player;
  if (engine::Camera* camera = engine::Camera::main()) view->framing.heading = camera->object().euler_angles().y;
  const auto* walker = player->get<OnFootControl>();
  const float wanted = walker && walker->InCar ? kDriveUnitsPerMetre : kFootUnitsPerMetre;
  const float step = engine::clamp01(engine::time().delta / kZoomSeconds);
  // Closes a share of the remaining gap each frame, so the zoom slows as it nears its goal. From
  // 1.7 towards 0.9, a frame of 0.08 s gives a share of 0.1 and a scale of 1.62. The clamp keeps a
  // frame longer than kZoomSeconds from overshooting.
  view->framing.units_per_metre += (wanted - view->framing.units_per_metre) * step;
}

void Radar::show_wanted() {
  const bool wanted = Procurado();
  if (flag) flag->set_active(wanted);
  // Back to zero while not wanted, so that the next flash begins on red.
  flash_ = wanted ? flash_ + engine::time().delta : 0;
  if (!frame) return;
  if (!wanted) {
    frame->color = frame_color;
    return;
  }
  // The cycle lasts 1 s: at 1.2 s the remainder is 0.2, red; at 1.7 s it is 0.7, blue.
  const bool red = std::fmod(flash_, 2 * kFlashSeconds) < kFlashSeconds;
  frame->color = red ? kSirenRed : kSirenBlue;
}

}  // namespace game
