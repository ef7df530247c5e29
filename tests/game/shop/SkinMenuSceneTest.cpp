// The skin menu as the content builds it, played headless: the carousels glide to a character and
// a style, and the choice dresses the current skin.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "TreePaths.h"
#include "game/shop/SkinMenuManager.h"

namespace test {
namespace {

TEST(SkinMenuScene, TheCarouselsGlideToAStyleAndChoosingItDressesTheCurrentSkin) {
    eng::HeadlessRunner runner{test::SourceDir() / "content"};
    ASSERT_FALSE(runner.LoadScene("Skin Menu"));
    runner.RunFrames(2);
    eng::Engine& engine = runner.engine();
    EXPECT_TRUE(engine.Find("Canvas/SkinMenu/StylesVoviv"));
    EXPECT_FALSE(engine.Find("Canvas/SkinMenu/StylesRizare")) << "one character's styles at a time";

    engine.Find("Canvas/SkinMenu/Characters/bar")->GetComponent<eng::Scrollbar>()->SetValue(0.58f);
    runner.RunFrames(30);
    ASSERT_TRUE(engine.Find("Canvas/SkinMenu/StylesRizare"));
    EXPECT_FALSE(engine.Find("Canvas/SkinMenu/StylesVoviv"));
    engine.Find("Canvas/SkinMenu/StylesRizare/bar")->GetComponent<eng::Scrollbar>()->SetValue(0.6f);
    runner.RunFrames(30);

    auto& menu = *engine.Find("Canvas/SkinMenu")->GetComponent<shop::SkinMenuManager>();
    const std::shared_ptr<shop::SOPlayer> current = menu.So_Player;
    const shop::SOPlayer worn = *current;
    EXPECT_TRUE(eng::UiSystem::Get().Tap(*engine.Find("Canvas/SkinMenu/btChoose")));
    EXPECT_EQ(current->myMesh->path, "models/chicken-zumbi.json");
    EXPECT_EQ(current->numberSkin, 0);
    *current = worn; // the record is shared by the whole run
}

} // namespace
} // namespace test
