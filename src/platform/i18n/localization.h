#pragma once
// The game's languages and their line tables: assets/lang/languages.toml lists the language
// codes in the order the options show them; assets/lang/<code>.toml holds one table per kind
// of text element, each mapping a line id (a decimal string) to the line:
//
//   name = "English"
//   [buffs]
//   "3" = "Invulnerable"
//
// A missing line shows its id (logged once per language, table and id).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_module.h"

namespace hf {

class LocalizedText;

struct Language {
    std::string code;  // "en"
    std::string name;  // "English"
};

class Localization : public EngineModule {
public:
    // Reads the languages below `dir` (empty: the assets' lang folder); starts in the first.
    explicit Localization(std::string dir = {});
    ~Localization() override;

    // The installed localization, or nullptr.
    static Localization* Get();

    // Why the tables could not be read, or empty.
    const std::string& LoadError() const { return error_; }

    const std::vector<Language>& Languages() const { return languages_; }
    int CurrentIndex() const { return current_; }
    const Language* Current() const;
    // Makes a language current and refreshes every bound text. Unknown ones are ignored.
    void SetLanguage(int index);
    bool SetLanguage(std::string_view code);

    // The line in the current language, or the id itself when there is none.
    std::string Get(std::string_view table, std::string_view id) const;
    bool Has(std::string_view table, std::string_view id) const;

    // Tests: adds or replaces a line.
    void AddLine(std::string_view code, std::string_view table, std::string_view id, std::string text);

    // Texts bound to tables register while live, to refresh on a language change.
    void Bind(LocalizedText* text);
    void Unbind(LocalizedText* text);

private:
    bool LoadLanguage(const std::string& dir, const std::string& code);
    int FindLanguage(std::string_view code) const;

    std::vector<Language> languages_;
    // Per language: "table\x1fid" -> line.
    std::vector<std::unordered_map<std::string, std::string>> lines_;
    std::vector<LocalizedText*> bound_;
    int current_ = 0;
    std::string error_;
};

}  // namespace hf
