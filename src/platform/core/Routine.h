#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the world's frame loop.
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//   StartRoutine(Blink());
// Write routines as member functions (or free functions taking what they need by value):
// a lambda coroutine's captures die with the lambda object.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Component;
class RoutineScheduler;

enum class RoutineWait { None, NextFrame, Scaled, Realtime, Until, EndOfFrame, Child };

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double until = 0;
    std::int64_t frame = 0;  // frame in which the routine suspended
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> parent;  // resumed as soon as this nested routine ends
    bool running = false;
    bool done = false;

    void DestroyFrame();
};

class Routine {
public:
    struct promise_type {
        // The frame points at its state without owning it: the Routine, then the scheduler, owns both.
        RoutineState* state = nullptr;
        Routine get_return_object() {
            auto s = std::make_shared<RoutineState>();
            s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            state = s.get();
            return Routine(std::move(s));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;
    ~Routine();

    // Hands the coroutine over to whoever runs it.
    std::shared_ptr<RoutineState> Release() { return std::move(state_); }

    // `co_await Other();` runs Other as a nested routine of the same owner and waits for its end.
    struct ChildAwaiter {
        std::shared_ptr<RoutineState> child;
        std::weak_ptr<RoutineState> parent;  // resumed as soon as this nested routine ends
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<RoutineState> state_;
};

using RoutinePromiseHandle = std::coroutine_handle<Routine::promise_type>;

namespace detail {
void Suspend(RoutinePromiseHandle h, RoutineWait wait, double until = 0, std::function<bool()> pred = {});
}

// Waits `seconds` of scaled time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real (unscaled) time: runs on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const { detail::Suspend(h, RoutineWait::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after the frame's rendering, before deferred destruction.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const { detail::Suspend(h, RoutineWait::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on; resumes on the first frame it holds. Name it
// before awaiting it:
//   WaitUntil landed{[this] { return grounded; }};
//   co_await landed;
// g++ 12 destroys the temporaries of a `co_await` expression twice when a routine is stopped while
// it waits there, so awaiting a temporary with a capturing predicate frees its captures twice.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}

    struct Awaiter {
        const std::function<bool()>* predicate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(RoutinePromiseHandle h) const {
            detail::Suspend(h, RoutineWait::Until, 0, *predicate);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& { return Awaiter{&predicate_}; }
    void operator co_await() const&& = delete;

private:
    std::function<bool()> predicate_;
};

// What StartRoutine returns; pass it to StopRoutine. Empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace platform
