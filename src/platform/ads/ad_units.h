#pragma once
// The advert unit ids of this build and the house advert's timing, from assets/data/ads.toml.
#include <string>

namespace hf {

struct AdSettings {
    std::string rewardedUnitId;
    std::string interstitialUnitId;
    float houseRewardedSeconds = 5;
    float houseInterstitialSeconds = 3;
};

// Read once; a missing file gives empty unit ids (adverts still load from the providers here).
const AdSettings& BuildAdSettings();

}  // namespace hf
