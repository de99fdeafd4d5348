#pragma once

namespace hf {

class Engine;

// The match's templates: the five networked heroes ("Heroes/Dovizaz" ...), the team hooks and
// arrows ("Attacks/..."), each hero's control canvas ("Canvases/...") and the lobby's rows
// ("Lobby/RoomListing", "Lobby/PlayerListing").
void RegisterMultiplayerTemplates(Engine& engine);

}  // namespace hf
