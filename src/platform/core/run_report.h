#pragma once
// The one JSON line the headless runner prints at exit. Subsystems add their own fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

class RunReport {
public:
    void Set(std::string_view key, int64_t value);
    void Set(std::string_view key, int value) { Set(key, int64_t(value)); }
    void Set(std::string_view key, double value);
    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
    void SetBool(std::string_view key, bool value);
    // The raw JSON of a field, or empty when it was never set.
    std::string Get(std::string_view key) const;
    // Fields in the order they were first set.
    std::string ToJson() const;

private:
    void SetRaw(std::string_view key, std::string json);
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Escapes text for a JSON string (without the quotes).
std::string JsonEscape(std::string_view text);

}  // namespace hf
