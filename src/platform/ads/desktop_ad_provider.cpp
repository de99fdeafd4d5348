/*
 * Uses a template of the game as the advert: Fill checks that it can be offered, and Present
 * builds it in the active scene and hands the showing to its HouseAdvert, which reports from then
 * on.
 */
#include "platform/ads/desktop_ad_provider.h"

#include "platform/ads/house_advert.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hf {

bool DesktopAdProvider::Fill(AdFormat, const std::string&, std::string& whyNot) {
    if (Settings().GetInt("AdsNoFill", 0) == 1) {
        whyNot = "no fill: the setting AdsNoFill is on";
        return false;
    }
    if (!Engine::Get().templates.Has(templateName)) {
        whyNot = "this build has no house advert (template " + templateName + ")";
        return false;
    }
    return true;
}

void DesktopAdProvider::Present(const AdShowing& showing) {
    GameObject* root = Engine::Get().ActiveScene().Instantiate(templateName);
    HouseAdvert* advert = root ? root->GetInChildren<HouseAdvert>() : nullptr;
    if (!advert) {
        // The template was built but holds no HouseAdvert, so nothing on it could end the showing
        // or remove it.
        if (root) Engine::Get().ActiveScene().Destroy(*root);
        showing.Failed("the house advert could not be built");
        return;
    }
    advert->Begin(showing, showing.format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds);
}

}  // namespace hf
