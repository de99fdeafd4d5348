#pragma once
// Helpers for driving NetClients in tests: pump them, keep their events, wait for a condition.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "platform/net/net_client.h"

namespace hf::test {

// A client and every event it has seen, in order.
struct Peer {
    std::unique_ptr<NetClient> client;
    std::vector<NetEvent> events;

    void Pump() {
        client->Poll();
        while (auto e = client->NextEvent()) events.push_back(std::move(*e));
    }
    NetClient* operator->() { return client.get(); }
    size_t Count(NetEvent::Kind kind) const {
        size_t n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    const NetEvent* Last(NetEvent::Kind kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
};

// Pumps until the condition holds or the time is up; real time, since real sockets are involved.
inline bool WaitFor(const std::function<bool()>& done, const std::function<void()>& pump, double seconds = 5) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pump();
    return done();
}

}  // namespace hf::test
