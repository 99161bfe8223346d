#pragma once
// Lists of named items with parameters, as bindings spell their interactions and processors:
// "Press(pressPoint=0.1)", "Hold(duration=0.5),Tap", "ScaleVector2(x=20,y=15)".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::input {

/// One item of such a list: its name and parameters.
struct NamedParams {
  std::string name;
  std::vector<std::pair<std::string, float>> params;  ///< "true" and "false" read as 1 and 0.
  /// The parameter's value, or fallback when it is not given (names are case-blind).
  float get(std::string_view key, float fallback) const;
};

/// Items are separated by ',' or ';' outside parentheses. Nothing when the text is malformed.
std::optional<std::vector<NamedParams>> parse_named_list(std::string_view text);

/// Parses a list and makes a T of each item with T::make; nothing if any item is malformed or unknown.
template <typename T>
std::optional<std::vector<T>> make_each(std::string_view text) {
  auto items = parse_named_list(text);
  if (!items) return std::nullopt;
  std::vector<T> out;
  for (const auto& item : *items) {
    auto made = T::make(item);
    if (!made) return std::nullopt;
    out.push_back(std::move(*made));
  }
  return out;
}

}  // namespace engine::input
