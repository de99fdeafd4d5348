// The settings store against odd files, files that are not files, and other processes writing
// the same folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "save/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/settings_format.h"
#include "platform/store/settings_store.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

// Reads the exact bytes, without line-end translation. A missing file gives an empty string, so it
// fails a comparison with expected text instead of throwing.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Gives each test an empty folder of its own and the path of a settings file that does not exist
// yet, so a store opened at once starts from defaults.
class StoreFolder : public ::testing::Test {
protected:
    StoreFolder() {
        Log::SetQuiet(true);
        // The process id and the test's name keep tests that run at the same time apart. Clearing
        // the folder first removes what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("hf-robust-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
    }
    ~StoreFolder() override {
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // store opens it.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }
    // Sorted because a directory is listed in no fixed order. Every entry is included, so a stray
    // temp file or a damaged copy makes a comparison fail.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
    std::string path;
};

// The format is a header, one entry per line and a footer with the number of entries. Blank lines
// do not count towards it: the case with one between two entries still ends in "end 2". A skipped
// line does count: the bad key, Gold and Effects make "end 3". Numbers outside 32 bits are held at
// the nearest limit and are not damage.
TEST_F(StoreFolder, HarmlessOdditiesAreReadLenientlyAndTheRestIsKept) {
    const std::string h = "# hordefall settings 1";
    struct Case {
        const char* what;
        std::string text;
        int32_t gold;
    } cases[] = {
        {"CRLF line ends", h + "\r\ni Gold=500\r\ni Effects=0\r\nend 2\r\n", 500},
        {"a trailing blank line", h + "\ni Gold=500\ni Effects=0\nend 2\n\n", 500},
        {"a blank line between entries", h + "\ni Gold=500\n\ni Effects=0\nend 2\n", 500},
        {"a plus sign", h + "\ni Gold=+500\ni Effects=0\nend 2\n", 500},
        {"spaces around the value", h + "\ni Gold= 500 \ni Effects=0\nend 2\n", 500},
        {"beyond 32 bits", h + "\ni Gold=99999999999\ni Effects=0\nend 2\n", INT32_MAX},
        {"far below 32 bits", h + "\ni Gold=-99999999999999999999999\ni Effects=0\nend 2\n", INT32_MIN},
        {"a tab inside a key: that line is skipped", h + "\ni Go\tld=7\ni Gold=500\ni Effects=0\nend 3\n", 500},
        {"a tab after a key", h + "\ni Gold\t=500\ni Effects=0\nend 2\n", 500},
    };
    for (const Case& c : cases) {
        Write(c.text);
        SettingsStore s(path);
        EXPECT_FALSE(s.RecoveredFromDamage()) << c.what;
        // The defaults given here, -1 and 1, differ from every stored value, so a line that was
        // dropped cannot pass as one that was read.
        EXPECT_EQ(s.GetInt("Gold", -1), c.gold) << c.what;
        EXPECT_EQ(s.GetInt("Effects", 1), 0) << c.what << ": the other lines are kept";
        EXPECT_FALSE(fs::exists(path + ".corrupt")) << c.what;
    }
}

TEST_F(StoreFolder, EachDamageKeepsItsOwnNumberedCopyAndOnlyAFewAreKept) {
    for (int n = 1; n <= 7; ++n) {
        Write("damaged " + std::to_string(n));
        // Opening the store moves the damaged file away, which leaves the name free for the next
        // round. Rounds 1 to 5 fill ".corrupt" and ".corrupt.2" to ".corrupt.5"; rounds 6 and 7
        // then replace only the last.
        SettingsStore s(path);
        EXPECT_TRUE(s.RecoveredFromDamage()) << n;
    }
    EXPECT_EQ(Slurp(path + ".corrupt"), "damaged 1") << "the first damaged copy is never replaced";
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(Slurp(path + ".corrupt." + std::to_string(n)), "damaged " + std::to_string(n));
    EXPECT_EQ(Slurp(path + ".corrupt.5"), "damaged 7") << "the last slot takes the newest";
    EXPECT_FALSE(fs::exists(path + ".corrupt.6"));
}

TEST_F(StoreFolder, AFileThatCannotBeReadIsNeverWrittenOver) {
    // Reading one's own memory at address 0 fails with an I/O error: a file that is there, is
    // not damaged, and cannot be read, as a failing disk would be (and works for root too).
    fs::create_symlink("/proc/self/mem", path);
    {
        // The store lives in its own scope so that its destructor has run too before the folder is
        // examined.
        SettingsStore s(path);
        EXPECT_TRUE(s.FileUnreadable());
        EXPECT_FALSE(s.RecoveredFromDamage());
        EXPECT_EQ(s.GetInt("Gold", 0), 0) << "the session runs from defaults";
        s.SetInt("Gold", 50);
        EXPECT_EQ(s.GetInt("Gold", 0), 50) << "kept in memory";
        s.Flush();
    }
    // The link itself is checked, since a save that renamed a new file onto this path would
    // replace the link and leave its target alone.
    EXPECT_TRUE(fs::is_symlink(path)) << "left exactly as it was";
    EXPECT_EQ(fs::read_symlink(path), "/proc/self/mem");
    EXPECT_EQ(Files(), std::vector<std::string>{"settings.txt"}) << "nothing set aside, no temp left";
}

TEST_F(StoreFolder, AFileWithoutReadPermissionIsLeftAloneToo) {
    // Permission bits do not stop root, so the file would be readable and the case would not
    // arise.
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    Write("# hordefall settings 1\ni Gold=900\nend 1\n");
    fs::permissions(path, fs::perms::none);
    {
        SettingsStore s(path);
        EXPECT_TRUE(s.FileUnreadable());
        s.SetInt("Gold", 5);
    }
    // Readable again, so a new store can show what the file holds. The old 900 proves that the 5
    // stayed in memory: replacing a file by rename needs rights on the folder, not on the file, so
    // the missing permission alone would not have protected it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 900);
}

TEST_F(StoreFolder, WhatIsNotARegularFileOfSaneSizeIsSetAsideWithoutBeingOpened) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a FIFO (opening it would hang the start)",
         [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero (reading it never ends)",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink("/nonexistent/settings", p); }},
        {"a valid file of 2 MiB",
         [](const std::string& p) {
             std::ofstream out(p);
             out << "# hordefall settings 1\n";
             // Gives 87381 entries. With six-digit key numbers each line is 23 bytes, about 2.0
             // million bytes in all, and the footer agrees, so size is the only ground for setting
             // this file aside.
             const int n = 2 * 1024 * 1024 / 24;
             for (int i = 0; i < n; ++i) out << "i Key" << 100000 + i << "=1234567890\n";
             out << "end " << n << "\n";
         }},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, or the ".corrupt" of the case before would satisfy the
        // check below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(path);
        SettingsStore s(path);
        // Set aside counts as recovered, not as unreadable. The difference matters for what
        // follows: after a recovery the store may write to the path again, while an unreadable
        // file blocks its saves.
        EXPECT_TRUE(s.RecoveredFromDamage()) << c.what;
        EXPECT_FALSE(s.FileUnreadable()) << c.what;
        // The status of the link itself is asked for; following it would report the link to
        // nothing as missing even when it was moved correctly.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".corrupt"))) << c.what << ": set aside as it was";
        s.SetInt("Gold", 3);
        // Again without following links: the write must have put a real file here, not gone
        // through a link to its target.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.what;
        EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 3) << c.what << ": the next write makes a good file";
    }
}

