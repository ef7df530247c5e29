#pragma once
// The saved game data: progress and settings that outlive a run. The fields are listed in the
// order the game-data file lists its keys.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace shop {
class CardShop;
}

namespace data {

class Valores {
public:
    // The skin catalogue's size. The shop's card list is built after the record is read, so the
    // record cannot ask it; the saved skin arrays hold one flag per catalogue skin.
    static constexpr int SkinCount = 50;
    static constexpr int SocialMidiaCount = 4;
    static constexpr int LastLanguage = 6;

    bool sfxActive = false;
    bool musicActive = false;
    bool vibrationActive = false;
    bool shadowActive = false;
    int actualLevel = 0;
    int actualCoins = 0;
    int actualSkin = 0;
    int dificuty = 0;
    int diamond = 0;
    int language = 0;
    bool valorCoinsEqualPriceSkin = false;
    std::vector<bool> skinPurchase = std::vector<bool>(SkinCount);
    std::vector<bool> whatCardActiveInList = std::vector<bool>(SkinCount);
    // Run-time only: rebuilt from whatCardActiveInList at every scene start.
    std::vector<eng::Handle<shop::CardShop>> cardShopList;
    std::vector<bool> socialMidias = std::vector<bool>(SocialMidiaCount);

    // Every field with its key, in file order; visit(key, field) for each.
    template <class Self, class Visit>
    static void EachField(Self& self, Visit&& visit);

    void ZeroAll();
    void ZeroListCardShop();
    void ZeroArrayWhatCardActive();
    // Rebuilds cardShopList from the flags: flag i goes with cards[i], the shop's card of skin
    // number i. The level HUD runs it at its start; outside a level scene the list stays empty.
    void RecalculedList(const std::vector<eng::Handle<shop::CardShop>>& cards);

    // A file written by an older or edited game may hold shorter arrays: a flag past the end of
    // its array reads as false, and setting one lengthens the array to hold it.
    bool IsSkinPurchased(int skin) const { return FlagAt(skinPurchase, skin); }
    void SetSkinPurchased(int skin, bool value) { SetFlagAt(skinPurchase, skin, value, SkinCount); }
    bool IsCardActive(int skin) const { return FlagAt(whatCardActiveInList, skin); }
    void SetCardActive(int skin, bool value) { SetFlagAt(whatCardActiveInList, skin, value, SkinCount); }
    bool IsSocialMidiaRewarded(int link) const { return FlagAt(socialMidias, link); }
    void SetSocialMidiaRewarded(int link, bool value) { SetFlagAt(socialMidias, link, value, SocialMidiaCount); }

    // Values read from a file are trusted only within these bounds: a skin outside the catalogue
    // becomes 0 (always owned), a level below 1 becomes 1, negative balances become 0.
    void ClampToValidRanges();
    static bool IsValidLanguage(int code) { return code >= 0 && code <= LastLanguage; }
    // Short skin arrays grow to the catalogue size, keeping the skins they hold.
    void PadSkinArrays();
    // A flag of any list, false past its end (the run-wide progress record reads its lists so too).
    static bool FlagAt(const std::vector<bool>& flags, int index);

private:
    static void SetFlagAt(std::vector<bool>& flags, int index, bool value, int standardLength);
};

template <class Self, class Visit>
void Valores::EachField(Self& self, Visit&& visit) {
    visit("sfxActive", self.sfxActive);
    visit("musicActive", self.musicActive);
    visit("vibrationActive", self.vibrationActive);
    visit("shadowActive", self.shadowActive);
    visit("actualLevel", self.actualLevel);
    visit("actualCoins", self.actualCoins);
    visit("actualSkin", self.actualSkin);
    visit("dificuty", self.dificuty);
    visit("diamond", self.diamond);
    visit("language", self.language);
    visit("valorCoinsEqualPriceSkin", self.valorCoinsEqualPriceSkin);
    visit("skinPurchase", self.skinPurchase);
    visit("whatCardActiveInList", self.whatCardActiveInList);
    visit("cardShopList", self.cardShopList);
    visit("socialMidias", self.socialMidias);
}

} // namespace data
