#pragma once
// Saves a surface as a PNG file. The picture is encoded in memory first and then written with
// every step checked, so a full disk, /dev/full or a short write is a failure with a reason,
// never a "written" that left half a file.
#include <string>

struct SDL_Surface;

namespace hf {

bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace hf
