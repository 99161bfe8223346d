#pragma once
// The engine loop: owns the window and the modules and runs one frame at a time, in the contract's order.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/module.h"

namespace engine {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Opens the window (unless headless) and starts every module. False, with a one-line reason, on failure.
  bool start(const EngineConfig& config, std::string& error);
  void shutdown();

  /// One frame of dt seconds of real time.
  void step(float dt);
  /// Runs paced frames until the player quits; returns the exit code.
  int run();
  void quit();

  /// Whether step() draws. The drive tool draws only for screenshots.
  bool drawing = true;

  const EngineConfig& config() const { return config_; }
  Module* module(std::string_view name) const;

  static Engine* current();

 private:
  void physics_steps();
  bool open_window(std::string& error);

  EngineConfig config_;
  std::vector<std::unique_ptr<Module>> modules_;
  void* window_ = nullptr;
  void* gl_context_ = nullptr;
  double physics_accumulator_ = 0;
  bool started_ = false;
};

}  // namespace engine
