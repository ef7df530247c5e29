/*
 * Ties the text name "myVfx" to the skin record's member.
 */
#include "shop/SOPlayer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace shop {

MUD_RECORD(SOPlayer) { t.Field("myVfx", &SOPlayer::myVfx); }

} // namespace shop
