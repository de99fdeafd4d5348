#pragma once
// Frame times of a headless run in bounded memory. Every frame is kept while the run is short
// (a whole 20-minute level at 60 frames per second fits), so its median and 99th percentile are
// exact; past that a uniform reservoir sample of that many frames stands for the run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hf {

class FrameStats {
public:
    static constexpr size_t kMaxSamples = 1 << 17;

    explicit FrameStats(size_t maxSamples = kMaxSamples) : maxSamples_(maxSamples) {}
    void Add(double ms);
    int64_t Count() const { return count_; }
    // The value below which the fraction `p` of the frames lie (nearest rank), 0 when empty.
    double Percentile(double p) const;
    size_t SamplesKept() const { return samples_.size(); }

private:
    size_t maxSamples_;
    std::vector<double> samples_;
    int64_t count_ = 0;
    uint64_t rng_ = 0x9e3779b97f4a7c15ull;  // its own generator: the game's random stays untouched
};

}  // namespace hf
