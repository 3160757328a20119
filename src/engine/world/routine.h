#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace gloam {

// What a suspended routine is waiting for.
struct Wait {
    enum class Until { ScaledTime, RealTime, EndOfFrame };

    // A condition, kept by the awaiter that the routine is suspended on.
    class Check {
    public:
        virtual bool holds() = 0;

    protected:
        ~Check() = default;
    };

    Until until = Until::ScaledTime;
    float seconds = 0;
    Check* check = nullptr;  // if set, the wait starts over for as long as this fails
};

// Behaviour that takes time: a coroutine that does nothing until a component start()s it or another
// routine co_awaits it. It outlives its caller, so it takes its arguments by value.
//
// g++ 12 destroys twice an aggregate temporary or a lambda's by-value capture written inside a co_await
// expression. Name such a value first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : Pooled {
        promise_type() = default;
        // A routine may be another component's method, and must not outlive that one either.
        // g++ 12 deduces a reference type for a method's object, even from `const Subject&`.
        template <class Subject>
        requires std::derived_from<std::remove_cvref_t<Subject>, Referable>
        explicit promise_type(const Subject& self, const auto&...) : subject(&self) {}

        // Routines that await one another form a chain. The outermost keeps the state of the whole, and is
        // found by following the callers. Kept small, so that the frame of a short routine that resumes every
        // frame fills no more than two cache lines.
        Handle innermost = Handle::from_promise(*this);
        Wait wait;
        Handle caller;
        AnyRef subject;  // stops the routine once lost
        std::exception_ptr failure;

        promise_type& outermost() {
            promise_type* link = this;
            while (link->caller) link = &link->caller.promise();
            return *link;
        }

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
                promise_type& self = finished.promise();
                if (!self.caller) return std::noop_coroutine();
                return self.outermost().innermost = self.caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it to its end, as if its body stood in the caller's.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        promise_type& self = handle_.promise();
        self.caller = caller;
        return self.outermost().innermost = handle_;
    }
    void await_resume() const { rethrowFailure(); }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    void rethrowFailure() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

    Handle handle_;
};

// Keeps only the figures that it sets, and writes the wait in place: a whole Wait copied out of the
// routine's frame just after it was written there is slow to read.
class [[nodiscard]] Pause : public std::suspend_always {
public:
    Pause(Wait::Until until, float seconds) : until_(until), seconds_(seconds) {}
    void await_suspend(Routine::Handle routine) const {
        routine.promise().outermost().wait = {until_, seconds_};
    }

private:
    Wait::Until until_;
    float seconds_;
};

// A timed wait, even of no time or less, lasts at least until the next frame.
inline Pause seconds(float scaled) {
    return {Wait::Until::ScaledTime, scaled};
}

inline Pause realSeconds(float real) {
    return {Wait::Until::RealTime, real};
}

inline Pause nextFrame() {
    return seconds(0);
}

// After the frame has been drawn.
inline Pause endOfFrame() {
    return {Wait::Until::EndOfFrame, 0};
}

// How often a condition is tested, in scaled seconds.
class every {
public:
    constexpr explicit every(float scaled) : seconds_(scaled) {}
    constexpr float seconds() const { return seconds_; }

private:
    float seconds_;
};

// `co_await until(condition, every(0.1f))` goes on at once if the condition holds, and otherwise at the
// first poll that finds it true. Without an interval it polls every frame.
template <class Condition>
class [[nodiscard]] until final : Wait::Check {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture only `this` and references");

public:
    explicit until(Condition condition, every interval = every(0))
        : condition_(condition), interval_(interval) {}

    bool await_ready() { return holds(); }
    void await_suspend(Routine::Handle routine) {
        routine.promise().outermost().wait = {Wait::Until::ScaledTime, interval_.seconds(), this};
    }
    void await_resume() const {}

private:
    bool holds() override { return static_cast<bool>(condition_()); }

    Condition condition_;
    every interval_;
};

}  // namespace gloam
