#pragma once
// The simulated world behind the components: who owns which Bullet object, the step, and the callbacks.
// Internal to the physics module; it names Bullet types only by declaration.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;
class btTriangleIndexVertexArray;

namespace engine {
class CharacterController;
class Joint;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

/// What a shape was built from; a change rebuilds it.
struct ShapeKey {
  int kind = -1;
  float v[8] = {};
  const void* mesh = nullptr;
  uint64_t mesh_version = 0;
  bool operator==(const ShapeKey&) const = default;
};

struct ColliderState {
  btCollisionShape* shape = nullptr;
  btCollisionObject* object = nullptr;               // own object: static colliders, triggers, the character capsule
  btTriangleIndexVertexArray* mesh_array = nullptr;  // owned, with the shape
  std::vector<float> mesh_vertices;
  std::vector<int> mesh_indices;
  Rigidbody* body = nullptr;  // the body it belongs to (in its compound, or followed as a trigger)
  bool in_compound = false;
  bool character = false;
  bool registered = false;
  ShapeKey key;
  Vec3 offset{0};        // shape centre relative to the object, scaled
  Vec3 rel_position{0};  // in the body's frame, for compound children
  Quat rel_rotation{1, 0, 0, 0};
  uint64_t seen_version = 0;
  uint64_t seen_structure = 0;
};

struct BodyState {
  btRigidBody* rb = nullptr;
  btCompoundShape* compound = nullptr;
  std::vector<Collider*> children;
  bool dirty = true;
  uint64_t serial = 0;  // rises on every rebuild; joints re-anchor on it
  bool in_world = false;
  uint64_t written_version = 0;
  Vec3 com{0};
  bool com_set = false;
  Vec3 inertia{1};
  bool inertia_set = false;
  float built_mass = -1;
  bool built_kinematic = false;
  uint32_t built_constraints = ~0u;
  bool built_ccd = false;
  float ccd_radius = 0;  // metres; 0 when the body has no continuous detection
  Vec3 prev_position{0}, position{0};
  Quat prev_rotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
  Vec3 pre_velocity{0}, pre_angular{0}, pre_center{0};  // before the step: what contacts met
  bool has_target_position = false, has_target_rotation = false;
  bool targeted = false;  // sent by move_position or move_rotation in this step
  Vec3 target_position{0};
  Quat target_rotation{1, 0, 0, 0};
};

/// Owns Bullet's world and keeps it in step with the scene's components.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void add(Joint& j) { joints_.push_back(&j); }
  void remove(Joint& j);
  void add(WheelCollider& w) { wheels_.push_back(&w); }
  void remove(WheelCollider& w);

  /// One step of dt seconds: sync from the scene, simulate, write back, then the callbacks.
  void step(float dt);
  /// Poses interpolating bodies between their last two steps, for drawing.
  void draw_poses(float alpha);
  /// Puts drawn bodies back at their simulated poses before game code runs in a step.
  void restore_poses();

  /// Brings colliders and bodies up to date with their objects (also before a query).
  void sync();
  /// Syncs only when colliders or bodies came or went since the last sync: what queries need.
  void sync_structure() {
    if (synced_structure_ != structure_) sync();
  }
  btDiscreteDynamicsWorld& bullet() { return *world_; }
  void set_gravity(const Vec3& g);
  void structure_changed() { ++structure_; }
  /// A collider with its own object was moved by code and must be seen there at once (the character capsule).
  void moved(Collider& c);
  /// Creates the Bullet body at once, so that velocities and forces work before the first step.
  BodyState& body_state(Rigidbody& b);
  const std::vector<WheelCollider*>& wheels() const { return wheels_; }

  static Collider* collider_of(const btCollisionObject* object, const btCollisionShape* shape, int child);
  static Rigidbody* body_of(const btCollisionObject* object);
  /// The body a collider was last synced into (cheaper than walking up its parents).
  static Rigidbody* synced_body(const Collider& c) { return c.state_->body; }
  static bool is_character(const Collider& c) { return c.state_->character; }

 private:
  struct Touch {
    Ref<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals point from b towards a
    Vec3 impulse{0};
    Vec3 relative_velocity{0};  // a's velocity minus b's
  };
  using PairKey = std::pair<Collider*, Collider*>;

  void sync_collider(Collider& c);
  void sync_body(Rigidbody& b);
  void rebuild(Rigidbody& b);
  bool ensure_shape(Collider& c);
  void place_own_object(Collider& c);
  void pose_bodies(bool only_untouched, const std::function<bool(Rigidbody&, Vec3&, Quat&)>& pose);
  void follow_bodies();
  void pre_step(float dt);
  void keep_frozen_turns(Rigidbody& b);
  void post_step();
  void stop_fast_body(Rigidbody& b);
  std::map<PairKey, Touch> gather_touches();
  void deliver(const std::map<PairKey, Touch>& now);
  void forget(Collider& c);
  void detach(Collider& c);

  static constexpr int kContactPointSearches = 3;  ///< Turns of a shape that look for more contact points.
  static constexpr int kContactPointsWanted = 3;   ///< Contacts below which a pair looks for more.

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<WheelCollider*> wheels_;
  std::map<PairKey, Touch> touching_;
  uint64_t structure_ = 1;
  uint64_t synced_structure_ = 0;
  float time_step_ = 0.02f;
};

/// The running world, or null while the physics module is not started.
PhysicsWorld* physics_world();

/// Whether Bullet may look at a pair of its objects at all (filters, sweeps).
bool pair_allowed(const btCollisionObject* a, const btCollisionObject* b);
std::unique_ptr<btCollisionDispatcher> make_dispatcher(btCollisionConfiguration& config);
std::unique_ptr<btOverlapFilterCallback> make_pair_filter();

}  // namespace engine::detail

namespace engine::detail {
/// A capsule's segment and radius in world space.
struct Segment {
  Vec3 a{0}, b{0};
  float radius = 0;
};
Vec3 closest_on_capsule(const Segment& s, const Vec3& p);
Bounds capsule_bounds(const Segment& s);
}  // namespace engine::detail
