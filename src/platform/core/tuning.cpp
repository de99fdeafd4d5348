/*
 * Parses TOML text into a tree and answers typed reads against it, where a missing or unsuitable
 * value gives the caller's default or an empty result instead of a failure. Load checks the path,
 * reads the file, hands its bytes to FromText and keeps the outcome, good or bad, in a
 * process-wide cache. The typed reads walk the dotted key with Impl::Find, check the kind and
 * range of the node they reach and pass refusals to ReportRejected. A failed load leaves the tree
 * empty, so later lookups simply miss and need no special case.
 */
#include "platform/core/tuning.h"

#include <toml++/toml.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/safe_file.h"

namespace hf {

struct Tuning::Impl {
    toml::table table;

    // Follows "a.b.3.c": table keys, and array indices for arrays.
    const toml::node* Find(std::string_view key) const {
        // An empty key takes no step and yields the root table. Otherwise each turn cuts off the
        // text before the first dot, so "a.b.3.c" is walked as a, b, 3, c, and the walk ends at
        // the first part that leads nowhere.
        const toml::node* at = &table;
        while (!key.empty() && at) {
            size_t dot = key.find('.');
            std::string_view part = key.substr(0, dot);
            key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
            if (auto* t = at->as_table()) {
                at = t->get(part);
            } else if (auto* a = at->as_array()) {
                // The index is built digit by digit: "12" gives 1, then 12. A part with any other
                // character, such as "-1", finds nothing in an array.
                size_t i = 0;
                bool digits = !part.empty();
                for (char c : part) {
                    if (c < '0' || c > '9')
                        digits = false;
                    else
                        i = i * 10 + size_t(c - '0');
                }
                // An index past the end gives nullptr too, so it reads like a missing key.
                at = digits ? a->get(i) : nullptr;
            } else {
                // A number, text or flag has no children: "hero.speed.x" misses when hero.speed is
                // a number.
                at = nullptr;
            }
        }
        return at;
    }
};

Tuning::Tuning() : impl_(std::make_unique<Impl>()) {}
// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
Tuning::~Tuning() = default;

namespace {
// Data files are a few kilobytes; a bigger one is a mistake, not tuning.
constexpr size_t kMaxDataFileBytes = 4 << 20;

void ReportParseError(const std::string& name, const toml::parse_error& e) {
    Log::Error("data file ", Escaped(name), " line ", e.source().begin.line, ": ", Escaped(e.description()),
               "; using built-in defaults");
}
}  // namespace

std::unique_ptr<Tuning> Tuning::FromText(std::string_view text, std::string name) {
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Tuning> t(new Tuning());
    t->name_ = std::move(name);
    try {
        t->impl_->table = toml::parse(text, t->name_);
        // Reached only when the parse did not throw. After a syntax error the table stays empty
        // and ok_ stays false, while an empty file still counts as ok.
        t->ok_ = true;
        // A file with nothing in it is most likely a mistake (a failed copy, a wrong name).
        if (t->impl_->table.empty())
            Log::Warn("data file ", Escaped(t->name_), " is empty; every value takes its built-in default");
    } catch (const toml::parse_error& e) {
        ReportParseError(t->name_, e);
    }
    return t;
}

const Tuning& Tuning::Load(std::string_view relativePath) {
    // Each entry lives behind its own pointer and is never removed, so returned references stay
    // valid as the map grows.
    static std::map<std::string, std::unique_ptr<Tuning>, std::less<>> cache;
    auto it = cache.find(relativePath);
    if (it != cache.end()) return *it->second;
    std::string path = AssetPath(relativePath);
    std::unique_ptr<Tuning> t;
    std::string why;
    // The path is tested before anything is opened, so a refused path is never read.
    if (!StaysInside(AssetDir(), relativePath, &why)) {
        Log::Error("data file ", Escaped(relativePath), " is not inside the assets folder (", why,
                   "); using built-in defaults");
    } else if (FileContents file = ReadRegularFile(path, kMaxDataFileBytes); file.status != FileRead::Ok) {
        Log::Error("data file ", Escaped(path), " cannot be read (", file.error, "); using built-in defaults");
    } else {
        t = FromText(file.bytes, path);
    }
    if (!t) {
        // A refused or unreadable file gets an empty object that is cached like any other, so its
        // error is logged once and not at every Load.
        t.reset(new Tuning());
        t->name_ = path;
    }
    return *cache.emplace(std::string(relativePath), std::move(t)).first->second;
}

namespace {

// Reports a rejected value once per file and key, so a bad number read every frame does not
// flood the log. The value is shown escaped: a data file is outside input.
void ReportRejected(const std::string& file, std::string_view key, const toml::node& n, const std::string& why,
                    const char* then = "using the default") {
    // The id holds no reason, so a key refused first for its kind and later for its range is
    // reported only the first time.
    static std::set<std::string, std::less<>> reported;
    std::string id = file + "#" + std::string(key);
    if (!reported.insert(id).second) return;
    std::ostringstream value;
    if (n.as_table())
        value << "a table";
    else if (n.as_array())
        value << "an array";
    else
        n.visit([&](auto&& v) { value << v; });
    Log::Warn("data file ", Escaped(file), " line ", n.source().begin.line, ": ", Escaped(key), " = ",
              Escaped(value.str()), " ", why, "; ", then);
}

}  // namespace

float Tuning::Float(std::string_view key, float def, ValidRange<float> range) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    // Whole numbers convert as well: `speed = 3` reads as 3.0.
    auto v = n->value<double>();
    if (!v) {
        ReportRejected(name_, key, *n, "is not a number");
        return def;
    }
    // Must come before the range test: NaN compares false with both bounds and would pass it.
    if (!std::isfinite(*v)) {
        ReportRejected(name_, key, *n, "is not a finite number");
        return def;
    }
    // Compared as double, before narrowing, so 1e39 is refused here instead of being cast to a
    // float that cannot hold it.
    if (*v < double(range.min) || *v > double(range.max)) {
        std::ostringstream why;
        why << "lies outside " << range.min << " to " << range.max;
        ReportRejected(name_, key, *n, why.str());
        return def;
    }
    return float(*v);
}

