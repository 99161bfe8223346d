/*
 * Turns load and unload requests into queued work that update() carries out once a frame. A load
 * runs the registered builder at once to collect steps, but the scene counts as loaded only when
 * finish() activates it. Until then World holds back the lifecycle of components built into it.
 * update() handles unloads first, then the synchronous loads in full, then the asynchronous ones
 * within a time budget.
 */
#include "engine/scene/scene_manager.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

SceneManager& scenes() {
  static auto* s = new SceneManager();  // never destroyed, like the world
  return *s;
}

SceneManager::SceneManager() {
  // Kept outside scenes_, so the loops that unload, list or find scenes never reach it.
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  persistent_->build_index_ = -2;
  persistent_->loaded_ = persistent_->activated_ = true;
  // Objects made before any load go into an untitled scene, which the first single load replaces.
  auto untitled = std::make_unique<Scene>();
  untitled->loaded_ = untitled->activated_ = true;
  active_ = untitled.get();
  scenes_.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

std::vector<Object*> Scene::root_objects() const {
  std::vector<Object*> out;
  for (auto& o : world().objects())
    if (o->scene() == this && !o->parent() && !o->destroying()) out.push_back(o.get());
  return out;
}

// Duplicate names are accepted, but lookup by name finds the first one; later ones can be loaded
// only by index.
void SceneManager::add(std::string name, SceneBuilder builder) {
  entries_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::index_of(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::has(std::string_view name) const { return index_of(name) >= 0; }

std::string SceneManager::name_of(int build_index) const {
  return build_index >= 0 && build_index < count() ? entries_[build_index].name : std::string();
}

bool SceneManager::load(std::string_view name, LoadMode mode) {
  int index = index_of(name);
  if (index < 0) {
    log_error("unknown scene \"{}\"", name);
    return false;
  }
  return load(index, mode);
}

bool SceneManager::load(int build_index, LoadMode mode) {
  if (build_index < 0 || build_index >= count()) {
    log_error("no scene has build index {}", build_index);
    return false;
  }
  sync_.push_back(begin_load(build_index, mode));
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::load_async(std::string_view name, LoadMode mode) {
  int index = index_of(name);
  if (index < 0) {
    log_error("unknown scene \"{}\"", name);
    return nullptr;
  }
  auto load = begin_load(index, mode);
  async_.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::begin_load(int index, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  auto scene = std::make_unique<Scene>();
  scene->name_ = entries_[index].name;
  scene->build_index_ = index;
  load->scene_ = scene.get();
  load->mode_ = mode;
  scenes_.push_back(std::move(scene));
  // The builder only lists its steps here (or builds small scenes at once); the steps run later.
  Scene* previous = world().target_scene();
  world().set_target_scene(load->scene_);
  guarded([&] { return "scene " + load->scene_->name_; }, [&] { entries_[index].builder(load->build_); });
  world().set_target_scene(previous);
  for (auto& s : load->build_.steps_) load->total_weight_ += s.weight;
  return load;
}

bool SceneManager::unload(std::string_view name) {
  if (!find_loaded(name)) {
    log_error("scene \"{}\" is not loaded", name);
    return false;
  }
  // Stored by name and looked up again in update(), since the scene may be gone by then.
  unload_requests_.emplace_back(name);
  return true;
}

Scene* SceneManager::find_loaded(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loaded_scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

// Goes up to the topmost parent, so passing a child moves its whole tree.
void SceneManager::keep_across_loads(Object& root) { world().move_to_scene(*root.root(), *persistent_); }

void SceneManager::unload_now(Scene& scene) {
  // Objects go while the scene still exists, and listeners run before it is freed. They see
  // loaded() false and no objects built earlier; the reference dies at the erase below.
  world().destroy_scene_objects(scene);
  scene.loaded_ = false;
  scene_unloaded(scene);
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!active_) {
    // Without a break the last loaded scene in the list wins; active_ stays null if none is left.
    for (auto& s : scenes_)
      if (s->loaded_) active_ = s.get();
  }
}

void SceneManager::finish(SceneLoad& load) {
  Scene& scene = *load.scene_;
  if (load.mode_ == LoadMode::Single) {
    // Gathered first because unload_now erases from scenes_. Scenes still loading are not loaded_
    // and so survive.
    std::vector<Scene*> old;
    for (auto& s : scenes_)
      if (s.get() != &scene && s->loaded_) old.push_back(s.get());
    for (Scene* s : old) unload_now(*s);
  }
  scene.loaded_ = true;
  // Must precede flush_pending, which skips components of scenes not yet activated. active_ is
  // also set by then, so objects made in those hooks go to the right scene.
  scene.activated_ = true;
  if (load.mode_ == LoadMode::Single || !active_) active_ = &scene;
  world().flush_pending();
  load.progress_ = 1.0f;
  load.done_ = true;
  scene_loaded(scene, load.mode_);
}

void SceneManager::abandon_loads() {
  sync_.clear();
  async_.clear();
  unload_requests_.clear();
}

void SceneManager::update(float budget_seconds) {
  // Taking the list out first leaves requests made by the hooks for the next update.
  for (auto& name : std::exchange(unload_requests_, {}))
    if (Scene* s = find_loaded(name)) unload_now(*s);

  auto run_step = [](SceneLoad& load) {
    auto& step = load.build_.steps_[load.next_step_++];
    Scene* previous = world().target_scene();
    world().set_target_scene(load.scene_);
    guarded([&] { return "scene " + load.scene_->name(); }, [&] { step.fn(); });
    world().set_target_scene(previous);
    load.done_weight_ += step.weight;
  };

  for (auto& load : std::exchange(sync_, {})) {
    while (load->next_step_ < load->build_.steps_.size()) run_step(*load);
    finish(*load);
  }

  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  while (!async_.empty()) {
    SceneLoad& load = *async_.front();
    bool ran = false;
    while (load.next_step_ < load.build_.steps_.size()) {
      // The first step of a load runs whatever the time, so a long step cannot stall it. With 5 ms
      // steps and an 8 ms budget, two run: the check passes at 5 ms and stops at 10 ms.
      if (ran && std::chrono::duration<float>(Clock::now() - start).count() > budget_seconds) break;
      run_step(load);
      ran = true;
    }
    // With step weights 1, 1 and 2, two finished steps give 0.9 * 2 / 4 = 0.45. A zero total
    // counts as fully built.
    load.progress_ = 0.9f * (load.total_weight_ > 0 ? load.done_weight_ / load.total_weight_ : 1.0f);
    // A load held by allow_activation stays at the front, so those behind it wait too.
    if (load.next_step_ < load.build_.steps_.size() || !load.allow_activation) break;
    finish(load);
    async_.erase(async_.begin());
  }
}

}  // namespace engine
