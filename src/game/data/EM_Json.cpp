/*
 * Converts the game record to JSON and back. Both directions walk Valores::EachField, so a field
 * added there is saved and loaded under the same key. The card list is the exception: it is
 * written but skipped on loading.
 */
#include "game/data/EM_Json.h"

#include <type_traits>

#include "engine/io/JsonRecord.h"

namespace data {
namespace {

using CardList = decltype(Valores::cardShopList);

// A card reference only means something while its scene runs: the entry names the object it was,
// for whoever reads the file, and readers skip it.
eng::json CardEntries(const CardList& cards) {
    eng::json entries = eng::json::array();
    for (const auto& card : cards) {
        // An empty handle is written as null, so the entries keep their positions.
        entries.push_back(card ? eng::json{{"id", card.Id().index}} : eng::json(nullptr));
    }
    return entries;
}

eng::json ToJson(const Valores& data) {
    eng::json object = eng::json::object();
    Valores::EachField(data, [&](const char* key, const auto& field) {
        // Decided at compile time for each field's type, because only the card list needs its own
        // conversion.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, CardList>) {
            object[key] = CardEntries(field);
        } else {
            object[key] = field;
        }
    });
    return object;
}

} // namespace

std::filesystem::path EM_Json::FileOf(const std::filesystem::path& path) { return path.string() + ".json"; }

bool EM_Json::SaveFromJson(const Valores& data, const std::filesystem::path& path, std::string* error) {
    return eng::JsonRecord::Save(FileOf(path), ToJson(data), error);
}

bool EM_Json::LoadFromJson(const std::filesystem::path& path, Valores& dataOut, std::string* error,
                           std::vector<std::string>* skipped) {
    eng::JsonRecord record = eng::JsonRecord::Load(FileOf(path));
    if (!record.Readable()) {
        if (error) *error = record.FirstError();
        return false;
    }
    // Reading straight into dataOut would let its old values survive wherever the file lacks a
    // key.
    Valores loaded;
    Valores::EachField(loaded, [&](const char* key, auto& field) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(field)>, CardList>) {
            record.Read(key, field);
        }
    });
    // Collected after the walk, since the reads are what add the errors.
    if (skipped) *skipped = record.Errors();
    dataOut = std::move(loaded);
    return true;
}

} // namespace data
