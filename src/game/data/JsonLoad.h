#pragma once
// Holds the scene's saved game data and its two files in the data directory: the game-data file
// <fileName>.json and the first-run marker <fileName>.data, whose existence tells a first start
// from a later one. Every scene that needs the record has its own, which reads the file afresh.
#include <filesystem>
#include <string>

#include "game/data/Valores.h"
#include "engine/core/Component.h"

namespace data {

class JsonLoad : public eng::Component {
public:
    static inline eng::Handle<JsonLoad> instance;
    // The record the game plays with: the registered holder's, or null when the scene has none.
    static Valores* CurrentRecord();

    std::string fileName;
    Valores valores;
    bool blockStartLoad = true;
    bool firstOpenApk = false; // the first-run marker was there: not the game's first start

    void Awake() override;
    // What changed since the last save point would otherwise be lost with the program.
    void OnApplicationQuit() override;
    // A program sent to the background may never come back (the session ends, it is killed).
    void OnApplicationPause(bool paused) override;

    void SaveDados();
    // False when the file could not be read; an unreadable file has then been set aside.
    bool LoadDados();
    void StartLoad();
    void LoadBinary();
    // A marker that cannot be written is logged; the game goes on.
    void SaveByanare(bool firstBeginGame);
    void IdentifyLanguage();
    void NotificationCardActiveBoolValorCoinsEquals();
    void DeleteArchives();

    std::filesystem::path DataFile() const;
    std::filesystem::path MarkerFile() const;

private:
    std::filesystem::path BasePath() const;
    void ResetAsFirstStart();
    void SetAside(const std::filesystem::path& file, const std::string& reason);
};

} // namespace data
