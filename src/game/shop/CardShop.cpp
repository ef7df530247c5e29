#include "game/shop/CardShop.h"

#include "engine/core/TypeRegistry.h"

namespace shop {

MUD_COMPONENT(CardShop) {}

} // namespace shop
