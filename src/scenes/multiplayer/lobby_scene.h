#pragma once
namespace hf {

class Scene;

// Scene 5: the multiplayer lobby (connection, rooms, the roster with teams, heroes and ready).
void BuildLobby(Scene& scene);
// Scene 4: the team match.
void BuildMatch(Scene& scene);
// Leaves the room (if any) and goes back to the main menu.
void BackToMenu();

}  // namespace hf
