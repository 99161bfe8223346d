#pragma once
// The world's queries (rays, sweeps, overlaps), its layers and their collision matrix, and gravity.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kAllLayers = 0xffffffffu;
/// Every layer but "Ignore Raycast": what queries see unless told otherwise.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

/// What a ray or sweep struck. The pointers stay valid until the end of the frame.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  ///< The collider's body, or null.
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;       ///< Metres along the ray from its origin.
  int triangle_index = -1;  ///< For mesh colliders.
  Object& object() const;
};

/// Static access to the simulated world. Casts ignore colliders that they start inside.
class Physics {
 public:
  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float max_distance = 1e30f,
                      uint32_t mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static bool raycast(const Vec3& origin, const Vec3& direction, float max_distance = 1e30f,
                      uint32_t mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider along the ray, nearest first.
  static std::vector<RaycastHit> raycast_all(const Vec3& origin, const Vec3& direction, float max_distance = 1e30f,
                                             uint32_t mask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
  static bool sphere_cast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                          float max_distance = 1e30f, uint32_t mask = kDefaultRaycastLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);
  /// A capsule whose round ends are centred on p1 and p2.
  static bool capsule_cast(const Vec3& p1, const Vec3& p2, float radius, const Vec3& direction, RaycastHit& hit,
                           float max_distance = 1e30f, uint32_t mask = kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
  static bool box_cast(const Vec3& center, const Vec3& half_extents, const Vec3& direction, RaycastHit& hit,
                       const Quat& orientation = Quat(1, 0, 0, 0), float max_distance = 1e30f,
                       uint32_t mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> overlap_sphere(const Vec3& center, float radius, uint32_t mask = kAllLayers,
                                               QueryTriggers triggers = QueryTriggers::Collide);
  static std::vector<Collider*> overlap_box(const Vec3& center, const Vec3& half_extents,
                                            const Quat& orientation = Quat(1, 0, 0, 0), uint32_t mask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  static bool check_sphere(const Vec3& center, float radius, uint32_t mask = kDefaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);

  static Vec3 gravity();  ///< Metres a second squared; (0, -9.81, 0) at first.
  static void set_gravity(const Vec3& g);

  /// The collision matrix: colliders on two ignoring layers pass through each other and raise no callbacks.
  static void ignore_layer_collision(int a, int b, bool ignore = true);
  static bool get_ignore_layer_collision(int a, int b);
  static bool layers_collide(int a, int b) { return !get_ignore_layer_collision(a, b); }

  /// Layer names; an unnamed layer reads "", an unknown name -1.
  static std::string layer_to_name(int layer);
  static int name_to_layer(std::string_view name);
  static void set_layer_name(int layer, std::string name);
  /// The mask of the named layers; unknown names add nothing.
  static uint32_t get_mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
