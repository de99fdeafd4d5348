/*
 * Stands between adverts and their provider: Load and Show call the provider at once, but its
 * answers become queued events that PollInput delivers. A showing is known by a number; the
 * AdShowing given to the provider carries it back into Deliver, which finds the advert by it.
 * Adverts are held through handles, so an event whose advert has gone by then is skipped.
 */
#include "platform/ads/ad_service.h"

#include "platform/core/log.h"

namespace hf {

namespace {
AdService* g_service = nullptr;
}

AdService::AdService(std::unique_ptr<AdProvider> provider) : provider_(std::move(provider)) {
    g_service = this;
}

AdService::~AdService() {
    // Cleared only if it still points here, so a service created later stays installed.
    if (g_service == this) g_service = nullptr;
}

AdService* AdService::Get() {
    return g_service;
}

void AdService::SetProvider(std::unique_ptr<AdProvider> provider) {
    // Showings of the old provider can no longer end; their adverts hear that they closed.
    for (auto& [id, ad] : showings_)
        if (ad) Queue(*ad, [](Advert& a) { a.Closed(); });
    // With the entries gone, late reports from the old provider find nothing in Deliver. Showing
    // numbers are not reused, so they cannot reach a newer showing either.
    showings_.clear();
    provider_ = std::move(provider);
}

void AdService::Queue(Advert& ad, std::function<void(Advert&)> event) {
    pending_.push_back({Handle<Advert>(ad), std::move(event)});
}

void AdService::Load(Advert& ad) {
    std::string whyNot;
    if (provider_->Fill(ad.Format(), ad.UnitId(), whyNot)) {
        Queue(ad, [](Advert& a) { a.Loaded(); });
    } else {
        Log::Info("no advert for unit ", ad.UnitId(), ": ", whyNot);
        // The reason is captured by copy, because the event runs after this function has returned.
        Queue(ad, [whyNot](Advert& a) { a.FailedToLoad(AdError{whyNot}); });
    }
}

void AdService::Show(Advert& ad) {
    uint64_t id = nextShowing_++;
    // Registered before Present, since a provider may report from inside that call and Deliver
    // must find the entry.
    showings_[id] = Handle<Advert>(ad);
    provider_->Present(AdShowing(this, id, ad.Format(), ad.UnitId()));
}

void AdService::Deliver(uint64_t showingId, Report report, std::string why) {
    auto it = showings_.find(showingId);
    if (it == showings_.end()) return;  // ended already
    Handle<Advert> ad = it->second;
    if (!ad) {
        showings_.erase(it);
        return;
    }
    switch (report) {
        case Report::Opened:
            Queue(*ad, [](Advert& a) { a.Opening(); });
            break;
        case Report::Rewarded:
            // The first report creates the entry as false and goes on to queue the reward; a
            // second one for the same showing returns here.
            if (paid_[showingId]) return;
            paid_[showingId] = true;
            Queue(*ad, [](Advert& a) { a.EarnedReward(AdReward{}); });
            break;
        case Report::Closed:
            Queue(*ad, [](Advert& a) { a.Closed(); });
            showings_.erase(it);
            paid_.erase(showingId);
            break;
        case Report::Failed:
            Log::Info("advert of unit ", ad->UnitId(), " failed to show: ", why);
            Queue(*ad, [why](Advert& a) { a.FailedToShow(AdError{why}); });
            showings_.erase(it);
            paid_.erase(showingId);
            break;
    }
}

void AdService::PollInput() {
    if (pending_.empty()) return;
    std::vector<Pending> now;
    now.swap(pending_);  // events queued by the handlers wait for the next frame
    for (Pending& p : now)
        if (p.ad) p.event(*p.ad);
}

void AdShowing::Opened() const {
    if (service_) service_->Deliver(id_, AdService::Report::Opened);
}
void AdShowing::Rewarded() const {
    // Reports for interstitials stop here, so a provider may report both formats alike.
    if (service_ && format == AdFormat::Rewarded) service_->Deliver(id_, AdService::Report::Rewarded);
}
void AdShowing::Closed() const {
    if (service_) service_->Deliver(id_, AdService::Report::Closed);
}
void AdShowing::Failed(std::string why) const {
    if (service_) service_->Deliver(id_, AdService::Report::Failed, std::move(why));
}

}  // namespace hf
