/*
 * Turns text such as "Hold(duration=0.5),Tap" into names with float parameters. parse_named_list
 * cuts the text at separators outside parentheses, parse_item splits a piece into its name and
 * key=value pairs, and parse_value reads each value. A failure at any level comes back up as
 * nullopt, so a caller gets the whole list or nothing.
 */
#include "engine/input/named_params.h"

#include <cctype>
#include <charconv>

#include "engine/input/path_match.h"

namespace engine::input {
namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<float> parse_value(std::string_view v) {
  v = trim(v);
  if (equals_ignoring_case(v, "true")) return 1.0f;
  if (equals_ignoring_case(v, "false")) return 0.0f;
  float out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The number must fill the whole text: "0.5" passes, while "0.5s" stops early and an empty value
  // has no digits, so both fail.
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return out;
}

std::optional<NamedParams> parse_item(std::string_view item) {
  NamedParams out;
  size_t open = item.find('(');
  // Without a '(' open is npos, and substr then takes the whole item as the name.
  out.name = std::string(trim(item.substr(0, open)));
  if (out.name.empty()) return std::nullopt;
  if (open == std::string_view::npos) return out;
  if (item.back() != ')') return std::nullopt;
  // The caller has trimmed the item, so its last character is the closing bracket. "Tap()" gives a
  // length of 5 - 3 - 2 = 0 and so no parameters.
  std::string_view inside = item.substr(open + 1, item.size() - open - 2);
  // A trailing comma is accepted because only blank text is left after it, but "x=1,,y=2" fails on
  // the empty pair in the middle.
  while (!trim(inside).empty()) {
    size_t comma = inside.find(',');
    std::string_view pair = inside.substr(0, comma);
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    auto value = parse_value(pair.substr(eq + 1));
    if (!value) return std::nullopt;
    out.params.emplace_back(std::string(trim(pair.substr(0, eq))), *value);
    inside = comma == std::string_view::npos ? std::string_view{} : inside.substr(comma + 1);
  }
  return out;
}
}  // namespace

float NamedParams::get(std::string_view key, float fallback) const {
  // When a key is given twice, the first one wins.
  for (const auto& [k, v] : params)
    if (equals_ignoring_case(k, key)) return v;
  return fallback;
}

std::optional<std::vector<NamedParams>> parse_named_list(std::string_view text) {
  std::vector<NamedParams> out;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // One step past the end acts as a comma, so the last item is closed by the same code as the
    // others.
    char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth < 0) return std::nullopt;
    if (depth > 0 || (c != ',' && c != ';')) continue;
    std::string_view item = trim(text.substr(start, i - start));
    start = i + 1;
    // Blank items are skipped, so empty text gives an empty list and not nullopt.
    if (item.empty()) continue;
    auto parsed = parse_item(item);
    if (!parsed) return std::nullopt;
    out.push_back(std::move(*parsed));
  }
  if (depth != 0) return std::nullopt;
  return out;
}

}  // namespace engine::input
