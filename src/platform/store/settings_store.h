#pragma once
// Persistent integers and floats by key. Every write rewrites the file atomically (temp file,
// flush, rename), so a crash or a kill at any moment leaves either the old or the new file.
// A damaged file is set aside as "<file>.corrupt" and the store starts from defaults.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace hf {

class SettingsStore {
public:
    // An empty path keeps everything in memory (tests, tools).
    explicit SettingsStore(std::string path = {});

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;

    // Typed keys carry their own default (the game's key table holds one per key).
    template <class Key>
    auto Get(const Key& key) const {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key.defaultValue)>, float>) return GetFloat(key.name, key.defaultValue);
        else return GetInt(key.name, key.defaultValue);
    }
    template <class Key, class V>
    void Set(const Key& key, V value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(key.defaultValue)>, float>) SetFloat(key.name, float(value));
        else SetInt(key.name, int32_t(value));
    }

    const std::string& Path() const { return path_; }
    // True when the last load found a damaged file and set it aside.
    bool RecoveredFromDamage() const { return recovered_; }
    // Re-reads the file (what a restart would see).
    void Reload();

    // The text the file holds for the current values; exposed for tests of the format.
    std::string Serialize() const;

private:
    bool Parse(const std::string& text);
    void Save() const;
    static bool ValidKey(std::string_view key);

    std::string path_;
    std::map<std::string, int32_t, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    bool recovered_ = false;
};

}  // namespace hf
