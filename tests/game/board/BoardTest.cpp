/*
 * Builds a board in code, object by object, and plays it in a headless engine. The Add functions
 * create objects outside the scene, where they gather in waiting_ so a test can still set them up;
 * Enter then brings them in together. Prototypes are kept in a list of their own and stay outside.
 * After Enter, a test queues a swipe, lets Settle run frames until the animal rests, and reads the
 * components or the texts. The destructor frees what never joined and clears the static overrides.
 */
#include "game/board/BoardTest.h"

#include <cmath>

#include "game/board/CoinCollectable.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SquareMudInGame.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/mechanics/PortalFacing.h"
#include "game/mechanics/TriggerPlayer.h"
#include "game/ui/UIManager.h"

namespace test {

// Makes a controller with state names but no motion, enough for code that plays a state or sets a
// flag by name. Empty goes in first, so index 0 is none of the states the caller named. Flags
// start false.
std::shared_ptr<eng::AnimatorController> States(std::initializer_list<const char*> states,
                                                std::initializer_list<const char*> flags) {
    // Static, so the one empty clip is made once and shared by the states of every controller.
    static const auto none = std::make_shared<const eng::AnimationClip>();
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->path = "test";
    controller->states.push_back({"Empty", none, {}});
    for (const char* state : states) controller->states.push_back({state, none, {}});
    for (const char* flag : flags) controller->parameters.push_back({flag, false});
    return controller;
}

BoardTest::BoardTest() : progress(std::make_shared<board::SOLogoHaybolt>()) {
    eng::DataDir::SetOverride(dataDir.Path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    runner.SetFrameTime(0.02f);
    // The sensors feel the blocks (layer 0) only.
    for (int layer = 1; layer < 32; ++layer) eng::Physics::IgnoreLayerCollision(SensorLayer, layer);
}

// Objects still waiting never joined the scene, so they are deleted here, as are the prototypes.
// Both lists hold roots alone; a child is reached through its parent.
BoardTest::~BoardTest() {
    for (eng::GameObject* prototype : prototypes_) engine().DeleteDetached(*prototype);
    for (eng::GameObject* object : waiting_) engine().DeleteDetached(*object);
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

eng::GameObject& BoardTest::Object(const std::string& name, eng::GameObject* parent) {
    eng::GameObject& object = engine().CreateDetached(name);
    if (parent) {
        object.transform().SetParent(&parent->transform(), false);
        // A child of an object in the scene joins at once.
        if (parent->activeInHierarchy()) engine().EnterScene({&object});
    } else {
        // Roots wait so that their fields can be filled in before Enter. A child of a waiting
        // parent is not listed, since it goes in with its root.
        waiting_.push_back(&object);
    }
    return object;
}

eng::Animator& BoardTest::AddAnimator(eng::GameObject& object, std::initializer_list<const char*> states,
                                      std::initializer_list<const char*> flags) {
    auto& animator = object.AddComponent<eng::Animator>();
    animator.controller = States(states, flags);
    return animator;
}

void BoardTest::Enter() {
    std::vector<eng::GameObject*> joining;
    // The swap leaves waiting_ empty, so a second Enter takes just the objects made since, and the
    // destructor does not delete those that have joined.
    joining.swap(waiting_);
    engine().EnterScene(joining);
}

// The scenes hold no objects; they exist so that a scene change in the game has somewhere to go.
void BoardTest::DeclareScenes(std::initializer_list<std::string> names) {
    std::filesystem::create_directories(content / "scenes");
    for (const std::string& name : names)
        TempDir::WriteFile(content / "scenes" / (name + ".json"), R"({"objects": []})");
    engine().scenes().Configure(content.Path());
}

data::JsonLoad& BoardTest::AddRecord() {
    auto& load = Object("JsonLoad").AddComponent<data::JsonLoad>();
    load.fileName = "dados";
    return load;
}

board::GameManager& BoardTest::AddManager(int level, int subLevel, board::GameManager::ModeGame mode) {
    auto& manager = Object("GameManager").AddComponent<board::GameManager>();
    manager.actualLevel = level;
    // Narrowed to eight bits, so sub-levels must lie within 0 to 255; 256 would become 0.
    manager.intSubFases = static_cast<uint8_t>(subLevel);
    manager.modeGame = mode;
    // The manager shares the fixture's progress object, so a test can set it up beforehand and
    // read what the manager did to it.
    manager.soLogoHaybolt = progress;
    manager.verificationActiveCoin = true;
    return manager;
}

ui::UIManager& BoardTest::AddHud() {
    eng::GameObject& canvas = Object("Canvas");
    auto& hud = canvas.AddComponent<ui::UIManager>();
    auto panel = [&](const std::string& name, bool active) {
        eng::GameObject& object = Object(name, &canvas);
        object.SetActive(active);
        return &object;
    };
    auto text = [&](const std::string& name) { return &Object(name, &canvas).AddComponent<eng::Text>(); };
    hud.winHudArcade = panel("winHudArcade", false);
    hud.tapWin = panel("tapWin", false);
    hud.anDimondYouHave = &AddAnimator(*panel("anDimondYouHave", true), {"Active"});
    hud.goNameYouCollected = panel("goNameYouCollected", true);
    hud.goNameAtThisSubLevel = panel("goNameAtThisSubLevel", false);
    hud.txYouHaveDimond = text("txYouHaveDimond");
    hud.popUpEndGame = panel("popUpEndGame", false);
    hud.popUpEngGameFinal = panel("popUpEngGameFinal", false);
    // Held in a variable because the panel is needed twice, once for its animator and once for the
    // HUD's own field.
    eng::GameObject* loading = panel("goLoadScream", false);
    AddAnimator(*loading, {"LoadAuto"});
    hud.goLoadScream = loading;
    hud.txCoin = text("txCoin");
    hud.txLevel = text("txLevel");
    hud.markToggleAnim = &AddAnimator(*panel("markToggleAnim", true),
                                      {"BGToggleSubFasesIdle1", "BGToggleSubFasesIdle2", "BGToggleSubFasesIdle3",
                                       "BGToggleSubFaseEnd1", "BGToggleSubFaseEnd2", "BGToggleSubFaseEnd3"});
    hud.textTimeAfterWinActualCoins = text("textTimeAfterWinActualCoins");
    hud.textTimeAfterWinCoinsInLevel = text("textTimeAfterWinCoinsInLevel");
    hud.shopMyCoins = text("shopMyCoins");
    return hud;
}

mechanics::Portal& BoardTest::AddPortal(const eng::Vec3& at, mechanics::Portal::Direction direction,
                                        float timeRessurgePlayer, const std::string& tag) {
    eng::GameObject& tile = Object("Portal");
    tile.SetTag(tag);
    tile.transform().SetPosition(at);
    tile.AddComponent<eng::BoxCollider>();
    AddAnimator(tile, {"PortalEntrada", "PortalSaida"});
    auto& portal = tile.AddComponent<mechanics::Portal>();
    portal.direction = direction;
    portal.timeRessurgePlayer = timeRessurgePlayer;
    // The child's name matters beyond this line, as Pair finds the exit by the name "Exit".
    tile.AddComponent<mechanics::PortalFacing>().exitPoint = &Object("Exit", &tile);
    return portal;
}

// Links one way. For a pair that can be travelled in both directions, call it again with the
// arguments swapped.
void BoardTest::Pair(mechanics::Portal& from, mechanics::Portal& to) {
    from.broPortal = &to;
    from.trBroPortal = &to.transform().Find("Exit")->gameObject();
}

board::PlayerControl& BoardTest::AddAnimal(const eng::Vec3& position, float speed, bool withSensors) {
    eng::GameObject& animal = Object("Player");
    animal.SetTag("Player");
    animal.transform().SetPosition(position);
    // Half of 0.9 is 0.45, so the body ends a little short of half a unit from its centre and
    // leaves a gap to a neighbour one cell away.
    animal.AddComponent<eng::BoxCollider>().SetSize({0.9f, 0.9f, 0.9f});
    animal.AddComponent<eng::Rigidbody>();
    AddAnimator(animal, {"Stunned", "WinAimation"}, {"Action"});
    auto& control = animal.AddComponent<board::PlayerControl>();
    control.speed = speed;
    // The order in which children are made fixes their indices. The two unused objects keep
    // fireTrail at index 5 of persona; persona, trail and Sensors are children 0, 1 and 2 of the
    // animal.
    eng::GameObject& visual = Object("persona", &animal);
    Object("mesh", &visual);
    Object("shadow", &visual);
    Object("psBack", &visual);
    Object("unused3", &visual);
    Object("unused4", &visual);
    Object("fireTrail", &visual).SetActive(false);
    Object("trail", &animal);
    if (withSensors) {
        // Sensor n reaches a little into the neighbouring cell on its side.
        eng::GameObject& holder = Object("Sensors", &animal);
        // Sensors 1 to 4 face +x, -x, +z and -z, in that order. A box 0.2 wide centred at 0.55
        // spans 0.45 to 0.65, so it starts where the body ends.
        const eng::Vec3 offsets[] = {{0.55f, 0, 0}, {-0.55f, 0, 0}, {0, 0, 0.55f}, {0, 0, -0.55f}};
        for (int n = 1; n <= 4; ++n) {
            eng::GameObject& sensor = Object("Sensor" + std::to_string(n), &holder);
            sensor.SetLayer(SensorLayer);
            sensor.transform().SetLocalPosition(offsets[n - 1]);
            auto& box = sensor.AddComponent<eng::BoxCollider>();
            box.SetSize({0.2f, 0.2f, 0.2f});
            // As triggers the sensors report what they overlap without pushing against it.
            box.SetTrigger(true);
            sensor.AddComponent<mechanics::TriggerPlayer>().childNumber = n;
        }
    }
    return control;
}

// The layer is left at its default, which is the one the sensors feel. The tag is what tells one
// sort of block from another.
eng::GameObject& BoardTest::AddBlock(const eng::Vec3& position, const std::string& tag, const std::string& name) {
    eng::GameObject& block = Object(name);
    block.SetTag(tag);
    block.transform().SetPosition(position);
    block.AddComponent<eng::BoxCollider>();
    return block;
}

board::SquareMudInGame& BoardTest::AddMud(const eng::Vec3& position, bool withCoin) {
    eng::GameObject& tile = Object("Floor");
    tile.transform().SetPosition(position);
    if (withCoin) {
        // The coin's branch is made before the mud, so Koins is child 0 of the tile. CoinOn walks
        // by index and depends on this order.
        eng::GameObject& coin = Object("Coin", &Object("Koins", &tile));
        coin.SetLayer(MudLayer);
        auto& box = coin.AddComponent<eng::BoxCollider>();
        box.SetSize({0.5f, 0.5f, 0.5f});
        box.SetTrigger(true);
        AddAnimator(coin, {"Collected"});
        coin.AddComponent<board::CoinCollectable>();
    }
    eng::GameObject& square = Object("Mud", &tile);
    square.SetLayer(MudLayer);
    auto& box = square.AddComponent<eng::BoxCollider>();
    box.SetSize({0.9f, 0.9f, 0.9f});
    box.SetTrigger(true);
    // The collider starts switched off, so the square takes no part in collisions until something
    // enables it.
    box.SetEnabled(false);
    Object("MudLook", &square).AddComponent<eng::MeshRenderer>();
    return square.AddComponent<board::SquareMudInGame>();
}

// Goes from the square up to its tile, then down to Koins and Coin. Meant for tiles made with a
// coin: without one, the same steps lead to MudLook, which carries no CoinCollectable.
board::CoinCollectable* BoardTest::CoinOn(board::SquareMudInGame& square) {
    eng::Transform* tile = square.transform().parent();
    return tile->GetChild(0)->GetChild(0)->gameObject().GetComponent<board::CoinCollectable>();
}

// Makes a template with numbered children: path "Boom" and 2 children give Boom0 and Boom1. The
// root goes into prototypes_ and not into waiting_, so Enter leaves it out of the scene.
eng::Template BoardTest::Prototype(const std::string& path, int children) {
    eng::GameObject& root = engine().CreateDetached(path);
    for (int i = 0; i < children; ++i)
        engine().CreateDetached(path + std::to_string(i)).transform().SetParent(&root.transform(), false);
    prototypes_.push_back(&root);
    return eng::Template{path, eng::Handle<eng::GameObject>(&root)};
}

void BoardTest::RunSeconds(float seconds) {
    // Rounded to the nearest frame, so an inexact quotient does not drop one: a second at 0.02 is
    // 50 frames.
    RunFrames(static_cast<int>(std::lround(seconds / runner.frameTime())));
}

// Call it after Enter, as it needs a registered animal. A failed ASSERT leaves this function
// alone; the test that called it carries on.
void BoardTest::Settle(int maxFrames) {
    board::PlayerControl* animal = board::PlayerControl::instance.Get();
    ASSERT_NE(animal, nullptr);
    // A slide begins on the swipe's moving frame; then it is under way until the stop settles.
    runner.RunUntil([&] { return runner.queuedFrames() == 0; }, 10);
    // The wait also ends when the game is frozen, since an animal stopped that way may never meet
    // the first condition. Had the queued swipe not been run off first, an animal still at rest
    // would pass at once, before its slide began.
    const bool settled = runner.RunUntil(
        [&] { return (animal->activeCollision && !animal->inMove) || board::GameManager::Frozen(); }, maxFrames);
    ASSERT_TRUE(settled) << "the animal never came to rest";
}

// Queues the gesture and runs no frames; Settle or RunFrames has to follow for it to take effect.
void BoardTest::Swipe(eng::SwipeDirection direction) { runner.Swipe(direction); }

// An unset handle gives a text of its own, so a comparison shows a missing label apart from an
// empty one.
std::string BoardTest::TextOf(const eng::Handle<eng::Text>& text) { return text ? text->text : "<no text>"; }

} // namespace test
