#pragma once
// Opens the game's outside link in the system browser (bound to a button).
//
// Only a plain web address is handed to the platform: http or https, printable ASCII only (no
// look-alike Unicode, no right-to-left marks, no punycode labels), no user info ("host@evil"),
// no port, and a host name with a dotted alphabetic top level (so no IP address, no loopback,
// no "localhost"). Its host must also be one named in the build settings (the CMake cache
// variable HF_LINK_HOSTS).
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace hf {

class LinkOpener : public Component {
public:
    ~LinkOpener() override;
    std::string url;  // set by the scene

    void OpenURL();
    // The address has the plain form above (any host).
    static bool IsSafeWebAddress(const std::string& url);
    // ... and its host is one of `allowedHosts` (comma-separated, compared without case).
    static bool IsAllowedAddress(const std::string& url, std::string_view allowedHosts);
    // The hosts of this build.
    static std::string_view BuildHosts();
};

}  // namespace hf
