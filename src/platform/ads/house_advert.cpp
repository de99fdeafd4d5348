/*
 * Runs one showing on screen: Begin takes the showing and reports it opened, Tick counts down and
 * reports the reward at zero, and Close or OnDestroy reports the end. The closed_ flag keeps that
 * end to one report, whichever of the two comes first.
 */
#include "platform/ads/house_advert.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hf {

void HouseAdvert::Begin(const AdShowing& showing, float seconds) {
    showing_ = showing;
    remaining_ = seconds > 0 ? seconds : 0;
    started_ = true;
    showing_.Opened();
    // Tick returns early when nothing remains, so without this a zero countdown would never report
    // its reward.
    if (remaining_ <= 0) showing_.Rewarded();
    Refresh();
}

void HouseAdvert::OnStart() {
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
    Refresh();
}

void HouseAdvert::Tick(float) {
    if (!started_ || closed_ || remaining_ <= 0) return;
    remaining_ -= Time().unscaledDeltaTime;  // real time: the game behind is paused
    if (remaining_ <= 0) {
        remaining_ = 0;
        showing_.Rewarded();
    }
    Refresh();
}

void HouseAdvert::Refresh() {
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only once the countdown has ended.
    if (countdownText) countdownText->SetText(std::to_string(int(std::ceil(remaining_))));
    if (countingLook) countingLook->SetActive(!Finished());
    if (finishedLook) finishedLook->SetActive(Finished());
    const bool rewarded = showing_.format == AdFormat::Rewarded;
    if (rewardedLook) rewardedLook->SetActive(rewarded);
    if (interstitialLook) interstitialLook->SetActive(!rewarded);
    // Nobody is held: a rewarded advert left early pays nothing, an interstitial never pays.
    if (closeButton) closeButton->interactable = true;
}

void HouseAdvert::Close() {
    if (closed_) return;
    // Set before the object is destroyed, so OnDestroy does not report the end again.
    closed_ = true;
    showing_.Closed();
    GetScene().Destroy(Object());
}

void HouseAdvert::OnDestroy() {
    // Removed with its scene: the showing still ends.
    if (!closed_) {
        closed_ = true;
        showing_.Closed();
    }
}

}  // namespace hf
