#pragma once
// A linked vertex + fragment shader pair with its uniforms looked up by name once.
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace eng {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);

private:
    int Location(const char* uniform);

    std::string name_;
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace eng
