#pragma once
// The one table ./dev bench ends with: a line per figure, with its target and whether it holds.
#include <optional>
#include <string>
#include <vector>

namespace bench {

class BenchTable {
public:
    // A figure measured, against a target it either holds or misses.
    void Add(std::string figure, std::string value, std::string target, bool holds);
    // A figure that was measured for the record, with no target.
    void Add(std::string figure, std::string value);
    // A figure that could not be measured, and why.
    void Missing(std::string figure, std::string target, std::string why);
    void Print() const;

private:
    struct Row {
        std::string figure, value, target, verdict;
    };
    std::vector<Row> rows_;
};

// "12.3" with the given number of decimals.
std::string Fixed(double value, int decimals);

} // namespace bench
