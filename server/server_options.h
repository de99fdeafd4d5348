#pragma once
// Command line of `hordefall-rooms`.
#include <optional>
#include <string>
#include <vector>

#include "server/room_host.h"

namespace hf::rooms {

struct ServerOptions {
    uint16_t port = 27750;
    int maxClients = 512;
    LogLevel logLevel = LogLevel::Info;
    std::string bind = "0.0.0.0";
};

struct ServerParse {
    std::optional<ServerOptions> options;  // empty for --help or a mistake
    std::string error;                     // empty for --help
};

ServerParse ParseServerOptions(const std::vector<std::string>& args);
std::string ServerUsage();
const char* LogLevelName(LogLevel level);

}  // namespace hf::rooms
