#pragma once
// The settings file's text format:
//
//   # hordefall settings 1
//   i Gold=340
//   f MusicVolume=0.5
//   end 2
//
// The footer counts the entry lines, so a file cut short is recognised as damaged. Harmless
// oddities of a hand-edited or copied file are read leniently, each with a warning: CRLF line
// ends, blank lines, a sign or spaces around a value, an integer beyond 32 bits (clamped), a
// key with a control character (that line skipped). A missing header or footer, a wrong count
// or a value that is not a number at all makes the whole file damaged.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

struct SettingsValues {
    std::map<std::string, int32_t, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    bool operator==(const SettingsValues&) const = default;
};

struct ParsedSettings {
    bool damaged = false;
    std::string damage;                 // why, when damaged
    SettingsValues values;              // empty when damaged
    std::vector<std::string> warnings;  // lines read leniently (a few, then a count)
};

ParsedSettings ParseSettings(std::string_view text);
std::string SerializeSettings(const SettingsValues& values);

// A key the format can hold: 1 to 256 bytes, no '=', space or control character.
bool ValidSettingsKey(std::string_view key);

}  // namespace hf
