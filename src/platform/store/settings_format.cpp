/*
 * Reads and writes the settings text. ParseSettings runs one Parser, whose Reader hands it the
 * lines in order: header, entries, then the footer with the count. Oddities become warnings and
 * reading goes on, while damage ends it and empties the values, so a half-read file never reaches
 * the caller. SerializeSettings writes the same layout without escaping anything, so its keys must
 * already have passed ValidSettingsKey.
 */
#include "platform/store/settings_format.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/escape.h"

namespace hf {

namespace {
// The first line must match this exactly, and SerializeSettings writes it; after a change here,
// files already written would count as damaged.
constexpr std::string_view kHeader = "# hordefall settings 1";
constexpr size_t kMaxWarnings = 5;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Hands out lines as views into the given text, which must outlive them.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    // The next line without its "\n" or "\r\n"; false at the end.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        // For a last line without a newline this lands one past the size, which the check at the
        // top also takes as the end.
        pos_ = end + 1;
        ++number_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }
    int Number() const { return number_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

struct Parser {
    ParsedSettings out;
    size_t lenient = 0;

    void Warn(int line, const std::string& what) {
        // Counts each warning but keeps the first five; Run turns the rest into one closing line,
        // so 8 warnings give five and then "and 3 more lines read leniently".
        if (++lenient <= kMaxWarnings) out.warnings.push_back("line " + std::to_string(line) + ": " + what);
    }
    // Drops the entries read so far, and returns false so that Entry can return the call itself.
    bool Damaged(const std::string& why) {
        out.damaged = true;
        out.damage = why;
        out.values = {};
        return false;
    }

    // An integer with an optional sign; beyond 32 bits it is clamped.
    bool ReadInt(std::string_view text, int line, int32_t& v) {
        // from_chars accepts a minus but no plus, so one plus is removed here: "+5" reads as 5,
        // while "++5" and "+-5" are refused.
        bool plus = !text.empty() && text.front() == '+';
        if (plus) text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || (text.front() == '-' && plus)) return false;
        int64_t wide = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (p != text.data() + text.size()) return false;
        // from_chars leaves `wide` unchanged on overflow, so it is set to the end its sign points
        // to, and the 32-bit clamp below then treats it like any other large value.
        if (ec == std::errc::result_out_of_range) {
            wide = text.front() == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        } else if (ec != std::errc()) {
            return false;
        }
        const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        if (wide < lo || wide > hi) {
            v = int32_t(wide < lo ? lo : hi);
            Warn(line, "the value " + Escaped(text) + " lies beyond 32 bits; read as " + std::to_string(v));
        } else {
            v = int32_t(wide);
        }
        return true;
    }

    bool ReadFloat(std::string_view text, int line, float& v) {
        if (text.empty()) return false;
        // strtod needs a terminated string, which a view does not promise. The end check below
        // refuses trailing text, as in "0.5x".
        std::string value(text);
        char* end = nullptr;
        errno = 0;
        double d = std::strtod(value.c_str(), &end);
        if (end != value.c_str() + value.size()) return false;
        // strtof accepts what %.9g writes, including inf and nan; a number beyond a float is clamped.
        if (std::isfinite(d) && std::fabs(d) > double(FLT_MAX)) {
            v = d > 0 ? FLT_MAX : -FLT_MAX;
            Warn(line, "the value " + Escaped(text) + " lies beyond a float; clamped");
        } else {
            v = float(d);
        }
        return true;
    }

    bool Entry(std::string_view line, int number) {
        // <type> <key>=<value>
        if (line.size() < 4 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ')
            return Damaged("line " + std::to_string(number) + " is not an entry");
        size_t eq = line.find('=', 2);
        if (eq == std::string_view::npos) return Damaged("line " + std::to_string(number) + " has no '='");
        std::string_view rawKey = line.substr(2, eq - 2);
        std::string_view key = Trim(rawKey);
        std::string_view value = Trim(line.substr(eq + 1));
        if (line[0] == 'i') {
            int32_t v = 0;
            // The value is read before the key is checked, so a bad number damages the file even
            // under a key that would have been skipped.
            if (!ReadInt(value, number, v))
                return Damaged("line " + std::to_string(number) + ": " + Escaped(value) + " is not a whole number");
            if (!KeyOk(key, number)) return true;
            // A key that appears twice keeps its last value, though both lines count for the
            // footer.
            out.values.ints[std::string(key)] = v;
        } else {
            float v = 0;
            if (!ReadFloat(value, number, v))
                return Damaged("line " + std::to_string(number) + ": " + Escaped(value) + " is not a number");
            if (!KeyOk(key, number)) return true;
            out.values.floats[std::string(key)] = v;
        }
        return true;
    }

    bool KeyOk(std::string_view key, int number) {
        if (ValidSettingsKey(key)) return true;
        Warn(number, "the key " + Escaped(key) + " cannot be a settings key; line skipped");
        return false;
    }

    void Run(std::string_view text) {
        Reader in(text);
        std::string_view line;
        if (!in.Next(line) || line != kHeader) {
            Damaged("the first line is not the settings header");
            return;
        }
        size_t entries = 0;
        while (in.Next(line)) {
            if (Trim(line).empty()) {
                Warn(in.Number(), "blank line skipped");
                continue;
            }
            if (line.rfind("end ", 0) == 0) {
                size_t expected = 0;
                std::string_view count = Trim(line.substr(4));
                auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), expected);
                if (ec != std::errc() || p != count.data() + count.size() || expected != entries) {
                    Damaged("the footer does not count the " + std::to_string(entries) + " entries");
                    return;
                }
                while (in.Next(line))
                    if (!Trim(line).empty()) {
                        Damaged("text after the footer at line " + std::to_string(in.Number()));
                        return;
                    }
                if (lenient > kMaxWarnings)
                    out.warnings.push_back("and " + std::to_string(lenient - kMaxWarnings) +
                                           " more lines read leniently");
                return;
            }
            // Counted before the entry is read, so a line skipped for its key still agrees with
            // the footer.
            ++entries;
            if (!Entry(line, in.Number())) return;
        }
        Damaged("no footer: the file was cut short");
    }
};
}  // namespace

bool ValidSettingsKey(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    // Without the cast, bytes from 0x80 up, as in UTF-8 keys, would compare as negative where char
    // is signed and be refused as control characters.
    for (char c : key)
        if (c == '=' || c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

ParsedSettings ParseSettings(std::string_view text) {
    Parser p;
    p.Run(text);
    return std::move(p.out);
}

std::string SerializeSettings(const SettingsValues& values) {
    std::string out = std::string(kHeader) + "\n";
    char buf[64];
    for (auto& [k, v] : values.ints) out += "i " + k + "=" + std::to_string(v) + "\n";
    for (auto& [k, v] : values.floats) {
        // Nine significant digits bring a finite float back unchanged: 0.1f is written as
        // 0.100000001.
        std::snprintf(buf, sizeof buf, "%.9g", double(v));
        out += "f " + k + "=" + buf + "\n";
    }
    out += "end " + std::to_string(values.ints.size() + values.floats.size()) + "\n";
    return out;
}

}  // namespace hf
