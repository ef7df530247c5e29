/*
 * Holds the quit request, an atomic flag that stays set until ClearQuit, and the platform id, a
 * string guarded by a mutex.
 */
#include "engine/device/Application.h"

#include <atomic>
#include <mutex>

namespace eng {
namespace {

std::atomic<bool> quitRequested{false};
std::mutex platformMutex;
std::string platform = Application::DesktopPlatform;

} // namespace

void Application::Quit() { quitRequested = true; }

bool Application::QuitRequested() { return quitRequested; }

void Application::ClearQuit() { quitRequested = false; }

std::string Application::Platform() {
    std::lock_guard lock(platformMutex);
    // Copied under the lock, so a later SetPlatform cannot alter the caller's string.
    return platform;
}

void Application::SetPlatform(std::string value) {
    std::lock_guard lock(platformMutex);
    platform = std::move(value);
}

} // namespace eng
