/*
 * Draws everything from one engine, so a seed fixes the whole sequence and each extra draw shifts
 * what follows. Points are drawn in a box until one falls inside the shape, which keeps them
 * uniform but makes the number of draws vary.
 */
#include "engine/core/random.h"

namespace engine {

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(rng_);
}

Vec3 Random::inside_unit_sphere() {
  for (;;) {
    Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::inside_unit_circle() {
  for (;;) {
    Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::on_unit_sphere() {
  for (;;) {
    Vec3 p = inside_unit_sphere();
    float l = glm::length(p);
    // Too short a vector would lose precision when normalized, so draw again.
    if (l > 1e-3f) return p / l;
  }
}

Random& random() {
  static Random r;
  return r;
}

}  // namespace engine
