// A level scene written as content sets every field the board reads, and builds and plays.
#include "game/board/BoardTest.h"

#include "game/board/CoinCollectable.h"
#include "game/board/Layers.h"
#include "game/board/LevelLoader.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SquareMudInGame.h"
#include "engine/core/Json.h"
#include "engine/io/Png.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/mechanics/TriggerPlayer.h"
#include "game/shop/SOPlayer.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

class LevelSceneFieldsTest : public BoardTest {
protected:
    // The path is relative to the content folder; missing parent folders are made first, so
    // callers may write in whatever order they like.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = content / path;
        std::filesystem::create_directories(file.parent_path());
        TempDir::WriteFile(file, text);
    }

    // The grey pixel picks the cinza50 slot and the yellow one amarelo10_00, the two colour slots
    // the scene below fills. Changing a pixel here means changing the slot names there.
    void WriteContent() {
        // A two-cell board: a mud square and a coin square.
        eng::Image level{2, 1, {{140, 140, 140, 255}, {255, 255, 0, 255}}};
        // The image does not go through Write, so its folder has to be made by hand.
        std::filesystem::create_directories(content / "levels");
        ASSERT_TRUE(eng::WritePng(content / "levels" / "two.png", level));
        Write("materials/mud.json", R"({"color": "#806040"})");
        Write("materials/painted.json", R"({"color": "#402010"})");
        // The painted material is reached only through this record: the square names the record as
        // mudSo, and the record names the material as myVfx.
        Write("records/skin.json", R"({"myVfx": "materials/painted.json"})");
        Write("records/progress.json", R"({"dimond": [false, true, false]})");
        // Spliced into both tile templates below, so the coin cell also holds a mud square and the
        // level counts two of them. The collider starts disabled in the text.
        const std::string mud = R"({"name": "Mud", "layer": 2, "components": {
            "BoxCollider": {"size": [0.9, 0.9, 0.9], "isTrigger": true, "enabled": false},
            "SquareMudInGame": {"normalMud": "materials/mud.json", "mudSo": "records/skin.json"}},
            "children": [{"name": "Look", "components": {"MeshRenderer": {}}}]})";
        Write("templates/tiles/mud.json", R"({"name": "Floor", "children": [)" + mud + "]}");
        Write("templates/tiles/coin.json", R"({"name": "Floor", "children": [
            {"name": "Koins", "children": [
                {"name": "Coin", "components": {"CoinCollectable": {"multiplierCoins": 3}}}]},
            )" + mud + "]}");
        Write("templates/tiles/empty.json", R"({"name": "Empty"})");
        // The values are picked to differ from one another where the test must tell them apart:
        // the three revive prices are 0, 5 and 8, so the one in use shows which was chosen. Paths
        // such as "Canvas/Coins" name objects that appear in this same text.
        Write("scenes/level.json", R"({"objects": [
            {"name": "World"},
            {"name": "Level", "components": {"LevelLoader": {"levelTexture": "levels/two.png",
                "nullreference": {"template": "tiles/empty"}, "cinza50": {"template": "tiles/mud"},
                "amarelo10_00": {"template": "tiles/coin"}}}},
            {"name": "JsonLoad", "components": {"JsonLoad": {"fileName": "dados"}}},
            {"name": "Hard"},
            {"name": "GameManager", "components": {"GameManager": {"soLogoHaybolt": "records/progress.json",
                "actualLevel": 3, "intSubFases": 2, "modeGame": "arcade", "lastLevel": false, "lastLevelGame": false,
                "setValorVibration": 20, "objectsActive": ["Hard"], "valorRevive": 0, "valorReviveB": 5,
                "valorReviveC": 8, "valorReviveDimond": 2, "valorNextLevelDimond": 4, "afterDeathChooseTime": 10,
                "disableCoinsAfterCollection": true, "verificationActiveCoin": true}}},
            {"name": "Canvas", "components": {"UIManager": {"txCoin": "Canvas/Coins", "txLevel": "Canvas/Level",
                "goLoadScream": "Canvas/Loading", "desabledTime": true}},
             "children": [{"name": "Coins", "components": {"Text": {}}}, {"name": "Level", "components": {"Text": {}}},
                          {"name": "Loading", "active": false}, {"name": "Sensitivity", "components": {"Text": {}}}]},
            {"name": "Player", "tag": "Player", "position": [0, 0, 0], "components": {
                "BoxCollider": {"size": [0.9, 0.9, 0.9]}, "Rigidbody": {},
                "PlayerControl": {"speed": 6, "swipeDeadzone": 0.7, "swipeSensitivityText": "Canvas/Sensitivity",
                                  "bxSizeColisionBox": [0.7, 0.7, 0.7]}},
             "children": [{"name": "persona"}, {"name": "trail"},
                          {"name": "Sensors", "children": [
                              {"name": "Right", "layer": 10, "position": [0.55, 0, 0], "components": {
                                  "BoxCollider": {"size": [0.2, 0.2, 0.2], "isTrigger": true},
                                  "TriggerPlayer": {"childNumber": 1}}}]}]}]})");
    }
};

