// The headless runner's summary of a run: minutes, kills, the most enemies alive and how it ended.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace hf {
namespace {

std::string RunGame(const std::string& args) {
    std::string cmd =
        std::string(HF_BINARY_DIR) + "/hordefall --headless --fixed-dt 0.02 --seed 4 " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
    return out;
}

bool Has(const std::string& json, const std::string& field) {
    return json.find(field) != std::string::npos;
}

TEST(RunSummary, AShortRunTimesOutAndAStandingHeroFalls) {
    std::string quiet = RunGame("--scene 1 --seconds 2");
    EXPECT_TRUE(Has(quiet, "\"minutes\":0,\"kills\":0,\"peak_enemies\":0")) << quiet;
    EXPECT_TRUE(Has(quiet, "\"outcome\":\"timeout\"")) << quiet;

    // Without a weapon the hero who stands still is overrun; the run ends there.
    std::string lost = RunGame("--scene 2 --seconds 300 --minute 3 --hero 7");  // Ravenlord: his ravens are not built yet
    EXPECT_TRUE(Has(lost, "\"outcome\":\"defeat\"")) << lost;
    EXPECT_TRUE(Has(lost, "\"minutes\":3")) << lost;
    EXPECT_FALSE(Has(lost, "\"frames\":15000")) << "stopped at the defeat: " << lost;
    EXPECT_FALSE(Has(lost, "\"peak_enemies\":0")) << lost;
}

// The autoplayer plays a whole run with Dovizaz and his sword: it fights (it does not just walk
// away from the horde) and the run ends at the boss or at the hero's death, not at the clock.
TEST(RunSummary, TheAutoplayerPlaysLevelOneToItsEnd) {
    std::string run = RunGame("--scene 1 --hero 1 --seconds 1500 --fixed-dt 0.0166 --seed 1 --bot");
    EXPECT_TRUE(Has(run, "\"outcome\":\"victory\"") || Has(run, "\"outcome\":\"defeat\"")) << run;
    size_t at = run.find("\"kills\":");
    ASSERT_NE(at, std::string::npos) << run;
    EXPECT_GT(std::stoi(run.substr(at + 8)), 1000) << run;
}

}  // namespace
}  // namespace hf
