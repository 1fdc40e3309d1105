#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a routine waits for. It is first asked in the next step, never at once.
struct Wait {
    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

Wait NextFrame();
Wait EndOfFrame();
/// On the scaled clock.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asked once a frame.
Wait Until(std::function<bool()> condition);

/// Work that spans frames: a coroutine that `co_await`s a `Wait` or another `Routine`. `Component::StartRoutine` runs
/// it. Take its parameters by value, and never make it a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool IsDone() const { return !_frame || _frame.done(); }
    /// Goes on if the wait is over. Throws what the routine threw.
    void Step(bool atEndOfFrame = false);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    void Advance(bool atEndOfFrame);
    void Resume();
    void Rethrow() const;

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    struct InnerAwaiter {
        bool await_ready() const { return outer.inner.IsDone(); }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { std::exchange(outer.inner, {}).Rethrow(); }

        promise_type& outer;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    InnerAwaiter await_transform(Routine routine) {
        inner = std::move(routine);
        if (!inner.IsDone()) inner.Resume();
        return {*this};
    }

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};