// Checks two kinds of result: values carried over unchanged from the text, such as speed, and
// values the components work out from them while running, such as nextScene.
TEST_F(LevelSceneFieldsTest, EveryFieldTheBoardReadsComesFromTheScene) {
    WriteContent();
    DeclareScenes({});
    ASSERT_EQ(engine().scenes().LoadNow("level"), std::nullopt);
    // The counts and the painted start square are results of play, so frames must run before they
    // are read.
    RunFrames(3);

    board::GameManager* manager = board::GameManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    // Level 3 with intSubFases 2 leads on to stage C of the same level, as lastLevel is false.
    EXPECT_EQ(manager->nextScene, std::string(board::GameManager::LevelScenePrefix) + "3C");
    // The scene sets valorRevive to 0; in stage 2 it has been replaced by valorReviveB, which is
    // 5.
    EXPECT_EQ(manager->valorRevive, 5);
    EXPECT_EQ(manager->modeGame, board::GameManager::ModeGame::arcade);
    EXPECT_TRUE(manager->soLogoHaybolt->dimond[1]);
    EXPECT_EQ(manager->allMudInGame, 2);
    // Counts coin objects, not their worth: the single coin has a multiplier of 3 and still adds
    // 1.
    EXPECT_EQ(manager->allCoinsInLevel, 1);
    EXPECT_EQ(manager->squareOfMudActual, 1) << "the start square is painted";
    // The scene's Text has no content of its own, so this wording is written at run time from
    // actualLevel.
    EXPECT_EQ(TextOf(ui::UIManager::instance->txLevel), "关卡 3");

    board::PlayerControl* animal = board::PlayerControl::instance.Get();
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->speed, 6);
    EXPECT_EQ(animal->bxSizeColisionBox, eng::Vec3(0.7f, 0.7f, 0.7f));
    EXPECT_EQ(TextOf(animal->swipeSensitivityText), "0.7");
    EXPECT_EQ(animal->gameObject().layer(), board::Layer::Player);
    // The sensor's JSON sets only childNumber, so the link to the animal is made while the level
    // runs.
    EXPECT_EQ(engine().FindObjectOfType<mechanics::TriggerPlayer>()->player.Get(), animal);

    auto* coin = engine().FindObjectOfType<board::CoinCollectable>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->multiplierCoins, 3);
    for (auto* square : engine().FindObjectsOfType<board::SquareMudInGame>()) {
        // "#806040" is read as the bytes 0x80, 0x60 and 0x40, each divided by 255, with alpha 1
        // when none is given.
        EXPECT_EQ(square->normalMud->color, (eng::Color{0x80 / 255.0f, 0x60 / 255.0f, 0x40 / 255.0f, 1}));
        // The scene never sets otherMud. Both squares must end up with the very material their
        // record holds, not an equal copy.
        EXPECT_EQ(square->otherMud, square->mudSo->myVfx);
    }
}

} // namespace
} // namespace test
