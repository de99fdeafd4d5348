/*
 * Checks the settings store on a real file in a temporary folder, and without a file for the
 * in-memory and typed-key cases. The usual pattern is to write through one store and judge through
 * a second one opened on the same path, because the writer would answer from memory. Damage is
 * planted as text before a store opens, and a forked writer is killed to test interrupted saves.
 * The store's constructor does the reading and any recovery, so the file must be in place before
 * it.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() {
        Log::SetQuiet(true);
        // Process id and test name together keep simultaneous runs out of each other's folders.
        dir = fs::temp_directory_path() / ("hf-store-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
    }
    ~SettingsStoreTest() override {
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    fs::path dir;
    std::string path;
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartAndMissingKeysReadTheirDefault) {
    {
        SettingsStore s(path);
        EXPECT_EQ(s.GetInt("Gold", 0), 0);
        EXPECT_EQ(s.GetInt("SelectedHero", 1), 1);
        s.SetInt("Gold", 340);
        // The last write wins. An untyped read returns the negative number as stored; the range of
        // the typed Gold key plays no part here.
        s.SetInt("Gold", -5);
        s.SetFloat("MusicVolume", 0.1f);
        s.SetInt("OpenedLevels", 2);
    }
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("Gold", 0), -5);
    EXPECT_EQ(again.GetFloat("MusicVolume", 1), 0.1f) << "floats round-trip exactly";
    EXPECT_EQ(again.GetInt("OpenedLevels", 1), 2);
    // The kinds are not converted: reading an int key as a float gives the caller's default, as
    // for a missing key.
    EXPECT_EQ(again.GetFloat("Gold", 7.5f), 7.5f) << "an int key is not a float";
    EXPECT_FALSE(again.RecoveredFromDamage());
}

TEST_F(SettingsStoreTest, MalformedKeysAreRefusedWithoutDamagingTheFile) {
    SettingsStore s(path);
    s.SetInt("Gold", 10);
    // A line break would split the entry in two, an equals sign would move the border between key
    // and value, and an empty key leaves nothing to look up. Such a line in the file could cost
    // the good keys too, so Gold is checked afterwards.
    s.SetInt("bad\nkey", 1);
    s.SetInt("a=b", 1);
    s.SetInt("", 1);
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("Gold"), 10);
    EXPECT_FALSE(again.RecoveredFromDamage());
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheGameStartsFromDefaults) {
    const char* damaged[] = {
        "garbage",
        "# hordefall settings 1\ni Gold=12\n",         // cut before the footer
        "# hordefall settings 1\ni Gold=12\nend 2\n",  // footer disagrees
        "# hordefall settings 1\ni Gold=twelve\nend 1\n",
        "# hordefall settings 1\ni Gold=12\nend 1\ni Gold=13\n",  // text after the footer
    };
    for (const char* text : damaged) {
        { std::ofstream(path, std::ios::trunc) << text; }
        SettingsStore s(path);
        EXPECT_TRUE(s.RecoveredFromDamage()) << text;
        // Nothing is salvaged: even where "i Gold=12" is legible, a wrong or missing footer makes
        // the whole file count as damaged.
        EXPECT_EQ(s.GetInt("Gold", 0), 0) << text;
        ASSERT_TRUE(fs::exists(path + ".corrupt")) << text;
        std::ifstream kept(path + ".corrupt");
        std::string content((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(content, text) << "the damaged file is kept as it was";
        s.SetInt("Gold", 1);
        EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 1) << "the next write makes a good file";
        // Frees the first name for the next round; with it taken, the next copy would get a
        // numbered one.
        fs::remove(path + ".corrupt");
    }
}

TEST_F(SettingsStoreTest, AKillDuringWritesLeavesAReadableFile) {
    // A child process writes as fast as it can and is killed at some moment; the parent must
    // then read either an older or a newer complete state, never a damaged one.
    for (int round = 0; round < 5; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsStore s(path);
            // The child never leaves this loop, so it cannot reach the fixture's destructor and
            // delete the folder under the parent.
            for (int i = 0;; ++i) {
                s.SetInt("Gold", i);
                s.SetFloat("SFXVolume", float(i) / 7);
            }
        }
        // Let the writer get going (a loaded machine may start it late), then kill it mid-stream.
        for (int wait = 0; wait < 400 && !fs::exists(path); ++wait) usleep(5000);
        // Waits 5, 8, 11, 14 and 17 ms over the rounds, so the kills land at different points of a
        // save. From the second round on the file already exists, and this is the only time the
        // writer gets.
        usleep(5000 + round * 3000);
        // SIGKILL cannot be caught, so no destructor or last flush tidies up after the writer.
        kill(pid, SIGKILL);
        // Makes sure the writer is gone before the file is read.
        waitpid(pid, nullptr, 0);
        SettingsStore after(path);
        EXPECT_FALSE(after.RecoveredFromDamage()) << "round " << round;
        // The writer counts from 0, so the default of -1 can only mean that no save was ever
        // completed.
        EXPECT_GE(after.GetInt("Gold", -1), 0);
    }
}

TEST(SettingsStoreMemory, AStoreWithoutAFileWorksInMemory) {
    SettingsStore s;
    s.SetInt("LanguageID", 3);
    EXPECT_EQ(s.GetInt("LanguageID", 1), 3);
}

}  // namespace
}  // namespace hf

#include "save/saved_keys.h"

namespace hf {
namespace {

// A typed key carries its own default, so Get takes none. The last part crosses typed writes with
// untyped reads by name, which ties each key to the name and the kind it is stored under.
TEST(SavedKeys, AFreshInstallationReadsEveryDefault) {
    SettingsStore s;
    EXPECT_EQ(s.Get(saved::Gold), 0);
    EXPECT_EQ(s.Get(saved::SelectedHero), 1);
    EXPECT_EQ(s.Get(saved::OpenedLevels), 1);
    EXPECT_EQ(s.Get(saved::MusicVolume), 1.0f);
    EXPECT_EQ(s.Get(saved::Effects), 1);
    EXPECT_EQ(s.Get(saved::HighQualityPP), 0);
    EXPECT_EQ(s.Get(saved::LanguageID), 1);
    for (auto& u : saved::Upgrades) EXPECT_EQ(s.Get(u.key), 0) << u.key.name;
    s.Set(saved::SFXVolume, 0.25f);
    EXPECT_EQ(s.GetFloat("SFXVolume", 1), 0.25f) << "float keys are stored as floats";
    s.Set(saved::Gold, 12);
    EXPECT_EQ(s.GetInt("Gold", 0), 12);
}

}  // namespace
}  // namespace hf
