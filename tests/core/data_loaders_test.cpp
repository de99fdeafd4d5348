// Every loader of outside data against bad input: each case is reported (file, key or line, the
// value escaped) and falls back to a default or refuses the file, and nothing crashes, hangs or
// allocates without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "menus/shop_prices.h"
#include "platform/audio/sound_definition.h"
#include "platform/core/paths.h"
#include "platform/core/tuning.h"
#include "platform/i18n/localization.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_file.h"
#include "support/log_capture.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

// Each case gets its own file name: a rejected key is reported once per file.
std::string UniqueName(const char* stem) {
    // The counter is shared by all stems and lasts for the whole run: "kinds" and then "good"
    // could give kinds-0.toml and good-1.toml.
    static int n = 0;
    return std::string(stem) + "-" + std::to_string(n++) + ".toml";
}

// Each default differs from what a careless conversion would give where that matters: 2.5 read as
// a whole number must yield 4, not 2 or 3. The message is checked too, since a default returned in
// silence would hide the mistake from whoever edits the data.
TEST(TuningReads, EveryKindOfReadReportsAValueOfTheWrongKindAndUsesTheDefault) {
    struct Case {
        const char* toml;
        std::function<bool(const Tuning&)> readsDefault;
        const char* says;
    } cases[] = {
        {"x = \"fast\"", [](const Tuning& t) { return t.Float("x", 3) == 3; }, "x = 'fast' is not a number"},
        {"x = nan", [](const Tuning& t) { return t.Float("x", 3) == 3; }, "x = nan is not a finite number"},
        {"x = -inf", [](const Tuning& t) { return t.Float("x", 3) == 3; }, "is not a finite number"},
        {"x = 1e300", [](const Tuning& t) { return t.Float("x", 3) == 3; }, "lies outside"},
        {"x = 2.5", [](const Tuning& t) { return t.Int("x", 4) == 4; }, "x = 2.5 is not a whole number"},
        {"x = 40000000000", [](const Tuning& t) { return t.Int("x", 4) == 4; }, "lies outside"},
        {"x = 1", [](const Tuning& t) { return t.Bool("x", true); }, "x = 1 is not true or false"},
        {"x = 5", [](const Tuning& t) { return t.String("x", "d") == "d"; }, "x = 5 is not a text"},
        {"x = 5", [](const Tuning& t) { return t.Floats("x").empty(); }, "x = 5 is not a list of numbers"},
        {"x = [1, \"two\", nan, 4]",
         [](const Tuning& t) {
             // A list drops its bad entries one by one and keeps the rest in order, so [1, "two",
             // nan, 4] reads as {1, 4}. The message counts from zero, which makes "two" x.1.
             return t.Floats("x") == std::vector<float>{1, 4};
         },
         "x.1 = 'two' is not a number; left out"},
        {"x = [\"a\", 2]", [](const Tuning& t) { return t.Strings("x") == std::vector<std::string>{"a"}; },
         "x.1 = 2 is not a text; left out"},
        {"[x]\ny = 1", [](const Tuning& t) { return t.Float("x", 3) == 3; }, "x = a table is not a number"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message of an earlier case from satisfying this
        // one.
        test::LogCapture log;
        auto t = Tuning::FromText(c.toml, UniqueName("kinds"));
        // The read has to come before the log checks: which kind a key should have is known only
        // once somebody asks for it.
        EXPECT_TRUE(c.readsDefault(*t)) << c.toml;
        EXPECT_TRUE(log.Has(c.says)) << c.toml << "\n" << log.Text();
        // Each bad value sits on the first line of its text; for the table that is its header.
        EXPECT_TRUE(log.Has("line 1")) << log.Text();
    }
}

TEST(TuningReads, GoodValuesReadAsBeforeWithoutAWord) {
    test::LogCapture log;
    auto t = Tuning::FromText("f = 2.5\ni = 3\nfi = 7\nb = true\ns = \"x\"\nl = [1, 2.5]\nchoice = { timer = 2 }\n",
                              UniqueName("good"));
    EXPECT_EQ(t->Float("f", 0), 2.5f);
    EXPECT_EQ(t->Float("fi", 0), 7) << "a whole number is a number";
    EXPECT_EQ(t->Int("i", 0), 3);
    EXPECT_TRUE(t->Bool("b", false));
    EXPECT_EQ(t->String("s", ""), "x");
    EXPECT_EQ(t->Floats("l"), (std::vector<float>{1, 2.5f}));
    // A table read as text gives the default without a message, unlike a number read as text,
    // because such a key may hold either form. The empty log at the end of the test depends on
    // this.
    EXPECT_EQ(t->String("choice", "on"), "on") << "a text-or-table key read as text";
    EXPECT_EQ(t->Float("missing", 9), 9);
    // One stray message would fail this, including one for the key "missing", which must fall back
    // quietly.
    EXPECT_EQ(log.Text(), "");
}

TEST(TuningReads, EmptyFilesAndUntrustedBytesAreReportedSafely) {
    {
        test::LogCapture log;
        // The name passed in is not opened as a file; it only labels the messages.
        auto t = Tuning::FromText("# only a remark\n\n", "data/empty.toml");
        EXPECT_TRUE(log.Has("data/empty.toml is empty")) << log.Text();
    }
    {
        test::LogCapture log;
        // TOML's own escapes put raw control bytes into a value.
        auto t = Tuning::FromText("speed = \"\\u001b[2J\\u001b]0;pwned\\u0007\"\n", UniqueName("escape"));
        // The text is valid TOML but no number, so the report has to quote it, and that is how its
        // control bytes could get into the log.
        EXPECT_EQ(t->Float("speed", 1), 1);
        EXPECT_EQ(log.Text().find('\x1b'), std::string::npos) << "no terminal escape reaches the log";
        EXPECT_TRUE(log.Has("u001B[2J")) << "shown as an escape: " << log.Text();
    }
    {
        test::LogCapture log;
        // Raw control bytes are a syntax error, so the whole text is refused. The file name
        // carries an ESC byte as well, because messages quote names as well as values.
        auto t = Tuning::FromText("a = \x01\x02\n", UniqueName("broken\x1b"));
        EXPECT_FALSE(t->Ok());
        EXPECT_EQ(log.Text().find('\x1b'), std::string::npos) << log.Text();
    }
}

TEST(AssetPaths, NamesFromDataStayInsideTheirFolder) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("hf-inside-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "lang");
    // This link makes "out/passwd" look harmless as text while it leads to /etc, so comparing the
    // text alone is not enough: links have to be resolved.
    fs::create_symlink("/etc", dir / "lang" / "out");
    struct Case {
        const char* name;
        bool inside;
    } cases[] = {{"en.toml", true},    {"sub/en.toml", true},
                 {"./en.toml", true},  {"../secret.toml", false},
                 {"a/../../x", false}, {"/etc/passwd", false},
                 {"..", false},        {"out/passwd", false},
                 {"a\\..\\x", false},  {"", false},
                 {"en\n.toml", false}};
    // The folder "sub" is never created, so a name can be inside without existing. "a/../../x"
    // steps into a and then up twice, ending one level above lang. Backslashes, line breaks and
    // the empty name are refused as well.
    for (const Case& c : cases) EXPECT_EQ(StaysInside((dir / "lang").string(), c.name), c.inside) << c.name;
    // remove_all does not follow symbolic links: it deletes the link "out" itself and leaves /etc
    // alone.
    fs::remove_all(dir);
}

TEST(SpriteFiles, APivotThatIsNotASaneNumberIsRefusedWithItsLine) {
    const char* pivots[] = {"nan 4", "4 inf", "1e9 0", "-inf -inf", "4 x"};
    for (const char* pivot : pivots) {
        // The pivot is always the third line of the text, which is why the error must begin with
        // the file name and ":3:". The rest of the sprite is valid, so nothing else can cause the
        // refusal.
        std::string text = std::string("sprite a\nsize 2 1\npivot ") + pivot + "\npalette\n  k 000000\nframe\nkk\n";
        SpriteFileResult r = ParseSpriteFile(text, "sprites/t.sprite");
        EXPECT_FALSE(r.ok()) << pivot;
        EXPECT_NE(r.error.find("sprites/t.sprite:3: 'pivot'"), std::string::npos) << r.error;
    }
    // The picture is 2 by 1, so -3 and 40 both lie outside it, yet they are finite and moderate
    // and must be accepted. This keeps the check above from being made too strict.
    SpriteFileResult good = ParseSpriteFile("sprite a\nsize 2 1\npivot -3 40\npalette\n  k 000000\nframe\nkk\n", "t");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.sprites[0].pivotX, -3) << "a pivot may lie outside the picture";
    // The unknown line is the likeliest thing for the error to quote, so the ESC byte is put
    // there.
    SpriteFileResult escaped = ParseSpriteFile("sprite a\n\x1b[31mred\n", "t");
    EXPECT_EQ(escaped.error.find('\x1b'), std::string::npos) << escaped.error;
}

