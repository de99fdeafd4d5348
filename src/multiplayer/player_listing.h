#pragma once
// One roster row: the member's nickname, the picture of the hero it locked, a background in its
// team's colour and a mark once it is ready.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/net/net_callbacks.h"

namespace hf {

class GameObject;
class Image;
class Text;

class PlayerListing : public Component, public NetCallbacks {
public:
    Handle<Text> text;
    PlayerId Player = 0;
    bool ready = false;
    Handle<Image> heroImage;
    std::vector<std::string> heroSprites;  // by hero number; element 0 for hero 0
    Handle<Image> backgroundImage;
    Handle<GameObject> readyMark;  // shown while `ready`

    void SetPlayerInfo(const NetPlayer& player);
    void SetPlayerText(const NetPlayer& player);
    void SetPlayerImage(const NetPlayer& player);
    void SetPlayerTeamColor(const NetPlayer& player);
    void SetReady(bool state);

    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const PropertyTable& changed) override;
};

}  // namespace hf
