#include "engine/navigation/navigation_system.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/navigation/data_access.h"
#include "engine/navigation/tile_builder.h"
#include "engine/scene/object.h"

namespace engine {

// A rebuild's inputs, its worker and, once it has finished, its result.
struct NavMeshBuildOperation::Job {
  NavMeshDataPtr data;
  NavMeshBuildSettings settings;
  std::vector<NavMeshBuildSource> sources;
  Bounds box;
  nav::BuildProgress progress;
  std::thread worker;
  std::atomic<bool> finished{false};
  nav::TileSetBuild result;
  std::chrono::steady_clock::time_point started;
  double seconds = 0;
  bool running = false;
  bool done = false;
  bool ok = false;
  NavMeshBuildReport report;

  ~Job() {
    progress.cancel = true;
    if (worker.joinable()) worker.join();
  }

  void start() {
    // The worker may read the tile hashes as they are now: updates of one data never overlap.
    const nav::TileGrid* grid = nav::DataAccess::grid(*data);
    std::optional<nav::TileGrid> previous_grid;
    if (grid) previous_grid = *grid;
    std::vector<uint64_t> previous_hashes = nav::DataAccess::hashes(*data);
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
    started = std::chrono::steady_clock::now();
    running = true;
    worker = std::thread([this, previous_grid, previous_hashes = std::move(previous_hashes), threads] {
      result = nav::build_tiles(settings, box, sources, previous_grid ? &*previous_grid : nullptr, &previous_hashes,
                                threads, &progress);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      finished = true;
    });
  }

  void finish() {
    worker.join();
    ok = nav::DataAccess::apply(*data, std::move(result), box, seconds);
    report = data->report();
    done = true;
    sources.clear();
  }
};

NavMeshBuildOperation::NavMeshBuildOperation(std::unique_ptr<Job> job) : job_(std::move(job)) {}
NavMeshBuildOperation::~NavMeshBuildOperation() = default;
bool NavMeshBuildOperation::is_done() const { return job_->done; }
bool NavMeshBuildOperation::succeeded() const { return job_->done && job_->ok; }
const NavMeshBuildReport& NavMeshBuildOperation::report() const { return job_->report; }
const NavMeshDataPtr& NavMeshBuildOperation::data() const { return job_->data; }
float NavMeshBuildOperation::progress() const {
  if (job_->done) return 1;
  int total = job_->progress.total;
  // The last tenth is the swap on the main thread.
  return total > 0 ? 0.9f * static_cast<float>(job_->progress.done) / static_cast<float>(total) : 0.0f;
}

namespace {

// Agents larger than this still walk, but the crowd looks for their neighbours as if they were this size.
constexpr float kMaxAgentRadius = 2.0f;
// An object moved by more than this (metres) between frames is taken to have jumped, not walked.
constexpr float kJumpDistance = 2.0f;
constexpr float kSeparationWeight = 2.0f;
// Metres short of the stopping distance that count as arrived; the crowd slows down near the end and would
// otherwise creep towards it for ever.
constexpr float kArrivalTolerance = 0.05f;
// Braking plans with this share of the acceleration, since the velocity follows its target a frame late.
constexpr float kBrakingShare = 0.75f;
// How far the crowd's slowing near the end is undone; more would coarsen its velocity sampling.
constexpr float kMaxEndBoost = 4.0f;

Vec3 rc_vec(const float* v) { return nav::from_rc(v); }

void set_avoidance_levels(dtCrowd& crowd) {
  // Low, medium, good and high: more velocity samples, refined more often.
  const unsigned char divs[] = {5, 5, 7, 7}, rings[] = {2, 2, 2, 3}, depth[] = {1, 2, 3, 3};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = divs[i];
    p.adaptiveRings = rings[i];
    p.adaptiveDepth = depth[i];
    crowd.setObstacleAvoidanceParams(i, &p);
  }
}

bool agents_differ(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
  return a.radius != b.radius || a.height != b.height || a.maxAcceleration != b.maxAcceleration ||
         a.maxSpeed != b.maxSpeed || a.updateFlags != b.updateFlags ||
         a.obstacleAvoidanceType != b.obstacleAvoidanceType || a.queryFilterType != b.queryFilterType ||
         a.separationWeight != b.separationWeight;
}

// The distance left along the corners the crowd looks ahead to; exact once the end is among them.
float corner_distance(const dtCrowdAgent& ag) {
  float d = 0;
  Vec3 from = rc_vec(ag.npos);
  for (int i = 0; i < ag.ncorners; ++i) {
    Vec3 c = rc_vec(&ag.cornerVerts[i * 3]);
    d += distance(from, c);
    from = c;
  }
  return d;
}

bool corners_reach_end(const dtCrowdAgent& ag) {
  return ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
}

}  // namespace

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() { reset(); }

NavigationSystem& navigation() {
  static NavigationSystem system;
  return system;
}

uint64_t NavigationSystem::add_data(NavMeshDataPtr data) {
  if (!data) return 0;
  registrations_.push_back({next_id_, std::move(data)});
  follow_surface_changes();
  return next_id_++;
}

