#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hf {

// Sane ranges of a run's length: a day of game time at most, a frame of 0.1 ms to 1 s, and at
// most ten million frames in all (a headless run keeps its statistics in bounded memory, but
// a run that long is a typo, not a test).
inline constexpr double kMaxRunSeconds = 86400;
inline constexpr double kMinFixedDt = 1e-4;
inline constexpr double kMaxFixedDt = 1;
inline constexpr double kMaxRunFrames = 1e7;

struct Options {
    bool headless = false;
    int scene = 0;
    bool sceneGiven = false;
    float seconds = 10;
    bool secondsGiven = false;  // windowed runs end after `seconds` only when it was given
    float fixedDt = 1.0f / 60.0f;
    bool fixedDtGiven = false;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;  // empty: the platform's per-user folder
    std::string screenshot;
    bool devKeys = false;
    bool bot = false;       // headless: the autoplayer plays the run
    bool careless = false;  // the autoplayer takes the first offer shown
    int hero = 0;           // 0: keep the stored "SelectedHero"
    int startMinute = 0;    // development: a level starts with its clock at this minute
    std::string server;     // room service as HOST:PORT; empty: host rooms in this game
    std::string mpAuto;     // development: ROOM,TEAM,HERO[,START] joins and plays a match by itself

    // The window's starting size in pixels (--window WxH); 0: the default.
    int windowWidth = 0;
    int windowHeight = 0;
};

struct ParseResult {
    std::optional<Options> options;  // empty when the arguments were wrong or help was asked
    std::string error;               // what was wrong, empty for --help
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace hf
