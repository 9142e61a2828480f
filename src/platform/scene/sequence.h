#pragma once
// Timed behaviour written top to bottom. A sequence is a coroutine that runs at once up to its
// first wait, then is stepped once a frame by its scene:
//
//     Sequence DoorInteract::lockBriefly() {
//         delay = true;
//         co_await seconds(1);   // game time; realSeconds() ignores the time scale
//         delay = false;
//     }
//
// It goes on while its component is disabled and ends when its object is deactivated or destroyed.
// Coroutines keep their arguments alive only when taken by value: take them by value.

#include <coroutine>
#include <functional>

namespace tov {

namespace seq {
enum class WaitKind { None, NextFrame, GameTime, RealTime, EndOfFrame, Child, Until };
struct Wait {
    WaitKind kind = WaitKind::None;
    double duration = 0;          ///< seconds, for the timed kinds
    double deadline = 0;          ///< set when the scene arms the wait
    long long armedFrame = -1;    ///< the frame in which the wait began; -1 until armed
    std::function<bool()> until;  ///< for Until
};
}  // namespace seq

class Sequence {
public:
    struct promise_type {
        seq::Wait wait;
        std::coroutine_handle<promise_type> child;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (h_) h_.destroy();
    }

    bool done() const { return !h_ || h_.done(); }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    // Awaiting a sequence waits until it has ended.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) {
        parent.promise().wait = {seq::WaitKind::Child};
        parent.promise().child = release();
    }
    void await_resume() noexcept {}

private:
    Handle h_{};
};

/// What a sequence awaits: built by seconds(), realSeconds(), nextFrame(), endOfFrame(), until().
struct WaitFor {
    seq::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() noexcept {}
};

/// Waits this many seconds of game time (at least until the next frame).
inline WaitFor seconds(double s) { return {{seq::WaitKind::GameTime, s}}; }
/// Waits this many seconds of real time, which goes on while the game clock is stopped.
inline WaitFor realSeconds(double s) { return {{seq::WaitKind::RealTime, s}}; }
/// Waits for the next frame.
inline WaitFor nextFrame() { return {{seq::WaitKind::NextFrame}}; }
/// Waits until this frame has been drawn.
inline WaitFor endOfFrame() { return {{seq::WaitKind::EndOfFrame}}; }
/// Waits, checking once a frame from the next one on, until `condition` holds.
inline WaitFor until(std::function<bool()> condition) {
    seq::Wait w{seq::WaitKind::Until};
    w.until = std::move(condition);
    return {std::move(w)};
}

/// Identifies a started sequence, so that its component can stop it.
struct SequenceId {
    long long value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const SequenceId&) const = default;
};

/// A scene's build, in steps. `co_await progress(0.4f)` reports how far it has come and lets an
/// asynchronous load give the frame back; a load at once runs straight through.
class LoadTask {
public:
    struct promise_type {
        float progress = 0;
        LoadTask get_return_object() { return LoadTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    LoadTask() = default;
    explicit LoadTask(Handle h) : h_(h) {}
    LoadTask(LoadTask&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    LoadTask& operator=(LoadTask&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~LoadTask() {
        if (h_) h_.destroy();
    }
    /// Runs to the next step; true once the build has ended.
    bool resume() {
        if (!h_ || h_.done()) return true;
        h_.resume();
        return h_.done();
    }
    bool done() const { return !h_ || h_.done(); }
    float progress() const { return h_ ? h_.promise().progress : 1.0f; }

private:
    Handle h_{};
};

struct LoadStep {
    float value;
    bool await_ready() const noexcept { return false; }
    void await_suspend(LoadTask::Handle h) noexcept { h.promise().progress = value; }
    void await_resume() noexcept {}
};
/// Inside a scene build: reports progress 0..1 and yields to the frame when loading asynchronously.
inline LoadStep progress(float value) { return {value}; }

}  // namespace tov
