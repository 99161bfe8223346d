#pragma once
// Paths into the drive state ("player.position.y", "saved.DinheiroCash", "texts") and the checks made on them.

#include <nlohmann/json.hpp>
#include <string>

namespace drive {

/// The value at a dotted path; a number as a part indexes an array. Null when absent.
nlohmann::json at_path(const nlohmann::json& root, const std::string& path);

/// Compares with == != < <= > >= or contains (for strings and arrays). A value that is not JSON is a string.
/// Returns false with a reason when the operator is unknown.
bool compare(const nlohmann::json& actual, const std::string& op, const std::string& expected, bool& result,
             std::string& error);

}  // namespace drive