// Any comparison with NaN is false, so a check like "fps <= 0" lets it through, and infinity
// really is above 0. Numbers too big for 32 bits must be refused before they are narrowed, or they
// would turn into some other number. The last case uses fps = 0 just to provoke an error that
// quotes the state's name, which holds an ESC byte.
TEST(AnimatorControllers, NumbersThatPassAPlainComparisonButAreNotSaneAreRefused) {
    struct Case {
        const char* toml;
        const char* says;
    } cases[] = {
        {"[states.a]\nfps = nan\n", "fps above 0"},
        {"[states.a]\nfps = inf\n", "fps above 0"},
        {"[states.a]\nfps = 1e9\n", "fps above 0"},
        {"[states.a]\nfps = \"ten\"\n", "fps above 0"},
        {"[states.a]\nspeed = nan\n", "speed from 0 to 100"},
        {"[states.a]\nspeed = -1\n", "speed from 0 to 100"},
        {"[states.a]\nframes = [0, 99999999999]\n", "frames are whole numbers from 0 to 4096"},
        {"[states.a]\nalpha = [nan, 1]\n", "alpha is [from, to]"},
        {"[states.a]\nevents = [{ frame = 5000000000, call = \"X\" }]\n", "N from 0 to 4096"},
        {"[states.a]\nevents = [{ frame = 1, call = \"X\", arg = 9999999999 }]\n", "fit 32 bits"},
        {"[states.a]\n[[transitions]]\nfrom = \"a\"\nto = \"a\"\nexit_time = nan\n", "exit_time is a number"},
        {"[states.\"\\u001b[2J\"]\nfps = 0\n", "\\x1b[2J"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a case that sets no message cannot pass with the text of
        // the one before.
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.toml, "bad", "anim/bad.toml", &error)) << c.toml;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.toml << ": " << error;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    }
}

