/*
 * Adds the advert service to the engine once; later calls return the one already there, whatever
 * `headless` says then. The desktop provider gets its countdown lengths before the service takes
 * ownership of it.
 */
#include "platform/ads/install_ads.h"

#include <memory>

#include "platform/ads/ad_service.h"
#include "platform/ads/ad_units.h"
#include "platform/ads/desktop_ad_provider.h"
#include "platform/ads/headless_ad_provider.h"
#include "platform/core/engine.h"

namespace hf {

AdService& InstallAds(Engine& engine, bool headless) {
    if (AdService* existing = engine.FindModule<AdService>()) return *existing;
    if (headless) return engine.AddModule(std::make_unique<AdService>(std::make_unique<HeadlessAdProvider>()));
    auto desktop = std::make_unique<DesktopAdProvider>();
    desktop->rewardedSeconds = BuildAdSettings().houseRewardedSeconds;
    desktop->interstitialSeconds = BuildAdSettings().houseInterstitialSeconds;
    return engine.AddModule(std::make_unique<AdService>(std::move(desktop)));
}

}  // namespace hf
