// The outside link: only plain web addresses of the build's own hosts reach the browser.
#include "menus/link_opener.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(LinkOpenerHosts, AddressesThatPretendOrPointHomeAreRefused) {
    const char* refused[] = {
        "https://hordefall.example@evil.example/",  // user info: the host is evil.example
        "https://user:pw@hordefall.example/",       // user info
        "https://hordefall.example:8443/",          // a port
        "https://h\xD0\xBE"
        "rdefall.example/",  // a Cyrillic o that looks like a Latin one
        "https://hordefall.example/\xE2\x80\xAE"
        "gpj",                                     // a right-to-left override in the path
        "https://\xE2\x80\x8Fhordefall.example/",  // a right-to-left mark before the host
        "https://xn--hrdefall-7fg.example/",       // the same look-alike as punycode
        "http://127.0.0.1/",                       // loopback
        "http://2130706433/",                      // loopback as one number
        "http://0x7f.0x1/",                        // loopback in hex
        "http://localhost/",
        "http://shop.localhost/",
        "http://[::1]/",
        "https://hordefall.example./",  // a trailing dot
        "https://hordefall..example/",
        "https://-hordefall.example/",
        "https://hordefall%2eexample/",  // an encoded host
        "https://evil.example/",         // plain, but not a host of this build
        "https://hordefall.example.evil.example/",
    };
    const std::string_view hosts = "hordefall.example, www.hordefall.example";
    for (const char* u : refused) EXPECT_FALSE(LinkOpener::IsAllowedAddress(u, hosts)) << u;
    const char* allowed[] = {"https://hordefall.example/", "https://HordeFall.Example/news?id=3#top",
                             "http://www.hordefall.example", "https://hordefall.example/a@b"};
    for (const char* u : allowed) EXPECT_TRUE(LinkOpener::IsAllowedAddress(u, hosts)) << u;
    EXPECT_FALSE(LinkOpener::IsAllowedAddress("https://hordefall.example/", "")) << "a build without hosts opens none";
}

TEST(LinkOpenerHosts, TheBuildNamesItsHosts) {
    EXPECT_FALSE(LinkOpener::BuildHosts().empty());
    std::string first(LinkOpener::BuildHosts().substr(0, LinkOpener::BuildHosts().find(',')));
    EXPECT_TRUE(LinkOpener::IsAllowedAddress("https://" + first + "/", LinkOpener::BuildHosts()));
}

}  // namespace
}  // namespace hf
