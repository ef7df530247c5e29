/*
 * Recycles memory blocks through free lists, one for each multiple of 64 bytes, and passes larger
 * sizes straight to the heap.
 */
#include "engine/core/FramePool.h"

#include <array>
#include <new>

namespace eng {

namespace {

constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 64; // frames up to 4 KiB are kept; larger ones are rare and go to the heap

struct FreeFrame {
    FreeFrame* next;
};

struct Pool {
    std::array<FreeFrame*, Classes> free{};
    std::size_t kept = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Rounds up, so 65 to 128 bytes all give class 2.
std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }

} // namespace

void* FramePool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) return ::operator new(size);
    Pool& pool = ThePool();
    if (FreeFrame* frame = pool.free[c]) {
        pool.free[c] = frame->next;
        --pool.kept;
        return frame;
    }
    // Allocates the full class size, so the block can later serve any request of its class.
    return ::operator new(c * Granule);
}

// The size must be the one passed to Take, since it alone decides which list or the heap gets the
// block.
void FramePool::Give(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) {
        ::operator delete(frame);
        return;
    }
    Pool& pool = ThePool();
    // The link lives inside the freed block, so keeping it needs no allocation.
    pool.free[c] = new (frame) FreeFrame{pool.free[c]};
    ++pool.kept;
}

std::size_t FramePool::kept() { return ThePool().kept; }

} // namespace eng
