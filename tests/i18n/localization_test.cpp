/*
 * Checks the line tables that Localization reads from TOML files: bound texts follow a change of
 * language, damaged files are named in the load error, and the shipped languages are complete. The
 * fixture writes a small English and Spanish set into a temporary folder and removes it
 * afterwards. Files must be written before a Localization is constructed on the folder, since the
 * tests read its load error straight after construction.
 */
#include "platform/i18n/localization.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>

#include "platform/core/paths.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"

namespace hf {
namespace {

namespace fs = std::filesystem;

class LocalizationTest : public test::EngineTest {
protected:
    LocalizationTest() : dir(fs::temp_directory_path() / "hf-lang-test") {
        fs::create_directories(dir);
        Write("languages.toml", "languages = [\"en\", \"es\"]\n");
        Write("en.toml", "name = \"English\"\n[buffs]\n\"3\" = \"Invulnerable\"\n\"4\" = \"Swift\"\n");
        Write("es.toml", "name = \"Español\"\n[buffs]\n\"3\" = \"Invulnerable\"\n\"4\" = \"Veloz\"\n");
    }
    ~LocalizationTest() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // Localization opens it. Writing a name again replaces the old content.
    void Write(const char* name, const char* text) { std::ofstream(dir / name) << text; }
    fs::path dir;
};

TEST_F(LocalizationTest, BoundTextsFollowTheLanguage) {
    Localization& lang = engine.AddModule(std::make_unique<Localization>(dir.string()));
    ASSERT_EQ(lang.LoadError(), "");
    ASSERT_EQ(lang.Languages().size(), 2u);
    GameObject& o = scene().CreateObject("line");
    Text& text = o.Add<Text>();
    auto& line = o.Add<LocalizedText>("buffs");
    line.SetLine("4");
    EXPECT_EQ(text.text, "Swift");
    lang.SetLanguage(1);
    EXPECT_EQ(text.text, "Veloz");
    // The language changes while the object is inactive, so the text can only be right if
    // LocalizedText refreshes on activation.
    o.SetActive(false);
    lang.SetLanguage("en");
    o.SetActive(true);
    EXPECT_EQ(text.text, "Swift") << "refreshed when shown again";
    line.SetLine("99");
    EXPECT_EQ(text.text, "99") << "a missing line shows its id";
    lang.SetLanguage(7);
    EXPECT_EQ(lang.CurrentIndex(), 0) << "an unknown language is ignored";
}

TEST_F(LocalizationTest, DamagedTablesAreReportedWithTheirFile) {
    Write("es.toml", "name = \"Español\"\n[buffs]\n\"3\" = 5\n");
    Localization lang(dir.string());
    EXPECT_NE(lang.LoadError().find("lang/es.toml: line 3"), std::string::npos) << lang.LoadError();
    Write("es.toml", "[buffs\n");
    Localization again(dir.string());
    EXPECT_NE(again.LoadError().find("lang/es.toml"), std::string::npos) << again.LoadError();
}

// Every shipped language has every line the first one has.
TEST(ShippedLanguages, EveryLanguageHasEveryLine) {
    Localization lang;
    ASSERT_EQ(lang.LoadError(), "");
    ASSERT_GE(lang.Languages().size(), 3u);
    toml::table first = toml::parse_file(AssetPath("lang/" + lang.Languages()[0].code + ".toml"));
    for (size_t i = 1; i < lang.Languages().size(); ++i) {
        lang.SetLanguage(int(i));
        for (auto& [table, node] : first) {
            auto* t = node.as_table();
            // Top-level values such as name are not tables of lines and are skipped.
            if (!t) continue;
            for (auto& [id, text] : *t) {
                EXPECT_TRUE(lang.Has(table.str(), id.str()))
                    << lang.Languages()[i].code << " lacks [" << table.str() << "] " << id.str();
            }
        }
    }
}

}  // namespace
}  // namespace hf
