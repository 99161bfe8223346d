#pragma once
// Weak handles. Anything a Ref may point at derives from Tracked; a Ref reads empty once its target is destroyed.
// Using an empty Ref is a fault, never a crash.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fault.h"

namespace engine {

class Tracked;

namespace detail {
struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 1;
};
std::vector<Slot>& slots();
}  // namespace detail

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  uint32_t handle_index() const { return index_; }
  uint32_t handle_generation() const { return generation_; }
  /// A name for logs and faults.
  virtual std::string describe() const { return "object"; }

 private:
  uint32_t index_;
  uint32_t generation_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()) {
    if (ptr_) {
      index_ = other.index_;
      generation_ = other.generation_;
    }
  }

  void reset(T* target = nullptr) {
    ptr_ = target;
    if (target) {
      index_ = static_cast<const Tracked*>(target)->handle_index();
      generation_ = static_cast<const Tracked*>(target)->handle_generation();
    }
  }

  /// The target, or null once it has been destroyed.
  T* get() const {
    if (!ptr_) return nullptr;
    const auto& slot = detail::slots()[index_];
    return slot.generation == generation_ ? ptr_ : nullptr;
  }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <typename U>
  friend class Ref;
  T* checked() const {
    T* p = get();
    if (!p) fault(ptr_ ? "use of a destroyed reference" : "use of an empty reference");
    return p;
  }
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

/// Dereferences a raw pointer that the code expects to be set, as a fault when it is not.
template <typename T>
T& must(T* p, const char* what = "missing reference") {
  if (!p) fault(what);
  return *p;
}

}  // namespace engine
