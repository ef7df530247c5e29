/*
 * Turns a finished level analysis into text and computes no results of its own. JsonLine writes
 * the same fields whatever the status, while Text and Verdict choose their words by it. They rely
 * on Solve having set a script whenever the status is Solved, and read it there without a check.
 */
#include "tools/levels/SolveReport.h"

#include <cstdio>

namespace levels {

namespace {

// Fixed notation with six decimals, so 0.0123 gives "0.012300" and tiny times do not turn into
// exponents.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}

// A dead end without an entry is the start itself, which no swipe had to reach.
std::string DeadEndLine(const DeadEnd& deadEnd) {
    std::string line = "  " + ToString(deadEnd.stop) + ": ";
    if (deadEnd.entry) {
        line += "entered by " + std::string(1, Token(deadEnd.entry->swipe)) + " from " + ToString(deadEnd.entry->from);
    } else {
        line += "the animal starts here";
    }
    return line + "; " + ToString(deadEnd.lostSquare) + " can no longer be painted\n";
}

} // namespace

std::string SolveReport::JsonLine(const LevelAnalysis& level) {
    const SolveResult& solve = level.solve;
    // A named object, because script below is a reference and must have something to refer to when
    // there is no solution script.
    const std::vector<Swipe> none;
    const std::vector<Swipe>& script = solve.script ? *solve.script : none;
    std::string line = "{\"solvable\": ";
    line += solve.Solvable() ? "true" : "false";
    line += ", \"exact\": ";
    line += solve.Exact() ? "true" : "false";
    // Without a script this is 0, as it is for a board won at the start; only "solvable" tells
    // them apart. A search that was stopped with a script in hand gives solvable true and exact
    // false.
    line += ", \"swipes\": " + std::to_string(script.size());
    line += ", \"script\": \"" + FormatScript(script) + "\"";
    line += ", \"states\": " + std::to_string(solve.states);
    line += ", \"seconds\": " + Seconds(solve.seconds);
    line += ", \"dead_ends\": [";
    for (size_t i = 0; i < level.deadEnds.size(); ++i) {
        const Cell stop = level.deadEnds[i].stop;
        // The comma goes before each pair but the first, so two stops give [[1, 2], [3, 4]] and
        // none gives [].
        line += (i ? ", [" : "[") + std::to_string(stop.x) + ", " + std::to_string(stop.z) + "]";
    }
    return line + "]}";
}

std::string SolveReport::Verdict(const SolveResult& solve) {
    switch (solve.status) {
    case SolveStatus::Solved: return std::to_string(solve.script->size()) + " swipes";
    case SolveStatus::Unsolvable: return "unsolvable";
    // Gives only the bound; a best script found so far is left to Text.
    case SolveStatus::Stopped: return "stopped (at least " + std::to_string(solve.lowerBound) + ")";
    case SolveStatus::NotModelled: return "not modelled";
    }
    return {};
}

std::string SolveReport::Text(const LevelAnalysis& level) {
    const Board& board = level.graph.GetBoard();
    const SolveResult& solve = level.solve;
    std::string text = "board " + std::to_string(board.Width()) + " x " + std::to_string(board.Height()) + ": " +
                       std::to_string(board.SquareCount()) + " squares, " + std::to_string(board.CoinCount()) +
                       " coins, " + std::to_string(level.graph.StopCount()) + " stops\n";
    switch (solve.status) {
    case SolveStatus::Solved:
        text += "minimum " + std::to_string(solve.script->size()) + " swipes (proven): " + FormatScript(*solve.script) + "\n";
        break;
    case SolveStatus::Unsolvable:
        text += "cannot be won: " + solve.reason + "\n";
        break;
    case SolveStatus::Stopped:
        text += "not proven: " + solve.reason + "; no win is shorter than " + std::to_string(solve.lowerBound) + " swipes\n";
        // This script is a win but perhaps not a shortest one, so its length may be above the
        // bound on the line before.
        text += solve.script ? "best found: " + std::to_string(solve.script->size()) + " swipes: " + FormatScript(*solve.script) + "\n"
                             : "no winning script found\n";
        break;
    case SolveStatus::NotModelled:
        // Returns at once, so that no state count and no "no dead ends" line follows for a board
        // that was not searched.
        return text + "not solved: " + solve.reason + "; no minimum and no dead ends are claimed, the golden replay "
                      "in the simulator is the level's proof\n";
    }
    text += std::to_string(solve.states) + " states in " + Seconds(solve.seconds) + " s\n";
    if (level.deadEnds.empty()) {
        return text + "no dead ends\n";
    }
    text += std::to_string(level.deadEnds.size()) + " dead ends:\n";
    for (const DeadEnd& deadEnd : level.deadEnds) {
        text += DeadEndLine(deadEnd);
    }
    return text;
}

} // namespace levels
