/*
 * Reads the autopilot's text setting and then plays by polling. PollInput advances two timers and
 * calls Lobby or Match by the active scene's index. Lobby works out its next step from the network
 * and roster state instead of remembering how far it got, and Match picks its foe afresh on each
 * call. SceneLoaded restarts the timers, so waits count from the scene's start.
 */
#include "app/mp_autopilot.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "multiplayer/dovizaz_control.h"
#include "multiplayer/mp_char_movement.h"
#include "multiplayer/mp_ids.h"
#include "multiplayer/player_listing.h"
#include "multiplayer/player_listings_menu.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/net/net_service.h"

namespace hf {

// Fields are written as they are checked, so a failed parse can leave spec partly filled.
// "den,2,3,4" gives room den, team 2, hero 3 and a start at 4 members.
bool ParseMpAuto(const std::string& text, MpAutoSpec& spec, std::string* error) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    auto number = [](const std::string& s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    };
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (parts.size() < 3 || parts.size() > 4 || parts[0].empty()) return fail("--mp-auto is ROOM,TEAM,HERO[,START]");
    spec.room = parts[0];
    if (!number(parts[1], spec.team) || !mp::ValidTeam(spec.team)) return fail("--mp-auto: TEAM is 1 or 2");
    if (!number(parts[2], spec.hero) || !mp::ValidHero(spec.hero)) return fail("--mp-auto: HERO is 1 to 5");
    if (parts.size() == 4 && (!number(parts[3], spec.startWith) || spec.startWith < 2 || spec.startWith > 6))
        return fail("--mp-auto: START is 2 to 6 members");
    return true;
}

void MpAutopilot::SceneLoaded(Scene&) {
    retry_ = 0;
    clock_ = 0;
    aiming_ = false;
}

void MpAutopilot::PollInput() {
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Get();
    float dt = engine.time.unscaledDeltaTime;
    retry_ -= dt;
    clock_ += dt;
    if (engine.ActiveSceneIndex() == mp::kLobbyScene) Lobby(dt);
    if (engine.ActiveSceneIndex() == mp::kMatchScene) Match(dt);
}

void MpAutopilot::Lobby(float) {
    NetService& net = Net();
    if (!net.IsConnected() || retry_ > 0) return;
    // Set before the steps below so that a request has half a second to show in the state before
    // it is read again; joining and starting raise it to 2 seconds.
    retry_ = 0.5f;
    if (!net.InRoom()) {
        if (net.InLobby()) net.JoinOrCreateRoom(spec_.room, RoomOptions{});
        retry_ = 2;
        return;
    }
    auto* roster = Engine::Get().ActiveScene().FindComponent<PlayerListingsMenu>();
    if (!roster || clock_ < 1.5f) return;  // a moment to be seen in the roster
    if (roster->myTeam != spec_.team) return roster->ChangeTeam(spec_.team);
    if (!roster->ready) {
        roster->OnClick_SelectHero(spec_.hero);
        roster->OnClick_ReadyUp();
        return;
    }
    const RoomState* room = net.CurrentRoom();
    if (spec_.startWith == 0 || !net.IsMasterClient() || int(room->players.size()) < spec_.startWith) return;
    if (clock_ < 4) return;
    roster->OnClick_StartGame();
    retry_ = 2;
}

void MpAutopilot::Match(float dt) {
    InputSystem* input = InputSystem::Get();
    if (!input) return;
    Scene& scene = Engine::Get().ActiveScene();
    MpCharMovement* me = nullptr;
    std::vector<MpCharMovement*> heroes = scene.FindComponents<MpCharMovement>();
    for (MpCharMovement* m : heroes)
        if (m->IsMine()) me = m;
    if (!me) return;
    MpCharMovement* foe = nullptr;
    float best = 1e9f;
    for (MpCharMovement* m : heroes) {
        if (m == me || !mp::ValidTeam(m->team) || m->team == me->team) continue;
        float d = (m->Position2D() - me->Position2D()).Length();
        if (d < best) best = d, foe = m;
    }
    if (!foe) {
        input->SetGamepadStick({});
        input->SetGamepadAimStick({});
        return;
    }
    Vec2 to = foe->Position2D() - me->Position2D();
    Vec2 dir = to.LengthSquared() > 1e-6f ? to.Normalized() : Vec2{1, 0};
    bool ranged = me->selectedHeroId == 3 || me->selectedHeroId == 4;
    float keep = ranged ? 4.5f : 1.1f;
    // Beyond keep the hero walks straight at the foe; within it, it circles at 0.6 tilt, as dir
    // {1, 0} becomes {0, -0.6}. aiming_ still holds the previous frame's value here and stops the
    // walk during a ranged aim.
    input->SetGamepadStick(aiming_ ? Vec2{} : best > keep ? dir : Vec2{dir.y, -dir.x} * 0.6f);
    // The attacks, every so often, through the player's own inputs.
    float period = ranged ? 1.6f : 0.7f;
    float phase = std::fmod(clock_, period);
    if (ranged) {
        // The aim stick is held for the first 0.75 s of each 1.6 s period and centred for the
        // rest.
        aiming_ = phase < 0.75f && best < 9;
        input->SetGamepadAimStick(aiming_ ? dir : Vec2{});
    } else if (phase < dt && best < 2.2f) {
        // phase is below dt just in the frame where clock_ passes a multiple of the period: from
        // 0.695 to 0.711 with dt 0.016, phase is 0.011. That gives one strike request per 0.7 s,
        // and a foe out of reach in that frame waits for the next period.
        if (auto* d = me->Object().Get<DovizazContol>()) d->RequestStrike();
    }
}

}  // namespace hf
