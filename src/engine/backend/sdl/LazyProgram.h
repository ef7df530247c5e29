#pragma once
// A shader program compiled and linked the first time a draw uses it, so that a scene pays at
// start only for the programs its first picture shows (a board without particles never builds
// the particle program).
#include <memory>
#include <string>

#include "engine/backend/sdl/GlProgram.h"

namespace eng {

class LazyProgram {
public:
    LazyProgram(std::string name, std::string vertexSource, std::string fragmentSource);

    // Throws std::runtime_error, naming the program, when its sources do not compile or link;
    // the next use tries again.
    GlProgram& get();
    bool built() const { return program_ != nullptr; }

private:
    std::string name_, vertexSource_, fragmentSource_;
    std::unique_ptr<GlProgram> program_;
};

} // namespace eng
