#pragma once
// Development only (--mp-auto ROOM,TEAM,HERO[,START]): a game that plays the team match by
// itself, so two windows on one machine can be scripted to meet and fight. In the lobby it joins
// or creates the room, takes its team and hero and locks it; with START it starts the match once
// that many members are in and ready. In the match it walks at the nearest foe and attacks it
// through the same inputs a player uses (the movement stick, the aim stick, the strike button).
#include <string>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"

namespace hf {

class MpCharMovement;

struct MpAutoSpec {
    std::string room;
    int team = 1;
    int hero = 1;
    int startWith = 0;  // 0: never start; 2 to 6: start with that many ready members
};
// False with a reason when the text is not ROOM,TEAM,HERO[,START].
bool ParseMpAuto(const std::string& text, MpAutoSpec& spec, std::string* error);

class MpAutopilot : public EngineModule {
public:
    explicit MpAutopilot(MpAutoSpec spec) : spec_(std::move(spec)) {}
    void PollInput() override;
    void SceneLoaded(Scene& scene) override;

private:
    void Lobby(float dt);
    void Match(float dt);
    MpAutoSpec spec_;
    float retry_ = 0;
    float clock_ = 0;
    bool aiming_ = false;
};

}  // namespace hf
