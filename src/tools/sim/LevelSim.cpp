/*
 * Plays a script of swipes, taps and waits on a headless engine and reports how the level ended.
 * RunLevel checks the options, loads either a scene or a level image placed in the shared base,
 * lets it warm up, and has Driver perform the steps. It then quits the application and gathers the
 * result from the game's singletons, the logged errors and a state hash. The loading helpers
 * return a message on failure and nothing on success.
 */
#include "tools/sim/LevelSim.h"

#include <cmath>

#include "engine/core/Json.h"
#include "game/board/ColorTable.h"
#include "game/board/GameManager.h"
#include "game/board/LevelLoader.h"
#include "game/board/PlayerControl.h"
#include "game/board/Settled.h"
#include "game/data/JsonLoad.h"
#include "tools/levels/LevelDrawing.h"
#include "tools/levels/LevelSource.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/AssetContext.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Quote.h"
#include "engine/device/Log.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/ui/UiSystem.h"
#include "tools/levels/Board.h"
#include "tools/levels/Fingerprint.h"
#include "tools/levels/StopGraph.h"
#include "tools/sim/ErrorTally.h"
#include "tools/sim/StateHash.h"

namespace sim {

namespace {

constexpr const char* LevelBase = "base/level";
constexpr int WarmUpFrames = 10;        // the squares switch on and the sensors report
constexpr float ChangeDrainSeconds = 3; // longer than any delay of a scene change after the end

// Scans the whole image instead of stopping at the first match, because a second start cell is an
// error too. Pixel column and row become the x and z position.
std::optional<std::string> PlaceOnStart(const eng::Image& image, eng::GameObject& player) {
    const int start = board::ColorTable::IndexOfName("verde10_00");
    int found = 0, x = 0, z = 0;
    for (int j = 0; j < image.height; ++j)
        for (int i = 0; i < image.width; ++i)
            if (board::ColorTable::IndexOf(image.At(i, j)) == start) {
                ++found;
                x = i;
                z = j;
            }
    if (found != 1)
        return "the level image needs exactly one start cell (verde10_00), it has " + std::to_string(found);
    // The height the base scene gave the player is kept.
    player.transform().SetPosition({static_cast<float>(x), player.transform().position().y, static_cast<float>(z)});
    return std::nullopt;
}

// A board the animal can slide off never comes to rest: say so before playing. Only levels the
// level tools can read are judged; the game may know pieces the tools do not model yet.
std::optional<std::string> OpenBoard(const levels::LevelSource& level) {
    const std::optional<levels::Board> board = levels::Board::FromImage(level.image, nullptr, level.objects);
    std::string error;
    // A board that FromImage cannot read passes here; only a readable one whose graph fails to
    // build yields a message.
    if (board && !levels::StopGraph::Build(*board, &error)) return error;
    return std::nullopt;
}

// The objects the level's drawing sets, kept beside its image, when it sets any.
std::optional<std::string> ReadLevelObjects(eng::Engine& engine, const std::filesystem::path& image,
                                            const std::string& objects, board::LevelLoader& loader) {
    if (objects.empty()) return std::nullopt;
    const std::string file = levels::LevelDrawing::ObjectsFileOf(image).string();
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
    // reported with the file name.
    const eng::Json json = eng::Json::parse(objects, nullptr, false);
    if (json.is_discarded()) return file + ": not valid JSON";
    try {
        eng::AssetContext ctx(engine.assets(), file);
        loader.levelObjects = std::make_shared<board::LevelObjects>(board::LevelObjects::Read(json, ctx));
    } catch (const eng::LoadError& e) {
        return e.what();
    }
    // Asked only now, when the loader holds both the image and the objects.
    if (const std::optional<board::CellPath> outside = loader.ObjectOutsideImage())
        return file + ": cell (" + std::to_string(outside->x) + ", " + std::to_string(outside->z) +
               ") is outside the level image";
    return std::nullopt;
}

// The shared level base with the given image in the board builder, the animal on the start cell.
std::optional<std::string> LoadLevelImage(eng::HeadlessRunner& runner, const std::filesystem::path& file) {
    std::string why;
    std::optional<levels::LevelSource> level = levels::LevelSource::Read(file, &why);
    if (!level) return why;
    // The size is checked before the base scene is loaded, so this return has no roots to delete.
    if (auto size = board::LevelLoader::SizeProblem(level->image)) return file.string() + ": " + *size;
    eng::Engine& engine = runner.engine();
    std::vector<eng::GameObject*> roots;
    try {
        roots = eng::SceneLoader::LoadScene(engine, eng::Assets::ContentDir() / "scenes", LevelBase);
    } catch (const eng::LoadError& e) {
        return e.what();
    }
    // Until EnterScene the roots are detached from the engine, so every failure after LoadScene
    // has to go through here to delete them.
    auto fail = [&](std::string message) {
        for (eng::GameObject* root : roots) engine.DeleteDetached(*root);
        return std::optional<std::string>(std::move(message));
    };
    board::LevelLoader* loader = nullptr;
    eng::GameObject* player = nullptr;
    for (eng::GameObject* root : roots) {
        // The loader may sit anywhere below a root, even on an inactive object, and the first one
        // found is kept. The player must itself be a root.
        if (!loader) loader = root->GetComponentInChildren<board::LevelLoader>(true);
        if (root->name() == "Player") player = root;
    }
    if (!loader || !player) return fail("the level base has no LevelLoader or no Player");
    loader->levelTexture = std::make_shared<eng::Image>(level->image);
    if (auto empty = loader->EmptySlotInUse())
        return fail(file.string() + ": the image uses the colour slot " + eng::Quoted(*empty) + ", for which " +
                    LevelBase + " holds no template");
    if (auto bad = PlaceOnStart(*loader->levelTexture, *player)) return fail(file.string() + ": " + *bad);
    if (auto open = OpenBoard(*level)) return fail(file.string() + ": " + *open);
    if (auto bad = ReadLevelObjects(engine, file, level->objects, *loader)) return fail(*bad);
    // The scene is entered last, once the image, start cell, board and objects have passed. From
    // here on the roots are no longer this function's to delete.
    engine.EnterScene(roots);
    return std::nullopt;
}

// A scene's board is judged as an image's is, naming where its image is set.
// The objects a drawing sets (portal partners and the like) are read by the game only, so a board
// with them is left to the play.
std::optional<std::string> OpenSceneBoard(eng::Engine& engine, const std::string& scene) {
    // The first loader with an image and no objects decides the answer; loaders without an image
    // are passed over.
    for (eng::GameObject* root : engine.roots()) {
        const board::LevelLoader* loader = root->GetComponentInChildren<board::LevelLoader>(true);
        if (!loader || !loader->levelTexture || loader->levelObjects) continue;
        const std::optional<std::string> open = OpenBoard(levels::LevelSource{*loader->levelTexture, ""});
        if (!open) return std::nullopt;
        // The LoadError is built for its formatted text and is not thrown.
        return eng::LoadError("scenes/" + scene + ".json", eng::ScenePath(loader->gameObject()), "LevelLoader.levelTexture",
                              *open)
            .what();
    }
    return std::nullopt;
}

// A scene name takes precedence over the image. A named scene is loaded first and judged
// afterwards, whereas an image is judged before its scene is entered.
std::optional<std::string> LoadLevel(eng::HeadlessRunner& runner, const std::string& scene,
                                     const std::filesystem::path& image) {
    if (scene.empty()) return LoadLevelImage(runner, image);
    if (std::optional<std::string> error = runner.LoadScene(scene)) return error;
    return OpenSceneBoard(runner.engine(), scene);
}

// Performs the script's steps against the running level. It keeps references to the runner and the
// options, so both must outlive it. WarmUp comes before Play.
class Driver {
public:
    Driver(eng::HeadlessRunner& runner, const SimOptions& options, std::string shown)
        : runner_(runner), options_(options), shown_(std::move(shown)) {}

