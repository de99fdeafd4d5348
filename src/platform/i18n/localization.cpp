/*
 * Loads the listed languages into two parallel vectors, names in languages_ and lines in lines_,
 * and looks lines up by table and id in the current one. The constructor reads the list, then one
 * file per code, and stops at the first error while keeping what loaded before it. The newest
 * instance is the one the static Get returns. Bound texts are held as plain pointers: a language
 * change refreshes them, and the destructor tells them to let go.
 */
#include "platform/i18n/localization.h"

#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/safe_file.h"
#include "platform/i18n/localized_text.h"

namespace hf {

namespace {
Localization* g_localization = nullptr;
constexpr size_t kMaxTableBytes = 1 << 20;

// A language code names its table file "lang/<code>.toml": letters, digits, '-' and '_' only,
// so a code from languages.toml cannot reach outside lang/.
bool IsLanguageCode(std::string_view code) {
    // "pt-BR" passes; "../x" fails at its first dot, and so does an empty code or one longer than
    // 16 characters.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Parses a table file read as a bounded regular file (a FIFO or a huge file cannot stall the start).
toml::table ParseTable(const std::string& path, std::string_view shown) {
    FileContents file = ReadRegularFile(path, kMaxTableBytes);
    // An unreadable file is thrown as a parse error, so callers handle it in the same catch as
    // malformed TOML.
    if (file.status != FileRead::Ok)
        throw toml::parse_error(("cannot be read: " + file.error).c_str(), toml::source_region{});
    return toml::parse(file.bytes, std::string(shown));
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" + "c"
// and "a" + "bc".
std::string Key(std::string_view table, std::string_view id) {
    std::string k(table);
    k += '\x1f';
    k += id;
    return k;
}
}  // namespace

Localization::Localization(std::string dir) {
    g_localization = this;
    if (dir.empty()) dir = AssetPath("lang");
    std::vector<std::string> codes;
    try {
        toml::table list = ParseTable(dir + "/languages.toml", "lang/languages.toml");
        if (auto* arr = list["languages"].as_array())
            for (auto& c : *arr) {
                auto s = c.value<std::string>();
                std::string why;
                // The order matters: s is dereferenced only after it is known to hold a text.
                if (!s || !IsLanguageCode(*s) || !StaysInside(dir, *s + ".toml", &why)) {
                    error_ = "lang/languages.toml: line " + std::to_string(c.source().begin.line) + ": " +
                             (s ? "'" + Escaped(*s) + "'" : std::string("an entry")) +
                             " is not a language code naming a table inside lang/";
                    // Codes read before the bad entry are still loaded below; those after it are
                    // not.
                    break;
                }
                codes.push_back(*s);
            }
    } catch (const toml::parse_error& e) {
        error_ = "lang/languages.toml: " + Escaped(e.description());
    }
    if (codes.empty() && error_.empty()) error_ = "lang/languages.toml lists no languages";
    // The first table that fails ends the loading. Languages before it stay usable, and error_
    // keeps the reason for LoadError.
    for (const std::string& code : codes)
        if (!LoadLanguage(dir, code)) break;
    if (!error_.empty()) Log::Error("languages: ", error_);
    // Keeps at least one language in place, so index 0 is valid even when nothing could be read.
    if (languages_.empty()) {
        languages_.push_back({"en", "English"});  // ids stand in for every line
        lines_.emplace_back();
    }
}

Localization::~Localization() {
    // Clears each text's bound flag, so a text disabled later does not try to unbind from a
    // localization that came after this one.
    for (LocalizedText* t : bound_) t->ForgetLocalization();
    // A newer instance may have taken the slot; it must stay installed.
    if (g_localization == this) g_localization = nullptr;
}

Localization* Localization::Get() {
    return g_localization;
}

bool Localization::LoadLanguage(const std::string& dir, const std::string& code) {
    std::string file = "lang/" + code + ".toml";
    toml::table doc;
    try {
        doc = ParseTable(dir + "/" + code + ".toml", file);
    } catch (const toml::parse_error& e) {
        error_ = file + ": line " + std::to_string(e.source().begin.line) + ": " + Escaped(e.description());
        return false;
    }
    // A file without a "name" shows its code as the name.
    Language lang{code, doc["name"].value_or(code)};
    std::unordered_map<std::string, std::string> lines;
    for (auto& [tableName, node] : doc) {
        auto* table = node.as_table();
        // Root values such as "name" are not line tables.
        if (!table) continue;
        for (auto& [id, line] : *table) {
            // Only a TOML string is accepted: `"3" = 5` fails the whole language.
            auto text = line.value<std::string>();
            if (!text) {
                error_ = file + ": line " + std::to_string(line.source().begin.line) + ": line '" + Escaped(id.str()) +
                         "' of [" + Escaped(tableName.str()) + "] is not a string";
                return false;
            }
            lines[Key(tableName.str(), id.str())] = *text;
        }
    }
    // Both vectors grow together, and only after the whole file was read, so indices keep matching
    // and a half-read language never shows up.
    languages_.push_back(std::move(lang));
    lines_.push_back(std::move(lines));
    return true;
}

int Localization::FindLanguage(std::string_view code) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].code == code) return int(i);
    return -1;
}

