/*
 * Turns map records into text and back, and builds and checks the names and paths under which maps
 * are stored. write_map and read_map depend on the same fixed line layout, so a change to one
 * needs the same change in the other and in kLinesPerRecord. On the path side, file_setting makes
 * the saved value and map_path turns it back into a path, with check_map_name as the gate. Nothing
 * here opens a file.
 */
#include "game/creative/map_file.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/storage/paths.h"

namespace game::creative {

namespace {

// The object's name, nine lines for its position, rotation and dashes, then the parent's name and
// nine lines for its position, rotation and scale: 1 + 9 + 1 + 9.
constexpr int kLinesPerRecord = 20;

char decimal_separator() {
  const char* point = std::localeconv()->decimal_point;
  return point && *point ? *point : '.';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The views point into `text`, which must outlive them. Blank lines stay as empty entries, so
// later lines keep their index, while a final line break adds none: "a\nb\n" gives two lines.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.push_back(trim(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool parse_count(std::string_view text, long& out) {
  std::string s(trim(text));
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol clamps an oversized count, and read_map still stops at the first record that the text
  // does not hold.
  out = std::strtol(s.c_str(), &end, 10);
  return end && *end == '\0' && out >= 0;
}

void write_vec(std::string& out, const engine::Vec3& v) {
  for (int i = 0; i < 3; ++i) out += format_number(v[i]) + "\n";
}

// Reads lines[at] to lines[at + 2] without a bounds check; read_map has already made sure that the
// whole record is there.
bool read_vec(const std::vector<std::string_view>& lines, size_t at, engine::Vec3& v) {
  return parse_number(lines[at], v.x) && parse_number(lines[at + 1], v.y) && parse_number(lines[at + 2], v.z);
}

/// One record from its twenty lines, the first at `at`; false when a number does not parse.
bool read_record(const std::vector<std::string_view>& lines, size_t at, MapRecord& r) {
  r.object = std::string(lines[at]);
  r.parent = std::string(lines[at + 10]);
  return read_vec(lines, at + 1, r.object_position) && read_vec(lines, at + 4, r.object_euler) &&
         read_vec(lines, at + 11, r.parent_position) && read_vec(lines, at + 14, r.parent_euler) &&
         read_vec(lines, at + 17, r.parent_scale);
}

bool ends_with(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool contains_extension(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(kExtension) != std::string::npos;
}

}  // namespace

std::string format_number(float value) {
  std::string s = fmt::format("{:.7G}", value);
  // The general format never writes "-0", which a file from the editor's own rounding would otherwise carry.
  if (s == "-0") s = "0";
  if (const char sep = decimal_separator(); sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

bool parse_number(std::string_view text, float& out) {
  std::string s(trim(text));
  if (s.empty()) return false;
  for (char& c : s)
    if (c == ',') c = '.';
  // strtof follows the C locale's separator; the text was made to use ".".
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // Rejects trailing characters, as in "1.5x", and also "nan", "inf" and values too large for a
  // float, which strtof returns as infinity.
  if (!end || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string write_map(const std::vector<MapRecord>& records) {
  std::string out = fmt::format("{}\n", records.size());
  for (const MapRecord& r : records) {
    out += r.object + "\n";
    write_vec(out, r.object_position);
    write_vec(out, r.object_euler);
    // Three filler lines take offsets 7 to 9, so the parent's name lands at offset 10, where
    // read_record looks for it.
    out += "-\n-\n-\n";
    out += r.parent + "\n";
    write_vec(out, r.parent_position);
    write_vec(out, r.parent_euler);
    write_vec(out, r.parent_scale);
  }
  out += std::string(kEndMarker) + "\n";
  return out;
}

MapReading read_map(std::string_view text) {
  MapReading reading;
  const std::vector<std::string_view> lines = split_lines(text);
  if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return reading;
  long count = 0;
  if (!parse_count(lines[0], count)) {
    reading.problems.push_back(fmt::format("the count \"{}\" is not a number", lines[0]));
    return reading;
  }
  for (long k = 0; k < count; ++k) {
    // Record k has a fixed place: k = 2 starts at index 41 and needs 61 lines in all. A record
    // that fails to parse therefore does not disturb the next one.
    const size_t at = 1 + static_cast<size_t>(k) * kLinesPerRecord;
    if (at + kLinesPerRecord > lines.size()) {
      reading.problems.push_back(fmt::format("the file ends after {} of its {} records", k, count));
      break;
    }
    MapRecord r;
    if (read_record(lines, at, r))
      reading.records.push_back(std::move(r));
    else
      reading.problems.push_back(fmt::format("record {} ({}) holds a number that does not read", k + 1, lines[at]));
  }
  return reading;
}

std::string check_map_name(std::string_view name) {
  if (trim(name).empty()) return "Digite um nome para o mapa.";
  if (name.size() > kMaxNameBytes) return "Nome muito longo.";
  if (contains_extension(name)) return "O nome não pode conter \".txt\".";
  // Unsigned, so that the bytes of accented UTF-8 letters compare as 128 and up and are not taken
  // for control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return "O nome não pode conter caracteres de controle.";
    if (c == '/' || c == '\\') return "O nome não pode conter \"/\" nem \"\\\".";
  }
  if (name == "." || name == "..") return "Nome inválido.";
  return {};
}

std::string file_setting(std::string_view name, std::string_view kind) {
  return fmt::format("/{}{}{}", kind, kOwnPrefix, name);
}

// "/ImportMapZKR_Vila" is peeled down to "Vila" for the name check, then the unpeeled value is
// used: the data path plus "/ImportMapZKR_Vila.txt". A value such as "/MapZKR_a/../b" leaves
// "a/../b", whose slashes make the result empty.
std::string map_path(std::string_view file_value) {
  std::string_view v = file_value;
  if (ends_with(v, kExtension)) v.remove_suffix(kExtension.size());
  if (v.empty() || v.front() != '/') return {};
  v.remove_prefix(1);
  if (v.substr(0, kImportKind.size()) == kImportKind) v.remove_prefix(kImportKind.size());
  if (v.substr(0, kOwnPrefix.size()) != kOwnPrefix) return {};
  v.remove_prefix(kOwnPrefix.size());
  if (!check_map_name(v).empty()) return {};
  std::string_view value = file_value;
  if (ends_with(value, kExtension)) value.remove_suffix(kExtension.size());
  return engine::data_path() + std::string(value) + std::string(kExtension);
}

std::string aside_path(const std::string& map_file) {
  std::string_view base = map_file;
  if (ends_with(base, kExtension)) base.remove_suffix(kExtension.size());
  return std::string(base) + ".damaged";
}

}  // namespace game::creative
