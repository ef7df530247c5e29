/*
 * Runs nested coroutines as one sequence: the outermost promise, the root, keeps the wait state
 * and a leaf handle to the innermost coroutine. Awaiting a child moves the leaf down, finishing
 * moves it back up, a wait records when to go on, and Due reads that record.
 */
#include "engine/core/Seq.h"

#include <exception>

#include "engine/core/Time.h"

namespace eng {

Seq& Seq::operator=(Seq&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Seq::~Seq() {
    if (handle_) handle_.destroy();
}

void Seq::promise_type::unhandled_exception() { std::terminate(); }

std::coroutine_handle<> Seq::promise_type::Final::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    if (p.parent) {
        // The leaf must point at the parent again before it runs, or a resume would continue the
        // finished child.
        p.root->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Seq::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.parent = parent;
    c.root = parent.promise().root;
    c.root->leaf = child;
    return child;
}

bool Seq::Due(const promise_type& root) {
    if (Time::frameCount() <= root.suspendFrame) return false;
    if (root.until) return root.until();
    // A little slack so that waits summed from frame steps are not a frame late through rounding.
    return Time::time() + 1e-6 >= root.wakeTime;
}

void Wait::await_suspend(Seq::Handle h) const noexcept {
    Seq::promise_type* root = h.promise().root;
    root->leaf = h;
    // A condition left from an earlier wait would make Due ignore wakeTime, since it asks until
    // first.
    root->until = nullptr;
    root->suspendFrame = Time::frameCount();
    root->wakeTime = Time::time() + (seconds > 0 ? seconds : 0);
}

void HoldUntil(Seq::Handle h, std::function<bool()> condition) {
    Seq::promise_type* root = h.promise().root;
    root->leaf = h;
    root->until = std::move(condition);
    root->suspendFrame = Time::frameCount();
}

} // namespace eng
