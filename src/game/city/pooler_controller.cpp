/*
 * Moves agents from other routes onto the route nearest the player, one at a time. GetNearestRoute
 * finds that route and, when it changes, lists the agents that are elsewhere; RePool, on its own
 * random timer, works through the list with currentAgent until it is used up. Both rely on the
 * route and agent lists that UpdateController gathers.
 */
#include "game/city/pooler_controller.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/city/ia_agent_waypointer.h"
#include "game/city/ia_route.h"
#include "game/shell/global_objects.h"

namespace game {

engine::Ref<PoolerController> PoolerController::instance;

void PoolerController::on_load() {
  RePool();
  call_after("GetNearestRoute", kNearestEverySeconds, [this] { GetNearestRoute(); });
  if (engine::Object* hub = engine::world().find_with_tag("GlobalManager"))
    if (auto* objects = hub->get<GlobalObjects>()) global = objects->copManager();
}

void PoolerController::on_start() {
  if (auto* hub = engine::world().find_first<GlobalObjects>(); hub && hub->player) targetCharacter = hub->player;
}

int PoolerController::wanted_level() const {
  // The stored reference is cast to the link interface at run time; if it is empty or of another
  // type, the level reads as 0.
  auto* level = dynamic_cast<WantedLevelLink*>(global.get());
  return level ? level->WantedLevel() : 0;
}

void PoolerController::GetNearestRoute() {
  if (!targetCharacter) {
    if (auto* hub = engine::world().find_first<GlobalObjects>(); hub && hub->player) targetCharacter = hub->player;
  }
  if (!targetCharacter || routes.empty()) return;
  const engine::Vec3 player = targetCharacter->position();
  IARoute* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (auto& r : routes) {
    if (!r) continue;
    engine::Vec3 d = r->object().position() - player;
    // Squared distances give the same order as real ones, so no square root is needed.
    if (float d2 = engine::dot(d, d); d2 < best) {
      best = d2;
      nearest = r.get();
    }
  }
  _nearestRoute = nearest;
  // The list is rebuilt only when the nearest route changes. Rebuilding it on every check would
  // set currentAgent back to 0 and restart a pass that is still under way.
  if (nearest && nearest->routeIndex != checkNearest) {
    awayAgents.clear();
    for (auto& a : agents)
      if (a && a->currentRoute != nearest->routeIndex) awayAgents.push_back(a);
    currentAgent = 0;
    canRepool = true;
    checkNearest = nearest->routeIndex;
  }
  call_after("GetNearestRoute", kNearestEverySeconds, [this] { GetNearestRoute(); });
}

IARespawn* PoolerController::choose_respawn() const {
  std::vector<IARespawn*> unseen;
  // Reads _nearestRoute without a check, so the caller must have made sure it is set.
  for (auto& r : _nearestRoute->respawns)
    if (r && r->respawnEnable) unseen.push_back(r.get());
  if (unseen.empty()) return nullptr;
  if (!RandomSpawner) return unseen.front();
  return unseen[engine::random().range(0, static_cast<int>(unseen.size()))];
}

void PoolerController::RePool() {
  const int seconds = engine::random().range(kRepoolMinSeconds, kRepoolMaxSeconds + 1);
  // Scheduled before the early returns below, so the timer goes on even when there is nothing to
  // move.
  call_after("RePool", static_cast<float>(seconds), [this] { RePool(); });
  if (!canRepool || !_nearestRoute) return;
  IARespawn* respawn = choose_respawn();
  int index = -1;
  if (respawn)
    for (size_t i = 0; i < _nearestRoute->respawns.size(); ++i)
      if (_nearestRoute->respawns[i].get() == respawn) index = static_cast<int>(i);
  engine::log_info("Repooling... {} : {}", index, currentAgent);
  // With no enabled respawn point, currentAgent stays put and the same agent is tried at the next
  // run.
  if (index < 0) return;
  if (currentAgent < static_cast<int>(awayAgents.size()) && awayAgents[currentAgent])
    awayAgents[currentAgent]->ChangeRoute(respawn, _nearestRoute->routeIndex);
  // With three listed agents the index goes 0, 1, 2, and the run at 2 ends the pass. An entry
  // whose agent is gone still uses up its turn.
  if (currentAgent < static_cast<int>(awayAgents.size()) - 1) {
    currentAgent += 1;
  } else {
    canRepool = false;
    currentAgent = 0;
    awayAgents.clear();
  }
}

void PoolerController::UpdateController() {
  instance = this;
  routes.clear();
  for (IARoute* r : object().get_all_in_children<IARoute>(true)) routes.emplace_back(r);
  agents.clear();
  for (IAAgentWaypointer* a : engine::world().find_all<IAAgentWaypointer>(true)) agents.emplace_back(a);
}

}  // namespace game