TEST_F(StoreFolder, TheSizeCapCoversWritesToo) {
    SettingsStore s(path);
    // Saved at once, before coalescing begins, so a good file exists for the oversized save to
    // leave alone.
    s.SetInt("Gold", 10);
    s.SetCoalescing(true);
    const std::string longName(200, 'k');
    // 6000 names of more than 200 characters come to over 1.2 million bytes. With coalescing on
    // they reach the disk as one attempt at the flush, not as thousands of growing saves.
    for (int i = 0; i < 6000; ++i) s.SetInt(longName + std::to_string(i), i);
    s.Flush();
    EXPECT_EQ(s.GetInt(longName + "5999"), 5999) << "kept for the session";
    EXPECT_LE(fs::file_size(path), SettingsStore::kMaxFileBytes);
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("Gold"), 10) << "the file on disk stays the last good one";
    // Not even the first long key is there: a save over the cap is dropped whole, not cut to fit.
    EXPECT_FALSE(again.HasKey(longName + "0"));
}

TEST_F(StoreFolder, TwoStoresOnOneFileKeepEachOthersKeysAndBothGoldCredits) {
    { SettingsStore(path).SetInt("Gold", 1000); }
    SettingsStore a(path), b(path);  // two runs started from the same file
    a.Add(saved::Gold, 110);
    a.SetInt("MiraIsOpen", 1);
    // An Add is applied to what the file holds at the save, not to the total this store loaded.
    // The file stands at 1110 after the first credit, so this makes 1270; from the loaded 1000 it
    // would have written 1160 and lost 110.
    b.Add(saved::Gold, 160);
    b.SetFloat("SFXVolume", 0.5f);
    SettingsStore after(path);
    EXPECT_EQ(after.GetInt("Gold"), 1270);
    EXPECT_EQ(after.GetInt("MiraIsOpen"), 1) << "b's save kept the key only a changed";
    EXPECT_EQ(after.GetFloat("SFXVolume", 1), 0.5f);
    EXPECT_EQ(b.GetInt("Gold"), 1270) << "a save also brings the other process's values in";
}

