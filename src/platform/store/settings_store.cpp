#include "platform/store/settings_store.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace hf {

namespace {
constexpr const char* kHeader = "# hordefall settings 1";

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}
}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { Reload(); }

bool SettingsStore::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == ' ' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void SettingsStore::Reload() {
    ints_.clear();
    floats_.clear();
    recovered_ = false;
    if (path_.empty()) return;
    std::string text;
    if (!ReadFile(path_, text)) return;  // first start: no file yet
    if (Parse(text)) return;
    ints_.clear();
    floats_.clear();
    std::string aside = path_ + ".corrupt";
    if (std::rename(path_.c_str(), aside.c_str()) != 0)
        Log::Warn("settings file ", path_, " is damaged and could not be moved aside: ", std::strerror(errno));
    else
        Log::Warn("settings file ", path_, " is damaged; kept it as ", aside, " and started from defaults");
    recovered_ = true;
}

bool SettingsStore::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    size_t entries = 0;
    while (std::getline(in, line)) {
        if (line.rfind("end ", 0) == 0) {
            // The footer counts the entries, so a cut-off file is caught.
            size_t expected = 0;
            auto [p, ec] = std::from_chars(line.data() + 4, line.data() + line.size(), expected);
            return ec == std::errc() && p == line.data() + line.size() && expected == entries &&
                   !std::getline(in, line);
        }
        // <type> <key>=<value>
        if (line.size() < 4 || line[1] != ' ') return false;
        size_t eq = line.find('=', 2);
        if (eq == std::string::npos) return false;
        std::string key = line.substr(2, eq - 2);
        const char* first = line.data() + eq + 1;
        const char* last = line.data() + line.size();
        if (!ValidKey(key) || first == last) return false;
        if (line[0] == 'i') {
            int32_t v = 0;
            auto [p, ec] = std::from_chars(first, last, v);
            if (ec != std::errc() || p != last) return false;
            ints_[key] = v;
        } else if (line[0] == 'f') {
            // strtof accepts what %.9g writes, including inf and nan.
            std::string value(first, last);
            char* end = nullptr;
            float v = std::strtof(value.c_str(), &end);
            if (end != value.c_str() + value.size()) return false;
            floats_[key] = v;
        } else {
            return false;
        }
        ++entries;
    }
    return false;  // no footer: the file was cut short
}

std::string SettingsStore::Serialize() const {
    std::string out = std::string(kHeader) + "\n";
    char buf[64];
    for (auto& [k, v] : ints_) out += "i " + k + "=" + std::to_string(v) + "\n";
    for (auto& [k, v] : floats_) {
        std::snprintf(buf, sizeof buf, "%.9g", double(v));
        out += "f " + k + "=" + buf + "\n";
    }
    out += "end " + std::to_string(ints_.size() + floats_.size()) + "\n";
    return out;
}

void SettingsStore::Save() const {
    if (path_.empty()) return;
    std::string tmp = path_ + ".tmp";
    std::string text = Serialize();
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    if (f) ok = (std::fclose(f) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        Log::Error("could not save settings to ", path_, ": ", std::strerror(errno), " (values kept for this session)");
        std::remove(tmp.c_str());
    }
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t def) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? def : it->second;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? def : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return ints_.find(key) != ints_.end() || floats_.find(key) != floats_.end();
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    if (!ValidKey(key)) {
        Log::Error("refused to store a setting under the malformed key '", key, "'");
        return;
    }
    auto it = ints_.find(key);
    if (it != ints_.end() && it->second == value) return;
    ints_[std::string(key)] = value;
    Save();
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!ValidKey(key)) {
        Log::Error("refused to store a setting under the malformed key '", key, "'");
        return;
    }
    auto it = floats_.find(key);
    if (it != floats_.end() && it->second == value) return;
    floats_[std::string(key)] = value;
    Save();
}

}  // namespace hf
