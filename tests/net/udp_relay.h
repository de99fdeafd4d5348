/*
 * Carries datagrams between test clients and a service on the loopback interface, spoiling some on
 * the way. Clients send to one front socket, and the relay opens an upstream socket for a new
 * sender, so replies can be traced back to that client. Traffic in both directions goes through
 * the same scheduling step, which drops, copies and delays it into a shared queue. Nothing moves
 * unless Pump is called: it first drains the sockets and then sends what is due. The random draws
 * follow the seed, but due times use the real clock, so exact timing can differ between runs.
 */
#pragma once
// A UDP relay between clients and the room service that loses, repeats, delays and reorders
// datagrams, from a seed. Each client gets its own upstream socket, so the service sees one
// address per client. Pumped by the test's thread; no threads of its own.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace hf::test {

// The chances apply to each direction separately. With a loss of 0.10, a request and its reply
// both get through about 0.9 × 0.9 = 81% of the time, leaving duplicates aside.
struct Faults {
    double loss = 0.10;       // chance a datagram is dropped
    double duplicate = 0.05;  // chance it is sent twice
    double maxDelayMs = 40;   // each copy waits 0 to this long, which also reorders them
};

class UdpRelay {
public:
    UdpRelay(uint16_t servicePort, Faults faults, uint32_t seed) : faults_(faults), rng_(seed) {
        service_.sin_family = AF_INET;
        service_.sin_port = htons(servicePort);
        service_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        front_ = OpenSocket();
        sockaddr_in bound{};
        socklen_t len = sizeof bound;
        // The socket was bound to port 0, so the system picked a free port, and this reads back
        // which one.
        getsockname(front_, reinterpret_cast<sockaddr*>(&bound), &len);
        port_ = ntohs(bound.sin_port);
    }
    // Datagrams still waiting in the queue are discarded with the relay.
    ~UdpRelay() {
        close(front_);
        for (auto& [key, up] : upstream_) close(up.socket);
    }
    uint16_t Port() const { return port_; }
    uint64_t Dropped() const { return dropped_; }
    uint64_t Duplicated() const { return duplicated_; }

    void Pump() {
        uint8_t buffer[2048];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n;
        while ((n = recvfrom(front_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len)) > 0) {
            Upstream& up = UpstreamFor(from);
            Schedule(up.socket, service_, buffer, static_cast<size_t>(n));
            // recvfrom overwrites the length with the size of the address it stored, so it is
            // reset before the next call.
            len = sizeof from;
        }
        // Replies leave through the front socket, so a client sees them come from the address it
        // sent to.
        for (auto& [key, up] : upstream_)
            while ((n = recv(up.socket, buffer, sizeof buffer, 0)) > 0) Schedule(front_, up.client, buffer, size_t(n));
        // One reading serves the whole pass, so a slow pass does not make later entries due
        // midway.
        double now = Now();
        for (auto it = queue_.begin(); it != queue_.end();) {
            // The queue is in arrival order, not sorted by due time. If entries due at 30 and 10
            // are both found at 35, they go out in queue order, so reordering by delay needs pumps
            // in between.
            if (it->due > now) {
                ++it;
                continue;
            }
            sendto(it->socket, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<const sockaddr*>(&it->to),
                   sizeof it->to);
            it = queue_.erase(it);
        }
    }

private:
    struct Upstream {
        // Closed by the relay's destructor, not by this struct, so copying an Upstream does not
        // duplicate the socket.
        int socket;
        sockaddr_in client;
    };
    struct Datagram {
        // Milliseconds on the clock that Now reads.
        double due;
        int socket;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };

    static int OpenSocket() {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&any), sizeof any);
        // Without this the receive loops in Pump would block once a socket ran empty.
        fcntl(s, F_SETFL, O_NONBLOCK);
        return s;
    }
    static double Now() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    Upstream& UpstreamFor(const sockaddr_in& client) {
        // Packs the 32-bit address above the 16-bit port. The cast comes before the shift, or the
        // upper address bits would be lost. Byte order does not matter, as the key is just
        // compared.
        uint64_t key = (uint64_t(client.sin_addr.s_addr) << 16) | client.sin_port;
        auto it = upstream_.find(key);
        if (it == upstream_.end()) it = upstream_.emplace(key, Upstream{OpenSocket(), client}).first;
        return it->second;
    }
    // Draws decide loss first, then duplication, then a separate delay for each copy. Draws lie in
    // [0, 1), so a chance of 0 does not trigger and a chance of 1 does.
    void Schedule(int socket, const sockaddr_in& to, const uint8_t* data, size_t size) {
        std::uniform_real_distribution<double> chance(0, 1);
        if (chance(rng_) < faults_.loss) {
            ++dropped_;
            return;
        }
        int copies = chance(rng_) < faults_.duplicate ? 2 : 1;
        duplicated_ += copies - 1;
        for (int i = 0; i < copies; ++i)
            queue_.push_back({Now() + chance(rng_) * faults_.maxDelayMs, socket, to, {data, data + size}});
    }

    Faults faults_;
    std::mt19937 rng_;
    sockaddr_in service_{};
    int front_ = -1;
    uint16_t port_ = 0;
    std::map<uint64_t, Upstream> upstream_;
    std::vector<Datagram> queue_;
    uint64_t dropped_ = 0, duplicated_ = 0;
};

}  // namespace hf::test
