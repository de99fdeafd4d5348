#include "platform/render/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/safe_file.h"

namespace hf {

namespace {
// An SDL stream that appends to a string: SDL_image writes the PNG into it.
SDL_RWops* StringWriter(std::string* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
        // The encoder only asks where it is; it never seeks back.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return -1;
        return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}
}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error) {
    std::string png;
    SDL_RWops* rw = StringWriter(&png);
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) {
        if (error) *error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    if (WriteWholeFile(path, png, error)) return true;
    // Leave no half picture behind (but never remove what is not a plain file, such as /dev/full).
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    return false;
}

}  // namespace hf
