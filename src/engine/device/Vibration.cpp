#include "engine/device/Vibration.h"

namespace eng {
namespace {

std::vector<int64_t> requests;
Vibration::Backend backend;

} // namespace

void Vibration::Vibrate(int64_t milliseconds) {
    requests.push_back(milliseconds);
    if (milliseconds > 0 && backend) {
        backend(milliseconds);
    }
}

const std::vector<int64_t>& Vibration::Requests() { return requests; }

void Vibration::ClearRequests() { requests.clear(); }

void Vibration::SetBackend(Backend newBackend) { backend = std::move(newBackend); }

} // namespace eng
