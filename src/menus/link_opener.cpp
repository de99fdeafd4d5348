#include "menus/link_opener.h"

#include <SDL.h>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/render/animation_events.h"

#ifndef HF_LINK_HOSTS
#define HF_LINK_HOSTS ""
#endif

namespace hf {

namespace {
const bool registered = AnimationEvents::Register("OpenURL", &LinkOpener::OpenURL);

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The host part of a plain address, or empty when the address is not plain.
std::string_view HostOf(std::string_view url) {
    size_t start = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (start == 0 || url.size() <= start || url.size() > 2048) return {};
    // Printable ASCII only, and nothing a shell or a launcher could read as more than one address.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') return {};
    std::string_view rest = url.substr(start);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // Labels of letters, digits and inner hyphens; '@' (user info), ':' (a port, or user info
    // again) and '%' (an encoded host) fail here.
    if (host.empty() || host.size() > 253) return {};
    size_t labels = 0;
    std::string_view last;
    for (std::string_view h = host; !h.empty();) {
        size_t dot = h.find('.');
        std::string_view label = h.substr(0, dot);
        h = dot == std::string_view::npos ? std::string_view{} : h.substr(dot + 1);
        if (dot != std::string_view::npos && h.empty()) return {};  // a trailing dot
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return {};
        for (char c : label)
            if (!IsLetter(c) && !IsDigit(c) && c != '-') return {};
        if (StartsWithNoCase(label, "xn--")) return {};  // punycode: a look-alike in disguise
        ++labels;
        last = label;
    }
    // A dotted name under an alphabetic top level: no IPv4 in any notation, no "localhost".
    if (labels < 2) return {};
    for (char c : last)
        if (!IsLetter(c)) return {};
    if (EqualNoCase(last, "localhost")) return {};
    return host;
}
}  // namespace

LinkOpener::~LinkOpener() = default;

bool LinkOpener::IsSafeWebAddress(const std::string& url) {
    return !HostOf(url).empty();
}

bool LinkOpener::IsAllowedAddress(const std::string& url, std::string_view allowedHosts) {
    std::string_view host = HostOf(url);
    if (host.empty()) return false;
    while (!allowedHosts.empty()) {
        size_t comma = allowedHosts.find(',');
        std::string_view allowed = allowedHosts.substr(0, comma);
        allowedHosts = comma == std::string_view::npos ? std::string_view{} : allowedHosts.substr(comma + 1);
        while (!allowed.empty() && allowed.front() == ' ') allowed.remove_prefix(1);
        while (!allowed.empty() && allowed.back() == ' ') allowed.remove_suffix(1);
        if (!allowed.empty() && EqualNoCase(host, allowed)) return true;
    }
    return false;
}

std::string_view LinkOpener::BuildHosts() {
    return HF_LINK_HOSTS;
}

void LinkOpener::OpenURL() {
    if (!IsAllowedAddress(url, BuildHosts())) {
        Log::Warn("link not opened: '", Escaped(url), "' is not a plain web address of ",
                  BuildHosts().empty() ? std::string_view("a host of this build (none is set)") : BuildHosts());
        return;
    }
    // SDL hands the address to the platform's opener directly, never through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("cannot open ", Escaped(url), ": ", SDL_GetError());
}

}  // namespace hf
