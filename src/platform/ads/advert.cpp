/*
 * Keeps an advert's state while the service does the work: LoadAd and Show move it to Loading and
 * Showing, and the service's events take it on to Loaded, Shown or Failed. Events that change the
 * state do so before calling the listeners, so a handler already sees the new state and can, for
 * example, call LoadAd from OnAdClosed.
 */
#include "platform/ads/advert.h"

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"

namespace hf {

Advert::Advert(AdFormat format, std::string adUnitId) : format_(format), unitId_(std::move(adUnitId)) {}

void Advert::LoadAd() {
    if (state_ == State::Loading || state_ == State::Showing) return;
    AdService* service = AdService::Get();
    if (!service) {
        Log::WarnOnce("ads-no-service", "no advert service is installed; adverts never load");
        return;
    }
    state_ = State::Loading;
    service->Load(*this);
}

void Advert::Show() {
    if (state_ != State::Loaded) return;
    AdService* service = AdService::Get();
    if (!service) return;
    state_ = State::Showing;
    service->Show(*this);
}

void Advert::Loaded() {
    state_ = State::Loaded;
    OnAdLoaded.Invoke();
}

void Advert::FailedToLoad(const AdError& error) {
    state_ = State::Failed;
    OnAdFailedToLoad.Invoke(error);
}

void Advert::Opening() {
    OnAdOpening.Invoke();
}

void Advert::FailedToShow(const AdError& error) {
    state_ = State::Failed;
    OnAdFailedToShow.Invoke(error);
}

void Advert::Closed() {
    state_ = State::Shown;
    OnAdClosed.Invoke();
}

}  // namespace hf