TEST_F(StoreFolder, GoldCreditsSaturateInsteadOfWrapping) {
    Write("# hordefall settings 1\ni Gold=2147483600\nend 1\n");
    SettingsStore s(path);
    // The sum would be 2147484100, which is 453 above the 32-bit maximum; wrapped, it would turn
    // into a large debt.
    s.Add(saved::Gold, 500);
    EXPECT_EQ(s.Get(saved::Gold), INT32_MAX);
    EXPECT_EQ(SettingsStore(path).Get(saved::Gold), INT32_MAX);
}

TEST_F(StoreFolder, TwoPurchasesAtOnceNeverTakeGoldBelowZero) {
    { SettingsStore(path).SetInt("Gold", 100); }
    SettingsStore menu(path), other(path);  // both saw 100 and both buy for 80
    menu.Add(saved::Gold, -80);
    // The file holds 20 by now, so the second purchase would leave -60 and is held at 0. It is not
    // refused: the store only guards the balance, and the caller learns nothing here.
    other.Add(saved::Gold, -80);
    EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 0);
}

TEST_F(StoreFolder, TwoProcessesWritingAtOnceLoseNothingAndDamageNothing) {
    constexpr int kAdds = 60;
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        children[w] = fork();
        ASSERT_GE(children[w], 0);
        // Each child opens its own store after the fork, so the two share nothing but the file.
        if (children[w] == 0) {
            SettingsStore s(path);
            for (int i = 1; i <= kAdds; ++i) {
                s.Add(saved::Gold, 1);
                s.SetInt(w == 0 ? "WriterA" : "WriterB", i);
            }
            // Leaves without running destructors. A normal return would let the child carry on
            // with the test and remove the folder its sibling and the parent still use.
            _exit(0);
        }
    }
    for (pid_t c : children) {
        int status = 0;
        // Both children must have ended before the file is read, or the totals would be taken in
        // mid-run.
        waitpid(c, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SettingsStore after(path);
    EXPECT_FALSE(after.RecoveredFromDamage());
    // 60 credits from each writer make 120; one save based on an outdated read would leave fewer.
    EXPECT_EQ(after.GetInt("Gold"), 2 * kAdds);
    EXPECT_EQ(after.GetInt("WriterA"), kAdds);
    EXPECT_EQ(after.GetInt("WriterB"), kAdds);
    EXPECT_EQ(Files(), std::vector<std::string>{"settings.txt"}) << "no temp file left behind";
}

TEST_F(StoreFolder, TempFilesOfADeadWriterAreClearedAndATakenNameIsNeverWrittenThrough) {
    std::string victim = (dir / "victim").string();
    { std::ofstream(victim) << "keep me"; }
    // The link leads to an existing file, so opening this name for writing in the ordinary way
    // would empty the victim.
    fs::create_symlink(victim, path + ".tmp.1.0.0");  // as a stale or planted temp name
    { std::ofstream(path + ".tmp.99999.3.7") << "half a save"; }
    SettingsStore s(path);
    s.SetInt("Gold", 4);
    EXPECT_EQ(Slurp(victim), "keep me");
    // Both temp names are gone, and clearing the link removed only the link, not the file it led
    // to.
    EXPECT_EQ(Files(), (std::vector<std::string>{"settings.txt", "victim"}));
}

TEST_F(StoreFolder, CoalescedWritesWaitForTheFlushAndAreSavedOnce) {
    SettingsStore s(path);
    s.SetCoalescing(true);
    // What a victory writes in one frame.
    s.Set(saved::CanBuyTedoras, 1);
    s.Set(saved::CanBuyRavenSwordmaster, 1);
    s.Set(saved::CanBuyArakin, 1);
    s.Set(saved::CanBuyRavenlord, 1);
    s.Set(saved::CanBuyBarent, 1);
    s.Set(saved::BarentIsOpen, 1);
    s.Set(saved::OpenedLevels, 2);
    // The values are held in this store alone until the flush; another store on the path would
    // still read defaults.
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(path)) << "nothing written before the frame ends";
    s.Flush();
    EXPECT_FALSE(s.HasUnsavedChanges());
    SettingsStore after(path);
    EXPECT_EQ(after.Get(saved::OpenedLevels), 2);
    EXPECT_EQ(after.Get(saved::BarentIsOpen), 1);
}

TEST_F(StoreFolder, AFrameDoesNotWaitForAnotherProcessesSave) {
    SettingsStore s(path);
    s.SetCoalescing(true);
    s.SetInt("Gold", 9);
    // A flock belongs to the opened descriptor, not to the process, so a second open of the folder
    // in this same process shuts the store out just as another process would.
    int other = open(dir.c_str(), O_RDONLY | O_DIRECTORY);  // another process, mid-save
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_FALSE(s.FlushIfFree());
    EXPECT_TRUE(s.HasUnsavedChanges()) << "kept for the next frame";
    // Closing the only descriptor releases the lock, so the very next try goes through with the
    // change that was kept.
    close(other);
    EXPECT_TRUE(s.FlushIfFree());
    EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 9);
}

