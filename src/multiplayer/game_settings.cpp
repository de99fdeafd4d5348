/*
 * Builds the table of templates that may be created over the network and gives access to the one
 * settings object holding it. Each MasterManager enters itself in a shared list when constructed
 * and leaves it when destroyed; Instance() reads that list and caches a sole entry. Game() creates
 * and fills the game's own manager on its first call, so Instance() can find that one only
 * afterwards.
 */
#include "multiplayer/game_settings.h"

#include <algorithm>
#include <cctype>

#include "multiplayer/mp_ids.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/net/net_service.h"

namespace hf {

namespace {
// A function-local static exists by the time the first constructor needs it, even during static
// initialisation.
std::vector<MasterManager*>& Loaded() {
    static std::vector<MasterManager*> loaded;
    return loaded;
}
MasterManager* g_cached = nullptr;
}  // namespace

std::string GameSettings::NickName() const {
    return _nickName + std::to_string(Rng().Range(0, 9998));
}

std::string NetworkedTemplate::ResourcePath(std::string_view assetPath) {
    // Only the search uses the lowered copy; it has the same length, so its offsets fit the
    // original.
    std::string lower(assetPath);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    size_t at = lower.find("resources");
    if (at == std::string::npos) return {};
    // In "Game/Resources/Heroes/Mira.dat" the word is at 5, so the path starts at 15.
    size_t start = at + 9 + 1;  // the word and one separator
    // A path ending in "resources" puts start one past the size, where substr would throw.
    if (start > assetPath.size()) return {};
    std::string path(assetPath.substr(start));
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder name and stays.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    return path;
}

NetworkedTemplate NetworkedTemplate::FromAsset(std::string templateName, std::string_view assetPath) {
    return {std::move(templateName), ResourcePath(assetPath)};
}

MasterManager::MasterManager() {
    Loaded().push_back(this);
}

MasterManager::~MasterManager() {
    auto& l = Loaded();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // Otherwise Instance() would go on returning a destroyed manager.
    if (g_cached == this) g_cached = nullptr;
}

MasterManager* MasterManager::Instance() {
    if (g_cached) return g_cached;
    auto& l = Loaded();
    if (l.empty()) {
        Log::Error("Results length is zero. Check the link upwards");
        return nullptr;
    }
    if (l.size() > 1) {
        Log::Error("Results length more than 1. Check the link upwards");
        return nullptr;
    }
    return g_cached = l.front();
}

const GameSettings* MasterManager::Settings() {
    MasterManager* m = Instance();
    return m ? &m->_gameSettings : nullptr;
}

GameObject* MasterManager::NetworkInstantiate(std::string_view templateName, Vec2 position,
                                              const Quat& rotation) const {
    for (const NetworkedTemplate& t : networkedTemplates) {
        // The first entry with the name decides, even if its path is empty and a later duplicate
        // has one.
        if (t.templateName != templateName) continue;
        if (t.templatePath.empty()) {
            Log::Error("Path is empty for ", t.templateName);
            return nullptr;
        }
        return Net().Instantiate(t.templatePath, {position.x, position.y, 0}, rotation);
    }
    return nullptr;
}

MasterManager& MasterManager::Game() {
    static MasterManager game;
    // The static initialiser runs once, so repeated calls do not list the templates twice.
    static const bool listed = [] {
        auto add = [](const char* name) {
            game.networkedTemplates.push_back(
                NetworkedTemplate::FromAsset(name, std::string("Game/Resources/") + name + ".dat"));
        };
        for (const mp::MpHero& h : mp::kMpHeroes) add(h.templateName);
        for (const char* attack :
             {"Attacks/ArtazHookTeam1", "Attacks/ArtazHookTeam2", "Attacks/MiraArrowTeam1", "Attacks/MiraArrowTeam2"})
            add(attack);
        return true;
    }();
    (void)listed;
    return game;
}

}  // namespace hf
