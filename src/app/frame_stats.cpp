/*
 * Collects frame times unsorted in a bounded buffer and answers percentiles from a sorted copy.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace hf {

void FrameStats::Add(double ms) {
    ++count_;
    if (samples_.size() < maxSamples_) {
        if (samples_.capacity() == 0) samples_.reserve(std::min<size_t>(maxSamples_, 4096));
        samples_.push_back(ms);
        return;
    }
    // Reservoir sampling: frame n replaces a kept one with probability kept / n.
    rng_ ^= rng_ << 13, rng_ ^= rng_ >> 7, rng_ ^= rng_ << 17;
    // `count_` already includes this frame; a slot past the kept samples drops it.
    uint64_t slot = rng_ % uint64_t(count_);
    if (slot < samples_.size()) samples_[size_t(slot)] = ms;
}

double FrameStats::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    size_t i = size_t(std::ceil(p * double(sorted.size())));
    // Five samples at p = 0.5 give rank 3, so index 2; rank 0 must not wrap around.
    i = i == 0 ? 0 : i - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace hf
