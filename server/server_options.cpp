/*
 * Turns the command line into server options and supplies the help text and log level names.
 * Arguments are read in pairs of option and value, and each value is checked before parsing moves
 * on. The first bad one ends parsing with a message, so the caller gets complete options or none.
 * An option that is absent keeps its default, and one given twice takes the later value.
 */
#include "server/server_options.h"

#include <charconv>

namespace hf::rooms {

namespace {
// Succeeds only if the whole text is a number: "80x" stops early and fails, as do an empty string
// and a leading space.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

std::string ServerUsage() {
    return "usage: hordefall-rooms [options]\n"
           "  --port N          UDP port to listen on (default 27750; 0 picks a free one)\n"
           "  --bind ADDRESS    local IP address to listen on (default 0.0.0.0, every interface)\n"
           "  --max-clients N   most connections at once, 1-4095 (default 512)\n"
           "  --log-level L     error, warning, info or debug (default info)\n"
           "  --help            show this text\n";
}

// ParseServerOptions compares against these names, so changing one also changes what --log-level
// accepts.
const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "error";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Info:
            return "info";
        case LogLevel::Debug:
            return "debug";
    }
    return "?";
}

ServerParse ParseServerOptions(const std::vector<std::string>& args) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); i += 2) {  // every option takes one value
        const std::string& a = args[i];
        std::string v = i + 1 < args.size() ? args[i + 1] : std::string();
        bool hasValue = i + 1 < args.size();
        // Help returns no options and an empty message, which tells it apart from an error.
        if (a == "--help" || a == "-h") return {std::nullopt, ""};
        if (a == "--port") {
            // Read as an int so that -1 or 70000 meets the range check before the cast to 16 bits.
            int port = -1;
            if (!hasValue || !ParseNumber(v, port) || port < 0 || port > 65535)
                return {std::nullopt, "--port needs a port number from 0 to 65535"};
            o.port = static_cast<uint16_t>(port);
        } else if (a == "--max-clients") {
            if (!hasValue || !ParseNumber(v, o.maxClients) || o.maxClients < 1 || o.maxClients > 4095)
                return {std::nullopt, "--max-clients needs a number from 1 to 4095"};
        } else if (a == "--bind") {
            if (!hasValue || v.empty()) return {std::nullopt, "--bind needs an IP address"};
            o.bind = v;
        } else if (a == "--log-level") {
            bool found = false;
            for (LogLevel l : {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug})
                if (v == LogLevelName(l)) o.logLevel = l, found = true;
            if (!hasValue || !found) return {std::nullopt, "--log-level needs error, warning, info or debug"};
        } else {
            return {std::nullopt, "unknown option '" + a + "'"};
        }
    }
    return {o, ""};
}

}  // namespace hf::rooms
