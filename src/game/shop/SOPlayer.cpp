/*
 * Registers a skin record's fields by name and lets one record take over another's values.
 */
#include "game/shop/SOPlayer.h"

#include "engine/audio/AudioClipData.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace shop {

MUD_RECORD(SOPlayer) {
    t.Field("numberSkin", &SOPlayer::numberSkin)
        .Field("myMesh", &SOPlayer::myMesh)
        .Field("myMaterial", &SOPlayer::myMaterial)
        .Field("shockPlay", &SOPlayer::shockPlay)
        .Field("volShockPlayer", &SOPlayer::volShockPlayer)
        .Field("PitShockPlayer", &SOPlayer::PitShockPlayer)
        .Field("sfxWin", &SOPlayer::sfxWin)
        .Field("volSfxWin", &SOPlayer::volSfxWin)
        .Field("PitSfxWin", &SOPlayer::PitSfxWin)
        .Field("myVfx", &SOPlayer::myVfx)
        .Field("gopsBack", &SOPlayer::gopsBack)
        .Field("gotrTrail", &SOPlayer::gotrTrail);
}

} // namespace shop

namespace shop {

void SOPlayer::GetValors(const SOPlayer& soPlayerValors) {
    // Assigning the whole record also overwrites the number, so it is saved first and put back:
    // skin 2 taking on skin 5 stays 2. Mesh, materials and clips are shared pointers, so both
    // records then refer to the same objects.
    const int keptNumber = numberSkin;
    *this = soPlayerValors;
    numberSkin = keptNumber;
}

} // namespace shop
