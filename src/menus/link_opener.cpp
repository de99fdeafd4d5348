#include "menus/link_opener.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/log.h"
#include "platform/render/animation_events.h"

namespace hf {

namespace {
const bool registered = AnimationEvents::Register("OpenURL", &LinkOpener::OpenURL);

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

LinkOpener::~LinkOpener() = default;

bool LinkOpener::IsSafeWebAddress(const std::string& url) {
    size_t start = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (start == 0 || url.size() <= start || url.size() > 2048) return false;
    // Nothing that a shell or a launcher could read as more than one address.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
            return false;
    char first = url[start];
    return first != '/' && first != '?' && first != '#' && first != '@';
}

void LinkOpener::OpenURL() {
    if (!IsSafeWebAddress(url)) {
        Log::Warn("link not opened: '", url, "' is not an http or https address");
        return;
    }
    // SDL hands the address to the platform's opener directly, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("cannot open ", url, ": ", SDL_GetError());
}

}  // namespace hf