// A bad number here does not cost the whole sound: the value is reported and replaced, and the
// voice stays. Only a clip whose total length is over the limit is refused, which the second half
// checks.
TEST(SoundDefinitions, TimesAndPitchesOutsideSaneBoundsFallBackAndAClipStaysShort) {
    struct Case {
        const char* voice;
        const char* says;
    } cases[] = {
        {"duration = 1e8", "duration = 1e+08 lies outside"},
        {"duration = nan", "duration = nan lies outside"},
        {"duration = \"long\"", "duration = a string is not a number"},
        {"release = inf", "release = inf lies outside"},
        {"start = 1e30", "start = 1e+30 lies outside"},
        {"frequency = 1e30", "is not a frequency"},
        {"frequency = nan", "is not a frequency"},
        {"notes = [\"A4\", \"B4\"]\nstep = 1e6", "step = 1e+06 lies outside"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        // The header takes the first line, so the key under test starts on the second.
        auto sound = ParseSoundDefinition(std::string("[[voice]]\n") + c.voice + "\n", "t");
        ASSERT_TRUE(sound) << c.voice;
        EXPECT_LE(sound->Length(), 30) << c.voice;
        // Later code works with these numbers directly, so every voice that is kept, including
        // those made from notes, must have a usable pitch and length.
        for (const SynthVoice& v : sound->voices) {
            EXPECT_TRUE(std::isfinite(v.frequency) && v.frequency > 0) << c.voice;
            EXPECT_TRUE(std::isfinite(v.Length())) << c.voice;
        }
        EXPECT_TRUE(log.Has(c.says)) << c.voice << "\n" << log.Text();
        EXPECT_TRUE(log.Has("sounds/t.toml line ")) << "with its line\n" << log.Text();
    }
    test::LogCapture log;
    std::string many = "[[voice]]\nstep = 0.1\nnotes = [";
    // 400 notes of 0.1 s add up to 40 s, over the limit of 30 s. No single value is out of range,
    // so only a check of the sum can catch it. TOML allows the comma left after the last entry.
    for (int i = 0; i < 400; ++i) many += "\"A4\", ";
    many += "]\n";
    EXPECT_FALSE(ParseSoundDefinition(many, "forty_seconds")) << "a clip over 30 s is left out, not synthesized";
    EXPECT_TRUE(log.Has("the clip is left out")) << log.Text();
}

// There are two outcomes: a bad number is dropped and the track kept with a default, or the
// numbers are acceptable one by one but the track they make is too long and is refused. 1000 bars
// is the second kind; 2000000000 bars is the first.
TEST(SoundDefinitions, ATrackOfAbsurdLengthIsLeftOut) {
    struct Case {
        const char* toml;
        bool kept;
    } cases[] = {
        {"form = [\"a\"]\n[section.a]\nbars = 2000000000\nlead = \"A4\"\n", true},  // bars refused: from the line
        {"form = [\"a\"]\n[section.a]\nbars = 1000\nlead = \"A4\"\n", false},       // an hour and more
        {"tempo = nan\nform = [\"a\"]\n[section.a]\nlead = \"A4 B4\"\n", true},
        {"form = [\"a\"]\n[section.a]\ntranspose = 99999999999\nlead = \"A4\"\n", true},
        {"steps_per_beat = 99999999999\nform = [\"a\"]\n[section.a]\nlead = \"A4\"\n", true},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        auto track = ParseTrackDefinition(c.toml, "t");
        EXPECT_EQ(bool(track), c.kept) << c.toml;
        if (track) {
            // 900 s is a quarter of an hour; a track that is kept must stay within it even though
            // its text asked for more.
            EXPECT_LE(track->WrittenLength(), 900) << c.toml;
        }
        // Holds for both outcomes: a track kept with a replaced value is reported just like one
        // that is left out.
        EXPECT_NE(log.Text(), "") << c.toml << ": reported";
    }
}

TEST(ShopPricesData, PricesThatAreNotANumberOrBelowZeroKeepTheShippedOnes) {
    test::LogCapture log;
    // List positions count from zero and hero numbers from one, so the nan at position 1 belongs
    // to hero 2, "cheap" at position 3 to hero 4 and 400 to hero 5.
    auto t = Tuning::FromText(
        "[heroes]\nprices = [0, nan, -5, \"cheap\", 400, 1e12, 1000, 300, 0]\n"
        "[upgrades]\nHasScabbard = [-700]\nHasMagnet = [250, nan]\nHasBackpack = [inf]\n",
        UniqueName("menu"));
    // Default-built prices are the shipped ones, so the hero checks need no copied numbers.
    ShopPrices shipped;
    ShopPrices p = ShopPrices::FromTuning(*t);
    EXPECT_EQ(p.HeroPrice(2), shipped.HeroPrice(2));
    EXPECT_EQ(p.HeroPrice(3), shipped.HeroPrice(3));
    EXPECT_EQ(p.HeroPrice(4), shipped.HeroPrice(4));
    // A good entry between bad ones is still taken: each price falls back on its own, not the list
    // as a whole.
    EXPECT_EQ(p.HeroPrice(5), 400);
    EXPECT_EQ(p.HeroPrice(6), shipped.HeroPrice(6));
    EXPECT_EQ(p.UpgradePrice(1, 0), 700);
    // HasMagnet's 250 is taken as the first price of upgrade 9, while the nan after it leaves the
    // second at the shipped 500.
    EXPECT_EQ(p.UpgradePrice(9, 0), 250);
    EXPECT_EQ(p.UpgradePrice(9, 1), 500);
    EXPECT_EQ(p.UpgradePrice(6, 0), 4000);
    EXPECT_TRUE(log.Has("heroes.prices.1 = nan")) << log.Text();
    // The message names the position in the list, not the hero number, so that the entry can be
    // found in the file.
    EXPECT_TRUE(log.Has("heroes.prices.2 = -5 lies outside 0 to 1e+06")) << log.Text();
}

// Builds a small lang folder on disk with a valid en.toml, and next to it, outside the folder, a
// secret.toml with the same layout. If a language list could reach outside, the name "Secret"
// would turn up among the languages. A test first writes its list with List and only then
// constructs a Localization on Lang(), which reads it.
class LanguageFiles : public ::testing::Test {
protected:
    LanguageFiles()
        : dir(fs::temp_directory_path() / ("hf-langs-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // The path holds the process id and the test's name, so this removes only leftovers of the
        // same test.
        fs::remove_all(dir);
        fs::create_directories(dir / "lang");
        std::ofstream(dir / "lang" / "en.toml") << "name = \"English\"\n[buffs]\n\"3\" = \"Invulnerable\"\n";
        std::ofstream(dir / "secret.toml") << "name = \"Secret\"\n[buffs]\n\"3\" = \"leaked\"\n";
        Log::SetQuiet(true);
    }
    ~LanguageFiles() override {
        Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before anything reads it. Opening it again truncates the file, so each call replaces the
    // list.
    void List(const std::string& languages) { std::ofstream(dir / "lang" / "languages.toml") << languages; }
    std::string Lang() const { return (dir / "lang").string(); }
    fs::path dir;
};

TEST_F(LanguageFiles, ALanguageListCannotNameAFileOutsideLang) {
    const char* lists[] = {"languages = [\"en\", \"../secret\"]\n", "languages = [\"en\", \"/etc/passwd\"]\n",
                           "languages = [\"en\", \"x/../../secret\"]\n", "languages = [\"en\", 5]\n",
                           "languages = [\"en\", \"\\u001b[2J\"]\n"};
    for (const char* list : lists) {
        List(list);
        // The list is read on construction, so each list needs a new object.
        Localization lang(Lang());
        EXPECT_NE(lang.LoadError().find("lang/languages.toml: line 1"), std::string::npos) << lang.LoadError();
        EXPECT_EQ(lang.LoadError().find('\x1b'), std::string::npos) << lang.LoadError();
        // An error alone is not enough: the refused file must not have been loaded either.
        for (auto& l : lang.Languages()) EXPECT_NE(l.name, "Secret") << list;
    }
    List("languages = [\"en\"]\n");
    // The same folder with a plain list loads without an error, so the errors above come from the
    // names and not from the setup.
    EXPECT_EQ(Localization(Lang()).LoadError(), "");
}

TEST_F(LanguageFiles, ATableThatIsNotARegularFileIsReportedNotWaitedFor) {
    List("languages = [\"en\", \"es\"]\n");
    // The name "es" itself is allowed, so only the kind of file can be at fault. The test stops
    // here if the FIFO cannot be made, since a missing file would be a different error.
    ASSERT_EQ(mkfifo((dir / "lang" / "es.toml").c_str(), 0600), 0);
    Localization lang(Lang());  // a FIFO opened for reading would block here forever
    EXPECT_NE(lang.LoadError().find("lang/es.toml"), std::string::npos) << lang.LoadError();
    // The reason is checked too, to tell this from a file that does not exist.
    EXPECT_NE(lang.LoadError().find("not a regular file"), std::string::npos) << lang.LoadError();
}

}  // namespace
}  // namespace hf
