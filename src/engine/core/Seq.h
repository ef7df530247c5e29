#pragma once
// Timed sequences as coroutines: `Seq Blink() { co_await Wait(0.5f); ... }`, started with
// Component::StartCoroutine. A sequence runs at once up to its first wait; a wait resumes on the
// first frame whose game time has reached its end (a wait of zero or less: the next frame); a
// sequence can await another (`co_await Other();`), which runs inside it.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/FramePool.h"

namespace eng {

class Seq {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Handle parent;           // the sequence awaiting this one
        promise_type* root = this;
        Handle leaf;             // root only: the innermost sequence, which a resume continues
        double wakeTime = 0;     // root only
        uint64_t suspendFrame = 0;
        std::function<bool()> until; // root only: a condition wait

        // Frames come from the pool, so that sequences started in play do not allocate.
        static void* operator new(std::size_t size) { return FramePool::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Give(frame, size); }

        Seq get_return_object() { return Seq(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Seq() = default;
    Seq(Seq&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Seq& operator=(Seq&& other) noexcept;
    Seq(const Seq&) = delete;
    ~Seq();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it as part of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // The engine's side: is the sequence rooted at root due to continue now?
    static bool Due(const promise_type& root);

private:
    explicit Seq(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await Wait(seconds) — game time.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Seq::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Hands a condition wait's condition to the sequence it suspends.
void HoldUntil(Seq::Handle h, std::function<bool()> condition);

// co_await WaitUntil([&] { return ready; }) — checked once per frame, from the next frame on.
// GCC 12 destroys a temporary in a co_await expression a second time when the frame is torn down
// while it waits there, so a condition with a destructor (a captured shared_ptr) cannot be awaited
// as a temporary: that form does not compile; name the wait first (`WaitUntil done(...); co_await
// done;`), whose condition the sequence then holds.
template <class Condition>
struct WaitUntil {
    Condition condition;
    explicit WaitUntil(Condition c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Seq::Handle h) { HoldUntil(h, std::move(condition)); }
    void await_resume() const noexcept {}

    WaitUntil& operator co_await() & noexcept { return *this; }
    WaitUntil&& operator co_await() && noexcept
        requires std::is_trivially_destructible_v<Condition>
    {
        return std::move(*this);
    }
    void operator co_await() &&
        requires(!std::is_trivially_destructible_v<Condition>)
    = delete;
};

} // namespace eng
