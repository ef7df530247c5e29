#pragma once
// The depth picture of the scene seen from the directional light.
namespace eng {

class ShadowMap {
public:
    static constexpr int Size = 1024;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Makes it the drawing target, cleared.
    void Begin() const;
    // For sampling with depth comparison (sampler2DShadow).
    void Bind(int unit) const;

private:
    unsigned framebuffer_ = 0, depth_ = 0;
};

} // namespace eng
