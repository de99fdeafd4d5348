#pragma once
// Adverts for tests: the script says whether adverts fill and how a showing ends, and counts
// what the game asked for.
//
//   auto& ads = AdService::Get()->UseProvider<ScriptedAdProvider>();
//   ads.outcome = ScriptedAdProvider::Outcome::Hold;   // the test ends the showing itself
//   ...  ads.FinishHeld(true);                         // watched to the end
#include <string>
#include <vector>

#include "platform/ads/ad_provider.h"

namespace hf {

class ScriptedAdProvider : public AdProvider {
public:
    enum class Outcome {
        Complete,    // watched to the end: opened, rewarded, closed
        CloseEarly,  // opened and closed without a reward
        FailToShow,  // failed to show
        Hold,        // opened; stays on screen until FinishHeld
    };

    bool fill = true;
    std::string noFillReason = "no fill";
    Outcome outcome = Outcome::Complete;

    int loads = 0;
    int shows = 0;
    std::vector<std::string> loadedUnits;  // unit id of every load, in order

    bool Fill(AdFormat format, const std::string& unitId, std::string& whyNot) override;
    void Present(const AdShowing& showing) override;

    bool Holding() const { return held_.Valid(); }
    AdFormat HeldFormat() const { return held_.format; }
    // Ends the held showing: watched to the end, or closed early.
    void FinishHeld(bool watchedToEnd);

private:
    AdShowing held_;
};

}  // namespace hf
