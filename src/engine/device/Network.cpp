/*
 * Keeps reachability as one process-wide atomic flag, true until it is set otherwise.
 */
#include "engine/device/Network.h"

#include <atomic>

namespace eng {
namespace {

std::atomic<bool> reachable{true};

} // namespace

bool Network::IsReachable() { return reachable; }

void Network::SetReachable(bool value) { reachable = value; }

} // namespace eng
