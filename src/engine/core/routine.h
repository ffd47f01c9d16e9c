#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// A coroutine that runs between frames. Start it with Component::startRoutine, or co_await it from another routine.
// It must be a member or free function (a lambda loses its captures) and take its arguments by value.
// Never write a lambda or a braced list inside a co_await expression: g++ 12 frees it twice. Name it on the line
// before.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) = delete;
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const;

  Frame frame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine or a delayed call. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool running() const;
  void stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

struct [[nodiscard]] Wait {
  enum class Phase { PhysicsStep, Frame, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiting) const;
  void await_resume() const {}

  Phase phase;
  int ticks;
};

// Rounds up to whole ticks, and lasts at least one.
Wait seconds(float duration);
Wait nextFrame();
Wait nextPhysicsStep();
Wait endOfFrame();

}  // namespace engine
