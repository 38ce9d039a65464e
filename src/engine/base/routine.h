#pragma once
// Coroutines run by the frame loop. Both kinds are the same coroutine type; they differ in how long they live:
// - a routine (Component::startRoutine) stops when its object is hidden or destroyed;
// - a task (Component::startTask) is not stopped by hiding and ends quietly once its owner is destroyed.
// Either resumes only on the main thread's frame loop. An exception inside one ends it and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double amount = 0;                  // seconds to wait, as given
        double resumeAt = 0;                // absolute clock value, set by the scheduler
        bool armed = false;                 // resumeAt is set
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;  // awaited routine, owned by the parent's frame
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting another routine runs it to its end inside this one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct WaitSpec {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return kind == WaitKind::None; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = kind;
        p.amount = seconds;
        p.armed = false;
        p.until = until;
    }
    void await_resume() const noexcept {}
};

inline WaitSpec nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline WaitSpec waitSeconds(double s) { return {WaitKind::ScaledSeconds, s, {}}; }
inline WaitSpec waitRealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitSpec delayMs(int ms) { return {WaitKind::ScaledSeconds, ms / 1000.0, {}}; }
inline WaitSpec delayRealMs(int ms) { return {WaitKind::RealSeconds, ms / 1000.0, {}}; }
inline WaitSpec waitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

// Returned by startRoutine; stopping through it is safe after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
