#pragma once
// The numbers that name things across the run: offer ids (weapons 1 to 13, passive items 14 to
// 26, a health potion, gold), item ids (offer id - 13) and hero numbers ("SelectedHero").
namespace hf::ids {

// Offer ids of the weapons; also each controller's weaponId.
enum Weapon : int {
    kSword = 1,
    kChainedAxes = 2,
    kFireStaff = 3,
    kBow = 4,
    kWisps = 5,
    kThrowingKnives = 6,
    kChakram = 7,
    kLightningRing = 8,
    kRavens = 9,
    kFireCloak = 10,
    kScythe = 11,
    kHeartOfLightning = 12,
    kSnowGlobe = 13,
};
inline constexpr int kWeaponCount = 13;

// Item ids (1 to 13); the offer id is item id + kItemOfferBase.
enum Item : int {
    kArmor = 1,
    kMagnet = 2,
    kBracersOfPower = 3,
    kBootsOfSpeed = 4,
    kPouchOfGreed = 5,
    kAlchemistsBook = 6,
    kCurseRune = 7,
    kManaRune = 8,
    kStrengthRune = 9,
    kMelenirStone = 10,
    kBookOfLore = 11,
    kGlovesOfSwiftness = 12,
    kWhetstone = 13,
};
inline constexpr int kItemCount = 13;
inline constexpr int kItemOfferBase = 13;

inline constexpr int kHealthPotionOffer = 998;
inline constexpr int kGoldOffer = 999;

// Hero numbers.
enum Hero : int {
    kDovizaz = 1,
    kMira = 2,
    kArtaz = 3,
    kDarkMage = 4,
    kTedoras = 5,
    kArakin = 6,
    kRavenlord = 7,
    kRavenSwordmaster = 8,
    kBarent = 9,
};

// Which kind an id is, and the conversions between item ids and their offer ids.
constexpr bool IsWeapon(int offerId) {
    return offerId >= 1 && offerId <= kWeaponCount;
}
constexpr bool IsItem(int itemId) {
    return itemId >= 1 && itemId <= kItemCount;
}
constexpr bool IsItemOffer(int offerId) {
    return IsItem(offerId - kItemOfferBase);
}
constexpr int ItemOffer(int itemId) {
    return itemId + kItemOfferBase;
}
constexpr int ItemOfOffer(int offerId) {
    return offerId - kItemOfferBase;
}

}  // namespace hf::ids
