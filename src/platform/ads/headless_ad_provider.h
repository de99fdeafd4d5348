#pragma once
// The headless runner's adverts: every advert fills, and a showing is watched to the end at once
// (its events still arrive at the start of the next frame).
#include "platform/ads/ad_provider.h"

namespace hf {

class HeadlessAdProvider : public AdProvider {
public:
    bool Fill(AdFormat, const std::string&, std::string&) override { return true; }
    void Present(const AdShowing& showing) override {
        showing.Opened();
        showing.Rewarded();
        showing.Closed();
    }
};

}  // namespace hf
