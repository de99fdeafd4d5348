// hordefall-rooms itself: its options, where it says it listens, and a clean stop on a signal.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/net/client_transport.h"
#include "server/server_options.h"
#include "tests/net/net_test_support.h"

namespace hf::test {
namespace {

TEST(RoomsOptions, ParseOrExplain) {
    auto ok = rooms::ParseServerOptions({"--port", "0", "--max-clients", "64", "--log-level", "debug"});
    ASSERT_TRUE(ok.options);
    EXPECT_EQ(ok.options->port, 0);
    EXPECT_EQ(ok.options->maxClients, 64);
    EXPECT_EQ(ok.options->logLevel, rooms::LogLevel::Debug);
    // One fault per case: a port above 65535, a missing value, a client count of zero, an unknown
    // log level and an unknown option. Each must give no options and some error text.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--port", "70000"}, {"--port"}, {"--max-clients", "0"}, {"--log-level", "loud"}, {"--frobnicate", "1"}}) {
        auto r = rooms::ParseServerOptions(bad);
        EXPECT_FALSE(r.options);
        EXPECT_FALSE(r.error.empty()) << bad[0];
    }
    // Asking for help leaves the error empty, which tells it apart from a mistake.
    EXPECT_TRUE(rooms::ParseServerOptions({"--help"}).error.empty());
}

TEST(RoomsExecutable, SaysWhereItListensAndStopsCleanlyOnSigterm) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::string exe = std::string(HF_BINARY_DIR) + "/hordefall-rooms";
        execl(exe.c_str(), exe.c_str(), "--port", "0", "--bind", "127.0.0.1", "--log-level", "error", nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and buffered output the child
        // inherited from the test process.
        _exit(127);
    }
    // The parent's copy of the write end must go, or a child that dies silently would leave fgets
    // waiting for an end of file that never comes.
    close(out[1]);
    FILE* text = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, text)) << "it printed nothing";
    unsigned port = 0;
    // Port 0 lets the system pick a free port, so the printed line is the only way to learn which
    // one to connect to.
    ASSERT_EQ(std::sscanf(line, "hordefall-rooms listening on 127.0.0.1:%u", &port), 1) << line;

    NetSettings s;
    s.host = "127.0.0.1";
    s.port = static_cast<uint16_t>(port);
    Peer p{std::make_unique<NetClient>(MakeEnetTransport(s)), {}};
    p->SetGameVersion("1.0.04");
    p->Connect();
    ASSERT_TRUE(WaitFor([&] { return p->IsConnected(); }, [&] { p.Pump(); }));

    kill(pid, SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return p.Count(NetEvent::Kind::Disconnected) == 1; }, [&] { p.Pump(); }));
    EXPECT_EQ(p.Last(NetEvent::Kind::Disconnected)->cause, DisconnectCause::ServerShutdown);
    int status = 0;
    waitpid(pid, &status, 0);
    // False if the signal itself had killed the process, so this shows that the server handled
    // SIGTERM and exited by itself.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fclose(text);
}

}  // namespace
}  // namespace hf::test
