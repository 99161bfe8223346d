#pragma once
// Plays the game from a script, a line at a time, stepping 1/60 s frames as fast as it can.

#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "map_server.h"

namespace drive {

struct Options {
  std::string data_dir;
  std::string master_url;
  std::string config_file;
  uint64_t seed = 1;
  int width = 1280, height = 720;
  bool realtime = false;
  bool touch = false;
};

class Driver {
 public:
  explicit Driver(Options options);
  ~Driver();

  /// Starts the engine; false with a reason.
  bool start(std::string& error);
  /// Runs every line; returns the exit code. Failures name the line on standard error.
  int run(std::istream& script, const std::string& script_name);
  /// One line's words (quotes already removed). False with a reason.
  bool execute(const std::vector<std::string>& words, std::string& error);

  nlohmann::json state() const;

 private:
  void frames(int count);
  bool wait_until(const std::string& path, const std::string& op, const std::string& value, float seconds,
                  std::string& error);
  bool cmd_input(const std::vector<std::string>& w, std::string& error);
  bool cmd_click(const std::string& target, std::string& error);
  bool cmd_goto(const std::string& target, std::string& error);
  /// Sets one of the player's needs, to start hungry or thirsty without waiting for it.
  bool cmd_need(const std::string& which, const std::string& value, std::string& error);
  /// Puts a new gun of that template into its slot of the player's weapons, as a pickup would.
  bool cmd_give(const std::string& gun, std::string& error);
  /// Sets the fuel left in the driven vehicle's tank, to start nearly dry without driving it empty.
  bool cmd_fuel(const std::string& units, std::string& error);
  /// Sets the driven vehicle going straight ahead at that speed, as a long run-up would.
  bool cmd_speed(const std::string& kmh, std::string& error);
  bool cmd_shot(const std::string& file, std::string& error);
  bool cmd_monkey(float seconds, std::string& error);
  bool cmd_set(const std::vector<std::string>& w, std::string& error);
  bool cmd_map_server(const std::vector<std::string>& w, std::string& error);

  Options options_;
  engine::Engine engine_;
  bool launched_ = false;
  std::unique_ptr<MapServer> map_server_;  ///< Started by a playthrough of the creative upload.
};

/// Splits a line into words; words with blanks go in double quotes. A '#' outside quotes starts a comment.
std::vector<std::string> split_words(const std::string& line);

}  // namespace drive
