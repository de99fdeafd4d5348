// A windowed --bot run shows the desktop's house adverts; the bot must get through them (the
// rewarded one after its countdown, so the revive is paid) instead of standing before them.
#include <gtest/gtest.h>

#include "hero/char_health.h"
#include "platform/ads/house_advert.h"
#include "platform/ads/install_ads.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "support/bot_game.h"

namespace hf {
namespace {

TEST(BotAdverts, TheBotGetsThroughTheHouseAdvertsToTheMenu) {
    // The desktop's house adverts, as in a window.
    test::BotGame game(3, 1, 1, [](Engine& e) { InstallAds(e, /*headless=*/false); });
    ASSERT_TRUE(game.installed) << game.error;
    Engine& engine = game.engine;
    const float dt = 1.0f / 60;
    engine.Frame(dt);

    bool sawRewarded = false, sawInterstitial = false, revived = false;
    int deaths = 0;
    for (int f = 0; f < 60 * 40 && engine.ActiveSceneIndex() == 1; ++f) {
        GameObject* hero = engine.ActiveScene().FindWithTag("Player");
        CharHealth* health = hero ? hero->Get<CharHealth>() : nullptr;
        // The hero falls twice: the first death offers the advert revive, the second ends the run.
        if (health && !health->dead && deaths < 2 && f % 120 == 60) {
            if (deaths == 1) revived = true;
            health->Die();
            ++deaths;
        }
        if (HouseAdvert* ad = engine.ActiveScene().FindComponent<HouseAdvert>())
            (ad->Format() == AdFormat::Rewarded ? sawRewarded : sawInterstitial) = true;
        engine.Frame(dt);
    }
    EXPECT_TRUE(sawRewarded) << "the revive was offered through an advert";
    EXPECT_TRUE(revived) << "the bot watched it and the hero came back";
    EXPECT_TRUE(sawInterstitial) << "the advert after the run was shown";
    EXPECT_EQ(engine.ActiveSceneIndex(), 0) << "and the bot went through to the menu";
}

}  // namespace
}  // namespace hf
