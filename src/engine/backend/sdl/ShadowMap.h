#pragma once
// The depth picture of the scene seen from the directional light.
namespace eng {

class ShadowMap {
public:
    // The finest map drawn, and the coarsest: a map is sized to the screen between them.
    static constexpr int LargestSize = 1024, SmallestSize = 256;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Texels on a side; a new size takes effect at once (what the map held is gone).
    void Resize(int size);
    int size() const { return size_; }
    // Makes it the drawing target, cleared.
    void Begin() const;
    // For sampling with depth comparison (sampler2DShadow).
    void Bind(int unit) const;

private:
    unsigned framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
};

} // namespace eng
