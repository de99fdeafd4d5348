// Runs the real executable, as a player's script or CI would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/options.h"

namespace hf {
namespace {

struct Result {
    int exitCode;
    std::string out;
};

Result RunGameProcess(const std::string& args) {
    std::string cmd = std::string(HF_BINARY_DIR) + "/hordefall " + args + " 2>/dev/null";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string LastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

TEST(HeadlessRunner, PrintsOneJsonLineWithTheRunsNumbers) {
    auto dir = std::filesystem::temp_directory_path() / "hf-headless-test";
    std::filesystem::remove_all(dir);
    Result r = RunGameProcess("--headless --scene 0 --seconds 1 --fixed-dt 0.02 --seed 3 --data-dir " + dir.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string json = LastLine(r.out);
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("\"scene\":0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frames\":50"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frame_ms_median\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"frame_ms_p99\":"), std::string::npos) << json;
    EXPECT_TRUE(std::filesystem::exists(dir / "hordefall.log")) << "the log goes to the data folder";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, WritesTheLevelsScreenshotAndGoesOnWhenItCannot) {
    auto dir = std::filesystem::temp_directory_path() / "hf-headless-shot";
    std::filesystem::remove_all(dir);
    const std::string run = "--headless --scene 1 --seconds 0.1 --fixed-dt 0.02 --seed 3 --data-dir " + dir.string();
    auto png = dir / "level.png";
    Result r = RunGameProcess(run + " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << "a whole frame, not a blank one";

    Result unwritable = RunGameProcess(run + " --screenshot /nonexistent-folder/level.png");
    EXPECT_EQ(unwritable.exitCode, 0);
    EXPECT_EQ(LastLine(unwritable.out).front(), '{') << "the run's numbers are still printed";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, WrongArgumentsPrintUsageAndExitTwo) {
    const char* wrong[] = {
        "--bogus", "--scene", "--scene x", "--seconds -1", "--fixed-dt 0", "--seed 1.5", "--headless --scene 77"};
    for (const char* args : wrong) EXPECT_EQ(RunGameProcess(args).exitCode, 2) << args;
}

TEST(Options, ParsesEveryFlag) {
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
