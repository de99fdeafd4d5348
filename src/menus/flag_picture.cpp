/*
 * Turns the text rows of a flag into coloured cells and paints them as flat rectangles. Paint asks
 * Design for the cells, and Design calls Read the first time a language code is seen and keeps the
 * result for every picture. A code without rows is kept too, as a design of width 0, which Paint
 * shows as a plain grey area with one warning.
 */
#include "menus/flag_picture.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/tuning.h"

namespace hf {

namespace {

struct FlagDesign {
    int width = 0, height = 0;
    std::vector<Color> cells;  // row by row from the top; alpha 0 where the row has '.'
};

Color FromHex(const std::string& hex) {
    // "ff8000" gives 255, 128, 0; text that does not start with a hex number gives 0, which is
    // black.
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    return Color::Bytes(int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff));
}

FlagDesign Read(const std::string& code) {
    FlagDesign d;
    const Tuning& t = Tuning::Load("data/menu.toml");
    const std::string base = "flags." + code;
    std::vector<std::string> rows = t.Strings(base + ".rows");
    std::map<char, Color> palette;
    for (const std::string& letter : t.Keys(base + ".palette"))
        if (letter.size() == 1) palette[letter[0]] = FromHex(t.String(base + ".palette." + letter, "808080"));
    if (rows.empty()) return d;
    d.width = int(rows[0].size());
    d.height = int(rows.size());
    for (const std::string& row : rows)
        for (int x = 0; x < d.width; ++x) {
            // The first row sets the width: shorter rows are filled up with '.', longer ones are
            // cut. A letter missing from the palette becomes transparent.
            char c = x < int(row.size()) ? row[size_t(x)] : '.';
            auto it = palette.find(c);
            d.cells.push_back(it != palette.end() ? it->second : Color(0, 0, 0, 0));
        }
    return d;
}

const FlagDesign& Design(const std::string& code) {
    static std::map<std::string, FlagDesign> cache;
    auto it = cache.find(code);
    if (it == cache.end()) it = cache.emplace(code, Read(code)).first;
    // References into a std::map stay valid when other entries are added, so callers may hold this
    // one.
    return it->second;
}

}  // namespace

void FlagPicture::Paint(UiPainter& painter) {
    Rect r = CanvasRect();
    painter.Flat({r.x - border, r.y - border, r.w + 2 * border, r.h + 2 * border}, Color::Bytes(20, 16, 28));
    const FlagDesign& d = Design(flag);
    if (d.width == 0) {
        Log::WarnOnce("flag:" + flag, "no flag for the language '", flag, "' in data/menu.toml");
        painter.Flat(r, Color::Bytes(90, 90, 100));
        return;
    }
    const float cw = r.w / float(d.width), ch = r.h / float(d.height);
    for (int y = 0; y < d.height; ++y) {
        // One quad per run of equal cells along the row.
        int x = 0;
        while (x < d.width) {
            const Color c = d.cells[size_t(y * d.width + x)];
            int end = x + 1;
            while (end < d.width && d.cells[size_t(y * d.width + end)] == c) ++end;
            // Rows count from the top while y grows upwards: with 3 rows in a height of 30, row 0
            // starts at r.y + 20.
            if (c.a > 0) painter.Flat({r.x + float(x) * cw, r.y + r.h - float(y + 1) * ch, float(end - x) * cw, ch}, c);
            x = end;
        }
    }
}

}  // namespace hf
