// The --server address: HOST:PORT or a clear reason why not.
#include <gtest/gtest.h>

#include "app/options.h"
#include "platform/net/net_types.h"

namespace hf {
namespace {

// A row passes when parsing agrees with its ok flag. Success must fill in host and port, and
// failure must leave a reason in error.
TEST(ServerAddress, HostAndPortOrAReason) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // The port must be a whole number from 1 to 65535. The row with 65536 is one past what
    // uint16_t holds and would wrap to 0 if it were narrowed unchecked. A missing host, a space in
    // it or extra colons are refused too.
    const Case cases[] = {
        {"127.0.0.1:27750", true, "127.0.0.1", 27750},
        {"rooms.example.org:4000", true, "rooms.example.org", 4000},
        {"localhost:1", true, "localhost", 1},
        {"localhost", false, "", 0},
        {":27750", false, "", 0},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:27x", false, "", 0},
        {"::1:27750", false, "", 0},
        {"bad host:27750", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string host, error;
        uint16_t port = 0;
        EXPECT_EQ(ParseServerAddress(c.text, host, port, &error), c.ok);
        // Outputs are compared on success alone; the empty host and zero port in the failing rows
        // are fillers.
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ServerAddress, TheGameTakesItFromTheCommandLine) {
    ParseResult r = ParseOptions({"--server", "192.168.1.20:27750"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->server, "192.168.1.20:27750");
    EXPECT_TRUE(ParseOptions({}).options->server.empty()) << "no server: host in-process";
    EXPECT_FALSE(ParseOptions({"--server"}).options);
    EXPECT_FALSE(ParseOptions({"--server", "nowhere"}).options);
}

}  // namespace
}  // namespace hf
