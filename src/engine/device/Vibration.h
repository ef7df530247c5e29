#pragma once
// Device vibration: one pulse of a number of milliseconds. Every request is kept, with its length,
// so tests can read them; a backend (the window's rumble) may be set to make it felt. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Vibration {
public:
    using Backend = std::function<void(int64_t milliseconds)>;

    // A length of zero or less is kept as a request but gives no pulse.
    static void Vibrate(int64_t milliseconds);
    static const std::vector<int64_t>& Requests();
    static void ClearRequests();
    // An empty backend leaves requests unfelt, as in headless runs.
    static void SetBackend(Backend backend);
};

} // namespace eng
