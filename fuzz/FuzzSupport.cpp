/*
 * Shared support for the fuzz targets: a scratch folder, input files, a silent log and a short
 * play-through that ends in checks. The folders and the log sink are function statics, set up on
 * first use and kept for later inputs.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/device/Log.h"
#include "tools/sim/ScratchDir.h"

namespace fuzz {

namespace {

class Silence : public eng::LogSink {
public:
    void Receive(const eng::LogLine&) override {}
};

} // namespace

const std::filesystem::path& Scratch() {
    static const sim::ScratchDir dir;
    return dir.path();
}

std::filesystem::path WriteInput(std::string_view name, const uint8_t* data, size_t size) {
    const std::filesystem::path file = Scratch() / name;
    // The temporary stream closes at the end of this statement, so the file is written out before
    // its path is returned. An earlier input of the same name is replaced.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    return file;
}

const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path dir = eng::Assets::ContentDir();
    return dir;
}

void Quiet() {
    static Silence silence;
    // The initializer runs once, so repeated calls install the sink only the first time.
    static const bool installed = (eng::Log::InstallSink(&silence), true);
    (void)installed;
}

void PlayBriefly(sim::SimOptions options) {
    options.dataDir = Scratch() / "data";
    options.script = *sim::ParseScript("U R D L");
    options.settleLimit = 600;
    std::string error;
    const auto result = sim::RunLevel(options, &error);
    if (!result) {
        Require(!error.empty(), "a run that stops says why");
        return;
    }
    // A result that carries a load error passes without comparing the counts.
    Require(result->loadError || result->painted <= result->mud, "painted never above the mud squares");
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

} // namespace fuzz
