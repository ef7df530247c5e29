#pragma once
// Frame times, for the figures --stats prints: the average and the 99th percentile.
#include <cstddef>
#include <vector>

namespace eng {

class FrameStats {
public:
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    size_t count() const { return samples_.size(); }
    // Both 0 without samples.
    double Average() const;
    // The smallest time that this share (0..1] of the frames stays within.
    double Percentile(double share) const;

private:
    std::vector<double> samples_;
};

} // namespace eng
