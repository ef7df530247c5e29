/*
 * Runs the xoshiro256** generator over four 64-bit words, which Seed fills with SplitMix64. Both
 * Range overloads take one or more draws from Next, so the order of calls decides which numbers
 * each caller gets.
 */
#include "engine/device/Random.h"

#include <bit>
#include <cmath>

namespace eng {

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    // Spread the seed over the whole state, so that small seeds give unrelated sequences.
    for (uint64_t& word : state) {
        seed += 0x9e3779b97f4a7c15;
        uint64_t mixed = seed;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        word = mixed ^ (mixed >> 31);
    }
}

uint64_t Random::Next() {
    const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits first, as max - min can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejecting the short tail keeps every value equally likely.
    const uint64_t tail = (0 - span) % span;
    // For a span of 10 the tail is 6: draws 0 to 5 are rejected, leaving a count divisible by 10.
    uint64_t draw = Next();
    while (draw < tail) {
        draw = Next();
    }
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    constexpr uint64_t Steps = (uint64_t{1} << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest of them lets t reach both 0
    // and 1.
    const float t = static_cast<float>(Next() >> 40) / static_cast<float>(Steps);
    return std::lerp(min, max, t);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

} // namespace eng
