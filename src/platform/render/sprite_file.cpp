/*
 * Turns the text of one sprite file into finished sprites or a single error message.
 * ParseSpriteFile builds a Parser for one run: Run cuts the text into trimmed lines and hands them
 * to Line, which passes them to Row while a frame is incomplete and otherwise acts on their first
 * word. The sprite being built lives in current_ and palette_ until FinishSprite checks it and
 * moves it to done_. Fail records the message and returns false, which travels back up to Run and
 * ends the loop.
 */
#include "platform/render/sprite_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/core/escape.h"
#include "platform/core/log.h"

namespace hf {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A '#' after whitespace starts a trailing remark; a pixel row never holds a space, so this
// cannot cut into art.
std::string_view StripRemark(std::string_view s) {
    // The scan starts at 1 because it looks one character back; Run has already dropped lines that
    // begin with '#'. "size 16 20 # hero" becomes "size 16 20".
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] == '#' && IsSpace(s[i - 1])) return Trim(s.substr(0, i));
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Succeeds only when the whole word is a number: "16px" stops at the 'p' and is refused.
template <class T>
bool Number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Alpha starts at 255, so six digits give an opaque colour: 1b1b2f becomes 27, 27, 47, 255. Each
// pair must be consumed whole, which refuses "1g" although its first digit parses.
std::optional<Rgba> Hex(std::string_view s) {
    if (s.size() != 6 && s.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(s.data() + 2 * i, s.data() + 2 * i + 2, v, 16);
        if (ec != std::errc() || p != s.data() + 2 * i + 2) return std::nullopt;
        bytes[i] = uint8_t(v);
    }
    return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

using Palette = std::map<char, Rgba>;

class Parser {
public:
    Parser(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    SpriteFileResult Run() {
        SpriteFileResult result;
        size_t pos = 0;
        while (pos < text_.size()) {
            size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            // Counted before blank lines and remarks are skipped, so messages carry the line
            // numbers of the file.
            ++line_;
            std::string_view raw = Trim(text_.substr(pos, end - pos));
            pos = end + 1;
            if (raw.empty() || raw.front() == '#') continue;
            if (!Line(StripRemark(raw))) break;
        }
        // The last sprite has no following 'sprite' line to close it. After an error this is
        // skipped, which keeps the first message.
        if (error_.empty()) FinishSprite();
        result.error = error_;
        // Sprites finished before an error are handed out too, so a caller has to check the error
        // as well.
        result.sprites = std::move(done_);
        return result;
    }

private:
    template <class... Parts>
    bool Fail(const Parts&... what) {
        error_ = Log::Join(file_, ":", line_, ": ", what...);
        return false;
    }

    bool Line(std::string_view line) {
        // Rows come before keywords: until rowsLeft_ is back at 0, a line is taken as art and its
        // first word is not looked up below.
        if (rowsLeft_ > 0) return Row(line);
        auto w = Words(line);
        std::string_view key = w[0];
        if (key == "sprite") {
            // Closing the previous sprite first puts it into done_, so the duplicate check below
            // sees it as well.
            if (!FinishSprite()) return false;
            if (w.size() != 2) return Fail("'sprite' needs exactly one name");
            for (auto& d : done_)
                if (d.name == w[1]) return Fail("sprite '", Escaped(w[1]), "' is defined twice in this file");
            current_ = SpriteDef{};
            current_->name = std::string(w[1]);
            current_->origin = std::string(file_) + ":" + std::to_string(line_);
            palette_.reset();
            inPalette_ = false;
            sawPivot_ = false;
            return true;
        }
        if (!current_) return Fail("expected 'sprite <name>' before '", Escaped(key), "'");
        // The keywords are longer than one character, so a single character with a value is an
        // entry while the palette is open. Another kind of line closes the palette for the rest of
        // the sprite.
        if (inPalette_ && key.size() == 1 && w.size() >= 2) return PaletteEntry(w);
        inPalette_ = false;
        if (key == "size") {
            if (current_->width) return Fail("'size' given twice");
            if (w.size() != 3 || !Number(w[1], current_->width) || !Number(w[2], current_->height) ||
                current_->width <= 0 || current_->height <= 0 || current_->width > 1024 || current_->height > 1024)
                return Fail("'size' needs a width and a height in pixels, 1 to 1024");
            return true;
        }
        if (key == "pivot") {
            // A pivot may lie outside the picture (a blade held at its hilt), but not far, and
            // never NaN or infinite: it places every quad of the sprite.
            auto sane = [](float v) { return std::isfinite(v) && std::fabs(v) <= 4096; };
            if (w.size() != 3 || !Number(w[1], current_->pivotX) || !Number(w[2], current_->pivotY) ||
                !sane(current_->pivotX) || !sane(current_->pivotY))
                return Fail("'pivot' needs an x and a y in pixels, each from -4096 to 4096");
            sawPivot_ = true;
            return true;
        }
        if (key == "palette") {
            if (w.size() != 1) return Fail("'palette' stands alone on its line; entries follow on their own lines");
            if (palette_) return Fail("this sprite already has a palette");
            palette_ = Palette{};
            inPalette_ = true;
            return true;
        }
        if (key == "inherit-palette") {
            if (w.size() != 2) return Fail("'inherit-palette' needs the name of an earlier sprite of this file");
            if (palette_) return Fail("this sprite already has a palette");
            auto it = palettes_.find(std::string(w[1]));
            if (it == palettes_.end())
                return Fail("'inherit-palette': no sprite '", Escaped(w[1]), "' earlier in this file");
            // Copies the palette and leaves inPalette_ false, so an inherited palette takes no
            // further entries.
            palette_ = it->second;
            return true;
        }
        if (key == "frame") {
            if (w.size() != 1) return Fail("'frame' stands alone on its line");
            if (!current_->width) return Fail("'size' must come before the first frame");
            if (!palette_) return Fail("a palette (or inherit-palette) must come before the first frame");
            current_->frames.emplace_back();
            // 'size' has limited both sides to 1024, so the product is at most 1048576 and fits an
            // int.
            current_->frames.back().reserve(size_t(current_->width * current_->height));
            rowsLeft_ = current_->height;
            return true;
        }
        return Fail("unknown line '", Escaped(line), "'");
    }

    bool PaletteEntry(const std::vector<std::string_view>& w) {
        char c = w[0][0];
        if (w.size() != 2) return Fail("a palette entry is one character and one RRGGBB or RRGGBBAA colour");
        if (c == '.') return Fail("'.' is always transparent and cannot be redefined");
        auto colour = Hex(w[1]);
        if (!colour) return Fail("'", Escaped(w[1]), "' is not a RRGGBB or RRGGBBAA colour");
        if (palette_->count(c)) return Fail("palette character '", Escaped(std::string_view(&c, 1)), "' defined twice");
        (*palette_)[c] = *colour;
        return true;
    }

    bool Row(std::string_view row) {
        std::string_view first = Words(row)[0];
        // A keyword in place of a row gets a clearer message, but only if its length rules it out
        // as art. In a sprite 16 wide and 20 high, "frame" after 12 rows reports 12 of 20; in a
        // sprite 5 wide it is read as a row.
        if (int(row.size()) != current_->width && (first == "frame" || first == "sprite"))
            return Fail("the frame above has only ", current_->height - rowsLeft_, " of ", current_->height, " rows");
        if (int(row.size()) != current_->width)
            return Fail("row has ", row.size(), " characters, the sprite is ", current_->width, " wide");
        auto& frame = current_->frames.back();
        for (char c : row) {
            if (c == '.') {
                frame.push_back({});
                continue;
            }
            auto it = palette_->find(c);
            if (it == palette_->end())
                return Fail("character '", Escaped(std::string_view(&c, 1)), "' is not in the palette");
            frame.push_back(it->second);
        }
        --rowsLeft_;
        return true;
    }

    bool FinishSprite() {
        if (!current_) return true;
        const std::string name = Escaped(current_->name);
        // Rows can be outstanding only at the end of the file, since Line sends even a 'sprite'
        // line to Row until the frame is full.
        if (rowsLeft_ > 0) return Fail("the last frame of '", name, "' is missing ", rowsLeft_, " rows");
        if (!current_->width) return Fail("sprite '", name, "' has no 'size'");
        if (current_->frames.empty()) return Fail("sprite '", name, "' has no frame");
        if (!sawPivot_) {
            current_->pivotX = current_->width / 2.0f;
            current_->pivotY = current_->height / 2.0f;
        }
        // The palette exists here: 'frame' demands one, and a sprite without frames was refused
        // above. It is filed under the name before current_ is moved away.
        palettes_[current_->name] = *palette_;
        done_.push_back(std::move(*current_));
        current_.reset();
        return true;
    }

    std::string_view text_, file_;
    int line_ = 0;
    std::string error_;
    std::optional<SpriteDef> current_;
    std::optional<Palette> palette_;
    std::map<std::string, Palette> palettes_;
    std::vector<SpriteDef> done_;
    bool inPalette_ = false;
    bool sawPivot_ = false;
    int rowsLeft_ = 0;
};

}  // namespace

SpriteFileResult ParseSpriteFile(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).Run();
}

}  // namespace hf
