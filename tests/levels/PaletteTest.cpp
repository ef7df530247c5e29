// The level tools read images in the standard palette and the game builds them on the shared
// level base: a slot the base fills but the tools do not know, or the other way round, lets a
// level pass the tools that the game would build differently (or not at all).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LevelBoards.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/SceneLoader.h"
#include "game/board/LevelLoader.h"
#include "tools/levels/Palette.h"

namespace levels {
namespace {

std::set<std::string> SlotsTheLevelBaseFills() {
    eng::HeadlessRunner runner(test::ContentDir());
    eng::Engine& engine = runner.engine();
    const std::vector<eng::GameObject*> roots =
        eng::SceneLoader::LoadScene(engine, test::ContentDir() / "scenes", "base/level");
    std::set<std::string> filled;
    for (eng::GameObject* root : roots) {
        const board::LevelLoader* loader = root->GetComponentInChildren<board::LevelLoader>(true);
        if (!loader) continue;
        if (loader->nullreference) filled.emplace(board::ColorTable::NullReferenceName);
        for (size_t i = 0; i < loader->slots.size(); ++i)
            if (loader->slots[i]) filled.emplace(board::ColorTable::Slots()[i].name);
    }
    for (eng::GameObject* root : roots) engine.DeleteDetached(*root);
    return filled;
}

TEST(StandardPalette, KnowsExactlyTheColourSlotsTheSharedLevelBaseFills) {
    std::set<std::string> known;
    for (const PaletteSlot& slot : StandardPalette()) known.emplace(slot.name);
    const std::set<std::string> filled = SlotsTheLevelBaseFills();
    ASSERT_FALSE(filled.empty()) << "the level base has no LevelLoader";
    EXPECT_EQ(known, filled) << "a slot the base fills needs its cell in the level tools' palette, and a slot "
                                "the tools know needs its tile in the base";
}

} // namespace
} // namespace levels
