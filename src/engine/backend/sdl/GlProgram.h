#pragma once
// A vertex stage and a fragment stage drawn together, with their uniforms looked up by name once.
// Programs may share a vertex stage (GlStage), which the driver then compiles once for all.
#include <memory>
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/backend/sdl/GlStage.h"
#include "engine/core/Math.h"

namespace eng {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    GlProgram(std::string_view name, std::shared_ptr<GlStage> vertex, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // A uniform goes to whichever stage declares it (to both where both do). A shared stage keeps
    // one value for all its programs: set its uniforms after each Use.
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);

private:
    template <typename Setter> void ForEachStage(const char* uniform, Setter set);

    std::shared_ptr<GlStage> vertex_;
    std::unique_ptr<GlStage> fragment_;
    unsigned pipeline_ = 0;
};

} // namespace eng
