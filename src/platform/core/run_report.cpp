/*
 * Collects named fields as ready-made JSON text and joins them into one object. The Set overloads
 * encode their value and pass it to SetRaw, so ToJson has only the keys left to escape. Fields sit
 * in a vector rather than a map, which keeps the order of first use at the cost of a linear
 * search.
 */
#include "platform/core/run_report.h"

#include <cmath>
#include <cstdio>

namespace hf {

std::string JsonEscape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void RunReport::SetRaw(std::string_view key, std::string json) {
    for (auto& [k, v] : fields_)
        if (k == key) {
            // A repeated key keeps its first position and takes the new value.
            v = std::move(json);
            return;
        }
    fields_.emplace_back(std::string(key), std::move(json));
}

void RunReport::Set(std::string_view key, int64_t value) { SetRaw(key, std::to_string(value)); }

void RunReport::Set(std::string_view key, double value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return SetRaw(key, "null");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    SetRaw(key, buf);
}

void RunReport::Set(std::string_view key, std::string_view text) { SetRaw(key, "\"" + JsonEscape(text) + "\""); }

void RunReport::SetBool(std::string_view key, bool value) { SetRaw(key, value ? "true" : "false"); }

std::string RunReport::Get(std::string_view key) const {
    for (auto& [k, v] : fields_)
        if (k == key) return v;
    return {};
}

std::string RunReport::ToJson() const {
    std::string out = "{";
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i) out += ",";
        out += "\"" + JsonEscape(fields_[i].first) + "\":" + fields_[i].second;
    }
    return out + "}";
}

}  // namespace hf