TEST_F(StoreFolder, TheEngineSavesAtTheEndOfTheFrameAndOnShutdown) {
    {
        Engine engine({.seed = 1, .dataDir = dir.string()});
        engine.RegisterScene(0, "Empty", [](Scene&) {});
        engine.LoadSceneNow(0);
        engine.Settings().Set(saved::Gold, 77);
        // Read through a separate store, as the engine's own would answer with the value it holds
        // in memory. No file exists yet, hence 0.
        EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 0) << "not yet";
        engine.Frame(1 / 60.0f);
        EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 77) << "saved when the frame ended";
        engine.Settings().Set(saved::Gold, 78);  // written between frames, then the game quits
    }
    EXPECT_EQ(SettingsStore(path).GetInt("Gold"), 78) << "nothing is lost on exit";
}

// SetInt and SetFloat store any value as given; the limits belong to the typed keys and apply when
// one is read. INT32_MAX in "HasPuchOfGreed" thus reads as 4 and -7 in "LanguageID" as 1, while 7
// in "HighQualityPP" comes back unchanged.
TEST(StoredRanges, LevelsIdsAndVolumesReadInsideTheirRange) {
    SettingsStore s;
    struct Case {
        const char* key;
        int32_t stored;
        int expected;
    } ints[] = {
        {"HasPuchOfGreed", INT32_MAX, 4},
        {"HasPuchOfGreed", -3, 0},
        {"HasStrongBody", INT32_MIN, 0},
        {"HasStrongBody", 5, 5},
        {"LanguageID", -7, 1},
        {"LanguageID", INT32_MIN, 1},
        {"Gold", -40, 0},
        {"Gold", INT32_MAX, INT32_MAX},
        {"HighQualityPP", 7, 7},
        {"SelectedHero", 12, 12},
    };
    // Finds the typed key for a name, because only a typed read applies the range. A name that
    // matches nothing falls through to SelectedHero, so a row with another key needs a branch of
    // its own.
    auto read = [&](std::string_view key) -> int {
        for (auto& u : saved::Upgrades)
            if (u.key.name == key) return s.Get(u.key);
        if (key == "LanguageID") return s.Get(saved::LanguageID);
        if (key == "Gold") return s.Get(saved::Gold);
        if (key == "HighQualityPP") return s.Get(saved::HighQualityPP);
        return s.Get(saved::SelectedHero);
    };
    for (const Case& c : ints) {
        s.SetInt(c.key, c.stored);
        EXPECT_EQ(read(c.key), c.expected) << c.key << " = " << c.stored;
    }
    struct FloatCase {
        float stored, expected;
    } volumes[] = {{0.25f, 0.25f}, {std::nanf(""), 1}, {-2, 0}, {1e30f, 1}, {-INFINITY, 0}};
    // Values outside 0 to 1 go to the nearer end, infinity included. NaN is a case apart: it
    // compares false with both bounds, so clamping alone would let it through, and it must read as
    // 1.
    for (const FloatCase& c : volumes) {
        s.SetFloat("MusicVolume", c.stored);
        EXPECT_EQ(s.Get(saved::MusicVolume), c.expected) << c.stored;
    }
}

// Uses the values a text form loses most easily: both 32-bit limits, a fraction with no exact
// binary form, and a float close to the largest.
TEST(SettingsFormat, AFileThatRoundTripsReadsBackTheSameValues) {
    SettingsValues v;
    v.ints = {{"Gold", INT32_MIN}, {"A", INT32_MAX}};
    v.floats = {{"MusicVolume", 0.1f}, {"Big", 3.4e38f}};
    ParsedSettings back = ParseSettings(SerializeSettings(v));
    EXPECT_FALSE(back.damaged);
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.values, v);
}

TEST(SettingsFormat, MessagesAboutALineShowItsBytesEscaped) {
    // Header and footer are right, so the value is the only damage and the message must be about
    // this line.
    ParsedSettings p = ParseSettings("# hordefall settings 1\ni Gold=\x1b[31mred\nend 1\n");
    ASSERT_TRUE(p.damaged);
    // A raw escape byte would let the contents of a file change the colours of the terminal that
    // shows the message. It must appear as the four characters \x1b, with the printable rest
    // unchanged.
    EXPECT_EQ(p.damage.find('\x1b'), std::string::npos) << p.damage;
    EXPECT_NE(p.damage.find("\\x1b[31mred"), std::string::npos) << p.damage;
}

}  // namespace
}  // namespace hf
