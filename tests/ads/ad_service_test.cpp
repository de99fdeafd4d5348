// The advert service and its providers: when events arrive, what a showing pays, and the
// desktop's house advert with its real-time countdown.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/ads/desktop_ad_provider.h"
#include "platform/ads/headless_ad_provider.h"
#include "platform/ads/house_advert.h"
#include "platform/ads/scripted_ad_provider.h"
#include "platform/core/debug_assert.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "support/test_engine.h"

namespace hf {
namespace {

// Runs adverts against a service the engine owns; the provider starts as the headless one, and
// tests or derived fixtures swap in another through the service reference.
class AdTest : public test::EngineTest {
protected:
    AdTest() : service(engine.AddModule(std::make_unique<AdService>(std::make_unique<HeadlessAdProvider>()))) {}

    // An advert whose every event writes a line to the journal.
    template <class Ad>
    std::unique_ptr<Ad> Watched(const char* unit) {
        // The listeners capture the fixture, so the advert must not outlive it; the tests keep it
        // in a local variable.
        auto ad = std::make_unique<Ad>(unit);
        ad->OnAdLoaded.AddListener([this] { journal.push_back("loaded"); });
        ad->OnAdFailedToLoad.AddListener([this](const AdError& e) { journal.push_back("no fill: " + e.message); });
        ad->OnAdOpening.AddListener([this] { journal.push_back("opening"); });
        ad->OnAdFailedToShow.AddListener([this](const AdError&) { journal.push_back("failed to show"); });
        ad->OnAdClosed.AddListener([this] { journal.push_back("closed"); });
        // The reward event is wired for rewarded adverts alone. The condition is decided at
        // compile time, so the interstitial version drops this branch.
        if constexpr (std::is_same_v<Ad, RewardedAd>)
            ad->OnUserEarnedReward.AddListener([this](const AdReward&) { journal.push_back("reward"); });
        return ad;
    }
    using Journal = std::vector<std::string>;

    AdService& service;
};

// The first Show comes before any load and must leave no trace: after the next frame the journal
// holds "loaded" and no showing.
TEST_F(AdTest, EventsArriveAtTheNextFrameAndAShowingPaysOnce) {
    auto ad = Watched<RewardedAd>("unit-r");
    ad->Show();
    ad->LoadAd();
    EXPECT_TRUE(journal.empty()) << "nothing inside the call; an unloaded advert does not show";
    EXPECT_FALSE(ad->IsLoaded());
    Step();
    EXPECT_EQ(journal, Journal{"loaded"});
    ad->Show();
    ad->Show();  // a second show of the same load is ignored
    EXPECT_EQ(journal.size(), 1u);
    Step();
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "reward", "closed"}));
    // Three spare frames give a queued second showing time to appear; the count must stay at four.
    Step(3);
    EXPECT_EQ(journal.size(), 4u);
}

// One advert object goes through all the outcomes in turn, which also proves that it can be loaded
// again after no fill, an early close or a failed showing.
TEST_F(AdTest, ScriptedOutcomes) {
    auto& script = service.UseProvider<ScriptedAdProvider>();
    script.fill = false;
    script.noFillReason = "nothing to show";
    auto ad = Watched<RewardedAd>("unit-r");
    ad->LoadAd();
    Step();
    EXPECT_EQ(journal, Journal{"no fill: nothing to show"});
    // The request is recorded even though it brought no advert.
    EXPECT_EQ(script.loadedUnits, std::vector<std::string>{"unit-r"});

    script.fill = true;
    struct Case {
        ScriptedAdProvider::Outcome outcome;
        Journal events;
    } cases[] = {{ScriptedAdProvider::Outcome::CloseEarly, {"loaded", "opening", "closed"}},
                 {ScriptedAdProvider::Outcome::FailToShow, {"loaded", "failed to show"}}};
    // Load and show each get a frame of their own, because events are delivered at the next frame
    // and not inside the call.
    for (const Case& c : cases) {
        journal.clear();
        script.outcome = c.outcome;
        ad->LoadAd();
        Step();
        ad->Show();
        Step();
        EXPECT_EQ(journal, c.events);
    }

    journal.clear();
    // Hold leaves the advert open: five frames bring nothing after "opening". FinishHeld(true)
    // then ends it with the reward, and both last events arrive one frame later.
    script.outcome = ScriptedAdProvider::Outcome::Hold;
    ad->LoadAd();
    Step();
    ad->Show();
    Step(5);
    EXPECT_EQ(journal, (Journal{"loaded", "opening"}));
    script.FinishHeld(true);
    Step();
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "reward", "closed"}));
}

TEST_F(AdTest, AnAdvertThatIsGoneHearsNothing) {
    auto& script = service.UseProvider<ScriptedAdProvider>();
    script.outcome = ScriptedAdProvider::Outcome::Hold;
    auto ad = Watched<InterstitialAd>("unit-i");
    ad->LoadAd();
    Step();
    ad->Show();
    // The advert is destroyed before the frame that would deliver "opening", so that event is
    // dropped as well as those of the finish. The provider still holds the showing and must cope
    // with its advert being gone.
    ad.reset();
    script.FinishHeld(true);
    Step(2);
    EXPECT_EQ(journal, Journal{"loaded"});
}

