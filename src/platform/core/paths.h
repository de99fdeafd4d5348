#pragma once
// Where the game's files are: assets (sprites, sounds, data, languages) and fonts.
#include <string>
#include <string_view>

namespace hf {

// The assets folder: $HORDEFALL_ASSETS, else "assets" next to the executable, else the source
// tree's assets (for builds run in place).
const std::string& AssetDir();
// A path inside the assets folder, e.g. AssetPath("data/hero.toml").
std::string AssetPath(std::string_view relative);
// True when `relative`, a name that came from data, stays inside `folder`: not absolute, no
// ".." part, no backslash or control character, and (following links) still under `folder`.
// `why` says what is wrong otherwise.
bool StaysInside(const std::string& folder, std::string_view relative, std::string* why = nullptr);
// The fonts folder next to the executable, else the system's DejaVu folder.
const std::string& FontDir();

}  // namespace hf
