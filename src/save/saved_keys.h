#pragma once
// Every key the game keeps in the settings store, with its type and the default passed at every
// read. Readers and writers use these names only, so a key is spelled once in the whole game.
//
// Writers and readers:
//   Gold                 end of run adds the run's gold; the menu subtracts prices
//   SelectedHero         the menu writes it when an owned hero is chosen; the hero reads it
//   OpenedLevels         a victory raises it (never lowers); the menu's level buttons read it
//   <Hero>IsOpen         the menu writes 1 on purchase (Barent's: end of run, colour only)
//   CanBuy<Hero>         end of run writes 1 on a victory; the menu hides heroes at 0
//   Has<Upgrade>         the menu adds one level per purchase; the hero applies them at start
//   MusicVolume/SFXVolume  the options panel stores them when it closes and reads them when it opens
//   Effects              the options toggle writes it; the options panel and the ghost trail read it
//   HighQualityPP        the options toggle writes it; the post-processing choice reads it per scene
//   LanguageID           the language chooser writes and reads it
// Nothing else is saved: a run in progress never is.
//
// A key may also name its valid range. The file may hold anything (an old version, a hand edit,
// a damaged copy), so a typed read clamps into the range (a NaN float reads as the default) and
// no stored number can drive the game's arithmetic out of bounds.
#include <array>
#include <cstdint>
#include <string_view>

namespace hf::saved {

// Flags and the hero number keep every stored value: the game reads them with `== 1`, `!= 0`
// or a table lookup that skips an unknown number, and some odd values have a visible meaning
// (a "HighQualityPP" of 7 turns both profiles on). Numbers that feed arithmetic name a range.
struct IntKey {
    std::string_view name;
    int defaultValue;
    int minValue = INT32_MIN;
    int maxValue = INT32_MAX;
};
struct FloatKey {
    std::string_view name;
    float defaultValue;
    float minValue = 0;
    float maxValue = 1;
};

inline constexpr IntKey Gold{"Gold", 0, 0, INT32_MAX};
inline constexpr IntKey SelectedHero{"SelectedHero", 1};
inline constexpr IntKey OpenedLevels{"OpenedLevels", 1};

// Owned flags, by hero number (Dovizaz, number 1, is always owned and has none).
inline constexpr IntKey MiraIsOpen{"MiraIsOpen", 0};
inline constexpr IntKey ArtazIsOpen{"ArtazIsOpen", 0};
inline constexpr IntKey DarkMageIsOpen{"DarkMageIsOpen", 0};
inline constexpr IntKey TedorasIsOpen{"TedorasIsOpen", 0};
inline constexpr IntKey ArakinIsOpen{"ArakinIsOpen", 0};
inline constexpr IntKey RavenlordIsOpen{"RavenlordIsOpen", 0};
inline constexpr IntKey RavenSwordMasterIsOpen{"RavenSwordMasterIsOpen", 0};
inline constexpr IntKey BarentIsOpen{"BarentIsOpen", 0};  // colours Barent's button only

// Offered-for-sale flags (Mira, Artaz and DarkMage are always offered).
inline constexpr IntKey CanBuyTedoras{"CanBuyTedoras", 0};
inline constexpr IntKey CanBuyArakin{"CanBuyArakin", 0};
inline constexpr IntKey CanBuyRavenlord{"CanBuyRavenlord", 0};
inline constexpr IntKey CanBuyRavenSwordmaster{"CanBuyRavenSwordmaster", 0};
inline constexpr IntKey CanBuyBarent{"CanBuyBarent", 0};

// The two flags by hero number (index number - 1); nullptr where the hero has none: Dovizaz is
// always owned, and Dovizaz, Mira, Artaz and DarkMage are always offered.
inline constexpr std::array<const IntKey*, 9> HeroOwnedFlags{
    nullptr,         &MiraIsOpen,      &ArtazIsOpen,           &DarkMageIsOpen, &TedorasIsOpen,
    &ArakinIsOpen,   &RavenlordIsOpen, &RavenSwordMasterIsOpen, &BarentIsOpen};
inline constexpr std::array<const IntKey*, 9> HeroOfferedFlags{
    nullptr,        nullptr,          nullptr,                 nullptr, &CanBuyTedoras,
    &CanBuyArakin,  &CanBuyRavenlord, &CanBuyRavenSwordmaster, &CanBuyBarent};

// Permanent upgrades: levels bought, 0 to the maximum. The menu enforces the maxima when selling;
// a read clamps a stored level into them.
struct UpgradeKey {
    IntKey key;
    int maxLevel;
};
inline constexpr UpgradeKey HasScabbard{{"HasScabbard", 0, 0, 1}, 1};
inline constexpr UpgradeKey HasBootsOfSpeed{{"HasBootsOfSpeed", 0, 0, 3}, 3};
inline constexpr UpgradeKey HasBracersOfPower{{"HasBracersOfPower", 0, 0, 5}, 5};
inline constexpr UpgradeKey HasBookOfLore{{"HasBookOfLore", 0, 0, 5}, 5};
inline constexpr UpgradeKey HasStrongBody{{"HasStrongBody", 0, 0, 5}, 5};
inline constexpr UpgradeKey HasBackpack{{"HasBackpack", 0, 0, 1}, 1};
inline constexpr UpgradeKey HasPerfectSurvivor{{"HasPerfectSurvivor", 0, 0, 1}, 1};
inline constexpr UpgradeKey HasPuchOfGreed{{"HasPuchOfGreed", 0, 0, 4}, 4};
inline constexpr UpgradeKey HasMagnet{{"HasMagnet", 0, 0, 2}, 2};
// In the menu's order, upgrade number n at index n - 1.
inline constexpr std::array<UpgradeKey, 9> Upgrades{HasScabbard,   HasBootsOfSpeed, HasBracersOfPower,
                                                    HasBookOfLore, HasStrongBody,   HasBackpack,
                                                    HasPerfectSurvivor, HasPuchOfGreed, HasMagnet};

// Options.
inline constexpr FloatKey MusicVolume{"MusicVolume", 1};  // linear gain, at most 1
inline constexpr FloatKey SFXVolume{"SFXVolume", 1};
inline constexpr IntKey Effects{"Effects", 1};
inline constexpr IntKey HighQualityPP{"HighQualityPP", 0};
inline constexpr IntKey LanguageID{"LanguageID", 1, 1, 99};  // 1-based index into the language list

}  // namespace hf::saved
