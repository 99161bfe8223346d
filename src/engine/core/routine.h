#pragma once
// Routines are C++20 coroutines that run at once up to their first wait. A component starts them; they end with the
// deactivation of its object. Inside a routine:
//
//   co_await wait_seconds(2);    co_await next_frame();       co_await next_physics_step();
//   co_await end_of_frame();     co_await wait_until([&] { return ready; });
//   co_await wait_realtime(1);   co_await operation;          co_await another_routine();

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Work that finishes later, such as loading a scene or a web request.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool is_done() const = 0;
  virtual float progress() const { return is_done() ? 1.0f : 0.0f; }
};

enum class WaitKind { None, Seconds, Realtime, Frame, PhysicsStep, EndOfFrame, Predicate };

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0;                 ///< For Seconds and Realtime.
  uint64_t frame = 0;               ///< The frame in which the wait began.
  std::function<bool()> predicate;  ///< True when the routine may go on.
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle() const { return handle_; }

  // Awaiting a routine waits until it has finished.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().child = handle_;
    handle_.promise().parent = parent;
  }
  void await_resume();

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Suspends the routine with a wait that the scheduler checks.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

WaitAwaiter wait_seconds(float seconds);   ///< Scaled game time.
WaitAwaiter wait_realtime(float seconds);  ///< Unscaled time.
WaitAwaiter next_frame();
WaitAwaiter next_physics_step();  ///< Resumes after the next physics step has been simulated.
WaitAwaiter end_of_frame();       ///< Resumes after drawing.
WaitAwaiter wait_until(std::function<bool()> predicate);
WaitAwaiter wait_while(std::function<bool()> predicate);
WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
