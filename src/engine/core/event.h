#pragma once
// A list of listeners that an owner raises.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  int add(Listener fn) {
    listeners_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  /// Listeners added or removed while raising take effect from the next raise.
  void operator()(Args... args) const {
    auto current = listeners_;
    for (auto& [id, fn] : current) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace engine
