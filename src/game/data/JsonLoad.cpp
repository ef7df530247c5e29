/*
 * Loads the game record when the component wakes and saves it when the program pauses or quits.
 * Awake registers the first holder, checks the marker file, then loads the game-data file; if that
 * is absent or unreadable, the record is reset and saved. Loaded values are clamped before play,
 * and the system language fills in when the saved code is out of range. All paths derive from
 * fileName, so it must be set before Awake.
 */
#include "game/data/JsonLoad.h"

#include <algorithm>
#include <vector>
#include <string_view>

#include "game/data/BinaryFormatterInPersist.h"
#include "game/data/EM_Json.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"

namespace data {

MUD_COMPONENT(JsonLoad) {
    t.Field("fileName", &JsonLoad::fileName).Op("SaveDados", &JsonLoad::SaveDados);
}

namespace {

struct SystemLanguageCode {
    std::string_view system;
    int code;
    std::string_view logLine;
};

// The codes are the positions of the phrases in LanguageTable: "es" gives 2, which picks the third
// phrase. Changing one order means changing the other.
constexpr SystemLanguageCode LanguageCodes[] = {
    {"en", 0, "O Sistema ta em ingles"},  {"pt", 1, "O Sistema ta em portugues"},
    {"es", 2, "O Sistema ta em Espanhol"}, {"fr", 3, "O Sistema ta em Francês"},
    {"de", 4, "O Sistema ta em Alemão"},   {"it", 5, "O Sistema ta em Italiano"},
};

} // namespace

// The pointer leads into the component itself, so it must not be kept beyond the holder's life.
Valores* JsonLoad::CurrentRecord() {
    JsonLoad* load = instance.Get();
    return load ? &load->valores : nullptr;
}

void JsonLoad::Awake() {
    // A second holder does not displace a living first one, but it still loads a record of its own
    // below.
    if (!instance) {
        instance = this;
    }
    LoadBinary();
    if (blockStartLoad) {
        StartLoad();
    }
}

// Only the registered holder's record is the one the game changed; another would save stale values.
void JsonLoad::OnApplicationQuit() {
    if (instance.Get() == this) {
        SaveDados();
    }
}

void JsonLoad::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

void JsonLoad::SaveDados() {
    // Padding comes before the write, so short skin arrays reach the file at catalogue size.
    valores.PadSkinArrays();
    const std::string file = DataFile().string();
    std::string error;
    if (!EM_Json::SaveFromJson(valores, BasePath(), &error)) {
        eng::Log::Error("Não consegui salvar em: " + file + " (" + error + ")");
        return;
    }
    eng::Log::Debug("Estou salvando em: " + file);
}

bool JsonLoad::LoadDados() {
    std::string error;
    std::vector<std::string> skipped;
    // On failure valores is unchanged, and the file is moved out of the way before any caller
    // writes to the same path.
    if (!EM_Json::LoadFromJson(BasePath(), valores, &error, &skipped)) {
        SetAside(DataFile(), error);
        return false;
    }
    // One bad value costs that value only: the rest of the progress is kept.
    for (const std::string& key : skipped) {
        eng::Log::Warning("Valor ilegível, fica o valor inicial: " + key);
    }
    valores.ClampToValidRanges();
    // Codes 0 to 6 are kept, so a saved 6 stays although it has no phrase group; 7 or -1 is
    // replaced by the system's language.
    if (!Valores::IsValidLanguage(valores.language)) {
        IdentifyLanguage();
    }
    eng::Log::Debug("Estou salvando em: " + DataFile().string());
    return true;
}

// A readable game-data file is loaded even without the first-run marker (deleted, or one that
// cannot be written): the marker only tells a first start, and must never cost the progress.
void JsonLoad::StartLoad() {
    // The existence check comes first, so a missing file goes straight to the reset without being
    // reported as unreadable.
    const bool loaded = eng::files::Exists(DataFile()) && LoadDados();
    if (!loaded) {
        ResetAsFirstStart();
    }
    blockStartLoad = false;
}

// Only the marker's existence counts; its content is never read.
void JsonLoad::LoadBinary() {
    // Set before the marker is written, so it stays false in the holder that creates the marker; a
    // holder that wakes later finds the file and gets true.
    firstOpenApk = eng::files::Exists(MarkerFile());
    if (firstOpenApk) {
        return;
    }
    SaveByanare(true);
    eng::Log::Debug("Arquivo Não existe");
}

void JsonLoad::SaveByanare(bool firstBeginGame) {
    const BinaryFormatterInPersist record{firstBeginGame};
    std::string error;
    if (!eng::files::WriteAtomic(MarkerFile(), record.Serialized(), &error)) {
        eng::Log::Error("Não consegui gravar o marcador: " + error);
    }
}

void JsonLoad::IdentifyLanguage() {
    const std::string system = eng::SystemLanguage::Current();
    // The whole text must match: "pt" gives 1, while a longer form such as "pt-BR" would match
    // nothing and fall back to 0, English.
    const auto* found = std::ranges::find(LanguageCodes, system, &SystemLanguageCode::system);
    if (found == std::end(LanguageCodes)) {
        valores.language = 0;
        eng::Log::Debug("O Sistema não tem difinição de lingua");
        return;
    }
    valores.language = found->code;
    eng::Log::Debug(found->logLine);
}

void JsonLoad::NotificationCardActiveBoolValorCoinsEquals() {
    // True as soon as one card flag is set, whichever skin it belongs to; an empty list gives
    // false.
    valores.valorCoinsEqualPriceSkin = std::ranges::find(valores.whatCardActiveInList, true) !=
                                       valores.whatCardActiveInList.end();
}

void JsonLoad::DeleteArchives() {
    eng::Log::Debug("Você deletou o arquivo: " + DataFile().string());
    // Both deletions are tried, even when the first one fails.
    for (const std::filesystem::path& file : {MarkerFile(), DataFile()}) {
        std::string error;
        if (!eng::files::Delete(file, &error)) {
            eng::Log::Error("Não consegui deletar: " + error);
        }
    }
}

std::filesystem::path JsonLoad::DataFile() const { return EM_Json::FileOf(BasePath()); }

std::filesystem::path JsonLoad::MarkerFile() const { return BasePath().string() + ".data"; }

// With fileName "save", the two files are save.json and save.data in the data directory.
std::filesystem::path JsonLoad::BasePath() const { return eng::DataDir::Path() / fileName; }

void JsonLoad::ResetAsFirstStart() {
    // ZeroAll leaves the language alone, so it is identified separately, and before the save so
    // that the new file already holds it.
    valores.ZeroAll();
    IdentifyLanguage();
    SaveDados();
}

// An unreadable file is kept for whoever wants to rescue it; the game then starts afresh.
void JsonLoad::SetAside(const std::filesystem::path& file, const std::string& reason) {
    // LoadDados may be called with no file there at all; then there is nothing to keep and nothing
    // to log.
    if (!eng::files::Exists(file)) {
        return;
    }
    std::string error;
    const std::optional<std::filesystem::path> copy = eng::files::SetAside(file, &error);
    if (!copy) {
        eng::Log::Error("Arquivo ilegível: " + file.string() + " (" + reason + "); não consegui guardá-lo: " + error);
        return;
    }
    eng::Log::Error("Arquivo ilegível: " + file.string() + " (" + reason + "); guardado em " + copy->string() +
                    ", o jogo recomeça do início");
}

} // namespace data
