/*
 * A test sends a message through Send, which encodes it and hands the bytes to the service through
 * Raw with the clock held in now. The service answers through the RecordingOutbox it was built
 * with, which decodes each reply into the recipients' inboxes, where Got, Last and Count read it.
 * Inboxes only grow until something clears them, so a test clears them before the step whose
 * replies it wants to see alone.
 */
#pragma once
// The room service core with no network: clients are ids, their messages go straight in, and
// what the service sends is decoded into one inbox per client.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/net/protocol/codec.h"
#include "platform/net/protocol/registry.h"
#include "server/room_service.h"

namespace hf::test {

struct RecordingOutbox : rooms::Outbox {
    std::map<rooms::ClientId, std::vector<net::Message>> inbox;
    std::map<rooms::ClientId, std::vector<uint8_t>> channels;  // per message, parallel to inbox
    std::map<rooms::ClientId, std::string> dropped;

    // Decodes once and gives each recipient a copy. Bytes that do not decode fail the test and are
    // recorded for nobody.
    void Send(std::span<const rooms::ClientId> to, uint8_t channel, const net::Bytes& bytes) override {
        std::optional<net::Message> m = net::Decode(bytes);
        EXPECT_TRUE(m) << "the service sent bytes it cannot read back";
        if (!m) return;
        for (rooms::ClientId id : to) {
            inbox[id].push_back(*m);
            channels[id].push_back(channel);
        }
    }
    void Drop(rooms::ClientId client, const std::string& reason) override { dropped[client] = reason; }
};

class RoomServiceTest : public ::testing::Test {
protected:
    explicit RoomServiceTest(net::NetRegistry registry = net::DefaultRegistry(), rooms::ServiceLimits limits = {})
        : service(std::move(registry), out, limits) {}

    void Raw(rooms::ClientId id, const net::Bytes& bytes, uint8_t channel = net::kReliableChannel) {
        service.Receive(id, channel, bytes.data(), bytes.size(), now);
    }
    void Send(rooms::ClientId id, const net::Message& m, uint8_t channel = net::kReliableChannel) {
        Raw(id, net::Encode(m), channel);
    }
    // A connected client that said hello, with its inbox emptied.
    rooms::ClientId Connect(const std::string& nick = "", const std::string& version = "1.0.04") {
        rooms::ClientId id = nextId++;
        EXPECT_TRUE(service.Connect(id));
        Send(id, net::Hello{net::kProtocolVersion, version, nick.empty() ? "Player" + std::to_string(id) : nick});
        out.inbox[id].clear();
        return id;
    }
    // A client in the named room (created by the first to come), inboxes of everyone emptied.
    rooms::ClientId InRoom(const std::string& room, int maxPlayers = 6, const std::string& version = "1.0.04") {
        rooms::ClientId id = Connect("", version);
        Send(id, net::CreateRoom{room, maxPlayers, true, true, true});
        EXPECT_EQ(RoomOf(id), room);
        ClearAll();
        return id;
    }
    // An unknown client and one outside any room both give an empty string.
    std::string RoomOf(rooms::ClientId id) const {
        const rooms::Client* c = service.FindClient(id);
        return c && c->room ? c->room->name : "";
    }
    const rooms::Room* Room(const std::string& name, const std::string& version = "1.0.04") const {
        return service.FindRoom(version, name);
    }
    net::PropertyTable Props(rooms::ClientId id) const {
        const rooms::Client* c = service.FindClient(id);
        return c ? c->properties : net::PropertyTable{};
    }
    template <class T>
    std::vector<T> Got(rooms::ClientId id) {
        std::vector<T> found;
        for (auto& m : out.inbox[id])
            if (auto* t = std::get_if<T>(&m)) found.push_back(*t);
        return found;
    }
    // When nothing matches, the test is marked failed but goes on with a default T, so indexing
    // into a list inside it still needs care.
    template <class T>
    T Last(rooms::ClientId id) {
        auto all = Got<T>(id);
        EXPECT_FALSE(all.empty()) << "client " << id << " got no such message";
        return all.empty() ? T{} : all.back();
    }
    size_t Count(rooms::ClientId id) { return out.inbox[id].size(); }
    void ClearAll() {
        out.inbox.clear();
        out.channels.clear();
    }
    void ExpectInvariants() { EXPECT_EQ(service.CheckInvariants(), ""); }

    // Must stay declared before service: members are built in this order and destroyed in reverse,
    // so the outbox exists for as long as the service refers to it.
    RecordingOutbox out;
    rooms::RoomService service;
    double now = 100;
    rooms::ClientId nextId = 1;
};

}  // namespace hf::test
