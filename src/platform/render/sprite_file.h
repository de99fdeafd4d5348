#pragma once
// Reads the text pixel-art format of assets/sprites/**/*.sprite: named sprites with a size, a
// pivot, a palette (or one inherited from an earlier sprite of the same file) and frames of
// character rows. See assets/sprites/README for the format as the artists write it.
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
    float pivotX = 0, pivotY = 0;  // pixels, x from the left, y from the top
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
