// The game-data file as a player's disk may hold it: whatever it holds, reading it gives a record
// within its bounds, and that record saved and read again is the same record.
#include "FuzzTargets.h"

#include "engine/io/Files.h"
#include "game/data/EM_Json.h"

namespace fuzz {

int GameData(const uint8_t* data, size_t size) {
    Quiet();
    WriteInput("gamedata.json", data, size);
    data::Valores record;
    if (!data::EM_Json::LoadFromJson(Scratch() / "gamedata", record)) return 0;
    record.ClampToValidRanges();
    record.PadSkinArrays();
    Require(record.actualLevel >= 1 && record.actualCoins >= 0 && record.diamond >= 0, "clamped record in bounds");

    const auto first = Scratch() / "first";
    const auto second = Scratch() / "second";
    Require(data::EM_Json::SaveFromJson(record, first), "a read record saves");
    data::Valores reread;
    Require(data::EM_Json::LoadFromJson(first, reread), "a saved record reads back");
    Require(data::EM_Json::SaveFromJson(reread, second), "a re-read record saves");
    Require(eng::files::ReadText(data::EM_Json::FileOf(first)) == eng::files::ReadText(data::EM_Json::FileOf(second)), "save and re-read round trip");
    return 0;
}

} // namespace fuzz
