/*
 * Looks up a value in a JSON tree by dotted path and tests a value against an operator and a text
 * operand. The operand is parsed as JSON first, so its type decides how the test is made. Nothing
 * is kept between calls.
 */
#include "orla-drive/json_path.h"

#include <cstdlib>

namespace drive {

// Walks by pointer and copies only the node it ends on. Empty parts are skipped, so an empty path
// gives the root. A stored null and a missing value look the same to the caller.
nlohmann::json at_path(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* node = &root;
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!part.empty()) {
      if (node->is_object()) {
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
      } else if (node->is_array()) {
        char* end = nullptr;
        long index = std::strtol(part.c_str(), &end, 10);
        // The whole part must be a number: "2" indexes, "2x" gives null.
        if (*end != '\0' || index < 0 || index >= static_cast<long>(node->size())) return nullptr;
        node = &(*node)[index];
      } else {
        return nullptr;
      }
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *node;
}

namespace {
// 12 becomes a number and true a boolean, while a bare word fails to parse and stays text.
nlohmann::json parse_value(const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception&) {
    return text;
  }
}

bool contains(const nlohmann::json& actual, const nlohmann::json& expected) {
  if (actual.is_string()) {
    std::string needle = expected.is_string() ? expected.get<std::string>() : expected.dump();
    return actual.get<std::string>().find(needle) != std::string::npos;
  }
  if (actual.is_array()) {
    for (const auto& item : actual) {
      if (item == expected) return true;
      // A number given for a text still finds that text ("1234" on the cash display).
      if (item.is_string() && contains(item, expected)) return true;
      // Recursion lets an array of objects match on a key or a value of its items.
      if (item.is_object() && contains(item, expected)) return true;
    }
    return false;
  }
  if (actual.is_object()) {
    // A key must match whole, but a string value matches on any part of it.
    if (expected.is_string() && actual.contains(expected.get<std::string>())) return true;
    for (const auto& [key, value] : actual.items())
      if (value == expected || (value.is_string() && contains(value, expected))) return true;
  }
  return false;
}
}  // namespace

bool compare(const nlohmann::json& actual, const std::string& op, const std::string& expected_text, bool& result,
             std::string& error) {
  nlohmann::json expected = parse_value(expected_text);
  if (op == "contains" || op == "!contains") {
    result = contains(actual, expected) == (op == "contains");
    return true;
  }
  if (op == "==" || op == "!=") {
    bool equal = actual == expected;
    // The tolerance absorbs floating-point rounding, so 0.1 + 0.2 equals 0.3.
    if (!equal && actual.is_number() && expected.is_number())
      equal = std::abs(actual.get<double>() - expected.get<double>()) < 1e-9;
    // Text "1234" equals the operand 1234, which was parsed as a number, by comparing the raw
    // operand.
    if (!equal && actual.is_string() && !expected.is_string()) equal = actual.get<std::string>() == expected_text;
    result = op == "==" ? equal : !equal;
    return true;
  }
  if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    // Ordering a null or a text is a failed check, not an error, so an absent path never satisfies
    // it.
    if (!actual.is_number() || !expected.is_number()) {
      result = false;
      return true;
    }
    double a = actual.get<double>(), b = expected.get<double>();
    result = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
    return true;
  }
  error = "unknown comparison \"" + op + "\" (use == != < <= > >= contains !contains)";
  return false;
}

}  // namespace drive
