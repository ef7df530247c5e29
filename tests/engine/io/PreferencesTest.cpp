/*
 * Checks a store of integer settings kept in a JSON file: what survives saving, what happens to a
 * file that cannot be read, and what a failed save leaves behind. Most results are read back
 * through another store on the same path. A store also saves when it is destroyed, so the inner
 * scopes and temporaries decide when the file is written.
 */
#include "engine/device/LogCapture.h"
#include "engine/io/DataDir.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempDir.h"

#include <gtest/gtest.h>

namespace {

using eng::Preferences;
using test::TempDir;

class PreferencesTest : public testing::Test {
protected:
    TempDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above file.
    const std::filesystem::path file = dir / Preferences::FileName;
};

TEST_F(PreferencesTest, KeysSurviveASavedStore) {
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("Levels"), 0) << "a key never written reads as 0";
        EXPECT_EQ(prefs.GetInt("Levels", 7), 7);
        prefs.SetInt("Levels", 4);
        prefs.SetInt("Music", 1);
        // The lowest int, written as a subtraction because 2147483648 does not fit an int literal.
        prefs.SetInt("Coins", -2147483647 - 1);
        // Set and deleted before any save, so the key must not reach the file.
        prefs.SetInt("Block", 3);
        prefs.DeleteKey("Block");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("Levels"), 4);
    EXPECT_EQ(reopened.GetInt("Music"), 1);
    EXPECT_EQ(reopened.GetInt("Coins"), -2147483647 - 1);
    EXPECT_TRUE(reopened.HasKey("Music"));
    EXPECT_FALSE(reopened.HasKey("Block"));
    EXPECT_EQ(reopened.GetInt("Block", 9), 9);

    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("Levels"));
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(Preferences(file).HasKey("Music"));
}

TEST_F(PreferencesTest, ClosingAStoreSavesWhatWasNotSaved) {
    // The temporary store is destroyed at the end of this statement, which writes the file before
    // the next line opens it.
    Preferences(file).SetInt("Logo", 100);
    EXPECT_EQ(Preferences(file).GetInt("Logo"), 100);
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const char* contents[] = {
        "{\"Levels\": 3",            // cut short
        "",                          // empty
        "[1, 2]",                    // not an object
        "{\"Levels\": \"3\"}",       // not an integer
        "{\"Levels\": 2.5}",         // not a whole number
        "{\"Levels\": 5000000000}",  // beyond a 32-bit integer
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // Removes the copy of the previous round, so the check below cannot find an old one. In
        // the first round there is nothing to remove, which is no error.
        std::filesystem::remove(file.string() + ".corrupt");
        TempDir::WriteFile(file, content);
        eng::LogCapture log;
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.HasKey("Levels"));
            EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "prefs.json.corrupt"));
            // Saved by the destructor when the scope ends; the checks after it rely on that.
            prefs.SetInt("Music", 1);
        }
        EXPECT_EQ(TempDir::ReadFile(file.string() + ".corrupt"), content) << "kept as it was";
        EXPECT_EQ(Preferences(file).GetInt("Music"), 1) << "the next save writes a sound file";
    }
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndStaysUnsaved) {
    TempDir::WriteFile(dir / "plainFile", "x");
    eng::LogCapture log;
    // The parent of this path is a plain file, so saving fails whatever rights the user running
    // the test has.
    Preferences prefs(dir / "plainFile" / Preferences::FileName);
    prefs.SetInt("Levels", 2);
    std::string error;
    EXPECT_FALSE(prefs.Save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "preferences not saved"));
    // A second failure shows that the first one did not mark the change as saved.
    EXPECT_FALSE(prefs.Save()) << "the change is still waiting to be written";
}

TEST_F(PreferencesTest, StoredFollowsTheDataDirectory) {
    eng::DataDir::SetOverride(dir / "first");
    Preferences::Stored().SetInt("Levels", 5);
    eng::DataDir::SetOverride(dir / "second");
    EXPECT_FALSE(Preferences::Stored().HasKey("Levels"));
    EXPECT_EQ(Preferences::Stored().File(), dir / "second" / Preferences::FileName);
    eng::DataDir::SetOverride(dir / "first");
    EXPECT_EQ(Preferences::Stored().GetInt("Levels"), 5) << "saved when the store moved away";
    // The override is shared by the whole process; left in place, it would point later tests at a
    // removed directory.
    eng::DataDir::SetOverride(std::nullopt);
}

} // namespace
