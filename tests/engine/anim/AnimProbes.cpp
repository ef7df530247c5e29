/*
 * Gives the probes' operations their bodies and registers them by name, so that a clip event's
 * "call" text can reach a C++ method. Each operation appends a line of text to the probe's calls,
 * which tests compare with the sequence they expect.
 */
#include "AnimProbes.h"

#include <sstream>

#include "engine/core/TypeRegistry.h"

namespace test {

void AnimProbe::TakeFloat(float value) {
    // A stream writes 2.5 as "2.5" and 2 as "2", where std::to_string would pad both to six
    // decimals.
    std::ostringstream text;
    text << "TakeFloat " << value;
    calls.push_back(text.str());
}

void AnimProbe::TakeObject(eng::GameObject* value) {
    object = value;
    calls.push_back("TakeObject " + (value ? value->name() : std::string("none")));
}

void AnimProbe::TakeController(std::shared_ptr<eng::AnimatorController> value) {
    controller = value;
    calls.push_back("TakeController " + (value ? value->path : std::string("none")));
}

} // namespace test

using test::AnimColorProbe;
using test::AnimPhaseProbe;
using test::AnimProbe;

// TakeFloat stands before TakeInt under "Take", yet a whole number such as 4 must still reach
// TakeInt.
MUD_COMPONENT(AnimProbe) {
    t.Op("Ping", &AnimProbe::Ping)
        .Op("TakeFlag", &AnimProbe::TakeFlag)
        .Op("TakeInt", &AnimProbe::TakeInt)
        .Op("TakeFloat", &AnimProbe::TakeFloat)
        .Op("TakeText", &AnimProbe::TakeText)
        .Op("TakeObject", &AnimProbe::TakeObject)
        .Op("TakeController", &AnimProbe::TakeController)
        // One name for several operations that differ by their argument.
        .Op("Take", &AnimProbe::TakeFloat)
        .Op("Take", &AnimProbe::TakeObject)
        .Op("Take", &AnimProbe::TakeFlag)
        .Op("Take", &AnimProbe::Ping)
        .Op("Take", &AnimProbe::TakeInt);
}
MUD_COMPONENT(AnimColorProbe) {}
MUD_COMPONENT(AnimPhaseProbe) {}
