#pragma once
// Reads the text pixel-art format of assets/sprites/**/*.sprite (16 pixels = 1 world unit):
//
//   # a remark (at the start of a line; after a keyword or colour too, following a space)
//   sprite hero/dovizaz/run      names are unique across all files
//   size 16 20                   width and height in pixels, the same for every frame
//   pivot 8 19                   pixels, x from the left, y from the top (the feet here)
//   palette                      one character and RRGGBB or RRGGBBAA per line; '.' is clear
//     k 1b1b2f
//   inherit-palette other/name   instead of a palette: one of an earlier sprite of this file
//   frame                        then exactly <height> rows of exactly <width> characters
//
// A new `sprite` line or the end of the file ends a sprite. Anything else is an error naming
// the file and line. A sprite without a pivot pivots on its centre.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// One RGBA pixel, bytes in memory order r, g, b, a.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

struct SpriteDef {
    std::string name;
    int width = 0, height = 0;
    float pivotX = 0, pivotY = 0;           // pixels, x from the left, y from the top
    std::vector<std::vector<Rgba>> frames;  // each width * height pixels, rows top to bottom
    std::string origin;                     // "file:line" of the `sprite` line, for messages
};

struct SpriteFileResult {
    std::vector<SpriteDef> sprites;
    std::string error;  // "file:line: what is wrong"; empty when the file is sound
    bool ok() const { return error.empty(); }
};

// Parses one file's text. `fileName` only appears in messages.
SpriteFileResult ParseSpriteFile(std::string_view text, std::string_view fileName);

}  // namespace hf
