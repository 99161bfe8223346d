/*
 * Parses control paths and finds the controls they name. parse_control_path splits a path into a
 * device layout and a control part. find_controls first checks the device against the layout, then
 * tests each control by usage, by character or by path, all without regard to case.
 */
#include "engine/input/path_match.h"

#include <cctype>

#include "engine/input/input_device.h"

namespace engine::input {
namespace {
// std::tolower is undefined for negative values other than EOF, so a char goes through unsigned
// char first.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::vector<std::string_view> split(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The <= lets an empty last part through: "" gives one empty part and "a/" gives "a" and "".
  while (start <= s.size()) {
    size_t end = s.find('/', start);
    if (end == std::string_view::npos) end = s.size();
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool components_match(std::string_view pattern, std::string_view path) {
  auto want = split(pattern);
  auto have = split(path);
  if (want.size() != have.size()) return false;
  for (size_t i = 0; i < want.size(); ++i)
    if (!glob_match(want[i], have[i])) return false;
  return true;
}

bool has_usage(const InputControl& c, std::string_view usage) {
  for (const auto& u : c.usages)
    if (equals_ignoring_case(u, usage)) return true;
  return false;
}
}  // namespace

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Walks both strings and remembers only the latest '*' (star) and where the text after its run
// begins (mark). On a mismatch the star takes one more character and matching resumes behind it.
// With "a*c" and "abcc", the star first takes "b", the pattern runs out one character early, and
// the star then takes "bc" so that the final "c" fits. Stars left at the end match nothing; other
// leftovers mean failure.
bool glob_match(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && lower(pattern[p]) == lower(text[t])) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<ControlPath> parse_control_path(std::string_view path) {
  ControlPath out;
  size_t slash;
  if (!path.empty() && path.front() == '<') {
    size_t close = path.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    out.layout = std::string(path.substr(1, close - 1));
    slash = close + 1;
  } else {
    slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view device = path.substr(0, slash);
    // An empty layout stands for any device, so "*" is not stored.
    if (device != "*") out.layout = std::string(device);
  }
  // A control part must follow the slash: "<Gamepad>" puts slash at 9, the end of the text, and is
  // refused, as is "<Gamepad>/".
  if (slash >= path.size() || path[slash] != '/' || slash + 1 >= path.size()) return std::nullopt;
  out.control = std::string(path.substr(slash + 1));
  return out;
}

void find_controls(const InputDevice& device, const ControlPath& path, std::vector<InputControl*>& out) {
  if (!path.layout.empty() && !device.is_a(path.layout)) return;
  std::string_view want = path.control;
  // The size checks require at least one character inside the brackets; a bare "{}" is matched as
  // an ordinary path.
  bool by_usage = want.size() > 2 && want.front() == '{' && want.back() == '}';
  bool by_character = want.size() > 3 && want.substr(0, 2) == "#(" && want.back() == ')';
  for (const auto& c : device.controls()) {
    // Only the text between the marks is compared: "{Submit}" gives "Submit" and "#(W)" gives "W".
    bool match = by_usage       ? has_usage(*c, want.substr(1, want.size() - 2))
                 : by_character ? equals_ignoring_case(c->character, want.substr(2, want.size() - 3))
                                : components_match(want, c->path());
    // The list is added to, not cleared, so one list can gather the controls of several devices.
    // The pointers do not own the controls.
    if (match) out.push_back(c.get());
  }
}

}  // namespace engine::input
