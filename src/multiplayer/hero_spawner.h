#pragma once
// Makes this client's hero when the match scene is built: its control canvas (local only), the
// hero itself over the network at its team's spawn point, and the follow camera on it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace hf {

class FollowCamera;
class GameObject;

class HeroSpawner : public Component {
public:
    std::vector<std::string> heroes;  // the networked hero of number n at element n − 1
    Handle<GameObject> spawnedHero;
    int heroId = 0;
    std::vector<std::string> heroCanvases;   // the control canvas of hero n at element n − 1
    Handle<GameObject> leftTeamSpawnPoint;   // team 1
    Handle<GameObject> rightTeamSpawnPoint;  // team 2
    Handle<FollowCamera> cam;

    void OnCreate() override;
};

}  // namespace hf
