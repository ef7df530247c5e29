/*
 * Plays a headless engine with random input drawn from one seeded generator and gathers what goes
 * wrong. Run splits the frame budget over the scenes and repeats Act, which picks one action.
 * Frames run through Frame, which steps the engine once and then checks the invariants, so no
 * simulated frame goes unchecked. A scene change is judged by listing the old scene's object ids
 * beforehand and asking afterwards whether any is still alive. Faults go through one filter that
 * keeps the first sighting of a message.
 */
#include "tools/sim/Monkey.h"

#include <algorithm>
#include <random>
#include <optional>
#include <set>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/LoadError.h"
#include "engine/core/Quote.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataDir.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/data/JsonLoad.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"
#include "tools/sim/ErrorTally.h"

namespace sim {

namespace {

// Depth first, the parent before its children. Nothing is filtered here: inactive or dying objects
// reach the visitor, which must skip them itself.
void EachObject(eng::GameObject& object, const std::function<void(eng::GameObject&)>& visit) {
    visit(object);
    for (eng::Transform* child : object.transform().children()) EachObject(child->gameObject(), visit);
}

void EachObject(eng::Engine& engine, const std::function<void(eng::GameObject&)>& visit) {
    for (eng::GameObject* root : engine.roots()) EachObject(*root, visit);
}

// Objects waiting to be destroyed are left out, so a duplicate that is already being thrown away
// does not count as a second instance. Two components on one object do count as two.
template <class T>
int CountOf(eng::Engine& engine) {
    int count = 0;
    EachObject(engine, [&](eng::GameObject& object) {
        if (!object.pendingDestroy()) count += static_cast<int>(object.GetComponents<T>().size());
    });
    return count;
}

// The objects of a scene, by id, with their names for the message.
using SceneObjectList = std::vector<std::pair<eng::ObjectId, std::string>>;

// Keeps references to the options and the runner, so both must outlive it. Good for one Run, which
// moves the report out.
class Monkey {
public:
    Monkey(const MonkeyOptions& options, eng::HeadlessRunner& runner)
        : options_(options), runner_(runner), random_(options.seed), scenes_(EveryScene(runner.engine().scenes())) {}

    MonkeyReport Run() {
        // Must come before the division below: a build list with at least one name also guarantees
        // that scenes_ is not empty.
        if (engine().scenes().buildList().empty()) {
            report_.faults.push_back("the content's build list names no scene");
            return std::move(report_);
        }
        // Whole frames, at least one: 10000 frames over 3 scenes give 3333 each, and the remainder
        // is not handed out.
        const long perScene = std::max(1L, options_.frames / static_cast<long>(scenes_.size()));
        for (const std::string& scene : scenes_) {
            ChangeTo(scene);
            // Counted from the frames really run, because an action is finished even when it
            // passes the scene's end. Once the total is used up, the remaining scenes are still
            // loaded but get no actions.
            const long end = std::min(options_.frames, report_.frames + perScene);
            while (report_.frames < end) Act();
        }
        return std::move(report_);
    }

private:
    eng::Engine& engine() { return runner_.engine(); }
    std::string Where() const {
        return eng::Quoted(runner_.engine().scenes().activeSceneName()) + " at frame " + std::to_string(report_.frames);
    }
    // A number from 0 to below - 1; below must be at least 1, or the distribution's range is
    // invalid.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    void ChangeTo(const std::string& scene) {
        report_.scenesVisited.push_back(scene);
        // Listed before the load, while the old objects can still be walked. The check follows
        // directly, so the old scene must be gone by the time LoadScene returns.
        const SceneObjectList old = SceneObjects();
        if (std::optional<std::string> error = runner_.LoadScene(scene)) Fault("loading " + eng::Quoted(scene) + ": " + *error);
        CheckGone(old);
        ++report_.sceneChanges;
    }

    // One action, then as many frames as it takes.
    void Act() {
        // Out of 100: 0-34 swipe, 35-49 tap, 50-51 change scene, 52-53 leave the game, 54-99 wait.
        // Of the waits, 54-94 last 1 to 20 frames and 95-99 last 1 to 240.
        const int roll = Roll(100);
        if (roll < 35) {
            // The cast relies on the four directions having the values 0 to 3.
            runner_.Swipe(static_cast<eng::SwipeDirection>(Roll(4)));
            ++report_.swipes;
            // The queue's length is read once, before the frames run. Going through Frame rather
            // than the runner keeps the checks active in the middle of a swipe.
            for (size_t n = runner_.queuedFrames(); n > 0; --n) Frame();
        } else if (roll < 50) {
            Tap();
            Frame();
        } else if (roll < 52) {
            // May pick the scene already showing, which reloads it. No frame is spent here, and
            // the frame limit of the scene Run is on carries over to the new one.
            ChangeTo(scenes_[Roll(static_cast<int>(scenes_.size()))]);
        } else if (roll < 54) {
            GoAway();
        } else {
            for (int n = 1 + Roll(roll < 95 ? 20 : 240); n > 0; --n) Frame(); // a wait, now and then a long one
        }
    }

