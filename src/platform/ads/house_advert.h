#pragma once
// The desktop's own full-screen advert, on the object the desktop provider builds from the
// game's "HouseAdvert" template. It counts down in real time (the game is paused behind it):
// a rewarded advert pays when the countdown ends and may be closed at any time, forfeiting the
// reward before then; an interstitial pays nothing, so it may be closed at once (its countdown
// only says how long it would run).
#include "platform/ads/ad_provider.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class Button;
class Text;

class HouseAdvert : public Component {
public:
    Handle<Text> countdownText;                         // whole seconds left
    Handle<Button> closeButton;                         // ends the showing
    Handle<GameObject> countingLook;                    // shown while the countdown runs
    Handle<GameObject> finishedLook;                    // shown once it has ended
    Handle<GameObject> rewardedLook, interstitialLook;  // parts of the counting look for each kind

    // Starts the showing with `seconds` of countdown.
    void Begin(const AdShowing& showing, float seconds);
    // The close control: ends the showing and removes the advert.
    void Close();
    float Remaining() const { return remaining_; }
    bool Finished() const { return started_ && remaining_ <= 0; }
    AdFormat Format() const { return showing_.format; }

    void OnStart() override;
    void Tick(float dt) override;
    void OnDestroy() override;

private:
    void Refresh();
    AdShowing showing_;
    float remaining_ = 0;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace hf
