/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * count each request. The throwing forms go through AllocateOrThrow and the nothrow forms straight
 * to Allocate, which counts, writes a trace when tracing is on, and then gets the memory. A
 * benchmark reads the counter before and after a stretch of work and takes the difference. Both
 * shared variables are atomic, as any thread may allocate.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
std::atomic<bool> tracing{false};

// backtrace() may allocate on its first call: tracing is off while it runs. Read before it is
// taken, since every allocation asks and an exchange locks the bus each time.
void Trace() {
    if (!tracing.load(std::memory_order_relaxed) || !tracing.exchange(false)) return;
    void* calls[32];
    // Writes the symbols straight to the descriptor; backtrace_symbols would return them in memory
    // from malloc. At most 32 calls are shown.
    backtrace_symbols_fd(calls, backtrace(calls, 32), STDERR_FILENO);
    constexpr char end[] = "--\n";
    // The size less one leaves out the closing zero, so three of the four bytes are written.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, end, sizeof end - 1);
    tracing = true;
}

// Returns null when there is no memory, which the nothrow forms pass on. The request is counted
// before it is tried, so a failed one counts too.
void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc may answer a size of zero with null, which would look like a failure, while operator
    // new must return a real pointer.
    if (size == 0) size = 1;
    void* memory = nullptr;
    // Plain forms pass alignment 0 and so take malloc, which already suits every ordinary type.
    // Only a stricter alignment, such as 64, needs posix_memalign; its result is not to be relied
    // on after a failure, hence the reset to null.
    if (alignment <= alignof(std::max_align_t))
        memory = std::malloc(size);
    else if (::posix_memalign(&memory, alignment, size) != 0)
        memory = nullptr;
    return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}
} // namespace

namespace eng::bench {
// Relaxed order is enough, because the number is only counted and no other data depends on it.
uint64_t Allocations() { return allocations.load(std::memory_order_relaxed); }
void TraceAllocations(bool on) { tracing = on; }
} // namespace eng::bench

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// Memory from malloc and from posix_memalign is both released by free, so every form of delete can
// be the same, whatever size or alignment it is told. Null is allowed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
