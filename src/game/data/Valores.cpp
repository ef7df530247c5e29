/*
 * Resets the saved record, repairs values read from a file and guards access to its flag lists.
 * The card flags are the lasting data; cardShopList is derived from them and has to be rebuilt
 * after they change.
 */
#include "game/data/Valores.h"

#include <algorithm>
#include <string>

#include "engine/device/Log.h"

namespace data {

// Music, language, the worn skin and both skin arrays keep their values.
void Valores::ZeroAll() {
    sfxActive = true;
    vibrationActive = true;
    shadowActive = true;
    valorCoinsEqualPriceSkin = false;
    ZeroListCardShop();
    actualLevel = 1;
    actualCoins = 0;
    dificuty = 0;
    diamond = 0;
    std::fill(socialMidias.begin(), socialMidias.end(), false);
}

void Valores::ZeroListCardShop() { cardShopList.clear(); }

void Valores::ZeroArrayWhatCardActive() {
    std::fill(whatCardActiveInList.begin(), whatCardActiveInList.end(), false);
    // Cleared along with the flags, because it states whether one of them is set.
    valorCoinsEqualPriceSkin = false;
}

void Valores::RecalculedList(const std::vector<eng::Handle<shop::CardShop>>& cards) {
    ZeroListCardShop();
    // Either list may be the shorter: 50 flags and 12 cards check only the first 12.
    const size_t count = std::min(whatCardActiveInList.size(), cards.size());
    for (size_t i = 0; i < count; ++i) {
        if (whatCardActiveInList[i]) {
            cardShopList.push_back(cards[i]);
        }
    }
}

void Valores::ClampToValidRanges() {
    // Skin 49 is the last one kept; 50 becomes 0.
    if (actualSkin < 0 || actualSkin >= SkinCount) {
        actualSkin = 0;
    }
    actualLevel = std::max(actualLevel, 1);
    actualCoins = std::max(actualCoins, 0);
    diamond = std::max(diamond, 0);
}

void Valores::PadSkinArrays() {
    // One entry short is written back as it is: saves of that length have always kept it.
    for (std::vector<bool>* flags : {&whatCardActiveInList, &skinPurchase}) {
        // 48 flags grow to 50, while 49 stay 49.
        if (flags->size() < static_cast<size_t>(SkinCount) - 1) {
            flags->resize(SkinCount, false);
        }
    }
}

bool Valores::FlagAt(const std::vector<bool>& flags, int index) {
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

void Valores::SetFlagAt(std::vector<bool>& flags, int index, bool value, int standardLength) {
    // With 10 flags and a standard length of 50, setting index 30 grows the list to 50, while
    // index 50 is refused with a warning. A list already longer than the standard keeps its
    // length.
    const size_t length = std::max(flags.size(), static_cast<size_t>(standardLength));
    if (index < 0 || static_cast<size_t>(index) >= length) {
        eng::Log::Warning("Valores: o índice " + std::to_string(index) + " fica fora da lista de " +
                          std::to_string(length));
        return;
    }
    if (flags.size() < length) {
        flags.resize(length, false);
    }
    flags[static_cast<size_t>(index)] = value;
}

} // namespace data
