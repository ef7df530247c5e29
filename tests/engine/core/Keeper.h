#pragma once
// The singleton pattern game managers use: the first one created claims `instance`, later ones
// leave it, and a destroyed one reads as absent, so the next one created can claim it.
#include "engine/core/Component.h"

namespace test {

class Keeper : public eng::Component {
public:
    static inline eng::Handle<Keeper> instance;
    void Awake() override {
        if (!instance) instance = this;
    }
};

} // namespace test
