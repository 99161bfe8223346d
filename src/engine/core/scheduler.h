#pragma once
// Runs routines and delayed calls at their places in the frame. Each entry belongs to an owner (a component); it
// ends when the owner stops it or is destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

using RoutineId = uint64_t;

class Scheduler {
 public:
  ~Scheduler();

  /// Takes a routine that has already run up to its first wait. Returns 0 if it had already finished.
  RoutineId start(Tracked& owner, Routine routine);
  void stop(RoutineId id);
  void stop_all(const Tracked& owner);
  bool is_running(RoutineId id) const;
  int running_count(const Tracked& owner) const;

  /// A delayed call by name; with interval > 0 it repeats.
  void call_after(Tracked& owner, std::string name, float delay, float interval, std::function<void()> fn);
  void cancel_calls(const Tracked& owner, const std::string& name);
  void cancel_all_calls(const Tracked& owner);
  bool is_call_pending(const Tracked& owner, const std::string& name) const;

  /// The phases of a frame.
  void run_frame_phase();         // delayed calls, then routines waiting on time, a frame or a condition
  void run_physics_phase();       // routines waiting on a physics step
  void run_end_of_frame_phase();  // routines waiting on the end of the frame

  /// Drops everything (between tests).
  void clear();

 private:
  struct Entry {
    RoutineId id;
    Tracked* owner;
    uint32_t owner_generation;
    Routine::Handle handle;
  };
  struct Call {
    uint64_t order;
    Tracked* owner;
    uint32_t owner_generation;
    std::string name;
    double due;
    float interval;
    std::function<void()> fn;
    bool cancelled = false;
  };
  void run_phase(bool (*ready)(const Wait&));
  static bool step(Entry& entry, bool (*ready)(const Wait&));
  static void destroy_chain(Routine::Handle h);
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  RoutineId next_id_ = 1;
  uint64_t next_order_ = 1;
};

Scheduler& scheduler();

}  // namespace engine
