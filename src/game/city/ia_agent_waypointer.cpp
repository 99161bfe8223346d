/*
 * Keeps a body on foot supplied with its next route point. A repeating check moves currentPoint on
 * once the body is near it, and on_frame hands the point's object to the brain, which does the
 * walking. Lookups go through route(), point() and random_respawn(), which answer a bad index or
 * an empty list with null, so callers test for null instead of checking ranges. A change of route
 * runs as a routine over several frames, with brain, agent and animator switched off while the
 * body is moved.
 */
#include "game/city/ia_agent_waypointer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/city/ai_law.h"
#include "game/city/ia_route.h"
#include "game/city/masai_brain.h"
#include "game/city/pooler_controller.h"

namespace game {

namespace {

constexpr int kRestChanceAbove = 8;       ///< Of 0..9: one chance in ten of a rest.
constexpr int kBackwardsChanceAbove = 5;  ///< Of 0..9: four chances in ten of walking the route backwards.

}  // namespace

// One flag serves all messages: a body that has reported a missing route stays silent about a
// later bad point. It is mutable because the const lookups report through here.
void IAAgentWaypointer::warn_once(const char* what) const {
  if (warned_) return;
  warned_ = true;
  engine::log_error("{}: {} (route {}, point {})", object().name, what, currentRoute, currentPoint);
}

IARoute* IAAgentWaypointer::route() const {
  if (!controller) return nullptr;
  const auto& routes = controller->routes;
  if (currentRoute < 0 || currentRoute >= static_cast<int>(routes.size()) || !routes[currentRoute]) {
    warn_once("no such route");
    return nullptr;
  }
  return routes[currentRoute].get();
}

engine::Object* IAAgentWaypointer::point() const {
  IARoute* r = route();
  if (!r) return nullptr;
  if (currentPoint < 0 || currentPoint >= static_cast<int>(r->pathPoints.size()) || !r->pathPoints[currentPoint]) {
    warn_once("route point outside the route");
    return nullptr;
  }
  return &r->pathPoints[currentPoint]->object();
}

IARespawn* IAAgentWaypointer::random_respawn() const {
  IARoute* r = route();
  if (!r) return nullptr;
  if (r->respawns.empty()) {
    warn_once("route without respawn points");
    return nullptr;
  }
  return r->respawns[engine::random().range(0, static_cast<int>(r->respawns.size()))].get();
}

void IAAgentWaypointer::on_start() {
  if (!controller) controller = engine::world().find_first<PoolerController>();
  if (!brain) brain = object().get<MASAIBrain>();
  call_every("CheckDistance", kCheckSeconds, kCheckSeconds, [this] { CheckDistance(); });
  if (brain) brain->WayPoint = point();
}

void IAAgentWaypointer::on_frame() {
  // Written again each frame, so when the brain clears WayPoint to turn on a shooter, the clearing
  // lasts only until this runs next.
  if (controller && brain) brain->WayPoint = point();
}

void IAAgentWaypointer::CheckDistance() {
  if (!controller) {
    engine::log_error("NÃO FOI ENCONTRADO O CONTROLADOR DA ROTA DESTE NPC!");
    return;
  }
  engine::Object* at = point();
  if (!at) return;
  engine::Vec3 d = object().position() - at->position();
  // Compared squared, so 5 means a reach of about 2.24 m, height included.
  if (engine::dot(d, d) >= kReachedSquared) return;
  // After a rest the body still stands near the same point, so the next check draws again and may
  // start another rest.
  if (PodeDescansar && !parado && engine::random().range(0, 10) > kRestChanceAbove) {
    parado = true;
    call_after("Esperando", kRestSeconds, [this] { parado = false; });
  }
  if (!parado) currentPoint = NextPoint();
}

// Wraps at both ends: with 4 points, 3 is followed by 0 going forwards and 0 by 3 going backwards.
// Without a usable route the index stays as it is.
int IAAgentWaypointer::NextPoint() const {
  IARoute* r = route();
  const int count = r ? static_cast<int>(r->pathPoints.size()) : 0;
  if (count == 0) return currentPoint;
  if (InterterRota) return currentPoint - 1 < 0 ? count - 1 : currentPoint - 1;
  return currentPoint + 1 >= count ? 0 : currentPoint + 1;
}

void IAAgentWaypointer::ChangeRoute(IARespawn* respawnPoint, int newRoute) {
  if (!respawnPoint) return;
  // Only this entry holds an officer back; ChangeSameRoute and TpEmergencia move one whatever the
  // wanted level.
  if (object().get<AILaw>() && controller && controller->wanted_level() > 0) {
    engine::log_info("Skip Pooler");
    return;
  }
  Reposicionar(*respawnPoint, newRoute);
}

void IAAgentWaypointer::ChangeSameRoute() {
  if (IARespawn* respawn = random_respawn()) Reposicionar(*respawn, currentRoute);
}

// Moves the body within the call, unlike Reposicionar, because the brain sets a destination right
// after it returns.
void IAAgentWaypointer::TpEmergencia() {
  IARespawn* respawn = random_respawn();
  if (!respawn) return;
  if (auto* agent = object().get<engine::NavMeshAgent>(); agent && agent->enabled())
    agent->warp(respawn->object().position());
  object().set_position(respawn->object().position());
  currentPoint = respawn->pointIndex;
}

void IAAgentWaypointer::Reposicionar(IARespawn& respawnPoint, int newRoute) {
  engine::log_info("Reposicionando... {}", object().name);
  // The values go in as parameters, not captures: a coroutine keeps its parameters in its own
  // frame, while the closure object is gone after this statement.
  start_routine([](IAAgentWaypointer* self, engine::Ref<IARespawn> to, int route) -> engine::Routine {
    self->InterterRota = engine::random().range(0, 10) > kBackwardsChanceAbove;
    auto* agent = self->object().get<engine::NavMeshAgent>();
    auto* body = self->object().get<engine::Rigidbody>();
    auto* anim = self->object().get<engine::Animator>();
    if (self->brain) self->brain->set_enabled(false);
    if (agent) agent->set_enabled(false);
    if (body) body->is_kinematic = true;
    if (anim) anim->set_enabled(false);
    co_await engine::wait_seconds(kRelocationStepSeconds);
    // Tested after the wait, since the respawn point may have been removed meanwhile.
    if (to) {
      self->object().set_position(to->object().position());
      self->currentPoint = to->pointIndex;
    }
    // Set with no wait after currentPoint, so on_frame cannot pair the new point index with the
    // old route.
    self->currentRoute = route;
    if (self->brain) self->brain->ForcarCorrida = false;
    co_await engine::wait_seconds(kRelocationStepSeconds);
    if (anim) anim->set_enabled(true);
    if (agent) agent->set_enabled(true);
    if (self->brain) self->brain->set_enabled(true);
    if (body) body->is_kinematic = false;
  }(this, &respawnPoint, newRoute));
}

}  // namespace game
