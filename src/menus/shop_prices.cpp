#include "menus/shop_prices.h"

#include <string>

#include "platform/core/tuning.h"
#include "save/saved_keys.h"

namespace hf {

namespace {
// A price is a whole number of gold from 0 to a million; a bad entry (NaN, below 0, not a
// number) is reported by the reader and keeps the shipped price.
constexpr ValidRange<float> kPriceRange{0, 1000000};

}  // namespace

ShopPrices ShopPrices::FromTuning(const Tuning& t) {
    ShopPrices p;
    if (t.Count("heroes.prices") == p.heroes.size())
        for (size_t i = 0; i < p.heroes.size(); ++i)
            p.heroes[i] = int(t.Float("heroes.prices." + std::to_string(i), float(p.heroes[i]), kPriceRange));
    for (size_t u = 0; u < saved::Upgrades.size(); ++u) {
        const std::string key = "upgrades." + std::string(saved::Upgrades[u].key.name);
        const size_t count = t.Count(key);
        if (count == 0) continue;
        std::vector<int> shipped = p.upgrades[u];
        p.upgrades[u].clear();
        for (size_t level = 0; level < count; ++level) {
            // A bad entry past the shipped list keeps the price before it.
            float fallback = level < shipped.size()  ? float(shipped[level])
                             : p.upgrades[u].empty() ? 0.0f
                                                     : float(p.upgrades[u].back());
            p.upgrades[u].push_back(int(t.Float(key + "." + std::to_string(level), fallback, kPriceRange)));
        }
    }
    return p;
}

const ShopPrices& ShopPrices::Load() {
    static const ShopPrices prices = FromTuning(Tuning::Load("data/menu.toml"));
    return prices;
}

int ShopPrices::HeroPrice(int heroNumber) const {
    return heroNumber >= 1 && heroNumber <= 9 ? heroes[size_t(heroNumber - 1)] : 0;
}

std::optional<int> ShopPrices::UpgradePrice(int upgradeNumber, int levelsBought) const {
    if (upgradeNumber < 1 || upgradeNumber > 9 || levelsBought < 0) return std::nullopt;
    const size_t u = size_t(upgradeNumber - 1);
    if (levelsBought >= saved::Upgrades[u].maxLevel) return std::nullopt;
    const std::vector<int>& levels = upgrades[u];
    if (size_t(levelsBought) >= levels.size()) return std::nullopt;
    return levels[size_t(levelsBought)];
}

}  // namespace hf