    void WarmUp() { runner_.RunFrames(WarmUpFrames); }

    // Stops at the first step that fails, without calling afterStep for it. The extra frames run
    // before the drain, so a level that ends during them still gets its scene change noticed.
    std::optional<std::string> Play() {
        for (size_t i = 0; i < options_.script.size(); ++i) {
            if (auto error = Perform(options_.script[i])) return error;
            if (options_.afterStep) options_.afterStep(i);
        }
        runner_.RunFrames(options_.extraFrames);
        DrainSceneChange();
        return std::nullopt;
    }

private:
    std::optional<std::string> Perform(const Step& step) {
        switch (step.kind) {
        case Step::Kind::Swipe: return PerformSwipe(step.swipe);
        case Step::Kind::Tap: return PerformTap(step.path);
        case Step::Kind::Wait:
            // Rounds up to whole frames, with a small allowance for rounding in the division: a
            // quotient of 5.0000001 gives 5 frames where plain ceil would give 6, while 5.2 still
            // gives 6. A wait of zero runs no frame.
            runner_.RunFrames(static_cast<int>(std::ceil(step.seconds / runner_.frameTime() - 1e-6)));
            return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<std::string> PerformSwipe(char token) {
        if (board::Ended()) return std::nullopt; // the level is over: swipes change nothing
        // The animal must be at rest before it is swiped, since warm-up, a wait or a tap may have
        // left it moving.
        if (!runner_.RunUntil(board::Settled, options_.settleLimit))
            return Stuck(token);
        // Asked again because the level may have ended while the animal was settling.
        if (board::Ended()) return std::nullopt;
        // The token must be a letter SwipeOfLetter knows, as its result is dereferenced directly.
        runner_.Swipe(*eng::SwipeOfLetter(token));
        // Settled was true just before the swipe, so asking it at once could succeed before the
        // swipe took effect. The queued frames are run first.
        runner_.RunFrames(static_cast<int>(runner_.queuedFrames()));
        if (!runner_.RunUntil(board::Settled, options_.settleLimit)) return Stuck(token);
        return std::nullopt;
    }

    // Runs a single frame and does not wait for rest; a following swipe does that waiting itself.
    std::optional<std::string> PerformTap(const std::string& path) {
        eng::GameObject* control = eng::Engine::Get().Find(path);
        if (!control) return "tap:" + path + ": no active object at that path";
        if (!eng::UiSystem::Get().Tap(*control)) return "tap:" + path + ": not an interactable control on a shown canvas";
        runner_.RunFrame();
        return std::nullopt;
    }

    // A scene change started near the end (a reload after death, the next sub-level) still waits
    // out its delay: let it, without leaving the level, so the report can say where it leads.
    void DrainSceneChange() {
        if (options_.followScenes) return;
        const board::GameManager* manager = board::GameManager::instance.Get();
        // Without a finished level there is no change at the end to wait for.
        if (!manager || !manager->endGame) return;
        const int frames = static_cast<int>(std::ceil(ChangeDrainSeconds / runner_.frameTime()));
        // Stops as soon as a load is pending. Reaching the limit without one is a normal outcome,
        // so the result is not checked. At 1/64 second a frame the limit is 3 * 64 = 192 frames.
        runner_.RunUntil([] { return eng::Engine::Get().scenes().loadPending(); }, frames);
    }

    std::string Stuck(char token) const {
        return shown_ + ": the animal did not come to rest within " + std::to_string(options_.settleLimit) +
               " frames (at swipe " + token + "); is the board open?";
    }

    eng::HeadlessRunner& runner_;
    const SimOptions& options_;
    std::string shown_; // the scene or image, for messages
};

// The device language a run plays under, for the run only.
class SystemLocale {
public:
    // An empty locale leaves the language setting untouched, both here and in the destructor.
    explicit SystemLocale(const std::string& locale) : set_(!locale.empty()) {
        if (set_) eng::SystemLanguage::SetOverride(locale);
    }
    // Clears the override; one that was set before this object existed is not put back.
    ~SystemLocale() {
        if (set_) eng::SystemLanguage::SetOverride(std::nullopt);
    }
    // A copy would clear the override when it died, while the original still relied on it.
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    bool set_;
};

// The record has been read and nothing has started yet: the level starts as a player in hard mode
// finds it, and a save during the run keeps the difficulty.
void PlayHard() {
    // Has to run after the load, which provides the record, and before the warm-up frames. Without
    // a record it does nothing.
    if (data::JsonLoad* record = data::JsonLoad::instance.Get()) record->valores.dificuty = 1;
}

// Reads the result from whichever singletons exist; fields whose source is absent keep their
// defaults. The state hash and the logged errors are added by the caller.
SimResult Report(const std::string& scene) {
    SimResult r;
    r.scene = scene;
    r.frames = static_cast<long>(eng::Time::frameCount());
    if (const board::GameManager* m = board::GameManager::instance.Get()) {
        // Dying can also end the game, so endGame alone is not a win.
        r.won = m->endGame && !m->dead;
        r.dead = m->dead;
        r.painted = m->squareOfMudActual;
        r.mud = m->allMudInGame;
        r.nextScene = m->nextScene;
    }
    if (const data::JsonLoad* record = data::JsonLoad::instance.Get()) {
        r.coins = record->valores.actualCoins;
        r.diamonds = record->valores.diamond;
        r.language = record->valores.language;
    }
    if (const board::PlayerControl* player = board::PlayerControl::instance.Get()) {
        const eng::Vec3 p = player->transform().position();
        r.playerX = p.x;
        r.playerZ = p.z;
    }
    const eng::SceneManager& scenes = eng::Engine::Get().scenes();
    if (scenes.loadPending()) r.next = scenes.pendingScene();
    return r;
}

} // namespace

// Failures come back in two ways. Bad options and steps that cannot be played return nothing and
// set error, while content that does not load returns a result with loadError filled in, so it can
// still be reported as JSON.
std::optional<SimResult> RunLevel(const SimOptions& options, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return std::optional<SimResult>();
    };
    if (!options.scene.empty() && !options.levelImage.empty()) return fail("give either a scene or a level image");
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(options.frameTime >= MinFrameTime && options.frameTime <= MaxFrameTime))
        return fail("the frame time must be from " + std::to_string(MinFrameTime) + " to " +
                    std::to_string(MaxFrameTime) + " seconds");
    if (options.extraFrames < 0 || options.extraFrames > MaxExtraFrames)
        return fail("the frames after the script must be from 0 to " + std::to_string(MaxExtraFrames));
    std::string scene = options.scene;
    std::string shown = scene.empty() ? options.levelImage.filename().string() : scene;
    // Holds shown by reference, so a failure after the default scene is chosen below carries that
    // scene's name.
    auto failedLoad = [&](std::string why) {
        SimResult failed;
        failed.scene = shown;
        failed.loadError = std::move(why);
        return failed;
    };
    // The data directory and the locale are set before the runner is constructed, so its start-up
    // already sees them.
    eng::DataDir::SetOverride(options.dataDir);
    const SystemLocale locale(options.systemLocale);
    // What killed runs left half-written there would lie beside the save for ever.
    eng::files::SweepTemporaries(options.dataDir);
    // Declared before the runner, so it hears errors from construction and loading too, and is
    // destroyed after it.
    ErrorTally tally;
    // Optional so that construction can sit inside the try while the runner lives on to the end of
    // the function.
    std::optional<eng::HeadlessRunner> runner;
    try {
        runner.emplace(options.contentDir);
    } catch (const eng::LoadError& e) { // the content's build list
        return failedLoad(e.what());
    }
    runner->SetFrameTime(options.frameTime);
    // Unless scenes are followed, a requested change stays pending: Driver can wait for it and
    // Report can name it while the level is still there to read.
    runner->engine().scenes().HoldLoads(!options.followScenes);
    if (scene.empty() && options.levelImage.empty()) {
        const std::vector<std::string>& build = runner->engine().scenes().buildList();
        if (build.empty()) return fail("give a scene or a level image: the content has no scene to start with");
        shown = scene = build.front(); // where the game starts
    }
    if (std::optional<std::string> loadError = LoadLevel(*runner, scene, options.levelImage))
        return failedLoad(std::move(*loadError));
    // Comes before the first frames, so the level's start steps already find the difficulty set.
    if (options.hard) PlayHard();
    Driver driver(*runner, options, shown);
    driver.WarmUp();
    // What the scene's start steps found broken in its content (the board its level image builds)
    // fails its load as well.
    if (const std::string& startError = runner->engine().scenes().lastError(); !startError.empty())
        return failedLoad(startError);
    const std::optional<std::string> playError = driver.Play();
    // Runs before playError is examined, so a failed script also quits the application. The report
    // and the hash are taken afterwards and include whatever quitting changed.
    runner->engine().ApplicationQuit();
    if (playError) return fail(*playError);
    // When scenes are followed the run may have ended elsewhere, so the active scene is named
    // instead of the one it began with.
    SimResult result = Report(options.followScenes ? runner->engine().scenes().activeSceneName() : shown);
    result.errors = std::move(tally.errors);
    // Computed last because it takes the result with its other fields already filled in.
    result.stateHash = StateHash(runner->engine(), result, options.dataDir);
    return result;
}

// The ordered type keeps keys in the order they are set here. Optional fields are written as null
// when absent, so the set of keys is the same for each run.
nlohmann::ordered_json ToJson(const SimResult& r) {
    nlohmann::ordered_json j;
    j["scene"] = r.scene;
    j["won"] = r.won;
    j["dead"] = r.dead;
    j["painted"] = r.painted;
    j["mud"] = r.mud;
    j["coins"] = r.coins;
    j["diamonds"] = r.diamonds;
    // A two-element array, x then z: a player at x 3, z 5 gives [3, 5] in number form.
    j["player"] = {r.playerX, r.playerZ};
    j["frames"] = r.frames;
    j["nextScene"] = r.nextScene;
    j["language"] = r.language;
    j["next"] = r.next ? nlohmann::ordered_json(*r.next) : nlohmann::ordered_json(nullptr);
    j["error"] = r.loadError ? nlohmann::ordered_json(*r.loadError) : nlohmann::ordered_json(nullptr);
    j["errors"] = r.errors;
    // A failed load never reaches the hashing step, so null is written in place of a default value
    // that would look like a real hash.
    j["stateHash"] =
        r.loadError ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(levels::FormatFingerprint(r.stateHash));
    return j;
}

} // namespace sim
