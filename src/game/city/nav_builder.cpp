/*
 * Gathers the colliders that stand still inside a box and turns them into a navigation surface.
 * collider_nav_sources picks the geometry, Build makes data at once, and UpdateNavmeshData does so
 * in the background; both finish in AddNavMeshData, which swaps the installed surface for the new
 * one. NavMeshDataInstance is the handle of what is installed, used for removal by the swap and by
 * on_destroy.
 */
#include "game/city/nav_builder.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace game {

namespace {

constexpr float kSolidAbove = 2.5f;  ///< Metres: a box collider this tall is a wall or a building, not a floor.

bool overlaps(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
         a.max.z >= b.min.z;
}

/// On a body that the simulation moves: vehicles, guns, people. The surface is built from what stands still.
bool rides_moving_body(const engine::Collider& c) {
  auto* body = c.attached_rigidbody();
  return body && !body->is_kinematic;
}

}  // namespace

std::vector<engine::NavMeshBuildSource> collider_nav_sources(const engine::Bounds& box, uint32_t layer_mask) {
  std::vector<engine::NavMeshBuildSource> out;
  // Also the colliders of a scene still being built, whose components are not switched on yet.
  for (engine::Collider* c : engine::world().find_all<engine::Collider>(true)) {
    const int layer = c->object().layer();
    // The range test must precede the shift, as shifting a 32-bit one by a negative amount or by
    // more than 31 is undefined.
    if (c->is_trigger || !c->enabled() || !c->object().active() || layer < 0 || layer > 31 ||
        !(layer_mask & (1u << layer)))
      continue;
    if (rides_moving_body(*c) || !overlaps(c->bounds(), box)) continue;
    const engine::Mat4 m = c->object().world_matrix();
    if (auto* b = dynamic_cast<engine::BoxCollider*>(c)) {
      // A box of height 1 scaled by 3 is 3 m tall and gets false; one of 0.2 at scale 1 gets true.
      const float tall = b->size.y * c->object().lossy_scale().y;
      out.push_back(engine::nav_box_source(m, b->center, b->size, tall < kSolidAbove));
    } else if (auto* mesh = dynamic_cast<engine::MeshCollider*>(c); mesh && mesh->mesh) {
      out.push_back(engine::nav_mesh_source(*mesh->mesh, m, true));
    }
  }
  return out;
}

engine::Bounds NavBuilder::build_box() const {
  return {BoundsCenter - BoundsSize * 0.5f, BoundsCenter + BoundsSize * 0.5f};
}

void NavBuilder::on_start() {
  AddNavMeshData();
  BuildMask = ~0u;
  NullMask = 0;
}

void NavBuilder::on_destroy() {
  if (NavMeshDataInstance.valid()) engine::NavMesh::remove_data(NavMeshDataInstance);
}

void NavBuilder::AddNavMeshData() {
  if (!NavMeshData) return;
  if (NavMeshDataInstance.valid()) engine::NavMesh::remove_data(NavMeshDataInstance);
  NavMeshDataInstance = engine::NavMesh::add_data(NavMeshData);
}

std::vector<engine::NavMeshBuildSource> NavBuilder::GetBuildSources(uint32_t mask) const {
  std::vector<engine::NavMeshBuildSource> sources =
      mask ? collider_nav_sources(build_box(), mask) : std::vector<engine::NavMeshBuildSource>{};
  engine::log_info("Sources found: {}", sources.size());
  return sources;
}

void NavBuilder::Build() {
  // NullMask is 0 once on_start has run, so the source list is then empty and the data is built
  // without geometry.
  NavMeshData = engine::NavMeshData::build(engine::NavMesh::default_settings(), GetBuildSources(NullMask), build_box());
  AddNavMeshData();
}

void NavBuilder::UpdateNavmeshData() {
  // The pointer is a parameter because a coroutine keeps its parameters in its own frame; a
  // capture would live in the lambda, a temporary gone after this statement while the routine
  // still waits.
  start_routine([](NavBuilder* self) -> engine::Routine {
    auto update = engine::NavMesh::update_data_async(self->NavMeshData, engine::NavMesh::default_settings(),
                                                     self->GetBuildSources(self->BuildMask), self->build_box());
    co_await std::static_pointer_cast<engine::AsyncOperation>(update);
    if (update->succeeded()) self->NavMeshData = update->data();
    self->AddNavMeshData();
    engine::log_info("Update finished {}", engine::time().unscaled_now);
  }(this));
}

}  // namespace game
