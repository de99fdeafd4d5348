/*
 * Looks up the hero's spawn point once, then copies its position every frame, which carries the
 * attached blades along.
 */
#include "weapons/sword/sword_mother.h"

#include "hero/find_hero.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace hf {

void SwordMother::OnStart() {
    if (GameObject* hero = FindHeroObject(GetScene())) player = hero->Child("SpawnPoint");
}

void SwordMother::Tick(float) {
    if (player) GetTransform().SetPosition(player->transform.Position());
}

}  // namespace hf
