#include "platform/core/tuning.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <toml++/toml.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {

struct Tuning::Impl {
    toml::table table;

    // Follows "a.b.3.c": table keys, and array indices for arrays.
    const toml::node* Find(std::string_view key) const {
        const toml::node* at = &table;
        while (!key.empty() && at) {
            size_t dot = key.find('.');
            std::string_view part = key.substr(0, dot);
            key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
            if (auto* t = at->as_table()) {
                at = t->get(part);
            } else if (auto* a = at->as_array()) {
                size_t i = 0;
                bool digits = !part.empty();
                for (char c : part) {
                    if (c < '0' || c > '9') digits = false;
                    else i = i * 10 + size_t(c - '0');
                }
                at = digits ? a->get(i) : nullptr;
            } else {
                at = nullptr;
            }
        }
        return at;
    }
};

Tuning::Tuning() : impl_(std::make_unique<Impl>()) {}
Tuning::~Tuning() = default;

std::unique_ptr<Tuning> Tuning::FromText(std::string_view text, std::string name) {
    std::unique_ptr<Tuning> t(new Tuning());
    t->name_ = std::move(name);
    try {
        t->impl_->table = toml::parse(text, t->name_);
        t->ok_ = true;
    } catch (const toml::parse_error& e) {
        Log::Error("data file ", t->name_, " line ", e.source().begin.line, ": ", e.description(),
                   "; using built-in defaults");
    }
    return t;
}

const Tuning& Tuning::Load(std::string_view relativePath) {
    static std::map<std::string, std::unique_ptr<Tuning>, std::less<>> cache;
    auto it = cache.find(relativePath);
    if (it != cache.end()) return *it->second;
    std::string path = AssetPath(relativePath);
    std::unique_ptr<Tuning> t(new Tuning());
    t->name_ = path;
    try {
        t->impl_->table = toml::parse_file(path);
        t->ok_ = true;
    } catch (const toml::parse_error& e) {
        if (!e.source().begin) {
            Log::Error("data file ", path, " cannot be read (", e.description(), "); using built-in defaults");
        } else {
            Log::Error("data file ", path, " line ", e.source().begin.line, ": ", e.description(),
                       "; using built-in defaults");
        }
    }
    return *cache.emplace(std::string(relativePath), std::move(t)).first->second;
}

float Tuning::Float(std::string_view key, float def) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    if (auto v = n->value<double>()) return float(*v);
    return def;
}

namespace {

// Reports a rejected value once per file and key, so a bad number read every frame does not
// flood the log.
void ReportRejected(const std::string& file, std::string_view key, const toml::node& n, const std::string& why) {
    static std::set<std::string, std::less<>> reported;
    std::string id = file + "#" + std::string(key);
    if (!reported.insert(id).second) return;
    std::ostringstream value;
    if (auto* t = n.as_table()) value << "a table";
    else if (auto* a = n.as_array()) value << "an array";
    else n.visit([&](auto&& v) { value << v; });
    Log::Warn("data file ", file, " line ", n.source().begin.line, ": ", key, " = ", value.str(), " ", why,
              "; using the default");
}

}  // namespace

float Tuning::Float(std::string_view key, float def, ValidRange<float> range) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    auto v = n->value<double>();
    if (!v) {
        ReportRejected(name_, key, *n, "is not a number");
        return def;
    }
    if (!std::isfinite(*v) || *v < double(range.min) || *v > double(range.max)) {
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
    auto* v = n->as_integer();
    if (!v) {
        ReportRejected(name_, key, *n, "is not a whole number");
        return def;
    }
    if (v->get() < range.min || v->get() > range.max) {
        std::ostringstream why;
        why << "lies outside " << range.min << " to " << range.max;
        ReportRejected(name_, key, *n, why.str());
        return def;
    }
    return int(v->get());
}

int Tuning::Int(std::string_view key, int def) const {
    const toml::node* n = impl_->Find(key);
    if (!n) return def;
    if (auto v = n->as_integer()) return int(v->get());
    return def;
}

bool Tuning::Bool(std::string_view key, bool def) const {
    const toml::node* n = impl_->Find(key);
    if (auto* b = n ? n->as_boolean() : nullptr) return b->get();
    return def;
}

std::string Tuning::String(std::string_view key, std::string_view def) const {
    const toml::node* n = impl_->Find(key);
    if (auto* s = n ? n->as_string() : nullptr) return s->get();
    return std::string(def);
}

std::vector<float> Tuning::Floats(std::string_view key) const {
    std::vector<float> out;
    const toml::node* n = impl_->Find(key);
    if (auto* a = n ? n->as_array() : nullptr)
        for (auto& e : *a)
            if (auto v = e.value<double>()) out.push_back(float(*v));
    return out;
}

std::vector<std::string> Tuning::Strings(std::string_view key) const {
    std::vector<std::string> out;
    const toml::node* n = impl_->Find(key);
    if (auto* a = n ? n->as_array() : nullptr)
        for (auto& e : *a)
            if (auto* s = e.as_string()) out.push_back(s->get());
    return out;
}

std::vector<std::string> Tuning::Keys(std::string_view key) const {
    std::vector<std::string> out;
    const toml::node* n = key.empty() ? &impl_->table : impl_->Find(key);
    if (auto* t = n ? n->as_table() : nullptr)
        for (auto& [k, _] : *t) out.emplace_back(k.str());
    return out;
}

size_t Tuning::Count(std::string_view key) const {
    const toml::node* n = impl_->Find(key);
    auto* a = n ? n->as_array() : nullptr;
    return a ? a->size() : 0;
}

bool Tuning::Has(std::string_view key) const { return impl_->Find(key) != nullptr; }

}  // namespace hf
