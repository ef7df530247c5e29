// The stored counters: each setter the scenes bind writes its own key, to disk at once.
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/io/Preferences.h"
#include "game/data/BancoDeDados.h"
#include "game/data/DataFixture.h"
#include "game/data/PreferenceKeys.h"

namespace {

using data::BancoDeDados;
using data::PreferenceKeys;

class BancoDeDadosTest : public test::DataFixture {
protected:
    // A store opened afresh on the file: what a run that starts after a crash would read.
    eng::Preferences OnDisk() { return eng::Preferences(dir / eng::Preferences::FileName); }
};

// Calls each setter through the type registry by its bound name, so a renamed or unregistered
// operation fails here as well as a wrong key.
TEST_F(BancoDeDadosTest, EverySetterWritesItsOwnKeyToDiskAtOnce) {
    const struct {
        const char* op;
        std::string_view key;
    } cases[] = {
        {"Coins", PreferenceKeys::Coins},
        {"Levels", PreferenceKeys::Levels},
        {"CountBlock", PreferenceKeys::Block},
        {"AnimalChoseChiken", PreferenceKeys::BuyChiken},
        {"AnimalChoseLittleChick", PreferenceKeys::BuyLittleChick},
        {"AnimalChoseCow", PreferenceKeys::BuyCow},
        {"ChoseSkinpig", PreferenceKeys::SkinPig},
        {"ChoseSkinLittleChick", PreferenceKeys::SkinLittleChick},
        {"ChoseSkinChick", PreferenceKeys::SkinChick},
        {"ChoseSkinCow", PreferenceKeys::SkinCow},
        {"DeathPlayerA", PreferenceKeys::CDeathA},
        {"DeathPlayerB", PreferenceKeys::CDeathB},
        {"DeathPlayerC", PreferenceKeys::CDeathC},
    };
    auto& bank = engine.CreateObject("BancoDeDados").AddComponent<BancoDeDados>();
    const eng::TypeInfo* type = eng::Registry::Find("BancoDeDados");
    ASSERT_NE(type, nullptr);
    // Counting up before each call gives the setters 11 to 23, all different, so a value that
    // lands under another key cannot pass for the right one.
    int value = 10;
    for (const auto& c : cases) {
        const eng::OpInfo* op = type->FindOp(c.op);
        ASSERT_NE(op, nullptr) << c.op;
        eng::OpArg arg;
        arg.kind = eng::ArgKind::Int;
        arg.i = ++value;
        op->call(&bank, arg);
        // The fresh store proves the value reached the file; the line after it proves that the
        // running game reads the same number.
        EXPECT_EQ(OnDisk().GetInt(c.key), value) << c.op;
        EXPECT_EQ(BancoDeDados::Read(c.key), value) << c.op;
    }
    // Second pass over the same numbers, once all setters have run: it catches a later setter that
    // overwrote the key of an earlier one, which the first pass cannot see.
    value = 10;
    for (const auto& c : cases) EXPECT_EQ(OnDisk().GetInt(c.key), ++value) << c.op << " kept its own key only";
    // No setter in the table writes this key, so it must still read as never written.
    EXPECT_EQ(OnDisk().GetInt(PreferenceKeys::Music), 0);
}

TEST_F(BancoDeDadosTest, AKeyNeverWrittenReadsZero) {
    for (const std::string_view key : PreferenceKeys::All) EXPECT_EQ(BancoDeDados::Read(key), 0) << key;
}

TEST_F(BancoDeDadosTest, TheCountersOutliveTheGameDataFile) {
    StartScene();
    BancoDeDados::Store(PreferenceKeys::Levels, 3);
    BancoDeDados::Store(PreferenceKeys::Music, 1);
    // Needs the scene started above, which registers the instance. The counters live in the
    // preferences file, so deleting the game-data file and its marker must leave them alone.
    data::JsonLoad::instance->DeleteArchives();
    StartScene();
    EXPECT_EQ(OnDisk().GetInt(PreferenceKeys::Levels), 3);
    EXPECT_EQ(BancoDeDados::Read(PreferenceKeys::Music), 1);
}

} // namespace
