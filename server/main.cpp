// hordefall-rooms: the room service on its own. Stops cleanly on SIGINT or SIGTERM: every peer is
// told goodbye before the socket closes.
#include <csignal>
#include <cstdio>
#include <ctime>

#include "server/room_host.h"
#include "server/server_options.h"

namespace {
// The one kind of variable a signal handler may portably write; volatile makes the main loop read
// it afresh on each pass.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace hf::rooms;
    ServerParse parsed = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        if (!parsed.error.empty()) std::fprintf(stderr, "hordefall-rooms: %s\n", parsed.error.c_str());
        // Usage asked for goes to stdout with exit code 0; usage after a mistake goes to stderr
        // with code 2. A failed start returns 1.
        std::fputs(ServerUsage().c_str(), parsed.error.empty() ? stdout : stderr);
        return parsed.error.empty() ? 0 : 2;
    }
    const ServerOptions& o = *parsed.options;

    RoomHostConfig config;
    config.bindAddress = o.bind;
    config.port = o.port;
    // The same number sizes ENet's peer table and limits the service core.
    config.maxClients = o.maxClients;
    config.limits.maxClients = o.maxClients;
    LogLevel threshold = o.logLevel;
    config.log = [threshold](LogLevel level, const std::string& text) {
        // Levels run from Error up to Debug, so a threshold of Info lets Error, Warning and Info
        // through and drops Debug.
        if (level > threshold) return;
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::gmtime(&now));
        std::fprintf(stderr, "%s %s %s\n", stamp, LogLevelName(level), text.c_str());
    };

    RoomHost host(hf::net::DefaultRegistry(), config);
    std::string error;
    if (!host.Start(&error)) {
        std::fprintf(stderr, "hordefall-rooms: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Asks the host for the port, since a configured 0 means the system picked one.
    std::printf("hordefall-rooms listening on %s:%u (UDP), at most %d clients\n", o.bind.c_str(), host.Port(),
                o.maxClients);
    // Stdout is buffered when it is a pipe or a file; flushing lets whoever started the server see
    // this line at once.
    std::fflush(stdout);

    while (!g_stop) host.Service(50);

    // The counts are read before Stop, while the peers are still connected.
    std::printf("hordefall-rooms stopping: %zu clients, %zu rooms\n", host.Core().ClientCount(),
                host.Core().RoomCount());
    host.Stop();
    return 0;
}
