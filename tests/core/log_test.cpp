// The log file is rotated and capped, and a message cannot steer the terminal.
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/escape.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

TEST(LogFile, KeepsTheLastFewFilesEachCapped) {
    fs::path dir = fs::temp_directory_path() / ("hf-log-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "hordefall.log").string();
    // Quiet keeps thousands of lines off the terminal; the file still receives them.
    Log::SetQuiet(true);
    const std::string line(1000, 'x');
    for (int round = 0; round < 3; ++round) {  // three sessions, as three starts of the game
        Log::SetFile(path);
        // 3000 lines of 1000 characters are about 3 MB a round.
        for (int i = 0; i < 3000; ++i) Log::Info(line);
        // An empty name lets go of the file, so that the next round opens the log anew, as a new
        // start of the game would.
        Log::SetFile({});
    }
    Log::SetQuiet(false);
    for (int n = 0; n <= Log::kKeptLogs; ++n) {
        // The current log has the plain name; older ones add .1, .2 and so on, up to kKeptLogs.
        fs::path f = n == 0 ? fs::path(path) : fs::path(path + "." + std::to_string(n));
        ASSERT_TRUE(fs::exists(f)) << f;
        // The extra 2000 bytes leave room for a line of some 1000 characters that crosses the cap.
        EXPECT_LE(fs::file_size(f), Log::kMaxLogBytes + 2000) << f;
    }
    EXPECT_FALSE(fs::exists(path + "." + std::to_string(Log::kKeptLogs + 1)));
    fs::remove_all(dir);
}

TEST(LogFile, AFifoInThePlaceOfTheLogIsLeftAloneInsteadOfBlocking) {
    fs::path fifo = fs::temp_directory_path() / ("hf-log-fifo-" + std::to_string(getpid()));
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Log::SetQuiet(true);
    Log::SetFile(fifo.string());  // opening a FIFO for writing would wait for a reader
    Log::Info("still running");
    Log::SetFile({});
    Log::SetQuiet(false);
    // The path must still be the same kind of file, neither rotated away nor replaced by a regular
    // log.
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::remove(fifo);
}

TEST(LogFile, ControlCharactersInAMessageAreEscaped) {
    fs::path file = fs::temp_directory_path() / ("hf-log-esc-" + std::to_string(getpid()) + ".log");
    fs::remove(file);
    Log::SetQuiet(true);
    Log::SetFile(file.string());
    // The literal is split after \x9B because a hex escape takes every hex digit that follows, and
    // "31" would become part of it. C2 9B is the UTF-8 form of U+009B, a control character that
    // terminals may read like ESC [, so it must be escaped while the ä in Wähle stays readable.
    Log::Warn(
        "key \x1b[2J\x1b]0;owned\x07 and\nnext \xC2\x9B"
        "31m and Wähle");
    // The log has to let go of the file before it is read back.
    Log::SetFile({});
    Log::SetQuiet(false);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "[warning] key \\x1b[2J\\x1b]0;owned\\x07 and\\x0anext \\x9b31m and Wähle\n");
    fs::remove(file);
}

// Escaped is stricter than the log: it shows each byte outside ASCII as an escape, so ä becomes
// \xc3\xa4. It also doubles backslashes, so that a real backslash cannot be mistaken for the start
// of an escape.
TEST(Escaping, UntrustedBytesAreShownAsEscapes) {
    struct Case {
        std::string in, out;
    } cases[] = {{"plain", "plain"},
                 {"tab\there", "tab\\there"},
                 {"\x1b[31m", "\\x1b[31m"},
                 {"W\xC3\xA4hle", "W\\xc3\\xa4hle"},
                 {std::string("nul\0byte", 8), "nul\\x00byte"},
                 {"back\\slash", "back\\\\slash"}};
    for (const Case& c : cases) EXPECT_EQ(Escaped(c.in), c.out) << c.out;
    EXPECT_EQ(Escaped(std::string(500, 'a')).size(), 203u) << "long text is cut";
}

}  // namespace
}  // namespace hf
