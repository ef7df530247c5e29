#pragma once
// A component whose operations note every call they get, one per argument kind, so that tests can
// see what a binding called and with what.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipData.h"
#include "engine/core/Component.h"

namespace test {

class Probe : public eng::Component {
public:
    std::vector<std::string> calls;

    void Ping() { calls.push_back("Ping"); }
    void Flag(bool on) { calls.push_back(std::string("Flag ") + (on ? "true" : "false")); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Level(float x);
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void Point(eng::GameObject* object) { calls.push_back("Point " + (object ? object->name() : std::string("null"))); }
    void Sound(std::shared_ptr<eng::AudioClipData> clip) { calls.push_back("Sound " + (clip ? clip->name : "null")); }
};

} // namespace test
