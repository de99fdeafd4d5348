#pragma once
// The multiplayer settings: the game version that decides who meets whom, the nickname, and the
// table of templates that may be created over the network.
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class GameSettings {
public:
    std::string _gameVersion = "1.0.04";
    std::string _nickName = "DovizazinBabasi";

    const std::string& GameVersion() const { return _gameVersion; }
    // The stem followed by a random number from 0 to 9998, new at every read.
    std::string NickName() const;
};

// A template the network may create, with the resource path it is created by.
struct NetworkedTemplate {
    std::string templateName;
    std::string templatePath;

    // The path is what follows the first "resources" (any case) and one separator, without the
    // extension: "Game/Resources/Heroes/Mira.dat" gives "Heroes/Mira"; no "resources", "".
    static NetworkedTemplate FromAsset(std::string templateName, std::string_view assetPath);
    static std::string ResourcePath(std::string_view assetPath);
};

class GameObject;
struct Vec2;
struct Quat;

// The master settings asset: one per game. Instance() finds it as the single-instance settings
// do: exactly one registered is cached; none or several log why and give nothing.
class MasterManager {
public:
    GameSettings _gameSettings;
    std::vector<NetworkedTemplate> networkedTemplates;

    MasterManager();
    ~MasterManager();
    MasterManager(const MasterManager&) = delete;
    MasterManager& operator=(const MasterManager&) = delete;

    static MasterManager* Instance();
    // The settings of the single instance, or nullptr (logged) when there is not exactly one.
    static const GameSettings* Settings();

    // Creates a listed template over the network; nullptr when it is not listed or its path is
    // empty (logged).
    GameObject* NetworkInstantiate(std::string_view templateName, Vec2 position, const Quat& rotation) const;

    // The game's own asset, with the match's templates listed.
    static MasterManager& Game();
};

}  // namespace hf
