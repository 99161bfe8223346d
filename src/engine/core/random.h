#pragma once
// The one seedable source of random numbers.

#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : rng_(seed) {}
  void seed(uint64_t s) { rng_.seed(s); }
  float value();                      ///< 0..1 inclusive.
  float range(float min, float max);  ///< min..max inclusive.
  int range(int min, int max);        ///< min..max-1; min when max <= min.
  Vec3 inside_unit_sphere();
  Vec2 inside_unit_circle();
  Vec3 on_unit_sphere();
  std::mt19937_64& engine() { return rng_; }

 private:
  std::mt19937_64 rng_;
};

Random& random();

}  // namespace engine
