/*
 * Plays scene starts, saves and quits of the game-data holder against real files in a temporary
 * directory. A test puts the game-data file and its marker into some state, starts a scene, then
 * checks the loaded record, the files left behind and the log. Starting another scene destroys the
 * holders of the last one, so only what reached the disk carries over. The fixture fixes the
 * device language to Portuguese, which is why a fresh record has language code 1 throughout.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "game/data/DataFixture.h"
#include "engine/io/Files.h"

namespace {

using data::JsonLoad;
using eng::LogLevel;
using test::TempDir;

// Written on one line, unlike the indented text a save produces, so comparing the file with it
// byte for byte shows whether a scene start rewrote it.
constexpr const char* SavedProgress = R"({"actualLevel": 4, "actualCoins": 77, "diamond": 3, "language": 2})";

class JsonLoadTest : public test::DataFixture {
protected:
    // Parsing throws when the file is missing or malformed, which fails the test that asked for
    // it.
    nlohmann::json SavedFile() const { return nlohmann::json::parse(TempDir::ReadFile(DataFile())); }

    bool Logged(LogLevel level, std::string_view fragment) const { return log.Contains(level, fragment); }
};

TEST_F(JsonLoadTest, SceneStartLoadsAReadableGameDataFileAndWritesAMissingMarker) {
    enum class Marker { Missing, Written, Garbage };
    const struct {
        const char* what;
        Marker marker;
        bool dataFile;
        bool loads;
    } cases[] = {
        {"very first start", Marker::Missing, false, false},
        {"marker deleted, progress kept", Marker::Missing, true, true},
        {"game-data file deleted", Marker::Written, false, false},
        {"later start", Marker::Written, true, true},
        {"marker content is never read", Marker::Garbage, true, true},
    };
    for (const auto& c : cases) {
        // Each case builds its own starting state from nothing; remove_all accepts a path that
        // does not exist.
        std::filesystem::remove_all(MarkerFile());
        std::filesystem::remove_all(DataFile());
        if (c.marker == Marker::Written) TempDir::WriteFile(MarkerFile(), "{\"firstBeginGame\":true}\n");
        if (c.marker == Marker::Garbage) TempDir::WriteFile(MarkerFile(), "\x01\xff not a record");
        if (c.dataFile) TempDir::WriteFile(DataFile(), SavedProgress);
        // A capture for this case alone, so that lines logged by earlier cases cannot satisfy the
        // checks below.
        eng::LogCapture caseLog;

        JsonLoad& load = StartScene();

        // The flag is true when the marker was already there before the scene started, whatever
        // the marker holds.
        EXPECT_EQ(load.firstOpenApk, c.marker != Marker::Missing) << c.what;
        EXPECT_FALSE(load.blockStartLoad) << c.what;
        EXPECT_EQ(caseLog.Contains(LogLevel::Debug, "Arquivo Não existe"), c.marker == Marker::Missing) << c.what;
        EXPECT_TRUE(eng::files::Exists(MarkerFile())) << c.what;
        EXPECT_TRUE(caseLog.Contains(LogLevel::Debug, "Estou salvando em: " + DataFile().string())) << c.what;
        if (c.loads) {
            EXPECT_EQ(load.valores.actualCoins, 77) << c.what;
            EXPECT_EQ(load.valores.language, 2) << c.what;
            // A start that loads leaves the file untouched, even though the line naming the path
            // is logged in these cases too.
            EXPECT_EQ(TempDir::ReadFile(DataFile()), SavedProgress) << c.what;
        } else {
            EXPECT_EQ(load.valores.actualCoins, 0) << c.what;
            EXPECT_EQ(load.valores.actualLevel, 1) << c.what;
            EXPECT_EQ(load.valores.language, 1) << c.what; // the device's Portuguese
            EXPECT_EQ(SavedFile()["actualCoins"], 0) << c.what;
        }
    }
}

TEST_F(JsonLoadTest, FirstStartWritesAFreshRecord) {
    StartScene();
    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved["actualLevel"], 1);
    EXPECT_EQ(saved["actualCoins"], 0);
    EXPECT_EQ(saved["diamond"], 0);
    EXPECT_EQ(saved["dificuty"], 0);
    EXPECT_EQ(saved["language"], 1);
    for (const char* setting : {"sfxActive", "vibrationActive", "shadowActive"}) {
        EXPECT_EQ(saved[setting], true) << setting;
    }
    EXPECT_EQ(saved["socialMidias"], nlohmann::json::array({false, false, false, false}));
    EXPECT_EQ(saved["skinPurchase"].size(), 50u);
    EXPECT_EQ(saved["whatCardActiveInList"].size(), 50u);
}

TEST_F(JsonLoadTest, ProgressReachesTheNextSceneOnlyThroughASave) {
    StartScene().valores.actualCoins = 30; // collected, then the scene changed without a save point
    // The 30 coins lived only in the holder destroyed by this start; the file still has the 0
    // written by the first one.
    EXPECT_EQ(StartScene().valores.actualCoins, 0);

    JsonLoad& load = StartScene();
    load.valores.actualCoins = 45;
    load.valores.SetSkinPurchased(3, true);
    load.SaveDados();
    JsonLoad& next = StartScene();
    EXPECT_EQ(next.valores.actualCoins, 45);
    EXPECT_TRUE(next.valores.IsSkinPurchased(3));
}

TEST_F(JsonLoadTest, QuittingSavesTheRegisteredRecordOnly) {
    JsonLoad& load = StartScene();
    // Created while the first holder lives, so it does not become the instance, yet it is still in
    // the scene when the game quits.
    JsonLoad& stale = AddHolder("Second holder");
    load.valores.actualCoins = 30;
    stale.valores.actualCoins = 5;

    engine.ApplicationQuit();

    // Had the second holder saved as well, the file could hold its 5 coins.
    EXPECT_EQ(SavedFile()["actualCoins"], 30);
    EXPECT_EQ(StartScene().valores.actualCoins, 30);
}

TEST_F(JsonLoadTest, UnreadableGameDataIsKeptAsideAndTheGameStartsAfresh) {
    const std::string cases[] = {
        "", "{\"actualCoins\": 9", "[1, 2]", R"({"actualCoins": 5e800})",
        "{\"skinPurchase\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    std::vector<std::filesystem::path> copies;
    for (const std::string& text : cases) {
        const std::string shown = text.substr(0, 40);
        // Leaves a good file and a marker in place, so the bad text written next is the only thing
        // wrong at the following start.
        StartScene();
        TempDir::WriteFile(DataFile(), text);
        eng::LogCapture caseLog;

        JsonLoad& load = StartScene();

        // The first copy ends in ".corrupt", the second in ".corrupt.2", the third in
        // ".corrupt.3": one copy already kept gives 1 + 1 = 2.
        const std::string number = copies.empty() ? "" : "." + std::to_string(copies.size() + 1);
        copies.push_back(DataFile().string() + ".corrupt" + number);
        EXPECT_EQ(TempDir::ReadFile(copies.back()), text) << shown;
        EXPECT_TRUE(caseLog.Contains(LogLevel::Error, "Arquivo ilegível: " + DataFile().string())) << shown;
        EXPECT_EQ(load.valores.actualLevel, 1) << shown;
        EXPECT_EQ(load.valores.language, 1) << shown;
        // The fresh record has replaced the bad file at once, so a later start finds something
        // readable.
        EXPECT_EQ(SavedFile()["actualLevel"], 1) << shown;
    }
    // Checked again after the last case, when all the copies stand side by side.
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(TempDir::ReadFile(copies[i]), cases[i]) << "a later set-aside never replaces an earlier copy";
    }
}

TEST_F(JsonLoadTest, AKeyOfTheWrongKindFallsBackToItsFreshValueAndTheRestIsKept) {
    // Both rows share the checks below, so each also confirms that the other row's key has its
    // fresh value.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {R"({"musicActive": "yes", "actualLevel": 4, "actualCoins": 77, "diamond": 3})", "musicActive"},
        {R"({"actualLevel": 4, "actualCoins": 77, "diamond": 3, "skinPurchase": [true, "yes"]})", "skinPurchase[1]"},
    };
    StartScene();
    for (const auto& c : cases) {
        TempDir::WriteFile(DataFile(), c.text);
        eng::LogCapture caseLog;

        const data::Valores& v = StartScene().valores;

        EXPECT_EQ(v.actualLevel, 4) << c.text;
        EXPECT_EQ(v.actualCoins, 77) << c.text;
        EXPECT_EQ(v.diamond, 3) << c.text;
        EXPECT_FALSE(v.musicActive) << c.text;
        // All false: the valid true at index 0 of the second row is dropped along with the bad
        // element after it.
        EXPECT_EQ(v.skinPurchase, std::vector<bool>(data::Valores::SkinCount)) << c.text;
        EXPECT_TRUE(caseLog.Contains(LogLevel::Warning, DataFile().string() + ": " + c.key)) << c.text;
        // One wrong key does not make the file unreadable, so no copy is set aside.
        EXPECT_FALSE(std::filesystem::exists(DataFile().string() + ".corrupt")) << c.text;
    }
}

TEST_F(JsonLoadTest, ValuesReadFromTheFileAreBroughtIntoRange) {
    // Skins run from 0 to 49, so 12 stays and 50 becomes 0. Levels start at 1, and negative coins
    // and diamonds become 0. Language codes 0 and 6 are kept, while 7 and -1 give way to the
    // device's code, 1.
    const struct {
        const char* text;
        int skin, level, coins, diamond, language;
    } cases[] = {
        {R"({"actualSkin": 12, "actualLevel": 5, "actualCoins": 9, "diamond": 2, "language": 6})", 12, 5, 9, 2, 6},
        {R"({"actualSkin": 50, "actualLevel": 0, "actualCoins": -5, "diamond": -1, "language": 7})", 0, 1, 0, 0, 1},
        {R"({"actualSkin": -2, "actualLevel": -9, "language": -1})", 0, 1, 0, 0, 1},
        {R"({"language": 0})", 0, 1, 0, 0, 0},
    };
    StartScene();
    for (const auto& c : cases) {
        TempDir::WriteFile(DataFile(), c.text);
        const data::Valores& v = StartScene().valores;
        EXPECT_EQ(v.actualSkin, c.skin) << c.text;
        EXPECT_EQ(v.actualLevel, c.level) << c.text;
        EXPECT_EQ(v.actualCoins, c.coins) << c.text;
        EXPECT_EQ(v.diamond, c.diamond) << c.text;
        EXPECT_EQ(v.language, c.language) << c.text;
    }
}

TEST_F(JsonLoadTest, ShortSkinArraysLoadAsTheyAreAndArePaddedAtTheNextSave) {
    // A saved array of 48 flags grows to 50, while one of 49 is saved at 49.
    const struct {
        size_t length;
        size_t savedLength;
    } cases[] = {{48, 50}, {49, 49}};
    StartScene();
    for (const auto& [length, savedLength] : cases) {
        nlohmann::json file = {{"skinPurchase", std::vector<bool>(length, false)}};
        // The first and the last flag are set, so a shifted or shortened array would not match.
        file["skinPurchase"][0] = true;
        file["skinPurchase"][length - 1] = true;
        TempDir::WriteFile(DataFile(), file.dump());

        JsonLoad& load = StartScene();
        EXPECT_EQ(load.valores.skinPurchase.size(), length);
        // Index 49 lies past the end of both arrays; asking for it must answer false and not read
        // outside them.
        EXPECT_FALSE(load.valores.IsSkinPurchased(49));
        load.SaveDados();

        std::vector<bool> expected(savedLength, false);
        expected[0] = expected[length - 1] = true;
        EXPECT_EQ(SavedFile()["skinPurchase"].get<std::vector<bool>>(), expected) << length;
    }
}

TEST_F(JsonLoadTest, AMarkerThatIsADirectoryCostsNoProgress) {
    std::filesystem::create_directory(MarkerFile()); // nothing can be written in its place
    TempDir::WriteFile(DataFile(), SavedProgress);
    // The second scene meets the same directory again: it must not count as a marker, and the
    // progress must load both times.
    for (int scene = 0; scene < 2; ++scene) {
        eng::LogCapture caseLog;
        JsonLoad& load = StartScene();
        EXPECT_FALSE(load.firstOpenApk);
        EXPECT_TRUE(caseLog.Contains(LogLevel::Error, "Não consegui gravar o marcador")) << scene;
        EXPECT_EQ(load.valores.actualCoins, 77) << scene;
        EXPECT_EQ(TempDir::ReadFile(DataFile()), SavedProgress) << scene;
    }
}

TEST_F(JsonLoadTest, AFailedSaveLeavesThePreviousFilesWholeAndSaysSo) {
    const struct {
        const char* what;
        std::function<void(const TempDir& dir, const std::filesystem::path& dataFile)> prepare;
    } cases[] = {
        {"the disk takes no more bytes",
         [](const TempDir&, const std::filesystem::path&) {
             // Lowers only the soft limit, to 64 bytes, less than a saved record takes. The hard
             // limit stays, so the test may raise the soft one again afterwards.
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = 64;
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
        {"the data directory lies under a regular file",
         [](const TempDir& dir, const std::filesystem::path&) {
             // No directory can be created beneath a regular file, so the save has nowhere to
             // write.
             TempDir::WriteFile(dir / "plain", "a file, not a directory");
             eng::DataDir::SetOverride(dir / "plain" / "data");
         }},
        {"a directory stands where the file goes",
         [](const TempDir&, const std::filesystem::path& dataFile) {
             // A regular file cannot take the place of a directory, so the save fails at its
             // target path.
             std::filesystem::remove(dataFile);
             std::filesystem::create_directory(dataFile);
         }},
    };
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const auto& c : cases) {
        JsonLoad& load = StartScene();
        // Has to follow the scene start, which writes files itself and would run into the obstacle
        // too early.
        c.prepare(dir, DataFile());
        // Taken once the obstacle is in place, so the comparison covers only what the save does,
        // including any temporary file it might leave behind.
        const auto before = dir.Snapshot();
        eng::LogCapture caseLog;

        load.valores.actualCoins = 500;
        load.SaveDados();

        // The limit holds for the whole process, so it is lifted before the checks, whose own
        // output may go to a file.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        eng::DataDir::SetOverride(dir.Path());
        EXPECT_EQ(dir.Snapshot(), before) << c.what;
        EXPECT_TRUE(caseLog.Contains(LogLevel::Error, "Não consegui salvar em:")) << c.what;
        EXPECT_FALSE(caseLog.Contains(LogLevel::Debug, "Estou salvando em:")) << c.what;
        // Removes a file or a directory alike, so the next case starts with a fresh record.
        std::filesystem::remove_all(DataFile());
    }
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(JsonLoadTest, TheDeviceLanguagePicksTheCode) {
    const struct {
        const char* locale;
        int code;
        const char* logLine;
    } cases[] = {
        {"en_US.UTF-8", 0, "O Sistema ta em ingles"},   {"C", 0, "O Sistema ta em ingles"},
        {"pt_BR.UTF-8", 1, "O Sistema ta em portugues"}, {"es_ES", 2, "O Sistema ta em Espanhol"},
        {"fr_CA.UTF-8", 3, "O Sistema ta em Francês"},   {"de_DE", 4, "O Sistema ta em Alemão"},
        {"it_IT", 5, "O Sistema ta em Italiano"},        {"nl_NL.UTF-8", 0, "O Sistema não tem difinição de lingua"},
        {"zh_CN.UTF-8", 0, "O Sistema não tem difinição de lingua"},
    };
    JsonLoad& load = StartScene();
    for (const auto& c : cases) {
        eng::SystemLanguage::SetOverride(c.locale);
        // No language has this code, so even an expected 0 proves that the call assigned it.
        load.valores.language = 99;
        eng::LogCapture caseLog;
        load.IdentifyLanguage();
        EXPECT_EQ(load.valores.language, c.code) << c.locale;
        // The full list is compared: one line per call and nothing besides. Dutch and Chinese get
        // the same code as English but a different line.
        EXPECT_EQ(caseLog.Lines(), (std::vector<eng::LogLine>{{LogLevel::Debug, c.logLine}})) << c.locale;
    }
}

TEST_F(JsonLoadTest, NotificationFlagFollowsTheCardFlags) {
    const struct {
        std::vector<bool> cards;
        bool notification;
    } cases[] = {{std::vector<bool>(50, false), false}, {{false, false, true}, true}, {{}, false}, {{true}, true}};
    JsonLoad& load = StartScene();
    for (const auto& c : cases) {
        load.valores.whatCardActiveInList = c.cards;
        // Preset to the opposite of the expected result, so the call has to write the flag both
        // when it turns on and when it turns off. One raised card is enough, and an empty list
        // counts as none.
        load.valores.valorCoinsEqualPriceSkin = !c.notification;
        load.NotificationCardActiveBoolValorCoinsEquals();
        EXPECT_EQ(load.valores.valorCoinsEqualPriceSkin, c.notification);
    }
}

TEST_F(JsonLoadTest, DeleteArchivesRemovesBothFiles) {
    JsonLoad& load = StartScene();
    load.DeleteArchives();
    EXPECT_TRUE(Logged(LogLevel::Debug, "Você deletou o arquivo: " + DataFile().string()));
    EXPECT_FALSE(std::filesystem::exists(DataFile()));
    EXPECT_FALSE(std::filesystem::exists(MarkerFile()));

    eng::LogCapture again;
    // With both files already gone, deleting again must not be reported as an error.
    load.DeleteArchives();
    EXPECT_FALSE(again.Contains(LogLevel::Error, ""));
}

TEST_F(JsonLoadTest, TheFirstLiveHolderIsTheInstanceAndADestroyedOneIsAbsent) {
    JsonLoad& first = StartScene();
    AddHolder("Second holder");
    EXPECT_EQ(JsonLoad::instance.Get(), &first);

    engine.DestroyNow(first.gameObject());
    // The second holder is still alive but does not move up; the place stays empty until a new
    // holder is created.
    EXPECT_EQ(JsonLoad::instance.Get(), nullptr);
    JsonLoad& third = AddHolder("Third holder");
    EXPECT_EQ(JsonLoad::instance.Get(), &third);
}

} // namespace
