/*
 * Steers an agent through its slot in the navigation system's Detour crowd. A destination is
 * snapped to the surface and handed to the crowd, which plans and walks the path; the getters then
 * read the crowd's record of the agent and fall back to a neutral answer when it has none. Surface
 * points and object positions differ by base_offset, which is subtracted on the way into the crowd
 * and added on the way out.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <limits>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/navigation/tile_builder.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
// The crowd keeps at most 256 polygons of path, so no more corners than that.
constexpr int kMaxPathCorners = 260;

// The states between asking for a target and having a route to it. None, failed and valid targets
// are not pending.
bool pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

void NavMeshAgent::on_enable() { navigation().add_agent(*this); }
void NavMeshAgent::on_disable() {
  navigation().remove_agent(*this);
  wants_path_ = false;  // switched back on, it stands until it is given somewhere to go
}

bool NavMeshAgent::set_destination(const Vec3& target) {
  NavigationSystem& nav = navigation();
  // The request below needs a crowd slot, so an agent that is still off the surface is placed
  // first.
  if (slot_ < 0 && !nav.place(*this)) return false;
  dtNavMeshQuery* query = nav.query();
  if (!query) return false;
  float pos[3], snapped[3];
  nav::to_rc(target, pos);
  dtPolyRef ref = 0;
  query->findNearestPoly(pos, nav.crowd()->getQueryHalfExtents(), nav.filter(area_mask), &ref, snapped);
  // The destination is stored only once the crowd has accepted it, so a refused request leaves the
  // earlier one as it was.
  if (!ref || !nav.crowd()->requestMoveTarget(slot_, ref, snapped)) return false;
  destination_ = nav::from_rc(snapped);
  wants_path_ = true;
  return true;
}

void NavMeshAgent::reset_path() {
  wants_path_ = false;
  if (slot_ >= 0) navigation().crowd()->resetMoveTarget(slot_);
}

// Takes the agent out of the crowd and puts it in again at the new place, which discards its old
// route and motion.
bool NavMeshAgent::warp(const Vec3& position) {
  NavigationSystem& nav = navigation();
  dtNavMeshQuery* query = nav.query();
  if (!query || !nav.crowd()) return false;
  float pos[3], snapped[3];
  // The position given is the object's origin: with base_offset 1, a height of 3 looks for ground
  // at 2.
  nav::to_rc(position - kUp * base_offset, pos);
  dtPolyRef ref = 0;
  query->findNearestPoly(pos, nav.crowd()->getQueryHalfExtents(), nav.filter(area_mask), &ref, snapped);
  // Must come before the slot is given up: when no ground is near, the agent keeps its place and
  // its path.
  if (!ref) return false;
  if (slot_ >= 0) nav.crowd()->removeAgent(slot_);
  slot_ = -1;
  wants_path_ = false;
  if (update_position) object().set_position(nav::from_rc(snapped) + kUp * base_offset);
  return nav.place(*this);
}

// next_position() includes base_offset, so it is taken off again to start on the surface. The
// agent's own path is not touched.
bool NavMeshAgent::calculate_path(const Vec3& target, NavMeshPath& out) const {
  return NavMesh::calculate_path(next_position() - kUp * base_offset, target, area_mask, out);
}

bool NavMeshAgent::is_on_nav_mesh() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::path_pending() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag && pending(*ag);
}

bool NavMeshAgent::has_path() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::path_status() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  if (!ag || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return NavMeshPathStatus::Invalid;
  return ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

// Works the corners out afresh from the crowd's polygon corridor, because the crowd itself keeps
// only the next few. Without a valid target the result has no corners.
NavMeshPath NavMeshAgent::path() const {
  NavMeshPath out;
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  dtNavMeshQuery* query = navigation().query();
  if (!ag || !query || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return out;
  std::vector<float> corners(kMaxPathCorners * 3);
  int count = 0;
  query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                          corners.data(), nullptr, nullptr, &count, kMaxPathCorners);
  for (int i = 0; i < count; ++i) out.corners.push_back(nav::from_rc(&corners[i * 3]));
  out.status = path_status();
  return out;
}

// Infinity during planning keeps a test such as remaining_distance() <= stopping_distance from
// passing too early. Without a path the answer is 0 and that test does pass, so check has_path()
// as well. Each call with a valid target rebuilds the whole path to measure it.
float NavMeshAgent::remaining_distance() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  if (!ag) return 0;
  if (pending(*ag)) return std::numeric_limits<float>::infinity();
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
  return path().length();
}

// This is the velocity chosen after avoidance; velocity() is the one reached within the
// acceleration limit.
Vec3 NavMeshAgent::desired_velocity() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag ? nav::from_rc(ag->nvel) : Vec3(0);
}

Vec3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag ? nav::from_rc(ag->vel) : Vec3(0);
}

Vec3 NavMeshAgent::steering_target() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  if (!ag) return object().position();
  // The first three floats are the nearest corner. It lies on the surface, without base_offset.
  if (ag->ncorners > 0) return nav::from_rc(ag->cornerVerts);
  return nav::from_rc(ag->npos);
}

Vec3 NavMeshAgent::next_position() const {
  const dtCrowdAgent* ag = navigation().crowd_agent(*this);
  return ag ? nav::from_rc(ag->npos) + kUp * base_offset : object().position();
}

void NavMeshAgent::set_next_position(const Vec3& position) {
  NavigationSystem& nav = navigation();
  dtCrowdAgent* ag = nav.crowd_agent(*this);
  dtNavMeshQuery* query = nav.query();
  if (!ag || !query) return;
  float pos[3];
  nav::to_rc(position - kUp * base_offset, pos);
  // Slides along the surface and stops at its edges, so the place reached can fall short of the
  // one asked for.
  if (ag->corridor.movePosition(pos, query, nav.filter(area_mask))) {
    dtVcopy(ag->npos, ag->corridor.getPos());
    // The walls gathered around the old place no longer apply; clearing them makes the crowd
    // collect them again.
    ag->boundary.reset();
  }
}

}  // namespace engine
