#pragma once
// Device vibration: one pulse of a number of milliseconds. The latest requests are kept, with their
// lengths, so tests can read them (a long session keeps only the most recent, and keeping them
// allocates nothing after the first); a backend (the window's rumble) may be set to make it felt.
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Vibration {
public:
    using Backend = std::function<void(int64_t milliseconds)>;

    // A length of zero or less is kept as a request but gives no pulse.
    static void Vibrate(int64_t milliseconds);
    static constexpr size_t KeptRequests = 256;
    // The kept requests, oldest first, and how many were made in all since the last clear.
    static const std::vector<int64_t>& Requests();
    static uint64_t RequestCount();
    static void ClearRequests();
    // An empty backend leaves requests unfelt, as in headless runs.
    static void SetBackend(Backend backend);
};

} // namespace eng
