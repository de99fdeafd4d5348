/*
 * The static local is filled on the first call and reused afterwards, so later changes to the
 * tuning values do not reach callers.
 */
#include "platform/ads/ad_units.h"

#include "platform/core/tuning.h"

namespace hf {

const AdSettings& BuildAdSettings() {
    static const AdSettings settings = [] {
        const Tuning& t = Tuning::Load("data/ads.toml");
        AdSettings s;
        s.rewardedUnitId = t.String("units.rewarded", "");
        s.interstitialUnitId = t.String("units.interstitial", "");
        s.houseRewardedSeconds = t.Float("house.rewardedSeconds", 5);
        s.houseInterstitialSeconds = t.Float("house.interstitialSeconds", 3);
        return s;
    }();
    return settings;
}

}  // namespace hf