const Language* Localization::Current() const {
    return current_ >= 0 && current_ < int(languages_.size()) ? &languages_[size_t(current_)] : nullptr;
}

void Localization::SetLanguage(int index) {
    if (index < 0 || index >= int(languages_.size())) {
        // Logged counting from 1, so index 2 appears as number 3.
        Log::Warn("no language number ", index + 1, "; keeping ", Current() ? Current()->name : "none");
        return;
    }
    current_ = index;
    auto copy = bound_;  // a refresh may bind or unbind texts
    // A text unbound by an earlier refresh may be gone, so each pointer is looked up in the live
    // list before use. Choosing the current language again still refreshes everything.
    for (LocalizedText* t : copy)
        if (std::find(bound_.begin(), bound_.end(), t) != bound_.end()) t->RefreshString();
}

bool Localization::SetLanguage(std::string_view code) {
    int i = FindLanguage(code);
    if (i < 0) return false;
    SetLanguage(i);
    return true;
}

// Unlike Get, asking for a missing line logs nothing.
bool Localization::Has(std::string_view table, std::string_view id) const {
    if (!Current()) return false;
    return lines_[size_t(current_)].count(Key(table, id)) != 0;
}

std::string Localization::Get(std::string_view table, std::string_view id) const {
    if (const Language* lang = Current()) {
        auto& lines = lines_[size_t(current_)];
        if (auto it = lines.find(Key(table, id)); it != lines.end()) return it->second;
        Log::WarnOnce("line " + lang->code + "/" + std::string(table) + "/" + std::string(id), "no ", lang->name,
                      " line '", id, "' in table '", table, "'; showing the id");
    }
    return std::string(id);
}

void Localization::AddLine(std::string_view code, std::string_view table, std::string_view id, std::string text) {
    int i = FindLanguage(code);
    if (i < 0) {
        // An unknown code becomes a new language at the end, named by its code. The vector may
        // move, so pointers from Current() must not be kept across this call.
        languages_.push_back({std::string(code), std::string(code)});
        lines_.emplace_back();
        i = int(languages_.size()) - 1;
    }
    lines_[size_t(i)][Key(table, id)] = std::move(text);
}

void Localization::Bind(LocalizedText* text) {
    // Binding twice keeps one entry, so one Unbind is enough and a text refreshes once per change.
    if (std::find(bound_.begin(), bound_.end(), text) == bound_.end()) bound_.push_back(text);
}

void Localization::Unbind(LocalizedText* text) {
    bound_.erase(std::remove(bound_.begin(), bound_.end(), text), bound_.end());
}

}  // namespace hf
