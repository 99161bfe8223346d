/*
 * Keeps a ground-plane route from the player to one target and renews it while guidance is on.
 * SetTargetPoint starts guidance and finds the first route; on_frame then calls find_route again
 * once the route is a second old, empty, or too far from the player. A search that lacks a player
 * or planner leaves the route empty, so it is tried again next frame.
 */
#include "game/city/navigator.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"
#include "game/shell/iniciar_personagens.h"

namespace game {

engine::Ref<Navigator> Navigator::instance;

namespace {

engine::Vec2 ground(const engine::Vec3& p) { return {p.x, p.z}; }

float distance_to_segment(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
  engine::Vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point on the segment: from (0,0) to (10,0), the point (13,4) gives
  // t = 1.3, cut to 1, and a distance of 5. A segment of no length measures to its start instead
  // of dividing by zero.
  float t = len2 > 0 ? engine::clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
  return glm::distance(p, a + ab * t);
}

}  // namespace

float distance_to_line(const std::vector<engine::Vec2>& line, engine::Vec2 p) {
  if (line.empty()) return std::numeric_limits<float>::infinity();
  if (line.size() == 1) return glm::distance(line.front(), p);
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 1 < line.size(); ++i) best = std::min(best, distance_to_segment(line[i], line[i + 1], p));
  return best;
}

void Navigator::on_load() { instance = this; }

void Navigator::on_destroy() {
  // Another navigator loaded later may already hold the instance, so it is cleared only by its
  // current holder.
  if (instance.get() == this) instance = nullptr;
}

void Navigator::SetTargetPoint(engine::Object* target) {
  destinoAtual = target;
  navigating_ = target != nullptr;
  route_.clear();
  if (navigating_) find_route();
}

void Navigator::StopNavigation() {
  navigating_ = false;
  route_.clear();
}

std::optional<engine::Vec2> Navigator::target_mark() const {
  if (!navigating_ || !destinoAtual) return std::nullopt;
  return ground(destinoAtual->position());
}

std::optional<engine::Vec3> Navigator::player_position() const {
  if (!IniciarPersonagens::instance || !IniciarPersonagens::instance->player) return std::nullopt;
  return IniciarPersonagens::instance->player->position();
}

void Navigator::find_route() {
  since_route_ = 0;
  auto from = player_position();
  if (!from || !destinoAtual || !map || !map->planner) {
    route_.clear();
    return;
  }
  // The player can be dereferenced here because player_position returned a value.
  const OnFootControl* walker = IniciarPersonagens::instance->player->get<OnFootControl>();
  const bool driving = walker && walker->InCar;
  route_ = map->planner(*from, destinoAtual->position(), driving);
  // Roads that do not connect (a stair between them on foot, say) still get a straight line to follow.
  if (route_.empty()) route_ = {ground(*from), ground(destinoAtual->position())};
}

bool Navigator::strayed(engine::Vec2 at) const { return distance_to_line(route_, at) > kOffRouteMetres; }

void Navigator::on_frame() {
  if (!navigating_) return;
  if (!destinoAtual) {
    // The target is gone: nothing is left to guide to.
    StopNavigation();
    return;
  }
  since_route_ += engine::time().delta;
  auto at = player_position();
  if (since_route_ >= kRerouteSeconds || route_.empty() || (at && strayed(ground(*at)))) find_route();
}

}  // namespace game
