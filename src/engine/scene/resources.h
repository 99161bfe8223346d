#pragma once
// Resource folders: shared assets (sprites, clips, sounds, materials) registered under a path such as
// "Loading/praia", and loaded by path or by folder.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
 public:
  template <typename T>
  void add(const std::string& path, std::shared_ptr<T> asset) {
    items_[{std::type_index(typeid(T)), path}] = std::move(asset);
  }

  /// The asset of that type at that path, or null.
  template <typename T>
  std::shared_ptr<T> load(const std::string& path) const {
    auto it = items_.find({std::type_index(typeid(T)), path});
    return it == items_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  /// Every asset of that type directly or indirectly under a folder ("Loading/"), in path order.
  template <typename T>
  std::vector<std::shared_ptr<T>> load_all(std::string folder) const {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::vector<std::shared_ptr<T>> out;
    for (const auto& [key, asset] : items_)
      if (key.first == std::type_index(typeid(T)) && key.second.rfind(folder, 0) == 0)
        out.push_back(std::static_pointer_cast<T>(asset));
    return out;
  }

  void clear() { items_.clear(); }

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> items_;
};

Resources& resources();

}  // namespace engine
