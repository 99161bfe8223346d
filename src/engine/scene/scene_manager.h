#pragma once
// Scenes by build index and name: loaded at once or over several frames with true progress, alone or added to
// those loaded, and unloaded. Objects moved to the persistent scene outlive every load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

class Object;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  bool loaded() const { return loaded_; }
  bool is_persistent() const { return build_index_ == -2; }
  std::vector<Object*> root_objects() const;

 private:
  friend class SceneManager;
  std::string name_;
  int build_index_ = -1;
  bool loaded_ = false;
  bool activated_ = false;
  friend class World;
};

/// Collects a scene's build as weighted steps, so that a load over several frames reports true progress.
class SceneBuild {
 public:
  /// Adds a step; heavier steps count for more of the progress bar.
  void step(float weight, std::function<void()> fn) { steps_.push_back({weight, std::move(fn)}); }
  void step(std::function<void()> fn) { step(1.0f, std::move(fn)); }

 private:
  friend class SceneManager;
  friend class SceneLoad;
  struct Step {
    float weight;
    std::function<void()> fn;
  };
  std::vector<Step> steps_;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

enum class LoadMode { Single, Additive };

/// An asynchronous load. progress() rises to 0.9 while building and reaches 1 when the scene is active.
class SceneLoad : public AsyncOperation {
 public:
  bool is_done() const override { return done_; }
  float progress() const override { return progress_; }
  /// While false the load stops at 0.9 without activating.
  bool allow_activation = true;
  Scene* scene() const { return scene_; }

 private:
  friend class SceneManager;
  Scene* scene_ = nullptr;
  LoadMode mode_ = LoadMode::Single;
  SceneBuild build_;
  size_t next_step_ = 0;
  float total_weight_ = 0, done_weight_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  /// Registers a scene; its build index is its position in the order of registration.
  void add(std::string name, SceneBuilder builder);
  bool has(std::string_view name) const;
  int count() const { return static_cast<int>(entries_.size()); }
  std::string name_of(int build_index) const;

  /// Loads at the end of this frame. Returns false, logging why, for an unknown scene.
  bool load(std::string_view name, LoadMode mode = LoadMode::Single);
  bool load(int build_index, LoadMode mode = LoadMode::Single);
  /// Loads over the coming frames, a time budget of steps each frame. Null for an unknown scene.
  std::shared_ptr<SceneLoad> load_async(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Unloads a loaded scene by name at the end of this frame.
  bool unload(std::string_view name);

  Scene* active_scene() const { return active_; }
  void set_active_scene(Scene& scene) { active_ = &scene; }
  Scene* find_loaded(std::string_view name) const;
  std::vector<Scene*> loaded_scenes() const;
  Scene& persistent_scene() { return *persistent_; }
  /// Moves a root object and its children to the scene that no load unloads.
  void keep_across_loads(Object& root);

  Event<Scene&, LoadMode> scene_loaded;
  Event<Scene&> scene_unloaded;

  /// Drops every load and unload still waiting (the engine is shutting down).
  void abandon_loads();

  /// Called by the engine loop once a frame, after destruction.
  void update(float budget_seconds = 0.008f);

  SceneManager();
  ~SceneManager();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  int index_of(std::string_view name) const;
  std::shared_ptr<SceneLoad> begin_load(int index, LoadMode mode);
  void finish(SceneLoad& load);
  void unload_now(Scene& scene);

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<std::shared_ptr<SceneLoad>> sync_;
  std::vector<std::shared_ptr<SceneLoad>> async_;
  std::vector<std::string> unload_requests_;
};

SceneManager& scenes();

}  // namespace engine
