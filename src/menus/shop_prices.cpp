#include "menus/shop_prices.h"

#include <string>

#include "platform/core/tuning.h"
#include "save/saved_keys.h"

namespace hf {

namespace {
ShopPrices Read() {
    ShopPrices p;
    const Tuning& t = Tuning::Load("data/menu.toml");
    std::vector<float> heroes = t.Floats("heroes.prices");
    if (heroes.size() == p.heroes.size())
        for (size_t i = 0; i < heroes.size(); ++i) p.heroes[i] = int(heroes[i]);
    for (size_t u = 0; u < saved::Upgrades.size(); ++u) {
        std::vector<float> levels = t.Floats("upgrades." + std::string(saved::Upgrades[u].key.name));
        if (levels.empty()) continue;
        p.upgrades[u].clear();
        for (float price : levels) p.upgrades[u].push_back(int(price));
    }
    return p;
}
}  // namespace

const ShopPrices& ShopPrices::Load() {
    static const ShopPrices prices = Read();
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