int Tuning::Int(std::string_view key, int def, ValidRange<int> range) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    // Stricter than Float: 3.0 is refused even though it has no fraction.
    auto* v = n->as_integer();
    if (!v) {
        ReportRejected(name_, key, *n, "is not a whole number");
        return def;
    }
    // TOML integers have 64 bits. Testing before the cast keeps 4294967297 from wrapping to 1.
    if (v->get() < range.min || v->get() > range.max) {
        std::ostringstream why;
        why << "lies outside " << range.min << " to " << range.max;
        ReportRejected(name_, key, *n, why.str());
        return def;
    }
    return int(v->get());
}

// Reads without a range still refuse what no number may be: a value of another kind, NaN, an
// infinity, or a whole number beyond 32 bits.
float Tuning::Float(std::string_view key, float def) const {
    return Float(key, def, {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()});
}

int Tuning::Int(std::string_view key, int def) const {
    return Int(key, def, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
}

bool Tuning::Bool(std::string_view key, bool def) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    if (auto* b = n->as_boolean()) return b->get();
    ReportRejected(name_, key, *n, "is not true or false");
    return def;
}

std::string Tuning::String(std::string_view key, std::string_view def) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return std::string(def);
    if (auto* s = n->as_string()) return s->get();
    // A key may hold a text or a table (`miniBosses = "off"` or `{ timer = 25 }`): reading it as
    // a text then asks which one it is. Any other kind is a mistake.
    if (!n->as_table()) ReportRejected(name_, key, *n, "is not a text");
    return std::string(def);
}

std::vector<float> Tuning::Floats(std::string_view key) const {
    std::vector<float> out;
    const toml::node* n = impl_->Find(key);
    if (!n) return out;
    auto* a = n->as_array();
    if (!a) {
        ReportRejected(name_, key, *n, "is not a list of numbers");
        return out;
    }
    // Refused entries close up, so positions can shift: [1, "x", 3] gives {1, 3}, and the log
    // names "key.1".
    for (size_t i = 0; i < a->size(); ++i) {
        auto v = (*a)[i].value<double>();
        if (v && std::isfinite(*v) && std::fabs(*v) <= double(std::numeric_limits<float>::max()))
            out.push_back(float(*v));
        else
            ReportRejected(name_, std::string(key) + "." + std::to_string(i), (*a)[i], "is not a number", "left out");
    }
    return out;
}

std::vector<std::string> Tuning::Strings(std::string_view key) const {
    std::vector<std::string> out;
    const toml::node* n = impl_->Find(key);
    if (!n) return out;
    auto* a = n->as_array();
    if (!a) {
        ReportRejected(name_, key, *n, "is not a list of texts");
        return out;
    }
    for (size_t i = 0; i < a->size(); ++i) {
        if (auto* s = (*a)[i].as_string())
            out.push_back(s->get());
        else
            ReportRejected(name_, std::string(key) + "." + std::to_string(i), (*a)[i], "is not a text", "left out");
    }
    return out;
}

std::vector<std::string> Tuning::Keys(std::string_view key) const {
    std::vector<std::string> out;
    const toml::node* n = key.empty() ? &impl_->table : impl_->Find(key);
    // A missing key or a value that is not a table gives an empty list without a report.
    if (auto* t = n ? n->as_table() : nullptr)
        for (auto& [k, _] : *t) out.emplace_back(k.str());
    return out;
}

// A missing key or a value that is not an array counts as 0, so a loop over "key.N.field" does not
// run.
size_t Tuning::Count(std::string_view key) const {
    const toml::node* n = impl_->Find(key);
    auto* a = n ? n->as_array() : nullptr;
    return a ? a->size() : 0;
}

// A value of any kind counts, even one that a typed read would refuse.
bool Tuning::Has(std::string_view key) const {
    return impl_->Find(key) != nullptr;
}

bool Tuning::HasText(std::string_view key) const {
    const toml::node* n = impl_->Find(key);
    return n && n->is_string();
}

}  // namespace hf
