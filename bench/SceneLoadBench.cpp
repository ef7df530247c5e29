// Loading a scene of 1,000 objects (a board root and 999 tiles, three components each, with
// references between tiles), from its file to the end of the creation steps: the first load of
// the run, which parses the file, and a reload, which finds it parsed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace {

class BenchTile : public eng::Component {
public:
    enum class Kind { Floor, Wall, Mud };
    int column = 0, row = 0;
    float height = 0;
    Kind kind = Kind::Floor;
    eng::Color tint;
    eng::Handle<eng::GameObject> neighbour;
    void Awake() override { ++awake; }
    static inline int awake = 0;
};

class BenchSpin : public eng::Component {
public:
    eng::Vec3 axis{0, 1, 0};
    float speed = 0;
};

class BenchMark : public eng::Component {
public:
    bool painted = false;
    std::string label;
    std::vector<int> codes;
};

} // namespace

MUD_COMPONENT(BenchTile) {
    t.Enum<BenchTile::Kind>({{"Floor", BenchTile::Kind::Floor}, {"Wall", BenchTile::Kind::Wall}, {"Mud", BenchTile::Kind::Mud}})
        .Field("column", &BenchTile::column)
        .Field("row", &BenchTile::row)
        .Field("height", &BenchTile::height)
        .Field("kind", &BenchTile::kind)
        .Field("tint", &BenchTile::tint)
        .Field("neighbour", &BenchTile::neighbour);
}
MUD_COMPONENT(BenchSpin) { t.Field("axis", &BenchSpin::axis).Field("speed", &BenchSpin::speed); }
MUD_COMPONENT(BenchMark) {
    t.Field("painted", &BenchMark::painted).Field("label", &BenchMark::label).Field("codes", &BenchMark::codes);
}

namespace {

constexpr int Tiles = 999;
constexpr int Columns = 37;

std::string TileEntry(int i) {
    const int column = i % Columns, row = i / Columns;
    const char* kinds[] = {"Floor", "Wall", "Mud"};
    std::string e = R"({"name": "Tile)" + std::to_string(i) + R"(", "tag": "Wall", "layer": 8, "static": true, )";
    e += R"("position": [)" + std::to_string(column) + ", 0, " + std::to_string(row) + "], ";
    e += R"("components": {"BenchTile": {"column": )" + std::to_string(column) + R"(, "row": )" + std::to_string(row);
    e += R"(, "height": 0.5, "kind": ")" + std::string(kinds[i % 3]) + R"(", "tint": "#7f5f3fff")";
    if (i > 0) e += R"(, "neighbour": "World/Tile)" + std::to_string(i - 1) + "\"";
    e += R"(}, "BenchSpin": {"axis": [0, 1, 0], "speed": 90}, )";
    e += R"("BenchMark": {"painted": false, "label": "square", "codes": [1, 2, 3]}}})";
    return e;
}

// A content folder of its own, removed afterwards.
class BenchContent {
public:
    BenchContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mudslide-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream out(dir / "scenes" / "board.json");
        out << R"({"objects": [{"name": "World", "children": [)";
        for (int i = 0; i < Tiles; ++i) out << (i ? ",\n" : "\n") << TileEntry(i);
        out << "]}]}";
    }
    ~BenchContent() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

// The first load of the file in a run: it is read and parsed, then built.
void SceneLoadOf1000ObjectsCold(benchmark::State& state) {
    BenchContent content;
    std::optional<eng::HeadlessRunner> runner;
    for (auto _ : state) {
        state.PauseTiming();
        runner.reset();
        runner.emplace(content.dir);
        BenchTile::awake = 0;
        state.ResumeTiming();
        if (const auto error = runner->LoadScene("board")) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    if (BenchTile::awake != Tiles) state.SkipWithError("not every tile was created");
    state.counters["objects"] = Tiles + 1;
}
BENCHMARK(SceneLoadOf1000ObjectsCold)->Unit(benchmark::kMillisecond);

// A reload of a scene whose file was read before in the run (a restart after a death).
void SceneLoadOf1000ObjectsWarm(benchmark::State& state) {
    BenchContent content;
    eng::HeadlessRunner runner(content.dir);
    if (const auto error = runner.LoadScene("board")) {
        state.SkipWithError(error->c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        runner.engine().UnloadScene();
        BenchTile::awake = 0;
        state.ResumeTiming();
        if (const auto error = runner.LoadScene("board")) {
            state.SkipWithError(error->c_str());
            return;
        }
    }
    if (BenchTile::awake != Tiles) state.SkipWithError("not every tile was created");
    state.counters["objects"] = Tiles + 1;
}
BENCHMARK(SceneLoadOf1000ObjectsWarm)->Unit(benchmark::kMillisecond);

// The share of the load above that only reads the file into a JSON tree.
void SceneFileReadOf1000Objects(benchmark::State& state) {
    BenchContent content;
    for (auto _ : state) benchmark::DoNotOptimize(eng::ReadJsonFile(content.dir / "scenes" / "board.json"));
}
BENCHMARK(SceneFileReadOf1000Objects)->Unit(benchmark::kMillisecond);

} // namespace
