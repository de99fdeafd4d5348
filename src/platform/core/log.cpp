/*
 * Formats each message for stderr and for the optional log file, with the open file, the quiet
 * flag and the set of seen keys kept as state shared by these functions.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <set>

namespace hf::Log {

namespace {
FILE* g_file = nullptr;
bool g_quiet = false;
std::set<std::string, std::less<>>& SeenKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}
}  // namespace

void Write(Level level, std::string_view message) {
    if (!g_quiet) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(message.size()), message.data());
    if (g_file) {
        std::fprintf(g_file, "[%s] %.*s\n", Prefix(level), int(message.size()), message.data());
        // Flushed per line so the file is current even if the process then crashes.
        std::fflush(g_file);
    }
}

void SetFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    // g_file is null here, so this warning can reach only stderr.
    if (!path.empty() && !g_file) Write(Level::Warning, "cannot open log file " + path);
}

void SetQuiet(bool quiet) { g_quiet = quiet; }

bool Once(std::string_view key) {
    return SeenKeys().emplace(key).second;
}

}  // namespace hf::Log
