// Runs the real executable, as a player's script or CI would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame_stats.h"
#include "app/options.h"

namespace hf {
namespace {

// An exitCode of -1 means that the command could not be started or did not exit normally.
struct Result {
    int exitCode;
    std::string out;
};

// `args` follow the game's path, or (withBinary false) form the whole command.
Result RunGameProcess(const std::string& args, bool withBinary = true) {
    // The command goes through the shell, so the arguments are split and expanded there. Error
    // output is dropped, which leaves only standard output in the result.
    std::string cmd = (withBinary ? std::string(HF_BINARY_DIR) + "/hordefall " : std::string()) + args + " 2>/dev/null";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    // The output is read to its end before this wait; a child facing a full pipe that nobody reads
    // could not finish.
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Splits at white space with no regard for quotes, to hand ParseOptions the same words the shell
// would pass for these simple arguments.
std::vector<std::string> Split(const std::string& args) {
    std::istringstream in(args);
    std::vector<std::string> out;
    for (std::string a; in >> a;) out.push_back(a);
    return out;
}

// Trailing newlines go first, so "a\nb\n" gives "b" and not an empty line. Text without a newline
// comes back whole, and empty text stays empty.
std::string LastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

TEST(HeadlessRunner, PrintsOneJsonLineWithTheRunsNumbers) {
    // The process id keeps test runs going on at the same time out of each other's folders; the
    // removal below clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("hf-headless-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    Result r = RunGameProcess("--headless --scene 0 --seconds 1 --fixed-dt 0.02 --seed 3 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string json = LastLine(r.out);
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("\"scene\":0"), std::string::npos) << json;
    // One second in steps of 0.02 s is exactly 50 frames.
    EXPECT_NE(json.find("\"frames\":50"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frame_ms_median\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frame_ms_p99\":"), std::string::npos) << json;
    EXPECT_TRUE(std::filesystem::exists(dir / "hordefall.log")) << "the log goes to the data folder";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, WritesTheLevelsScreenshotAndGoesOnWhenItCannot) {
    auto dir = std::filesystem::temp_directory_path() / ("hf-headless-shot-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    // Five frames are enough for a picture, and the same command is reused for every target below.
    const std::string run = "--headless --scene 1 --seconds 0.1 --fixed-dt 0.02 --seed 3 --data-dir " + dir.string();
    auto png = dir / "level.png";
    Result r = RunGameProcess(run + " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << "a whole frame, not a blank one";

    // A screenshot that cannot be written is a failed run (exit 1), after the run's numbers.
    const std::string fifo = (dir / "reader-less.png").string();
    // The FIFO can be made here because the first run has already created the data folder; the
    // test itself never does.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // nobody reads it: writing must fail, not wait
    // Four ways to fail: a folder that does not exist, a device that reports no space on every
    // write, a path that is a folder, and a FIFO without a reader.
    const std::string unwritable[] = {"/nonexistent-folder/level.png", "/dev/full", dir.string(), fifo};
    for (const std::string& target : unwritable) {
        Result r = RunGameProcess(run + " --screenshot " + target);
        EXPECT_EQ(r.exitCode, 1) << target;
        EXPECT_EQ(LastLine(r.out).front(), '{') << target << ": the run's numbers are still printed";
    }
    // The /dev/full run was not the last one, so finding its message also shows that later runs
    // keep the earlier lines of the log.
    std::ifstream log(dir / "hordefall.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("screenshot /dev/full not written: write failed: No space left on device"), std::string::npos)
        << "the log says why";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, ASettingsFileThatIsOddStartsTheGameAndLosesNothing) {
    namespace fs = std::filesystem;
    auto dir = fs::temp_directory_path() / ("hf-headless-store-" + std::to_string(getpid()));
    const std::string run = "--headless --scene 0 --seconds 0.1 --hero 3 --seed 1 --data-dir " + dir.string();
    // A FIFO would hang the start if it were opened: it is set aside and a good file written.
    fs::remove_all(dir);
    // The folder is made by hand this time, since the odd settings file must be in place before
    // the game starts.
    fs::create_directories(dir);
    ASSERT_EQ(mkfifo((dir / "settings.txt").c_str(), 0600), 0);
    // If the start did hang, timeout would end it after 60 seconds with a nonzero exit code, so
    // the test fails instead of blocking. This is why the whole command is given here.
    EXPECT_EQ(RunGameProcess("timeout 60 " + std::string(HF_BINARY_DIR) + "/hordefall " + run, false).exitCode, 0);
    EXPECT_TRUE(fs::is_fifo(dir / "settings.txt.corrupt"));
    EXPECT_TRUE(fs::is_regular_file(dir / "settings.txt"));
    // A file that cannot be read (an I/O error) is never written over, though the run sets a hero.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Reading this file from its beginning fails with an I/O error, as address zero is not mapped,
    // although opening it works.
    fs::create_symlink("/proc/self/mem", dir / "settings.txt");
    EXPECT_EQ(RunGameProcess(run).exitCode, 0);
    // Saving by renaming a new file over the old one would replace the link with a regular file,
    // so the link's survival shows that nothing was saved there.
    EXPECT_TRUE(fs::is_symlink(dir / "settings.txt"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "settings.txt.corrupt")));
    fs::remove_all(dir);
}

TEST(HeadlessRunner, ARunTooLongOrWithAFrameTooShortIsRefusedWithExitTwo) {
    const char* wrong[] = {
        "--headless --seconds 1e9", "--headless --seconds 100 --fixed-dt 1e-30",   "--headless --seconds inf",
        "--headless --seconds nan", "--headless --seconds 86400 --fixed-dt 0.001", "--headless --fixed-dt 2"};
    // Most cases are checked by calling the parser directly, which is quick; two of them then go
    // through the real program to prove the exit code.
    for (const char* args : wrong) {
        ParseResult r = ParseOptions(Split(args));
        EXPECT_FALSE(r.options) << args;
        EXPECT_FALSE(r.error.empty()) << args << ": a message says what is wrong";
    }
    EXPECT_EQ(RunGameProcess("--headless --seconds 1e9").exitCode, 2);
    EXPECT_EQ(RunGameProcess("--headless --seconds 100 --fixed-dt 1e-30").exitCode, 2);
    // The accepted runs mark the other side of the limit: 900 s at 0.0001 s is 9 million frames
    // and passes, while 86400 s at 0.001 s, 86.4 million, is refused above.
    for (const char* fine :
         {"--headless --seconds 86400", "--headless --seconds 900 --fixed-dt 0.0001", "--headless --seconds 0"})
        EXPECT_TRUE(ParseOptions(Split(fine)).options) << fine;
}

TEST(Options, AnUnknownOptionIsShownEscaped) {
    // The argument holds a real escape byte; printed raw, the sequence would clear the terminal.
    // The expected message spells that byte as the four characters \x1b.
    ParseResult r = ParseOptions({"--\x1b[2Jx"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.error, "unknown option '--\\x1b[2Jx'");
}

TEST(FrameStatsTest, ShortRunsAreExactAndLongOnesStayInBoundedMemory) {
    FrameStats exact;
    for (int i = 1; i <= 1000; ++i) exact.Add(i);
    EXPECT_EQ(exact.Count(), 1000);
    // Percentiles are values that were really added: the middle of 1 to 1000 is 500, not an
    // interpolated 500.5.
    EXPECT_EQ(exact.Percentile(0.5), 500);
    EXPECT_EQ(exact.Percentile(0.99), 990);

    // The cap is 1000 samples for 200000 frames, of which 2000 are slow. Sampling must not fall in
    // step with that pattern: keeping every 200th frame from the first would miss all the slow
    // ones.
    FrameStats sampled(1000);
    for (int i = 0; i < 200000; ++i) sampled.Add(i % 100 == 99 ? 50.0 : 1.0);  // one slow frame in a hundred
    EXPECT_EQ(sampled.Count(), 200000);
    EXPECT_EQ(sampled.SamplesKept(), 1000u);
    EXPECT_EQ(sampled.Percentile(0.5), 1.0);
    // With a true 1% share about ten kept samples are slow, and this percentile falls among them.
    EXPECT_EQ(sampled.Percentile(0.995), 50.0) << "the slow frames are still seen";
    EXPECT_EQ(FrameStats().Percentile(0.5), 0) << "no frames";
}

TEST(HeadlessRunner, WrongArgumentsPrintUsageAndExitTwo) {
    // The last case is well formed but names a scene that does not exist; it must end with the
    // same code as a malformed argument.
    const char* wrong[] = {
        "--bogus", "--scene", "--scene x", "--seconds -1", "--fixed-dt 0", "--seed 1.5", "--headless --scene 77"};
    for (const char* args : wrong) EXPECT_EQ(RunGameProcess(args).exitCode, 2) << args;
}

TEST(Options, ParsesEveryFlag) {
    // The parser takes the arguments without the program's name, each value as its own element
    // after its flag.
    auto r = ParseOptions({"--headless", "--scene", "2", "--seconds", "30", "--fixed-dt", "0.0166", "--seed", "9",
                           "--data-dir", "/tmp/x", "--screenshot", "a.png", "--dev-keys"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->scene, 2);
    EXPECT_FLOAT_EQ(r.options->seconds, 30);
    EXPECT_FLOAT_EQ(r.options->fixedDt, 0.0166f);
    EXPECT_EQ(r.options->seed, 9u);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->screenshot, "a.png");
    EXPECT_TRUE(r.options->devKeys);
}

}  // namespace
}  // namespace hf
