#pragma once
// One advert of a unit, as the game holds it: load it, wait for "loaded", show it, and hear how
// the showing went. Events arrive on the game thread at the start of a frame, never inside the
// call that caused them, so a handler may safely show, load or replace adverts.
//
//   rewarded = std::make_unique<RewardedAd>(adUnitId);
//   rewarded->OnAdLoaded.AddListener([this] { reviveButton->interactable = true; });
//   rewarded->OnUserEarnedReward.AddListener([this](const AdReward&) { Revive(); });
//   rewarded->LoadAd();
//   ...
//   if (rewarded->IsLoaded()) rewarded->Show();
#include "platform/core/event.h"
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace hf {

enum class AdFormat { Rewarded, Interstitial };

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// Listeners of an advert event.
template <class... Args>
using AdEvent = Event<Args...>;

class Advert : public LifelineOwner {
public:
    enum class State { Idle, Loading, Loaded, Showing, Shown, Failed };

    Advert(AdFormat format, std::string adUnitId);
    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;

    // Asks the advert service for an advert; answered by loaded or failed to load.
    void LoadAd();
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Shows a loaded advert (one showing per load); anything else is ignored.
    void Show();

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    State GetState() const { return state_; }

    // The advert service reports here; the game does not call these.
    void Loaded();
    void FailedToLoad(const AdError& error);
    void Opening();
    void FailedToShow(const AdError& error);
    virtual void EarnedReward(const AdReward& /*reward*/) {}
    void Closed();

private:
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
};

// Pays a reward when the player has watched it to the end.
class RewardedAd : public Advert {
public:
    explicit RewardedAd(std::string adUnitId) : Advert(AdFormat::Rewarded, std::move(adUnitId)) {}
    AdEvent<const AdReward&> OnUserEarnedReward;
    void EarnedReward(const AdReward& reward) override { OnUserEarnedReward.Invoke(reward); }
};

// A full-screen advert between two parts of the game; it pays nothing.
class InterstitialAd : public Advert {
public:
    explicit InterstitialAd(std::string adUnitId) : Advert(AdFormat::Interstitial, std::move(adUnitId)) {}
};

}  // namespace hf
