#pragma once
// One shader stage compiled as a program of its own, so that several programs can share it: a
// software renderer compiles a stage again for every program that links its own copy.
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GlStage {
public:
    enum class Kind { Vertex, Fragment };

    // Throws std::runtime_error with the compiler's log when the source does not compile or link.
    GlStage(std::string_view name, Kind kind, const char* source);
    ~GlStage();
    GlStage(const GlStage&) = delete;
    GlStage& operator=(const GlStage&) = delete;

    unsigned id() const { return id_; }
    Kind kind() const { return kind_; }
    // -1 where the stage has no such uniform.
    int Location(const char* uniform);

private:
    Kind kind_;
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace eng
