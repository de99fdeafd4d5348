#pragma once
// The game's one sound-effect player: every game sound is one of its operations, reached
// through `SFXController::Instance`. Each plays once on `audioSrc` over what is already playing.
#include <array>
#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace hf {

// The hero's experience as the bar shows it.
struct ExperienceReading {
    float experience = 0;
    float maxExperience = 0;
};

class SFXController : public Component {
public:
    static constexpr bool kOnePerObject = true;  // a second one is a wiring mistake
    static SFXController* Instance;

    Handle<AudioSource> audioSrc;
    const AudioClip* chestOpening = nullptr;
    const AudioClip* dead1 = nullptr;
    const AudioClip* dead2 = nullptr;
    const AudioClip* enemyHit1 = nullptr;
    const AudioClip* enemyHit2 = nullptr;
    const AudioClip* enemyHit3 = nullptr;
    const AudioClip* levelUp = nullptr;
    const AudioClip* playerHit = nullptr;
    const AudioClip* powerUp = nullptr;
    const AudioClip* weaponSpawn1 = nullptr;
    const AudioClip* weaponSpawn2 = nullptr;
    const AudioClip* weaponSpawn3 = nullptr;
    const AudioClip* weaponSpawn4 = nullptr;
    const AudioClip* barrelBreak1 = nullptr;
    const AudioClip* barrelBreak2 = nullptr;
    const AudioClip* potBreak1 = nullptr;
    const AudioClip* potBreak2 = nullptr;
    const AudioClip* treeHit = nullptr;
    std::array<const AudioClip*, 8> xpSounds{};  // rising in pitch with the bar's fill

    // How XpSound reads the hero's experience; the level scene points it at its hero. Unset, the
    // last reading below is used as it stands (and a reading without a bar plays nothing).
    std::function<ExperienceReading()> charHealth;
    float playerMaxXp = 0;
    float playerXp = 0;
    float playerXpPercent = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // Takes every clip from the audio module by the game's clip ids.
    void UseGameClips();

    void ChestOpeningSound();
    void Dead1Sound();
    void Dead2Sound();
    void EnemyHit2Sound();
    void LevelUpSound();
    void PlayerHitSound();
    void PowerUpSound();
    void WeaponSpawnSound();
    void XpSound();
    // 1 barrel, 2 pot, 3 tree; any other id plays nothing.
    void BreakableSounds(int id);

    // Which of `xpSounds` a fill (percent) plays; -1 for none.
    static int XpSoundIndex(float fillPercent);

private:
    void Play(const AudioClip* clip, float volume);
};

}  // namespace hf
