#pragma once
// The advert service: one per engine, it outlives the scenes. Adverts load and show through it;
// it asks its provider and delivers every answer as an advert event at the start of the next
// frame (the input phase), on the game thread.
//
//   engine.AddModule(std::make_unique<AdService>(std::make_unique<HeadlessAdProvider>()));
//   auto& script = AdService::Get()->UseProvider<ScriptedAdProvider>();   // tests
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ads/ad_provider.h"
#include "platform/core/engine_module.h"

namespace hf {

class AdService : public EngineModule {
public:
    explicit AdService(std::unique_ptr<AdProvider> provider);
    ~AdService() override;

    // The installed service, or nullptr.
    static AdService* Get();

    AdProvider& Provider() { return *provider_; }
    void SetProvider(std::unique_ptr<AdProvider> provider);
    template <class P, class... Args>
    P& UseProvider(Args&&... args) {
        auto p = std::make_unique<P>(std::forward<Args>(args)...);
        P& ref = *p;
        SetProvider(std::move(p));
        return ref;
    }

    // Called by adverts.
    void Load(Advert& ad);
    void Show(Advert& ad);

    // Delivers the events queued since the last frame.
    void PollInput() override;
    size_t PendingEvents() const { return pending_.size(); }

private:
    friend class AdShowing;
    enum class Report { Opened, Rewarded, Closed, Failed };
    void Deliver(uint64_t showingId, Report report, std::string why = {});
    void Queue(Advert& ad, std::function<void(Advert&)> event);

    struct Pending {
        Handle<Advert> ad;
        std::function<void(Advert&)> event;
    };
    std::unique_ptr<AdProvider> provider_;
    std::vector<Pending> pending_;
    std::map<uint64_t, Handle<Advert>> showings_;  // showings that have not ended
    std::map<uint64_t, bool> paid_;                // a showing pays at most once
    uint64_t nextShowing_ = 1;
};

}  // namespace hf
