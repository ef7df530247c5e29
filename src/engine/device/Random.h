#pragma once
// A seedable random source with its own generator, so the same seed gives the same numbers on every
// machine and every standard library. Game code draws from Shared(), whose fixed default seed makes
// runs repeat.
#include <array>
#include <cstdint>

namespace eng {

class Random {
public:
    static constexpr uint64_t DefaultSeed = 0x6d75647368696465;

    explicit Random(uint64_t seed = DefaultSeed);
    void Seed(uint64_t seed);

    // min <= result < max; min when the range is empty.
    int Range(int min, int max);
    // Between min and max, both included, in either order.
    float Range(float min, float max);

    static Random& Shared();

private:
    uint64_t Next();

    std::array<uint64_t, 4> state{};
};

} // namespace eng