void NavigationSystem::remove_data(uint64_t id) {
  std::erase_if(registrations_, [&](const Registration& r) { return r.id == id; });
  follow_surface_changes();
}

bool NavigationSystem::has_data(uint64_t id) const {
  return std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) { return r.id == id; });
}

NavMeshDataPtr NavigationSystem::active_data() const {
  return registrations_.empty() ? nullptr : registrations_.back().data;
}

dtNavMeshQuery* NavigationSystem::query() const {
  auto data = active_data();
  return data ? nav::DataAccess::query(*data) : nullptr;
}

std::shared_ptr<NavMeshBuildOperation> NavigationSystem::update_async(NavMeshDataPtr data,
                                                                      const NavMeshBuildSettings& settings,
                                                                      std::vector<NavMeshBuildSource> sources,
                                                                      const Bounds& box) {
  auto job = std::make_unique<NavMeshBuildOperation::Job>();
  job->data = data ? std::move(data) : std::make_shared<NavMeshData>();
  job->settings = settings;
  job->sources = std::move(sources);
  job->box = box;
  auto op = std::make_shared<NavMeshBuildOperation>(std::move(job));
  builds_.push_back(op);
  deliver_builds();
  return op;
}

void NavigationSystem::deliver_builds() {
  for (auto& op : builds_) {
    auto& job = op->job();
    if (job.running && job.finished) {
      job.finish();
      job.running = false;
    }
  }
  // Agents move onto the new surface before any game code can ask them about it.
  follow_surface_changes();
  std::erase_if(builds_, [](const auto& op) { return op->is_done(); });
  for (auto& op : builds_) {
    auto& job = op->job();
    if (job.running) continue;
    bool busy = std::any_of(builds_.begin(), builds_.end(),
                            [&](const auto& other) { return other->job().running && other->job().data == job.data; });
    if (!busy) job.start();
  }
}

// Agents.

void NavigationSystem::add_agent(NavMeshAgent& agent) {
  agents_.emplace_back(agent);
  place(agent);
}

void NavigationSystem::remove_agent(NavMeshAgent& agent) {
  if (crowd_ && agent.slot_ >= 0) crowd_->removeAgent(agent.slot_);
  agent.slot_ = -1;
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return !r || r.get() == &agent; });
}

dtCrowdAgent* NavigationSystem::crowd_agent(const NavMeshAgent& agent) const {
  if (!crowd_ || agent.slot_ < 0) return nullptr;
  dtCrowdAgent* ag = crowd_->getEditableAgent(agent.slot_);
  return ag && ag->active ? ag : nullptr;
}

int NavigationSystem::filter_index(int area_mask) {
  if (!crowd_) return 0;
  for (size_t i = 0; i < filter_masks_.size(); ++i)
    if (filter_masks_[i] == area_mask) return static_cast<int>(i);
  if (filter_masks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
  int index = static_cast<int>(filter_masks_.size());
  filter_masks_.push_back(area_mask);
  crowd_->getEditableFilter(index)->setIncludeFlags(static_cast<unsigned short>(area_mask & 0xffff));
  return index;
}

const dtQueryFilter* NavigationSystem::filter(int area_mask) {
  return crowd_ ? crowd_->getFilter(filter_index(area_mask)) : nullptr;
}

namespace {
dtCrowdAgentParams agent_params(const NavMeshAgent& a, int filter) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.0f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = std::max(0.0f, a.speed);
  p.collisionQueryRange = std::max(0.1f, p.radius * 12);
  p.pathOptimizationRange = std::max(0.1f, p.radius * 30);
  // The more important agent (the lower number) pushes itself aside less, leaving the yielding to the others.
  p.separationWeight = kSeparationWeight * static_cast<float>(std::clamp(a.avoidance_priority, 0, 99) + 1) / 51.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (a.obstacle_avoidance != ObstacleAvoidance::None) {
    p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a.obstacle_avoidance) - 1);
  }
  p.queryFilterType = static_cast<unsigned char>(filter);
  return p;
}
}  // namespace

bool NavigationSystem::place(NavMeshAgent& agent) {
  if (!crowd_ || !agent.active_and_enabled()) return false;
  if (agent.slot_ >= 0) return true;
  float pos[3];
  nav::to_rc(agent.object().position() - kUp * agent.base_offset, pos);
  dtCrowdAgentParams params = agent_params(agent, filter_index(agent.area_mask));
  int slot = crowd_->addAgent(pos, &params);
  if (slot < 0) {
    bind_crowd(capacity_ * 2);  // full: a larger crowd places everyone again
    return agent.slot_ >= 0;
  }
  if (crowd_->getAgent(slot)->state != DT_CROWDAGENT_STATE_WALKING) {
    crowd_->removeAgent(slot);
    return false;
  }
  agent.slot_ = slot;
  agent.written_version_ = agent.object().transform_version();
  if (agent.wants_path_) agent.set_destination(agent.destination_);
  return true;
}

