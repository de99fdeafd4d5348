/*
 * Builds the network service from settings or from a ready transport and hands its ownership to
 * the engine, which returns the reference callers use. Server address text is checked here too,
 * before it becomes a host and port.
 */
#include "platform/net/install_net.h"

#include <cctype>
#include <charconv>

#include "platform/core/engine.h"

namespace hf {

NetService& InstallNet(Engine& engine, NetSettings settings, net::NetRegistry registry) {
    return engine.AddModule(std::make_unique<NetService>(std::move(settings), std::move(registry)));
}

NetService& InstallNet(Engine& engine, std::unique_ptr<ClientTransport> transport) {
    return engine.AddModule(std::make_unique<NetService>(std::move(transport)));
}

bool ParseServerAddress(const std::string& text, std::string& host, uint16_t& port, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return fail("the server address is HOST:PORT, e.g. 192.168.1.20:27750");
    std::string h = text.substr(0, colon);
    if (h.find(':') != std::string::npos)
        return fail("IPv6 addresses are not served; give a host name or IPv4 address");
    for (char c : h)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'))
            return fail("the server's host name has a character that no host name has");
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [p, ec] = std::from_chars(first, last, value);
    // Empty text and signs fail the conversion, "27750x" stops short of the end, and 70000 fits
    // the wider type but not a port.
    if (ec != std::errc() || p != last || value == 0 || value > 65535)
        return fail("the server's port must be a number from 1 to 65535");
    // The outputs are written only after every check has passed, so a failure leaves the caller's
    // host and port as they were.
    host = h;
    port = static_cast<uint16_t>(value);
    return true;
}

}  // namespace hf
