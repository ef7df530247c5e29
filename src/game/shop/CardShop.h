#pragma once
// One skin's card in the shop. The shop lists the card of skin number i at index i of its cards.
#include "engine/core/Component.h"

namespace shop {

class CardShop : public eng::Component {};

} // namespace shop
