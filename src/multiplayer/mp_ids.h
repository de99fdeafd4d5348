#pragma once
// The names the match shares over the room service: player-property keys, the ready call, the
// networked heroes by their multiplayer number, and the scenes. Values that come from peers are
// checked here before anything indexes with them.
#include <array>
#include <cstdint>
#include <string_view>

namespace hf::mp {

// Player properties (32-bit integers).
inline constexpr const char* kSelectedTeam = "SelectedTeam";
inline constexpr const char* kChangedTeamFrom = "ChangedTeamFrom";
inline constexpr const char* kSelectedHero = "SelectedHero";
inline constexpr const char* kLastSelectedHero = "LastSelectedHero";
inline constexpr const char* kLastSelectedTeam = "LastSelectedTeam";
inline constexpr const char* kJoinedTeam = "JoinedTeam";
inline constexpr const char* kSelectedHeroInGame = "SelectedHeroInGame";
inline constexpr const char* kDovizazIsAttacking = "DovizazIsAttacking";
// The hero's health as its own client has it (the truth every screen shows).
inline constexpr const char* kHeroHealth = "HeroHealth";

inline constexpr const char* kReadyCall = "RPC_ChangeReadyState";

inline constexpr int kMatchScene = 4;
inline constexpr int kLobbyScene = 5;
inline constexpr int kMenuScene = 0;

inline constexpr int kHeroCount = 5;
inline constexpr int kTeamPlaces = 3;

struct MpHero {
    int number;
    const char* name;
    const char* tag;           // of its networked hero object
    const char* templateName;  // its resource path for networked creation
    const char* sprite;        // the body's pictures: <sprite>/idle, /run
};

// Multiplayer hero numbers 1 to 5 (element n − 1).
inline constexpr std::array<MpHero, kHeroCount> kMpHeroes{{
    {1, "Dovizaz", "DovizazMP", "Heroes/Dovizaz", "hero/dovizaz"},
    {2, "Tedoras", "TedorasMP", "Heroes/Tedoras", "hero/tedoras"},
    {3, "Mira", "MiraMP", "Heroes/Mira", "hero/mira"},
    {4, "Artaz", "ArtazMP", "Heroes/Artaz", "hero/artaz"},
    {5, "Arakin", "ArakinMP", "Heroes/Arakin", "hero/arakin"},
}};

inline bool ValidHero(int32_t n) {
    return n >= 1 && n <= kHeroCount;
}
inline bool ValidTeam(int32_t t) {
    return t == 1 || t == 2;
}
// The hero of number n, or nullptr for any value out of range (peers' values included).
inline const MpHero* HeroByNumber(int32_t n) {
    return ValidHero(n) ? &kMpHeroes[size_t(n - 1)] : nullptr;
}

}  // namespace hf::mp
