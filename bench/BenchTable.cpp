/*
 * Collects the figures as rows of finished text and prints them as one aligned table. Rows keep
 * the order they were added in, and nothing is printed before Print, which needs all of them to
 * find the column widths.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void BenchTable::Add(std::string figure, std::string value, std::string target, bool holds) {
    rows_.push_back({std::move(figure), std::move(value), std::move(target), holds ? "holds" : "MISSED"});
}

void BenchTable::Add(std::string figure, std::string value) {
    rows_.push_back({std::move(figure), std::move(value), "", ""});
}

// The reason takes the place of the value, and the dash as verdict keeps the row apart from a
// missed target.
void BenchTable::Missing(std::string figure, std::string target, std::string why) {
    rows_.push_back({std::move(figure), "not measured: " + std::move(why), std::move(target), "-"});
}

void BenchTable::Print() const {
    // The widths start at the lengths of the three headings, so short or absent rows cannot make a
    // column narrower than its title.
    size_t figure = 6, value = 5, target = 6;
    for (const Row& r : rows_) {
        figure = std::max(figure, r.figure.size());
        value = std::max(value, r.value.size());
        target = std::max(target, r.target.size());
    }
    auto line = [&](const std::string& f, const std::string& v, const std::string& t, const std::string& verdict) {
        // Figure and target are padded on the right, the value on the left so that numbers line up
        // at their ends.
        std::printf("%-*s  %*s  %-*s  %s\n", static_cast<int>(figure), f.c_str(), static_cast<int>(value), v.c_str(),
                    static_cast<int>(target), t.c_str(), verdict.c_str());
    };
    std::printf("\n");
    line("figure", "value", "target", "");
    line(std::string(figure, '-'), std::string(value, '-'), std::string(target, '-'), "------");
    for (const Row& r : rows_) line(r.figure, r.value, r.target, r.verdict);
    std::fflush(stdout);
}

std::string Fixed(double value, int decimals) {
    // A longer text would be cut to 63 characters, never written past the end.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace bench
