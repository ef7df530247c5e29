#include "tools/levels/PatternGrowth.h"

#include <algorithm>

namespace levels {

namespace {

// Subsets are bits of a 32-bit word; the entry bound stops far earlier on any real board.
constexpr int MaxChosen = 24;
constexpr int Impossible = 1 << 20;

int Value(uint8_t swipes) {
    return swipes == PatternTable::Never ? Impossible : swipes;
}

// Swipes from the start to every stop with every subset of the chosen groups painted.
std::vector<uint8_t> ReachFromStart(const StopGraph& graph, const PatternTable& table) {
    std::vector<uint8_t> reach(table.Entries(), PatternTable::Never);
    std::vector<std::pair<int, uint32_t>> queue{{0, 0}};
    reach[table.Key(0, 0)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto [stop, subset] = queue[head];
        const uint8_t next = PatternTable::Capped(reach[table.Key(stop, subset)] + 1);
        for (Swipe swipe : AllSwipes) {
            const int slide = graph.SlideFrom(stop, swipe);
            if (slide == StopGraph::NoSlide) {
                continue;
            }
            const int to = graph.Slides()[slide].to;
            const uint32_t later = subset | table.SlideSubset(slide);
            uint8_t& entry = reach[table.Key(to, later)];
            if (entry == PatternTable::Never) {
                entry = next;
                queue.emplace_back(to, later);
            }
        }
    }
    return reach;
}

// For every slide, the shortest walk from the start that takes it and then paints the chosen groups.
std::vector<int> WalksThrough(const StopGraph& graph, const PatternTable& table) {
    const std::vector<uint8_t> reach = ReachFromStart(graph, table);
    const uint32_t subsets = uint32_t{1} << table.Chosen().size();
    const std::vector<Slide>& slides = graph.Slides();
    std::vector<int> walks(slides.size(), Impossible);
    // Subsets outside, so that both tables are read a row at a time.
    for (uint32_t subset = 0; subset < subsets; ++subset) {
        for (size_t slide = 0; slide < slides.size(); ++slide) {
            const uint8_t toStart = reach[table.Key(slides[slide].from, subset)];
            if (toStart != PatternTable::Never) {
                const uint32_t painted = subset | table.SlideSubset(static_cast<int>(slide));
                walks[slide] = std::min(walks[slide], toStart + 1 + Value(table.Swipes(slides[slide].to, painted)));
            }
        }
    }
    return walks;
}

} // namespace

PatternGrowth::PatternGrowth(const StopGraph& graph, const PaintGroups& groups, std::vector<bool> takenGroups)
    : graph(graph), groups(groups), table(graph), taken(std::move(takenGroups)) {
    taken.resize(groups.GroupCount(), false);
    untaken = static_cast<int>(std::count(taken.begin(), taken.end(), false));
}

bool PatternGrowth::CanGrow(size_t maxEntries, int enough) const {
    const int chosen = static_cast<int>(table.Chosen().size());
    return untaken > 0 && chosen < MaxChosen &&
           PatternTable::EntriesFor(graph, chosen + 1) <= maxEntries && Value(table.Swipes(0, 0)) < enough;
}

void PatternGrowth::Grow() {
    const int group = NextGroup();
    taken[group] = true;
    --untaken;
    table = table.With(graph, groups, group);
}

// Ties go to the lowest group, which keeps the choice the same from run to run.
int PatternGrowth::NextGroup() const {
    const std::vector<int> walks = WalksThrough(graph, table);
    int best = -1;
    int bestValue = -1;
    for (int group = 0; group < groups.GroupCount(); ++group) {
        if (taken[group]) {
            continue;
        }
        int value = Impossible;
        for (int slide : groups.SlidesPainting(group)) {
            value = std::min(value, walks[slide]);
        }
        if (value > bestValue) {
            best = group;
            bestValue = value;
        }
    }
    return best;
}

} // namespace levels
