#pragma once
// The desktop's adverts: the game's own full-screen house advert (the "HouseAdvert" template)
// over the active scene. The setting "AdsNoFill" = 1 turns the fill off, so the game's
// no-advert paths can be tried by hand.
#include <string>

#include "platform/ads/ad_provider.h"

namespace hf {

class DesktopAdProvider : public AdProvider {
public:
    std::string templateName = "HouseAdvert";
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;

    bool Fill(AdFormat format, const std::string& unitId, std::string& whyNot) override;
    void Present(const AdShowing& showing) override;
};

}  // namespace hf
