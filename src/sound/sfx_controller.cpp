/*
 * Turns game events into one-shot sounds, each with its own clip and volume. Clips have to be
 * filled in first, by UseGameClips or by hand; every operation then ends in Play, which stays
 * silent when the source or the clip is missing. Callers therefore need to check only that
 * Instance is set.
 */
#include "sound/sfx_controller.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"

namespace hf {

SFXController* SFXController::Instance = nullptr;

// The controller created last becomes the shared one.
void SFXController::OnCreate() {
    Instance = this;
}

void SFXController::OnDestroy() {
    // If a newer controller has already taken over, destroying the old one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void SFXController::UseGameClips() {
    AudioSystem* audio = Audio();
    if (!audio) return;
    chestOpening = audio->Clip("chest_opening");
    dead1 = audio->Clip("dead_1");
    dead2 = audio->Clip("dead_2");
    enemyHit1 = audio->Clip("enemy_hit_1");
    enemyHit2 = audio->Clip("enemy_hit_2");
    enemyHit3 = audio->Clip("enemy_hit_3");
    levelUp = audio->Clip("level_up");
    playerHit = audio->Clip("player_hit");
    powerUp = audio->Clip("power_up");
    weaponSpawn1 = audio->Clip("weapon_spawn_1");
    weaponSpawn2 = audio->Clip("weapon_spawn_2");
    weaponSpawn3 = audio->Clip("weapon_spawn_3");
    weaponSpawn4 = audio->Clip("weapon_spawn_4");
    barrelBreak1 = audio->Clip("barrel_break_1");
    barrelBreak2 = audio->Clip("barrel_break_2");
    potBreak1 = audio->Clip("pot_break_1");
    potBreak2 = audio->Clip("pot_break_2");
    treeHit = audio->Clip("tree_hit");
    // The clip ids count from 1 and the array from 0, so xpSounds[0] holds "xp_1" and xpSounds[7]
    // holds "xp_8".
    for (size_t i = 0; i < xpSounds.size(); ++i) xpSounds[i] = audio->Clip("xp_" + std::to_string(i + 1));
}

void SFXController::Play(const AudioClip* clip, float volume) {
    if (!audioSrc || !clip) return;
    audioSrc->PlayOneShot(clip, volume);
}

void SFXController::ChestOpeningSound() {
    Play(chestOpening, 0.7f);
}
void SFXController::Dead1Sound() {
    Play(dead1, 0.8f);
}
void SFXController::Dead2Sound() {
    Play(dead2, 0.8f);
}

void SFXController::EnemyHit2Sound() {
    const AudioClip* hits[] = {enemyHit1, enemyHit2, enemyHit3};
    // Range includes both ends, so 0 to 2 covers the three clips; a clip added to the array needs
    // the upper bound raised too.
    Play(hits[Rng().Range(0, 2)], 0.6f);
}

void SFXController::LevelUpSound() {
    Play(levelUp, 0.7f);
}
void SFXController::PlayerHitSound() {
    Play(playerHit, 1);
}
void SFXController::PowerUpSound() {
    Play(powerUp, 1);
}

void SFXController::WeaponSpawnSound() {
    const AudioClip* spawns[] = {weaponSpawn1, weaponSpawn2, weaponSpawn3, weaponSpawn4};
    Play(spawns[Rng().Range(0, 3)], 0.8f);
}

int SFXController::XpSoundIndex(float fillPercent) {
    // Written as a negation so that NaN, which fails every comparison, also ends up here.
    if (!(fillPercent < 100)) return -1;  // full (or no sensible reading): nothing
    if (fillPercent < 0) return 0;
    // Eight steps of 12.5 percent: 40 / 12.5 is 3.2, which gives index 3. The cap keeps the result
    // inside the eight-entry array.
    return std::min(int(std::floor(fillPercent / 12.5f)), 7);
}

void SFXController::XpSound() {
    if (charHealth) {
        ExperienceReading reading = charHealth();
        playerMaxXp = reading.maxExperience;
        playerXp = reading.experience;
    }
    // 30 of 80 gives 37.5, which plays index 3. With a maximum of 0, the float division gives NaN
    // for no experience and infinity for a positive amount, and XpSoundIndex answers -1 to both.
    playerXpPercent = playerXp * 100 / playerMaxXp;
    int k = XpSoundIndex(playerXpPercent);
    if (k >= 0) Play(xpSounds[size_t(k)], 0.4f);
}

void SFXController::BreakableSounds(int id) {
    switch (id) {
        case 1:
            Play(Rng().Range(1, 2) == 1 ? barrelBreak1 : barrelBreak2, 0.5f);
            break;
        case 2:
            Play(Rng().Range(1, 2) == 1 ? potBreak1 : potBreak2, 0.7f);
            break;
        case 3:
            Play(treeHit, 1);
            break;
        default:
            break;
    }
}

}  // namespace hf
