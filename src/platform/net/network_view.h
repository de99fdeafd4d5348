#pragma once
// Marks an object as shared over the room service. The service adds it to every object it
// creates over the network, before the object's creation hooks run, so a component may ask
// IsMine() from OnCreate on. The owner's pose is sent after each frame; other copies take the
// poses that arrive. Destroying the owner's copy destroys it for everyone; destroying another
// copy removes only that copy.
#include <string>

#include "platform/core/component.h"
#include "platform/net/net_types.h"

namespace hf {

class NetService;

class NetworkView : public Component {
public:
    ObjectId viewId = 0;  // 0 until the service has given the object its id
    PlayerId owner = 0;
    PlayerId creator = 0;
    std::string templateName;
    bool syncTransform = true;

    // True on the client that owns the object (also while its id is on the way).
    bool IsMine() const;

    void OnDestroy() override;

private:
    friend class NetService;
    NetService* service_ = nullptr;
    uint32_t token_ = 0;  // our creation request, while it is pending
    Pose lastSent_;
    bool sentOnce_ = false;
};

}  // namespace hf
