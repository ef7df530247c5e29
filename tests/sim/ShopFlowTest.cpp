// Buying and wearing a skin in a level's shop, played headless through the simulator on the
// shipped level base and catalogue.
#include "SimTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/board/PlayerControl.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

// The tests append "/buy" to this path to make the tap on the first card's buy button.
constexpr const char* Card1 = "Canvas/Shop/Panel/Box/Cards/Content/Card1";

// Must run before the level does, since the game reads these files from dir. A failed ASSERT
// leaves only this helper: the test goes on, already marked as failed.
void WriteSaved(const std::filesystem::path& dir, const eng::Json& record) {
    ASSERT_TRUE(eng::files::WriteAtomic(dir / "mudslide.json", record.dump()));
    ASSERT_TRUE(eng::files::WriteAtomic(dir / "mudslide.data", "{}"));
}

// A missing file reads as an empty object, so a later at() on it throws and fails the test instead
// of comparing against a default.
eng::Json ReadSaved(const std::filesystem::path& dir) {
    return eng::Json::parse(eng::files::ReadText(dir / "mudslide.json").value_or("{}"));
}

TEST(ShopFlow, BuyingASkinWithExactlyItsPriceLeavesNoCoinsAndTheLevelComesBackWearingIt) {
    sim::ScratchDir data;
    // Ten coins are exactly the price of the first card's skin: 10 - 10 leaves the 0 checked
    // below.
    WriteSaved(data.path(), {{"actualLevel", 1}, {"actualCoins", 10}, {"sfxActive", true}});
    const sim::SimResult r = Play("FasesOficiais - 1A",
                                  std::string("wait:0.5 tap:Canvas/HUD/btShop tap:") + Card1 +
                                      "/buy tap:Canvas/Shop/PopUpShop/Panel/goPopUpShopButtonPlay wait:2",
                                  data.path());
    EXPECT_EQ(r.next, "FasesOficiais - 1A") << "the level starts again";
    const eng::Json saved = ReadSaved(data.path());
    EXPECT_EQ(saved.at("actualCoins"), 0);
    EXPECT_EQ(saved.at("actualSkin"), 1);
    EXPECT_EQ(saved.at("skinPurchase").at(1), true);
    // This starts a second run on the same folder, so the mesh can only come from what the
    // purchase saved.
    EXPECT_EQ(WornInTheLevel(data.path()), "models/pig-break.json");
}

TEST(ShopFlow, ASkinOneCoinShortStaysInTheShop) {
    sim::ScratchDir data;
    WriteSaved(data.path(), {{"actualLevel", 1}, {"actualCoins", 9}, {"sfxActive", true}});
    std::string error;
    // The script is parsed and run by hand because Play would count the expected failure of
    // RunLevel as a failed test.
    auto script = sim::ParseScript(std::string("wait:0.5 tap:Canvas/HUD/btShop tap:") + Card1 + "/buy", &error);
    ASSERT_TRUE(script) << error;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - 1A";
    options.script = *script;
    const auto r = sim::RunLevel(options, &error);
    EXPECT_FALSE(r) << "the buy button of a skin the player cannot pay takes no tap";
    EXPECT_NE(error.find("not an interactable control"), std::string::npos) << error;
    // A new run on the same data still shows the plain pig, so the refused tap changed nothing
    // that is saved.
    EXPECT_EQ(WornInTheLevel(data.path()), "models/pig.json");
}

} // namespace
} // namespace test
