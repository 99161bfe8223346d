#include "engine/core/ref.h"

namespace engine {
namespace detail {
std::vector<Slot>& slots() {
  // Never destroyed: handles may be released during static teardown.
  static auto* all = new std::vector<Slot>(1);  // slot 0 is never used
  return *all;
}
std::vector<uint32_t>& free_slots() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
}  // namespace detail

Tracked::Tracked() {
  auto& slots = detail::slots();
  auto& free = detail::free_slots();
  if (!free.empty()) {
    index_ = free.back();
    free.pop_back();
  } else {
    index_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index_].target = this;
  generation_ = slots[index_].generation;
}

Tracked::~Tracked() {
  auto& slot = detail::slots()[index_];
  slot.target = nullptr;
  ++slot.generation;
  detail::free_slots().push_back(index_);
}

}  // namespace engine
