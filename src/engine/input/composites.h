#pragma once
// Composites make one value from several controls: a 1D axis from a negative and a positive side, a 2D vector from
// up, down, left and right, and a button that counts only while its modifiers are held.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_control.h"
#include "engine/input/named_params.h"
#include "engine/input/processors.h"

namespace engine::input {

/// The controls behind one part name of a composite; several bindings of the same part add controls to it.
struct CompositePart {
  std::string name;
  std::vector<InputControl*> controls;
  std::vector<Processor> processors;
};

void add_part(std::vector<CompositePart>& parts, const std::string& name, std::vector<InputControl*> controls,
              std::vector<Processor> processors);

/// A composite binding's kind and parameters.
class Composite {
 public:
  enum class Kind { Axis1D, Vector2D, OneModifier, TwoModifiers };
  /// How a 2D vector reads its parts. DigitalNormalized: pressed or not, then of length 1 on a diagonal too.
  enum class Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
  /// Which side a 1D axis takes when both are held; Neither lets them cancel.
  enum class Side { Neither = 0, Positive = 1, Negative = 2 };

  /// From a composite binding's path: "1DAxis" (or "Axis") with minValue, maxValue and whichSideWins;
  /// "2DVector" (or "Dpad") with mode; "ButtonWithOneModifier" (or "OneModifier"); "ButtonWithTwoModifiers"
  /// (or "TwoModifiers"). Nothing for another name.
  static std::optional<Composite> make(std::string_view path);

  Kind kind() const { return kind_; }
  bool is_vector() const { return kind_ == Kind::Vector2D; }
  /// The composite's value; strongest, if given, receives the part control that counted most.
  Vec2 evaluate(const std::vector<CompositePart>& parts, InputControl** strongest) const;

 private:
  float part(const std::vector<CompositePart>& parts, std::string_view name, bool digital, InputControl** strongest,
             float* best) const;

  Kind kind_ = Kind::Axis1D;
  NamedParams params_;
};

}  // namespace engine::input
