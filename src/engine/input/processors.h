#pragma once
// Processors change a control's value on its way to an action: normalize, invert, scale, clamp and deadzones.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/named_params.h"

namespace engine::input {

/// One processor with its parameters. Names are case-blind: "normalize(min,max,zero)", "invert",
/// "invertVector2(invertX,invertY)", "scale(factor)", "scaleVector2(x,y)", "clamp(min,max)",
/// "axisDeadzone(min,max)", "stickDeadzone(min,max)", "normalizeVector2".
class Processor {
 public:
  enum class Kind {
    Normalize,
    Invert,
    InvertVector2,
    Scale,
    ScaleVector2,
    Clamp,
    AxisDeadzone,
    StickDeadzone,
    NormalizeVector2
  };

  /// Nothing for an unknown name.
  static std::optional<Processor> make(const NamedParams& spec);
  /// A button or axis value lives in x.
  Vec2 apply(Vec2 value) const;
  Kind kind() const { return kind_; }

  static constexpr float kDeadzoneMin = 0.125f;
  static constexpr float kDeadzoneMax = 0.925f;

 private:
  Kind kind_ = Kind::Scale;
  NamedParams params_;
};

/// Parses a processor list; nothing if any item is malformed or unknown.
std::optional<std::vector<Processor>> parse_processors(std::string_view text);
Vec2 apply_all(const std::vector<Processor>& processors, Vec2 value);

}  // namespace engine::input
