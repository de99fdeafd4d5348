#include "scenes/level/run_wiring.h"

#include "enemies/spawner.h"
#include "hero/char_health.h"
#include "hero/game_ids.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "progression/item_slot_script.h"
#include "progression/level_up_upgrade_script.h"
#include "progression/weapon_controller.h"
#include "run_end/end_game_controller.h"
#include "sound/music_controller.h"

namespace hf {

namespace {

// The hero's weapon with this offer id, read when asked: a test may swap the weapons after the
// level was built.
WeaponController* WeaponOf(GameObject* hero, int offerId) {
    if (!hero) return nullptr;
    for (WeaponController* w : hero->GetAll<WeaponController>())
        if (w->weaponId == offerId) return w;
    return nullptr;
}

}  // namespace

void WireRun(GameObject& heroObject, LevelUpUpgradeScript& recordRef, EndGameController& endRef,
             MusicController& musicRef, Spawner* spawnerRef) {
    CharHealth* health = heroObject.Get<CharHealth>();
    if (!health) return;
    Handle<GameObject> hero = &heroObject;
    Handle<LevelUpUpgradeScript> record = &recordRef;
    Handle<EndGameController> end = &endRef;
    Handle<MusicController> music = &musicRef;
    HeroEvents& events = health->events;

    events.leveledUp.AddListener([record] {
        if (record) record->LevelUpUpgrade();
    });
    events.died.AddListener([end, music, record](bool freeRevive) {
        // An offer or chest screen open at the death must not stay over the fade and the
        // revive with the run going on: it waits until the hero is up again.
        if (record) record->SetScreensAside();
        if (end) end->GameLost(freeRevive);
        if (!music) return;
        music->StopAllRoutines();
        if (music->audioSrc) music->audioSrc->Stop();
    });
    endRef.revived.AddListener([record] {
        if (record) record->BringScreensBack();
    });
    events.reviving.AddListener([music] {
        if (!music) return;
        if (music->audioSrc) music->audioSrc->Play();
        music->PlayNewSong();
    });
    events.startingWeapon.AddListener([hero](int offerId) {
        if (WeaponController* w = WeaponOf(hero.Get(), offerId)) return w->Upgrade();
        Log::Info("starting weapon ", offerId, " is not built yet; the hero starts without it");
    });
    events.slowShare.AddListener([hero](float percent) {
        if (WeaponController* bow = WeaponOf(hero.Get(), ids::kBow)) bow->SetSlowPercent(percent);
    });
    events.itemSlots.AddListener([](int slots) {
        if (slots == 5 && ItemSlotScript::Instance) ItemSlotScript::Instance->CloseSixthSlots();
    });

    if (!spawnerRef) return;
    spawnerRef->minutePassed.AddListener([end] {
        if (end) end->minutes += 1;
    });
    spawnerRef->bossDied.AddListener([end] {
        if (!end) return;
        end->gameLost = false;
        end->GameSuccessfullyFinished();
    });
}

}  // namespace hf
