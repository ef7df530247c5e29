/*
 * Builds the kit's settings from the defaults, overlays the values found in a JSON file, and hands
 * the faults collected on the way to the caller.
 */
#include "game/publisher/StandInKitSettings.h"

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace publisher {

StandInKitSettings StandInKitSettings::Read(const std::filesystem::path& file, std::vector<std::string>& errors) {
    StandInKitSettings settings;
    // With no file, errors stays as the caller passed it; a file that is read replaces its
    // contents.
    if (!eng::files::Exists(file)) return settings;
    eng::JsonRecord record = eng::JsonRecord::Load(file);
    record.Read("initialisationFails", settings.initialisationFails);
    record.Read("signInFails", settings.signInFails);
    record.Read("rewardedVideoReady", settings.rewardedVideoReady);
    record.Read("rewardedVideoFails", settings.rewardedVideoFails);
    // Read into a local first, so that a negative value such as -2 is reported and the default
    // stays in force.
    float seconds = settings.rewardedVideoSeconds;
    record.Read("rewardedVideoSeconds", seconds);
    if (seconds < 0)
        record.Fail("rewardedVideoSeconds", "a video cannot last less than 0 s");
    else
        settings.rewardedVideoSeconds = seconds;
    record.RejectUnknownKeys();
    errors = record.Errors();
    return settings;
}

} // namespace publisher
