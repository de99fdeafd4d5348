#pragma once
// Where adverts come from. The advert service asks its provider for a fill when an advert
// loads and hands it the showing when the advert is shown; the provider reports how the
// showing goes, at once or later. Providers: the desktop's house advert, the headless
// runner's instant one, and a script for tests.
#include <cstdint>
#include <string>

#include "platform/ads/advert.h"

namespace hf {

class AdService;

// One showing of one advert. Reports after the showing has ended are ignored.
class AdShowing {
public:
    AdShowing() = default;

    AdFormat format = AdFormat::Rewarded;
    std::string unitId;

    void Opened() const;
    // The player watched to the end (rewarded adverts pay; interstitials ignore it).
    void Rewarded() const;
    void Closed() const;
    void Failed(std::string why) const;
    bool Valid() const { return service_ != nullptr; }

private:
    friend class AdService;
    AdShowing(AdService* service, uint64_t id, AdFormat f, std::string unit)
        : format(f), unitId(std::move(unit)), service_(service), id_(id) {}
    AdService* service_ = nullptr;
    uint64_t id_ = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    // Whether an advert of this format can be shown for the unit; a no-fill says why.
    virtual bool Fill(AdFormat format, const std::string& unitId, std::string& whyNot) = 0;
    // Presents a filled advert and reports through `showing`.
    virtual void Present(const AdShowing& showing) = 0;
};

}  // namespace hf
