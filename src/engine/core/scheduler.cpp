/*
 * Resumes suspended routines and runs delayed calls, in separate phases for the frame, the physics
 * step and the end of the frame. A wait function only builds a record; awaiting it stores the
 * record in the routine's promise, where a later phase tests it. The frame phase runs the due
 * calls first and its routines after them. Cancelled calls, and a routine that stops itself, are
 * only marked at first and removed later in the phase.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::await_resume() {
  // Passes an error from the awaited routine into the awaiting one, which may catch it at its
  // co_await.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

WaitAwaiter wait_seconds(float seconds) {
  // The deadline is fixed here: at now = 10, two seconds give 12, and the routine goes on in the
  // first frame phase where now is at least 12.
  return {Wait{WaitKind::Seconds, time().now + seconds, time().frame, nullptr}};
}
WaitAwaiter wait_realtime(float seconds) {
  return {Wait{WaitKind::Realtime, time().unscaled_now + seconds, time().frame, nullptr}};
}
WaitAwaiter next_frame() { return {Wait{WaitKind::Frame, 0, time().frame, nullptr}}; }
WaitAwaiter next_physics_step() { return {Wait{WaitKind::PhysicsStep, 0, time().frame, nullptr}}; }
WaitAwaiter end_of_frame() { return {Wait{WaitKind::EndOfFrame, 0, time().frame, nullptr}}; }
WaitAwaiter wait_until(std::function<bool()> predicate) {
  return {Wait{WaitKind::Predicate, 0, time().frame, std::move(predicate)}};
}
WaitAwaiter wait_while(std::function<bool()> predicate) {
  return wait_until([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  // A null operation counts as done. Even a finished one suspends the routine until a frame phase
  // checks it.
  return wait_until([op = std::move(op)] { return !op || op->is_done(); });
}

namespace {
bool owner_alive(Tracked* owner, uint32_t generation) {
  const auto& slot = detail::slots()[owner->handle_index()];
  return slot.generation == generation && slot.target == owner;
}
// In a chain of awaiting routines only the innermost has a wait of its own; the outer ones are
// held at the co_await of their child.
Routine::Handle deepest(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
bool frame_ready(const Wait& w) {
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Seconds: return time().now >= w.until;
    case WaitKind::Realtime: return time().unscaled_now >= w.until;
    // Strictly later, so a wait begun in frame 7 cannot end before frame 8.
    case WaitKind::Frame: return time().frame > w.frame;
    case WaitKind::Predicate: return !w.predicate || w.predicate();
    // Physics and end-of-frame waits belong to the other two phases.
    default: return false;
  }
}
bool physics_ready(const Wait& w) { return w.kind == WaitKind::PhysicsStep; }
bool end_ready(const Wait& w) { return w.kind == WaitKind::EndOfFrame; }
RoutineId g_running = 0;
std::vector<RoutineId> g_stop_after_run;
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::destroy_chain(Routine::Handle h) {
  // Children live in their parents' frames and are destroyed with them.
  if (h) h.destroy();
}

RoutineId Scheduler::start(Tracked& owner, Routine routine) {
  // The routine already ran up to its first wait when it was called. If it has finished there is
  // nothing to schedule, and it gets id 0, which stop() ignores.
  if (routine.done()) {
    if (routine.handle() && routine.handle().promise().error) {
      try {
        std::rethrow_exception(routine.handle().promise().error);
      } catch (const std::exception& e) {
        report_fault(owner.describe(), e.what());
      }
    }
    return 0;
  }
  RoutineId id = next_id_++;
  // release() hands the coroutine frame to the entry, so the Routine's destructor no longer
  // destroys it.
  entries_.push_back({id, &owner, owner.handle_generation(), routine.release()});
  return id;
}

void Scheduler::stop(RoutineId id) {
  if (id == 0) return;
  // A coroutine must not be destroyed while it runs. It goes on to its next wait or its end, and
  // run_phase then destroys it.
  if (id == g_running) {
    g_stop_after_run.push_back(id);
    return;
  }
  for (auto& e : entries_) {
    if (e.id == id && e.handle) {
      destroy_chain(e.handle);
      // The empty entry stays in the list, because run_phase may be walking it by index; run_phase
      // erases it at its end.
      e.handle = {};
    }
  }
}

void Scheduler::stop_all(const Tracked& owner) {
  for (auto& e : entries_) {
    if (e.owner == &owner && e.handle) {
      if (e.id == g_running) {
        g_stop_after_run.push_back(e.id);
      } else {
        destroy_chain(e.handle);
        e.handle = {};
      }
    }
  }
}

bool Scheduler::is_running(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && e.handle; });
}

int Scheduler::running_count(const Tracked& owner) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &owner && e.handle; }));
}

// Returns true when the routine is over and the caller should destroy it. That includes a wait
// predicate that throws, which is reported as a fault.
bool Scheduler::step(Entry& entry, bool (*ready)(const Wait&)) {
  Routine::Handle leaf = deepest(entry.handle);
  bool go = false;
  if (!guarded(entry.owner->describe(), [&] { go = ready(leaf.promise().wait); })) return true;
  if (!go) return false;
  // Cleared before resuming, because the routine stores its next wait while it runs.
  leaf.promise().wait = {};
  leaf.resume();
  // A finished child lets its parent go on in the same step. If A awaits B and B awaits C, the end
  // of C resumes B, and if B ends too, A is resumed as well.
  while (leaf.done() && leaf != entry.handle) {
    Routine::Handle parent = leaf.promise().parent;
    // Unlinked first, since the parent may destroy the child or await another routine once it
    // runs.
    parent.promise().child = {};
    parent.resume();
    leaf = deepest(parent);
    if (!leaf.done()) break;
  }
  if (!entry.handle.done()) return false;
  // Only the outermost routine's error is reported here; a child's error has already been rethrown
  // in its parent.
  if (auto error = entry.handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      report_fault(entry.owner->describe(), e.what());
    } catch (...) {
      report_fault(entry.owner->describe(), "unknown exception");
    }
  }
  return true;
}

void Scheduler::run_phase(bool (*ready)(const Wait&)) {
  // Routines started during this phase lie beyond count and are first checked in a later phase.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle) continue;
    if (!owner_alive(entries_[i].owner, entries_[i].owner_generation)) {
      destroy_chain(entries_[i].handle);
      entries_[i].handle = {};
      continue;
    }
    RoutineId id = entries_[i].id;
    g_running = id;
    Entry copy = entries_[i];  // the vector may grow while the routine runs
    bool finished = step(copy, ready);
    g_running = 0;
    // Find the entry again: starting routines may have moved it.
    auto& e = entries_[i];
    bool stop_now = std::find(g_stop_after_run.begin(), g_stop_after_run.end(), id) != g_stop_after_run.end();
    // The handle is destroyed only now, when the coroutine is suspended or done.
    if (finished || stop_now) {
      destroy_chain(e.handle);
      e.handle = {};
    }
    std::erase(g_stop_after_run, id);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

void Scheduler::call_after(Tracked& owner, std::string name, float delay, float interval, std::function<void()> fn) {
  // The order number identifies the call and breaks ties between equal due times. An interval of
  // zero or less means the call runs once.
  calls_.push_back(
      {next_order_++, &owner, owner.handle_generation(), std::move(name), time().now + delay, interval, std::move(fn)});
}

// Only marks the calls, so a callback can cancel while run_frame_phase works through the list.
void Scheduler::cancel_calls(const Tracked& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::cancel_all_calls(const Tracked& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::is_call_pending(const Tracked& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

void Scheduler::run_frame_phase() {
  // Delayed calls that are due, earliest first; each runs once per frame at most.
  std::vector<std::pair<double, uint64_t>> due;
  // Collected before anything runs, so a call added by a callback waits for the next frame phase,
  // even with no delay.
  for (const auto& c : calls_)
    if (!c.cancelled && c.due <= time().now) due.emplace_back(c.due, c.order);
  std::sort(due.begin(), due.end());
  for (const auto& [when, order] : due) {
    // Looked up again by order number, because an earlier callback may have added calls and moved
    // the vector, or cancelled this one.
    auto it = std::find_if(calls_.begin(), calls_.end(), [o = order](const Call& c) { return c.order == o; });
    if (it == calls_.end() || it->cancelled) continue;
    if (!owner_alive(it->owner, it->owner_generation)) {
      it->cancelled = true;
      continue;
    }
    // Copied, since the callback may grow calls_ and move the original while it runs.
    auto fn = it->fn;
    Tracked* owner = it->owner;
    if (it->interval > 0) {
      it->due += it->interval;
      // Missed repeats are skipped, not caught up. Due at 1.0 with interval 0.5, a run at 1.2 sets
      // 1.5, but a run at 3.0 sets 3.5.
      if (it->due <= time().now) it->due = time().now + it->interval;
    } else {
      // Marked before it runs, so inside the callback the call no longer counts as pending.
      it->cancelled = true;
    }
    // A callback that throws is reported, and a repeating one stays scheduled.
    guarded(owner->describe() + " (" + it->name + ")", fn);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
  run_phase(frame_ready);
}

void Scheduler::run_physics_phase() { run_phase(physics_ready); }
void Scheduler::run_end_of_frame_phase() { run_phase(end_ready); }

void Scheduler::clear() {
  for (auto& e : entries_) destroy_chain(e.handle);
  entries_.clear();
  calls_.clear();
}

Scheduler& scheduler() {
  static auto* s = new Scheduler();  // never destroyed: components may stop their routines during teardown
  return *s;
}

}  // namespace engine