// Puts the desktop provider behind the same service, so these tests drive a real HouseAdvert
// object in the active scene and close it through its button.
class HouseAdvertTest : public AdTest {
protected:
    HouseAdvertTest() {
        // The template is built in code: a root with the advert and a child button wired to
        // closeButton, which the tests press.
        engine.templates.Register("HouseAdvert", [](GameObject& root) {
            auto& advert = root.Add<HouseAdvert>();
            advert.closeButton = &root.GetScene().CreateObject("Close", &root).Add<Button>();
        });
        auto desktop = std::make_unique<DesktopAdProvider>();
        // The lengths are set before the provider is moved into the service, since the local
        // pointer is empty afterwards. The frame counts in the tests below rest on these 5 and 3
        // seconds.
        desktop->rewardedSeconds = 5;
        desktop->interstitialSeconds = 3;
        service.SetProvider(std::move(desktop));
    }
    HouseAdvert* Showing() const { return scene().FindComponent<HouseAdvert>(); }
    Scene& scene() const { return const_cast<Engine&>(engine).ActiveScene(); }
};

TEST_F(HouseAdvertTest, ARewardedHouseAdvertCountsDownInRealTimeThenPays) {
    auto ad = Watched<RewardedAd>("unit-r");
    ad->LoadAd();
    Step();
    // A countdown on scaled time would stand still here and the reward would never come.
    engine.time.timeScale = 0;  // the game is paused behind it
    ad->Show();
    Step();
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(journal, (Journal{"loaded", "opening"}));
    Step(240);  // 4.8 s
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_FALSE(Showing()->Finished());
    // Fifteen more frames of 0.02 s bring the wait to about 5.1 s, past the 5 second length. The
    // reward is paid at that point, before the close button is pressed.
    Step(15);
    EXPECT_EQ(journal.back(), "reward");
    Showing()->closeButton->Click();
    Step(2);
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(Showing(), nullptr) << "removed on close";
}

TEST_F(HouseAdvertTest, ClosingARewardedAdvertEarlyForfeitsTheReward) {
    auto ad = Watched<RewardedAd>("unit-r");
    ad->LoadAd();
    Step();
    ad->Show();
    // Fifty frames are 1 s of the 5. The 300 frames after the click are 6 s, longer than a whole
    // countdown, so a reward paid late would show up in the journal.
    Step(50);
    Showing()->closeButton->Click();
    Step(300);
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "closed"}));
}

// An interstitial pays nothing, so nothing holds the player: it closes at the first press,
// while a rewarded one still needs its full countdown to pay (above).
TEST_F(HouseAdvertTest, AnInterstitialClosesAtOnce) {
    auto ad = Watched<InterstitialAd>("unit-i");
    ad->LoadAd();
    Step();
    ad->Show();
    // Only about 0.04 s of the 3 second countdown has passed, yet the button must already take a
    // press.
    Step(2);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_FALSE(Showing()->Finished()) << "its countdown still runs";
    EXPECT_TRUE(Showing()->closeButton->interactable);
    Showing()->closeButton->Click();
    Step(2);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "closed"}));
}

TEST_F(HouseAdvertTest, TheNoFillSettingAndAMissingTemplateGiveNoAdvert) {
    // The setting is changed between two loads of the same advert, so it has to be read at each
    // load and not once at the start.
    engine.Settings().SetInt("AdsNoFill", 1);
    auto ad = Watched<RewardedAd>("unit-r");
    ad->LoadAd();
    Step();
    ASSERT_EQ(journal.size(), 1u);
    // Finding the text at position 0 is a prefix test; the reason after it is left free and
    // printed on failure.
    EXPECT_EQ(journal[0].rfind("no fill: ", 0), 0u) << journal[0];
    engine.Settings().SetInt("AdsNoFill", 0);
    ad->LoadAd();
    Step();
    EXPECT_EQ(journal.back(), "loaded");

    journal.clear();
    // The cast holds because the fixture's constructor installed a DesktopAdProvider. The missing
    // template must be reported by the load, before anything is shown.
    auto& desktop = static_cast<DesktopAdProvider&>(service.Provider());
    desktop.templateName = "NoSuchTemplate";
    WiringCheckCapture unknownName;  // the fallback is what this part tests
    ad->LoadAd();
    Step();
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("no house advert"), std::string::npos) << journal[0];
}

// The advert object belongs to the test and outlives the scene, while the house advert on screen
// goes with it. The showing must still end with "closed", and without a reward, as the countdown
// had barely begun.
TEST_F(HouseAdvertTest, AShowingEndsWhenItsSceneGoes) {
    auto ad = Watched<RewardedAd>("unit-r");
    ad->LoadAd();
    Step();
    ad->Show();
    Step();
    engine.LoadSceneNow(0);
    Step();
    EXPECT_EQ(journal, (Journal{"loaded", "opening", "closed"}));
}

}  // namespace
}  // namespace hf