void NavigationSystem::bind_crowd(int capacity) {
  for (auto& a : agents_)
    if (a) a->slot_ = -1;
  if (crowd_) dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  filter_masks_.clear();
  capacity_ = capacity;
  auto data = active_data();
  bound_data_ = data;
  bound_mesh_ = data ? nav::DataAccess::mesh(*data) : nullptr;
  bound_version_ = data ? data->version() : 0;
  if (!bound_mesh_) return;
  crowd_ = dtAllocCrowd();
  if (!crowd_->init(capacity_, kMaxAgentRadius, bound_mesh_)) {
    log_error("navigation: could not make a crowd of {} agents", capacity_);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  set_avoidance_levels(*crowd_);
  filter_index(kNavAllAreas);
  for (auto& a : agents_)
    if (a) place(*a);
}

void NavigationSystem::follow_surface_changes() {
  auto data = active_data();
  dtNavMesh* mesh = data ? nav::DataAccess::mesh(*data) : nullptr;
  if (mesh != bound_mesh_) {
    bind_crowd(capacity_);
    return;
  }
  if (!data || data->version() == bound_version_) return;
  bound_version_ = data->version();
  // Changed tiles: plan again, so that new obstacles are walked round at once.
  for (auto& a : agents_) {
    if (!a) continue;
    if (a->slot_ >= 0 && crowd_agent(*a)->state != DT_CROWDAGENT_STATE_WALKING) {
      crowd_->removeAgent(a->slot_);
      a->slot_ = -1;
    }
    if (a->slot_ < 0)
      place(*a);
    else if (a->wants_path_)
      a->set_destination(a->destination_);
  }
}

// Objects moved by someone else (a parent, physics, a script) take their agent with them.
void NavigationSystem::follow_objects() {
  for (auto& r : agents_) {
    NavMeshAgent* a = r.get();
    if (!a) continue;
    const Object& o = a->object();
    if (a->slot_ < 0) {
      if (o.transform_version() != a->written_version_) {
        a->written_version_ = o.transform_version();
        place(*a);
      }
      continue;
    }
    if (!a->update_position || o.transform_version() == a->written_version_) continue;
    Vec3 pos = o.position() - kUp * a->base_offset;
    if (distance(pos, a->next_position() - kUp * a->base_offset) > kJumpDistance) {
      bool wanted = a->wants_path_;
      Vec3 target = a->destination_;
      if (a->warp(o.position()) && wanted) a->set_destination(target);
    } else {
      a->set_next_position(o.position());
    }
    a->written_version_ = o.transform_version();
  }
}

void NavigationSystem::push_parameters() {
  for (auto& r : agents_) {
    NavMeshAgent* a = r.get();
    dtCrowdAgent* ag = a ? crowd_agent(*a) : nullptr;
    if (!ag) continue;
    dtCrowdAgentParams p = agent_params(*a, filter_index(a->area_mask));
    p.userData = ag->params.userData;
    // Stopping: at the stopping distance, and, with auto-braking, no faster than lets it stop there.
    if (a->is_stopped) p.maxSpeed = 0;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && corners_reach_end(*ag)) {
      float to_end = corner_distance(*ag);
      float left = to_end - a->stopping_distance - kArrivalTolerance;
      if (left <= 0)
        p.maxSpeed = 0;
      else if (a->auto_braking)
        p.maxSpeed = std::min(p.maxSpeed, std::sqrt(2 * kBrakingShare * p.maxAcceleration * left));
      // The crowd slows agents in proportion within two radii of the end, which alone would make them crawl
      // the last stretch; the braking above already decides the speed there.
      float slow_radius = p.radius * 2;
      if (to_end < slow_radius) p.maxSpeed *= std::min(kMaxEndBoost, slow_radius / to_end);
    }
    if (agents_differ(p, ag->params)) crowd_->updateAgentParameters(a->slot_, &p);
  }
}

void NavigationSystem::write_objects(float dt) {
  for (auto& r : agents_) {
    NavMeshAgent* a = r.get();
    dtCrowdAgent* ag = a ? crowd_agent(*a) : nullptr;
    if (!ag) continue;
    Object& o = a->object();
    if (a->update_position) o.set_position(rc_vec(ag->npos) + kUp * a->base_offset);
    Vec3 v = rc_vec(ag->vel);
    v.y = 0;
    if (a->update_rotation && length(v) > 0.1f)
      o.set_rotation(rotate_towards(o.rotation(), look_rotation(v), a->angular_speed * dt));
    a->written_version_ = o.transform_version();
  }
}

void NavigationSystem::step_agents(float dt) {
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
  follow_surface_changes();
  if (!crowd_) return;
  follow_objects();
  push_parameters();
  if (dt > 0) crowd_->update(dt, nullptr);
  write_objects(dt);
}

void NavigationSystem::reset() {
  for (auto& op : builds_) op->job().progress.cancel = true;
  builds_.clear();
  for (auto& a : agents_)
    if (a) a->slot_ = -1;
  agents_.clear();
  if (crowd_) dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  bound_data_ = nullptr;
  bound_mesh_ = nullptr;
  bound_version_ = 0;
  filter_masks_.clear();
  registrations_.clear();
}

}  // namespace engine
