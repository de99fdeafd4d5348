#pragma once
// What the menu's shop asks, from assets/data/menu.toml. The defaults below are the shipped
// prices, so a missing or damaged file still gives a working shop (the file's reader logs why).
#include <array>
#include <optional>
#include <vector>

namespace hf {

class Tuning;

struct ShopPrices {
    // By hero number (index number - 1); 0 for the heroes that are never sold.
    std::array<int, 9> heroes{0, 30, 120, 250, 400, 450, 1000, 300, 0};
    // By upgrade number (index number - 1): the price of the next level by levels bought.
    std::array<std::vector<int>, 9> upgrades{{{700},
                                              {120, 240, 360},
                                              {100, 400, 1200, 1200, 1200},
                                              {150, 300, 600, 1200, 2800},
                                              {100, 150, 200, 250, 300},
                                              {4000},
                                              {7000},
                                              {120, 240, 480, 960},
                                              {250, 500}}};

    static const ShopPrices& Load();
    // The prices a data file sets; entries it lacks or that are bad keep the shipped ones.
    static ShopPrices FromTuning(const Tuning& t);

    int HeroPrice(int heroNumber) const;
    // The price of the level after `levelsBought`, or nothing when the upgrade is full: at its
    // maximum (saved_keys.h) or past the last price listed.
    std::optional<int> UpgradePrice(int upgradeNumber, int levelsBought) const;
};

}  // namespace hf
