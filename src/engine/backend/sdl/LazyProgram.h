#pragma once
// A shader program compiled and linked the first time a draw uses it, so that a scene pays at
// start only for the programs its first picture shows (a board without particles never builds
// the particle program).
#include <memory>
#include <string>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlStage.h"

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

// A shader stage compiled the first time a program that shares it is built.
class LazyStage {
public:
    LazyStage(std::string name, GlStage::Kind kind, const char* source);

    // Throws std::runtime_error, as GlStage does; the next use tries again.
    const std::shared_ptr<GlStage>& get();

private:
    std::string name_;
    GlStage::Kind kind_;
    const char* source_;
    std::shared_ptr<GlStage> stage_;
};

} // namespace eng
