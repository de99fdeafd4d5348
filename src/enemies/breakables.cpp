/*
 * Takes weapon hits until health runs out, then swaps the prop for its broken version. TakeDamage
 * handles sound, flash and health, and hands over to Break once, guarded by broken_. Break sets
 * that flag first, then spawns the pieces, rolls the drop and removes the prop.
 */
#include "enemies/breakables.h"

#include "enemies/spawner.h"
#include "hero/find_hero.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_flash_script.h"
#include "sound/sfx_controller.h"

namespace hf {

void Breakables::OnStart() {
    player = FindHeroObject(GetScene());
}

void Breakables::TakeDamage(float damage) {
    if (broken_) return;  // breaks and drops once, however many hits come in its last frame
    health -= damage;
    if (SFXController* sfx = SFXController::Instance) {
        if (tree)
            sfx->BreakableSounds(3);
        else if (wooden)
            sfx->BreakableSounds(1);
        else if (pot)
            sfx->BreakableSounds(2);
    }
    // A hit that leaves exactly 0 breaks the prop; from health 10, a hit of 4 leaves 6 and just
    // flashes.
    if (health > 0) {
        if (flashScript) flashScript->Flash();
        return;
    }
    Break();
}

void Breakables::Break() {
    broken_ = true;
    Scene& scene = GetScene();
    Transform& t = GetTransform();
    particles = scene.Instantiate(destroyedVersion, t.Position(), t.Rotation());
    DropPickUp();
    if (particles) scene.Destroy(*particles, kPiecesLifetime);
    scene.Destroy(Object());
    if (tree && Spawner::Instance) Spawner::Instance->treeNumber -= 1;
}

// One roll is held against a running sum of the chances. With potion 10, cloak 5 and gold 20, a
// roll of 12 passes 10 and stops at 15, the cloak; a roll above the total of all five drops
// nothing.
void Breakables::DropPickUp() {
    randomedNumber = Rng().Range(1, 100);
    const std::pair<const std::string*, float> drops[] = {{&potion, potionPercent},
                                                          {&assassinsCloak, assassinsCloakPercent},
                                                          {&gold, goldPercent},
                                                          {&goldBag, goldBagPercent},
                                                          {&swiftnessPotion, swiftnessPotionPercent}};
    float sum = 0;
    for (auto [pickUp, chance] : drops) {
        sum += chance;
        if (sum >= float(randomedNumber)) {
            Vec2 p = Position2D();
            // A chosen entry with no template still ends the search, so its share of the roll
            // yields nothing.
            if (!pickUp->empty()) GetScene().Instantiate(*pickUp, {p.x, p.y, 0});
            return;
        }
    }
}

}  // namespace hf
