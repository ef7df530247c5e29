/*
 * Advances the engine frame by frame; RunUntil tests its predicate only after a frame, so with
 * maxFrames 0 it returns false.
 */
#include "engine/backend/headless/HeadlessRunner.h"

namespace eng {

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (predicate()) return true;
    }
    return false;
}

} // namespace eng
