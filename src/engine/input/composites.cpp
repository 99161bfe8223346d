/*
 * Turns the controls bound to a composite into one Vec2. The path is parsed once into a kind and
 * parameters, and add_part() gathers the controls by part name; evaluate() then reads the names
 * its kind expects. Its reads go through part() and share one running best, so the control
 * reported as strongest is the strongest of all parts read, not of the last one.
 */
#include "engine/input/composites.h"

#include "engine/input/path_match.h"

namespace engine::input {

void add_part(std::vector<CompositePart>& parts, const std::string& name, std::vector<InputControl*> controls,
              std::vector<Processor> processors) {
  // A name already present, in whatever case, only gains controls; the processors of its first
  // binding go on serving the whole part.
  for (auto& p : parts)
    if (equals_ignoring_case(p.name, name)) {
      p.controls.insert(p.controls.end(), controls.begin(), controls.end());
      return;
    }
  parts.push_back({name, std::move(controls), std::move(processors)});
}

std::optional<Composite> Composite::make(std::string_view path) {
  auto items = parse_named_list(path);
  // The path must hold exactly one named item; its parameters stay in params_ and are looked up at
  // each evaluation.
  if (!items || items->size() != 1) return std::nullopt;
  static const std::pair<const char*, Kind> kNames[] = {
      {"1DAxis", Kind::Axis1D},
      {"Axis", Kind::Axis1D},
      {"2DVector", Kind::Vector2D},
      {"Dpad", Kind::Vector2D},
      {"ButtonWithOneModifier", Kind::OneModifier},
      {"OneModifier", Kind::OneModifier},
      {"ButtonWithTwoModifiers", Kind::TwoModifiers},
      {"TwoModifiers", Kind::TwoModifiers},
  };
  for (const auto& [name, kind] : kNames)
    if (equals_ignoring_case(items->front().name, name)) {
      Composite c;
      c.kind_ = kind;
      c.params_ = items->front();
      return c;
    }
  return std::nullopt;
}

// The strongest control of a part, after the part's processors; a digital read counts pressed as 1.
float Composite::part(const std::vector<CompositePart>& parts, std::string_view name, bool digital,
                      InputControl** strongest, float* best) const {
  float value = 0;
  for (const auto& p : parts) {
    if (!equals_ignoring_case(p.name, name)) continue;
    for (InputControl* c : p.controls) {
      Vec2 raw = apply_all(p.processors, c->value());
      // A two-dimensional control counts by its length, so its direction is lost here; other
      // controls keep their sign.
      float v = c->type() == ControlType::Vector2 ? glm::length(raw) : raw.x;
      if (digital) v = std::abs(v) >= InputControl::kDefaultPressPoint ? 1.0f : 0.0f;
      // Compares by size but keeps the sign: -0.8 beats 0.5 and is returned as -0.8. On a tie the
      // earlier control stays.
      if (std::abs(v) > std::abs(value)) value = v;
      if (strongest && std::abs(v) > *best) {
        *best = std::abs(v);
        *strongest = c;
      }
    }
  }
  return value;
}

Vec2 Composite::evaluate(const std::vector<CompositePart>& parts, InputControl** strongest) const {
  float best = 0;
  if (strongest) *strongest = nullptr;
  auto read = [&](std::string_view name, bool digital) { return part(parts, name, digital, strongest, &best); };
  switch (kind_) {
    case Kind::Vector2D: {
      auto mode = static_cast<Mode>(static_cast<int>(params_.get("mode", 0)));
      bool digital = mode != Mode::Analog;
      Vec2 v(read("right", digital) - read("left", digital), read("up", digital) - read("down", digital));
      // Right and up give (1, 1), which becomes about (0.71, 0.71); a zero vector is left alone,
      // as normalizing it would divide by zero.
      if (mode == Mode::DigitalNormalized && glm::length(v) > 0) v = glm::normalize(v);
      return v;
    }
    case Kind::Axis1D: {
      float negative = std::abs(read("negative", false)), positive = std::abs(read("positive", false));
      float min = params_.get("minValue", -1), max = params_.get("maxValue", 1);
      auto side = static_cast<Side>(static_cast<int>(params_.get("whichSideWins", 0)));
      // With the default range and no winning side, negative 1 and positive 0.25 give 0.25 - 1 =
      // -0.75; with whichSideWins=1 the negative side is zeroed and the result is 0.25.
      bool both = negative > 0 && positive > 0;
      if (both && side == Side::Positive) negative = 0;
      if (both && side == Side::Negative) positive = 0;
      return Vec2(positive * max + negative * min, 0);
    }
    case Kind::OneModifier: {
      bool held = read("modifier", false) >= InputControl::kDefaultPressPoint;
      return Vec2(held ? read("button", false) : 0.0f, 0);
    }
    case Kind::TwoModifiers: {
      bool held = read("modifier1", false) >= InputControl::kDefaultPressPoint &&
                  read("modifier2", false) >= InputControl::kDefaultPressPoint;
      return Vec2(held ? read("button", false) : 0.0f, 0);
    }
  }
  return Vec2(0);
}

}  // namespace engine::input
