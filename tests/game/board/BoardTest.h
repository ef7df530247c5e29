#pragma once
// A level built in code the way a level scene brings it: objects made here join the scene together
// at Enter(), so every creation step sees the whole level. The content folder is empty apart from
// the scenes a test declares, and the game data lives in a directory of its own.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/board/GameManager.h"
#include "game/mechanics/Portal.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Template.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"

namespace data {
class JsonLoad;
}
namespace eng {
class AnimatorController;
class Animator;
class Text;
} // namespace eng
namespace ui {
class UIManager;
}
namespace board {
class CoinCollectable;
class PlayerControl;
class SquareMudInGame;
struct SOLogoHaybolt;
} // namespace board

namespace test {

// A controller whose states have no clips: enough to tell which state code asked for.
std::shared_ptr<eng::AnimatorController> States(std::initializer_list<const char*> states,
                                                std::initializer_list<const char*> flags = {});

class BoardTest : public ::testing::Test {
protected:
    static constexpr int MudLayer = 2;
    static constexpr int SensorLayer = 10;

    BoardTest();
    ~BoardTest() override;

    eng::Engine& engine() { return runner.engine(); }

    // A new object waiting to join the scene (a child joins with its parent).
    eng::GameObject& Object(const std::string& name, eng::GameObject* parent = nullptr);
    eng::Animator& AddAnimator(eng::GameObject& object, std::initializer_list<const char*> states,
                               std::initializer_list<const char*> flags = {});
    // The waiting objects join the scene: creation steps now, start steps at the next frame.
    void Enter();

    // Scene files (empty levels) that scene changes may go to.
    void DeclareScenes(std::initializer_list<std::string> names);

    // The parts of a level.
    data::JsonLoad& AddRecord();
    board::GameManager& AddManager(int level, int subLevel,
                                   board::GameManager::ModeGame mode = board::GameManager::ModeGame::arcade);
    ui::UIManager& AddHud();
    // The animal with its box, body, visual object, effect holders and, when asked, its four sensors.
    board::PlayerControl& AddAnimal(const eng::Vec3& position, float speed = 5, bool withSensors = false);
    eng::GameObject& AddBlock(const eng::Vec3& position, const std::string& tag = "Wall",
                              const std::string& name = "Wall");
    // A portal tile as the content makes one: a solid box tagged "Portal", its exit point one cell
    // out its way; the animal comes out timeRessurgePlayer seconds after it went in.
    mechanics::Portal& AddPortal(const eng::Vec3& at, mechanics::Portal::Direction direction, float timeRessurgePlayer,
                                 const std::string& tag = "Portal");
    // From one portal the animal comes out of the other's exit point.
    static void Pair(mechanics::Portal& from, mechanics::Portal& to);
    // A floor tile with a mud square (and a coin on it when asked); returns the square.
    board::SquareMudInGame& AddMud(const eng::Vec3& position, bool withCoin = false);
    board::CoinCollectable* CoinOn(board::SquareMudInGame& square);
    // A template kept out of the scene, removed with the test.
    eng::Template Prototype(const std::string& path, int children = 0);

    void RunFrames(int count) { runner.RunFrames(count); }
    void RunSeconds(float seconds);
    // Runs until the animal stands still after a slide (or the level ends).
    void Settle(int maxFrames = 2000);
    void Swipe(eng::SwipeDirection direction);

    static std::string TextOf(const eng::Handle<eng::Text>& text);

    TempDir content;
    TempDir dataDir;
    eng::LogCapture log;
    eng::HeadlessRunner runner{content.Path()};
    std::shared_ptr<board::SOLogoHaybolt> progress;

private:
    std::vector<eng::GameObject*> waiting_;
    std::vector<eng::GameObject*> prototypes_;
};

} // namespace test
