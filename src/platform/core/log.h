#pragma once
// The debug log: every line goes to stderr and to a log file in the data folder.
#include <sstream>
#include <string>
#include <string_view>

namespace hf::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
// Sends later lines also to this file (appended); an empty path closes it.
void SetFile(const std::string& path);
// Lines are still written to the file, but stderr stays quiet (tests set this).
void SetQuiet(bool quiet);
// Writes the message only the first time this key is seen.
bool Once(std::string_view key);

template <class... Parts>
std::string Join(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}
template <class... Parts>
void Info(const Parts&... parts) { Write(Level::Info, Join(parts...)); }
template <class... Parts>
void Warn(const Parts&... parts) { Write(Level::Warning, Join(parts...)); }
template <class... Parts>
void Error(const Parts&... parts) { Write(Level::Error, Join(parts...)); }
// Logs a warning once per key, e.g. a missing asset that would otherwise fill the log each frame.
template <class... Parts>
void WarnOnce(std::string_view key, const Parts&... parts) {
    if (Once(key)) Warn(parts...);
}

}  // namespace hf::Log
