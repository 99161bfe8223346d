#pragma once
// The pieces a map is built from, shared by the town's build steps.

#include <map>
#include <string>

#include "content/art/mesh_builder.h"
#include "content/art/model.h"
#include "content/scenes/city_plan.h"
#include "engine/scene/object.h"

namespace content::town {

using engine::Vec2;
using engine::Vec3;
namespace art = content::art;

/// Scenery is merged and culled in square cells of this size, metres.
inline constexpr float kCell = 80.0f;

/// The yaw, in degrees, that turns a model's front (-z) to face along `facing` on the ground.
float yaw_facing(Vec2 facing);
/// A kit transform standing a model at a point, turned by `yaw` degrees.
engine::Mat4 stand(const Vec3& at, float yaw);

/// One builder per cell of the map: geometry added at a point joins that cell's mesh, so that each cell draws in one
/// call per material and the renderer can cull far cells.
class CellMeshes {
 public:
  /// With `collide`, each cell's mesh is also a static mesh collider. With a `detail_to` (metres), a cell shows only
  /// while the camera is that close to it: for small things that are lost in the distance anyway.
  /// A `tag` goes on every cell's object, so that a wheel on its collider knows the ground
  /// (game/vehicle/surface_tags.h).
  explicit CellMeshes(std::string name, bool collide = false, float detail_to = 0, std::string tag = {})
      : name_(std::move(name)), collide_(collide), detail_to_(detail_to), tag_(std::move(tag)) {}
  art::MeshBuilder& at(const Vec3& p);
  art::MeshBuilder& at(Vec2 p) { return at(Vec3(p.x, 0, p.y)); }
  /// Spawns each cell's model under parent.
  void spawn(engine::Object& parent);

 private:
  std::string name_;
  bool collide_;
  float detail_to_;
  std::string tag_;
  std::map<std::pair<int, int>, art::MeshBuilder> cells_;
};

/// The map's ground, sea and mesh colliders.
void build_ground(const MapPlan& plan, engine::Object& root);
/// Every road of the graph, with kerbs, pavements, markings, crossings and signs.
void build_roads(const MapPlan& plan, engine::Object& root);
/// The buildings of every block, merged per block, with box colliders.
void build_blocks(const MapPlan& plan, engine::Object& root);
/// Palms, lamps, benches and kiosks along the seafront, and lamps along the streets.
void build_furniture(const MapPlan& plan, engine::Object& root);
/// Hospitals, stands, fuel stations, parkour obstacles, ladders, the pitch and the travel points.
void build_places(const MapPlan& plan, engine::Object& root);
/// The spots a player uses at a place: the gun shop, a room with a bed and a television, a toilet, cash and guns
/// lying about.
void build_spot(const MapPlan& plan, const Place& place, engine::Object& parent);
/// A bench standing at a point, turned by `yaw` degrees, that the player can sit on.
void usable_bench(engine::Object& parent, const Vec3& at, float yaw);
/// A volume standing on a point of the parent's space that the player's capsule sets off and that casts pass
/// through.
engine::Object& trigger_volume(engine::Object& parent, std::string name, const Vec3& at, const Vec3& size);
/// A seat for one on a spot's object, facing the spot's -z, the middle of the seat at `seat_centre` in its space.
void usable_seat(engine::Object& spot, const Vec3& seat_centre);
/// A bed at a point of the parent's space, turned by `yaw` degrees, that the player can lie down and sleep on.
void usable_bed(engine::Object& parent, const Vec3& at, float yaw);
/// A television at a point of the parent's space, turned by `yaw` degrees, switched on and off in front of it.
void usable_television(engine::Object& parent, const Vec3& at, float yaw);
/// An apartment for sale: its building and door in the street, the sale sign, and the interior it leads to.
void build_apartment(const MapPlan& plan, const Place& place, engine::Object& parent);
/// Models the blocks, the furniture and the places once per run, ahead of their steps; safe to run side by side.
void prepare_blocks();
void prepare_furniture();
void prepare_places();
/// What driving needs beyond the streets: the pump panel of the fuel stations and the spawner of the chosen
/// vehicle at the map's vehicle spawn place.
void build_driving(const MapPlan& plan, engine::Object& root);
/// Invisible walls along the map's edge.
void build_edge(const MapPlan& plan, engine::Object& root);
/// The street traffic: its waypoints, spawn points and controller, the crossings it takes by turns, the traffic
/// lights at the avenues' crossings, and the saved switch that turns it all off.
void build_traffic(const MapPlan& plan, engine::Object& root);

/// The kicker ramp of the parkour places, for what places one elsewhere.
art::Model kicker_ramp();

/// Adds a static box collider of `size` around the object's local `center`.
void add_box_collider(engine::Object& object, const Vec3& size, const Vec3& center = Vec3(0));

}  // namespace content::town

namespace content::town {

/// The height of the drawn terrain at a point: the plan's ground as the terrain's triangles cut it.
float terrain_height(const MapPlan& plan, float x, float z);
/// The right-hand side of a direction on the ground (x, z).
Vec2 right_of(Vec2 dir);
/// A strip lying on the ground from a to b, between `left` and `right` metres to the right of the line (negative is
/// left), `lift` above the ground, cut every `step` metres along so that it follows the slopes.
art::Shape ribbon(const MapPlan& plan, Vec2 a, Vec2 b, float left, float right, float lift, float step = 6.0f);
/// The same strip raised into a slab `height` above `lift`, with its two long sides and both ends down to below the
/// ground.
art::Shape slab(const MapPlan& plan, Vec2 a, Vec2 b, float left, float right, float lift, float height,
                float step = 6.0f);
/// How far from a crossing's centre the asphalt of its roads other than `except` reaches: where that road's kerbs
/// and markings stop. 0 at a dead end.
float junction_reach(const RoadGraph& g, int node, int except = -1);
/// The lowest ground under a footprint of `half` around `centre`, turned by `yaw` degrees.
float lowest_ground(const MapPlan& plan, Vec2 centre, Vec2 half, float yaw = 0);

}  // namespace content::town
