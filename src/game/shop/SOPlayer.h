#pragma once
// One skin of one character: what the animal wears, how it sounds at a wall and at a win, and how
// the mud it paints looks.
#include <memory>

#include "engine/core/Record.h"
#include "engine/core/Template.h"

namespace eng {
struct AudioClipData;
struct Material;
struct Mesh;
} // namespace eng

namespace shop {

struct SOPlayer : eng::Record {
    int numberSkin = 0;
    std::shared_ptr<eng::Mesh> myMesh;
    std::shared_ptr<eng::Material> myMaterial;
    std::shared_ptr<eng::AudioClipData> shockPlay;
    float volShockPlayer = 1;
    float PitShockPlayer = 1;
    std::shared_ptr<eng::AudioClipData> sfxWin;
    float volSfxWin = 1;
    float PitSfxWin = 1;
    std::shared_ptr<eng::Material> myVfx;
    eng::Template gopsBack;
    eng::Template gotrTrail;

    // Takes on the other skin's look and sounds; this record keeps its own number.
    void GetValors(const SOPlayer& soPlayerValors);
};

} // namespace shop