    // A call comes in, or the player switches to another program, and comes back a while later: a
    // level in play must be paused by then.
    void GoAway() {
        const board::GameManager* manager = board::GameManager::instance.Get();
        // Read before the pause, as a level that was already paused or over proves nothing. It is
        // also false without a manager, which keeps the test after the pause from using a null
        // pointer.
        const bool inPlay = manager && !manager->pauseGame && !manager->endGame;
        engine().ApplicationPause(true);
        ++report_.pauses;
        if (inPlay && !manager->pauseGame) Fault("leaving the game did not pause the level in play");
        // Between 1 and 60 frames pass while away, with the invariants checked as usual.
        for (int n = 1 + Roll(60); n > 0; --n) Frame();
        engine().ApplicationPause(false);
    }

    // Picks evenly among the controls that are active and interactable at this moment. With none
    // it does nothing, and a tap counts only if the UI system accepts it.
    void Tap() {
        std::vector<eng::Selectable*> controls;
        EachObject(engine(), [&](eng::GameObject& object) {
            if (!object.activeInHierarchy()) return;
            for (eng::Selectable* control : object.GetComponents<eng::Selectable>())
                if (control->IsInteractable()) controls.push_back(control);
        });
        if (controls.empty()) return;
        if (eng::UiSystem::Get().Tap(controls[Roll(static_cast<int>(controls.size()))]->gameObject())) ++report_.taps;
    }

    void Frame() {
        // A load that is pending before the frame and no longer pending after it took place within
        // that frame. This catches changes the game starts itself, and the object list is built
        // only for such frames.
        const bool changing = engine().scenes().loadPending();
        const SceneObjectList old = changing ? SceneObjects() : SceneObjectList{};
        runner_.RunFrame();
        ++report_.frames;
        if (changing && !engine().scenes().loadPending()) {
            CheckGone(old);
            ++report_.sceneChanges;
        }
        CheckInvariants();
    }

    // Persistent roots are skipped with everything under them, since they are meant to survive a
    // change. Names are copied because the objects may be gone when the message is written.
    SceneObjectList SceneObjects() {
        SceneObjectList objects;
        for (eng::GameObject* root : engine().roots())
            if (!root->persistent())
                EachObject(*root, [&](eng::GameObject& object) { objects.emplace_back(object.id(), object.name()); });
        return objects;
    }

    void CheckGone(const SceneObjectList& old) {
        for (const auto& [id, name] : old)
            if (id.Alive()) Fault("object " + eng::Quoted(name) + " of the old scene is left after the change");
    }

    void CheckInvariants() {
        if (const board::GameManager* manager = board::GameManager::instance.Get())
            if (manager->squareOfMudActual > manager->allMudInGame) Fault("more squares painted than the board has");
        if (const data::JsonLoad* record = data::JsonLoad::instance.Get())
            if (record->valores.actualCoins < 0 || record->valores.diamond < 0) Fault("a negative balance");
        CheckOne<board::GameManager>("GameManager");
        CheckOne<data::JsonLoad>("JsonLoad");
        CheckOne<audio::SoundManager>("SoundManager");
        CheckOne<ui::UIManager>("UIManager");
        CheckOne<ui::LanguageManager>("LanguageManager");
        CheckOne<shop::ShopSistem>("ShopSistem");
        CheckOne<publisher::MainThreadWorker>("MainThreadWorker");
        // Cleared after reporting, so the next check sees only lines logged since this one.
        for (const std::string& line : errors_.errors) Fault("the log holds an error: " + line);
        errors_.errors.clear();
    }

    template <class T>
    void CheckOne(const char* kind) {
        if (CountOf<T>(engine()) > 1) Fault(std::string("more than one ") + kind);
    }

    void Fault(const std::string& what) {
        // Compared before the place is added; with the frame number in it, a lasting fault would
        // look new on each frame.
        if (!seen_.insert(what).second) return;
        report_.faults.push_back(what + " (" + Where() + ")");
    }

    // The build list in its order, then the scenes it leaves out: every scene a new level or menu
    // adds is played, in the list or not.
    static std::vector<std::string> EveryScene(const eng::SceneManager& scenes) {
        std::vector<std::string> every = scenes.buildList();
        for (const std::string& name : scenes.sceneNames())
            if (std::find(every.begin(), every.end(), name) == every.end()) every.push_back(name);
        return every;
    }

    const MonkeyOptions& options_;
    eng::HeadlessRunner& runner_;
    std::mt19937_64 random_;
    const std::vector<std::string> scenes_;
    ErrorTally errors_;
    std::set<std::string> seen_;
    MonkeyReport report_;
};

} // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    // Set before the runner is built, so that start-up already finds the run's own data folder.
    eng::DataDir::SetOverride(options.dataDir);
    // An optional lets the constructor run inside the try while the runner lives on after it. Only
    // a LoadError becomes a fault; other exceptions pass to the caller.
    std::optional<eng::HeadlessRunner> built;
    try {
        built.emplace(options.contentDir);
    } catch (const eng::LoadError& e) { // the content's build list
        MonkeyReport report;
        report.faults.push_back(e.what());
        return report;
    }
    eng::HeadlessRunner& runner = *built;
    runner.SetFrameTime(options.frameTime);
    // The report is complete before the engine quits, so errors logged while quitting are not in
    // it.
    MonkeyReport report = Monkey(options, runner).Run();
    runner.engine().ApplicationQuit();
    return report;
}

} // namespace sim
