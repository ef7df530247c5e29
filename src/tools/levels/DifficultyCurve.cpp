/*
 * Reads the catalogue, analyses each level image it lists and turns the results into the points of
 * a difficulty curve. The points are then sorted into campaign order and the sharp drops marked;
 * marking has to come last, because it compares a point with the ones before it in the list. A
 * level that cannot be read or analysed stays in the curve with its error as the verdict, so only
 * an unreadable catalogue leaves no curve at all.
 */
#include "tools/levels/DifficultyCurve.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "tools/levels/Catalogue.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/LevelMechanics.h"
#include "tools/levels/SolveReport.h"

namespace levels {

namespace {

// "12B" is (12, 'B'); a name of another shape sorts after every story level.
std::pair<int, char> CampaignKey(const std::string& name) {
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
        ++digits;
    }
    // At most four digits keeps std::stoi within int, and the size test leaves room for exactly
    // one capital: 12B passes, 12, 12AB and 12b do not.
    const bool story = digits > 0 && digits <= 4 && name.size() == digits + 1 && name.back() >= 'A' &&
                       name.back() <= 'Z';
    return story ? std::pair{std::stoi(name.substr(0, digits)), name.back()} : std::pair{INT_MAX, '\0'};
}

CurvePoint PointOf(const CatalogueEntry& entry, const std::filesystem::path& levelsDir, const SolveOptions& options) {
    CurvePoint point;
    point.name = entry.name;
    std::string error;
    const std::optional<LevelSource> source = LevelSource::Read(levelsDir / entry.image, &error);
    const std::optional<LevelAnalysis> level = source ? LevelAnalysis::Of(*source, options, &error) : std::nullopt;
    if (!level) {
        point.verdict = "error: " + error;
        return point;
    }
    const Board& board = level->graph.GetBoard();
    point.width = board.Width();
    point.height = board.Height();
    point.squares = board.SquareCount();
    point.verdict = SolveReport::Verdict(level->solve);
    point.modelled = level->solve.status != SolveStatus::NotModelled;
    // An unsolved level keeps no minimum, which is how MarkCliffs knows to pass over it.
    if (level->solve.status == SolveStatus::Solved && level->solve.script) {
        point.minimum = static_cast<int>(level->solve.script->size());
    }
    point.deadEnds = static_cast<int>(level->deadEnds.size());
    point.hardOnlyObjects = source->HasHardOnlyObjects();
    point.mechanics = MechanicsOf(source->image);
    return point;
}

} // namespace

void DifficultyCurve::SortCampaignOrder(std::vector<CurvePoint>& points) {
    // Names outside the story all share one key, so only a stable sort keeps them in catalogue
    // order.
    std::stable_sort(points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) {
        return CampaignKey(a.name) < CampaignKey(b.name);
    });
}

// The story is one climb and the other levels (the intro, the challenges) another, so the first
// level after the story is not measured against the story's last.
void DifficultyCurve::MarkCliffs(std::vector<CurvePoint>& points) {
    std::optional<int> storyBefore, otherBefore;
    for (CurvePoint& point : points) {
        // The last proven minimum survives the gap: with 12, none, 7 the 7 is held against 12 and
        // is a cliff (21 < 24), while an 8 would not be (24 < 24 fails).
        if (!point.minimum) {
            continue;
        }
        // A reference, so the assignment at the end of the loop updates the climb this point
        // belongs to.
        std::optional<int>& before = CampaignKey(point.name).first == INT_MAX ? otherBefore : storyBefore;
        point.cliff = before && IsCliff(*before, *point.minimum);
        before = point.minimum;
    }
}

std::optional<std::vector<CurvePoint>> DifficultyCurve::Of(const std::filesystem::path& contentDir,
                                                           const SolveOptions& options, std::string* error) {
    const std::filesystem::path levelsDir = contentDir / "levels";
    const std::optional<std::vector<CatalogueEntry>> entries = Catalogue::Read(levelsDir / "catalogue.json", error);
    if (!entries) {
        return std::nullopt;
    }
    std::vector<CurvePoint> points;
    for (const CatalogueEntry& entry : *entries) {
        points.push_back(PointOf(entry, levelsDir, options));
    }
    SortCampaignOrder(points);
    MarkCliffs(points);
    return points;
}

} // namespace levels
