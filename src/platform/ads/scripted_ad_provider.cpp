/*
 * Counts each load and show and plays out the chosen outcome inside Present, except for Hold,
 * which keeps a copy of the showing until FinishHeld ends it.
 */
#include "platform/ads/scripted_ad_provider.h"

namespace hf {

bool ScriptedAdProvider::Fill(AdFormat, const std::string& unitId, std::string& whyNot) {
    ++loads;
    loadedUnits.push_back(unitId);
    if (!fill) whyNot = noFillReason;
    return fill;
}

void ScriptedAdProvider::Present(const AdShowing& showing) {
    ++shows;
    switch (outcome) {
        case Outcome::Complete:
            showing.Opened();
            showing.Rewarded();
            showing.Closed();
            break;
        case Outcome::CloseEarly:
            showing.Opened();
            showing.Closed();
            break;
        case Outcome::FailToShow:
            showing.Failed("scripted failure");
            break;
        case Outcome::Hold:
            showing.Opened();
            held_ = showing;
            break;
    }
}

void ScriptedAdProvider::FinishHeld(bool watchedToEnd) {
    if (!held_.Valid()) return;
    AdShowing s = held_;
    // Cleared before the reports go out, so Holding is already false by then and a second call
    // returns early.
    held_ = AdShowing();
    if (watchedToEnd) s.Rewarded();
    s.Closed();
}

}  // namespace hf
