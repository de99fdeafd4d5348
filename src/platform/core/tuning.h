#pragma once
// Tuning numbers from assets/data/*.toml, read by dotted key with a default at each read:
//
//   const Tuning& hero = Tuning::Load("data/hero.toml");
//   float maxHealth = hero.Float("hero.maxHealth", 100, {1, 100000});
//
// A read with a range rejects a value that is not a finite number or lies outside [min, max]:
// it is reported once (file, key, line and the value read, escaped) and the default is used.
// Every other read reports a value of the wrong kind the same way (a text where a number or a
// flag belongs, a number where a text belongs (a table there is a choice, not a mistake), NaN or an infinity, a whole
// number beyond 32 bits); list reads leave such entries out.
//
// A missing, malformed, empty or oversized file (over 4 MiB, or not a regular file) logs one
// clear message and every read returns its default, so the game still starts. A path that
// leads out of the assets folder is refused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// The valid values of a number read from a data file, both ends included.
template <class T>
struct ValidRange {
    T min, max;
};

class Tuning {
public:
    // Loaded once per path and kept for the process; `relativePath` is inside the assets folder.
    static const Tuning& Load(std::string_view relativePath);
    // Parses TOML text directly (tests, tools). `name` appears in messages.
    static std::unique_ptr<Tuning> FromText(std::string_view text, std::string name);

    float Float(std::string_view key, float def) const;
    int Int(std::string_view key, int def) const;
    float Float(std::string_view key, float def, ValidRange<float> range) const;
    int Int(std::string_view key, int def, ValidRange<int> range) const;
    bool Bool(std::string_view key, bool def) const;
    std::string String(std::string_view key, std::string_view def) const;
    std::vector<float> Floats(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;
    // Keys of the table at `key` (or of the root for an empty key), sorted.
    std::vector<std::string> Keys(std::string_view key = {}) const;
    // Number of entries of the array of tables at `key`; read entries as "key.N.field".
    size_t Count(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Whether the value at `key` is text (asking reports nothing, unlike a read of the wrong kind).
    bool HasText(std::string_view key) const;
    bool Ok() const { return ok_; }
    const std::string& Name() const { return name_; }

    ~Tuning();
    Tuning(const Tuning&) = delete;
    Tuning& operator=(const Tuning&) = delete;

private:
    Tuning();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string name_;
    bool ok_ = false;
};

}  // namespace hf
