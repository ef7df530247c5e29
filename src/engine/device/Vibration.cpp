/*
 * Keeps the newest pulse lengths in one list shared by the whole process and passes the positive
 * ones on to the backend, if one is set.
 */
#include "engine/device/Vibration.h"

#include <algorithm>

namespace eng {
namespace {

std::vector<int64_t> requests;
uint64_t requestCount = 0;
Vibration::Backend backend;

} // namespace

void Vibration::Vibrate(int64_t milliseconds) {
    if (requests.capacity() < KeptRequests) requests.reserve(KeptRequests);
    // The 257th request drops the oldest, so the push never outgrows the reserved 256.
    if (requests.size() == KeptRequests) requests.erase(requests.begin());
    requests.push_back(milliseconds);
    ++requestCount;
    if (milliseconds > 0 && backend) {
        backend(milliseconds);
    }
}

const std::vector<int64_t>& Vibration::Requests() { return requests; }

uint64_t Vibration::RequestCount() { return requestCount; }

void Vibration::ClearRequests() {
    requests.clear();
    requestCount = 0;
}

void Vibration::SetBackend(Backend newBackend) { backend = std::move(newBackend); }

} // namespace eng
