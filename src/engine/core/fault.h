#pragma once
// A fault is a programming error met at run time, such as using an empty reference. The engine logs it with the
// component's name, abandons that one callback and goes on; tests and playthroughs fail on any fault.

#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fault(const std::string& what);

/// Logs a fault that was caught at a callback boundary, naming where it happened.
void report_fault(const std::string& where, const std::string& what);
/// How many faults were reported since the start (or since reset_fault_count).
int fault_count();
void reset_fault_count();

/// Runs fn and turns a fault or any exception into a report naming where: a string, or a callable that makes one
/// (so that the name is only built when something went wrong).
template <typename W, typename F>
bool guarded(W&& where, F&& fn) {
  auto name = [&]() -> std::string {
    if constexpr (std::is_invocable_v<W>)
      return where();
    else
      return std::string(where);
  };
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    report_fault(name(), e.what());
  } catch (...) {
    report_fault(name(), "unknown exception");
  }
  return false;
}

}  // namespace engine
