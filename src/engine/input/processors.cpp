/*
 * Builds value processors from parsed specs and runs them on a control's value. make turns a name
 * into a kind and keeps the spec; apply looks parameters up in it on each call and uses defaults
 * for those not given. apply_all feeds each result to the next processor, so order matters:
 * "invert,clamp" turns 0.5 into 0, while "clamp,invert" gives -0.5.
 */
#include "engine/input/processors.h"

#include "engine/input/path_match.h"

namespace engine::input {
namespace {
// Expects a magnitude without sign. Values from min to max are stretched over 0 to 1, so output
// starts at 0 at the edge of the zone instead of jumping; larger ones stay at 1. With 0.125 and
// 0.925, 0.525 gives 0.4 / 0.8 = 0.5.
float deadzone(float magnitude, float min, float max) {
  if (magnitude < min) return 0;
  return std::min(1.0f, inverse_lerp(min, max, magnitude));
}
}  // namespace

std::optional<Processor> Processor::make(const NamedParams& spec) {
  static const std::pair<const char*, Kind> kNames[] = {{"normalize", Kind::Normalize},
                                                        {"invert", Kind::Invert},
                                                        {"invertVector2", Kind::InvertVector2},
                                                        {"scale", Kind::Scale},
                                                        {"scaleVector2", Kind::ScaleVector2},
                                                        {"clamp", Kind::Clamp},
                                                        {"axisDeadzone", Kind::AxisDeadzone},
                                                        {"stickDeadzone", Kind::StickDeadzone},
                                                        {"normalizeVector2", Kind::NormalizeVector2}};
  for (const auto& [name, kind] : kNames)
    if (equals_ignoring_case(spec.name, name)) {
      Processor p;
      p.kind_ = kind;
      // Parameter names are not checked here: a misspelt one is never looked up, and its default
      // applies.
      p.params_ = spec;
      return p;
    }
  return std::nullopt;
}

Vec2 Processor::apply(Vec2 v) const {
  const NamedParams& p = params_;
  switch (kind_) {
    case Kind::Normalize: {
      // zero falls back to min, which selects the one-sided range. With min=-1, max=1 and zero=0,
      // an input of -0.5 gives -0.5; without zero it gives 0.25.
      float min = p.get("min", 0), max = p.get("max", 1), zero = p.get("zero", min);
      // A range of no width would divide by zero.
      if (max == min) return Vec2(0);
      // Below the zero point the value runs to -1, above it to 1.
      if (zero != min) return Vec2(v.x < zero ? -inverse_lerp(zero, min, v.x) : inverse_lerp(zero, max, v.x), v.y);
      return Vec2(inverse_lerp(min, max, v.x), v.y);
    }
    case Kind::Invert: return -v;
    // Both axes flip unless told otherwise; "invertX=false" is read as 0 and keeps x.
    case Kind::InvertVector2: return {p.get("invertX", 1) != 0 ? -v.x : v.x, p.get("invertY", 1) != 0 ? -v.y : v.y};
    case Kind::Scale: return v * p.get("factor", 1);
    case Kind::ScaleVector2: return {v.x * p.get("x", 1), v.y * p.get("y", 1)};
    case Kind::Clamp: return glm::clamp(v, Vec2(p.get("min", 0)), Vec2(p.get("max", 1)));
    case Kind::AxisDeadzone:
      // The zone works on the absolute value and the sign is put back, so -0.525 becomes -0.5 with
      // the defaults.
      return {sign(v.x) * deadzone(std::abs(v.x), p.get("min", kDeadzoneMin), p.get("max", kDeadzoneMax)), v.y};
    case Kind::StickDeadzone: {
      float length = glm::length(v);
      if (length <= 0) return Vec2(0);
      // Only the length changes, not the direction: with the defaults (0.3, 0.4) has length 0.5,
      // which becomes 0.46875, giving about (0.281, 0.375).
      return v / length * deadzone(length, p.get("min", kDeadzoneMin), p.get("max", kDeadzoneMax));
    }
    case Kind::NormalizeVector2: {
      float length = glm::length(v);
      return length > 0 ? v / length : Vec2(0);
    }
  }
  return v;
}

std::optional<std::vector<Processor>> parse_processors(std::string_view text) { return make_each<Processor>(text); }

Vec2 apply_all(const std::vector<Processor>& processors, Vec2 value) {
  // An empty list returns the value unchanged.
  for (const auto& p : processors) value = p.apply(value);
  return value;
}

}  // namespace engine::input
