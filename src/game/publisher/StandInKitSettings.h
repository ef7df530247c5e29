#pragma once
// How the stand-in kit behaves, so that players and tests can see every path of the game's side.
// Read from publisher-kit.json in the content folder when that file is there, e.g.
//   {"signInFails": true, "rewardedVideoReady": false, "rewardedVideoSeconds": 3}
#include <filesystem>
#include <string>
#include <vector>

namespace publisher {

struct StandInKitSettings {
    static constexpr const char* FileName = "publisher-kit.json";

    bool initialisationFails = false;
    bool signInFails = false;
    bool rewardedVideoReady = true;
    bool rewardedVideoFails = false; // a video asked for fails to play
    float rewardedVideoSeconds = 5;  // game time a video plays before it counts as watched

    // The defaults when the file is missing. Each fault of a file that is there is one line of
    // errors naming the file and the key.
    static StandInKitSettings Read(const std::filesystem::path& file, std::vector<std::string>& errors);
};

} // namespace publisher
