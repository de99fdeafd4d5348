#include "sound/music_controller.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hf {

void MusicController::OnStart() {
    chain_ = StartRoutine(PlayNextSong(startClip));
}

Routine MusicController::PlayNextSong(const AudioClip* clip) {
    if (!audioSrc || !clip) co_return;
    audioSrc->clip = clip;
    audioSrc->Play();
    lastPlayedSong = clip;
    songNameText = "♪ " + clip->name;

    co_await Until([this] { return !audioSrc || !audioSrc->IsPlaying(); });
    co_await RealSeconds(kGapSeconds);  // runs on while the game is paused

    nextSong = DrawOtherThan(lastPlayedSong);
    if (nextSong) chain_ = StartRoutine(PlayNextSong(nextSong));
}

void MusicController::PlayNewSong() {
    if (otherClips.empty()) {
        Log::WarnOnce("music no tracks", "the level music has no tracks to play");
        return;
    }
    // One chain at a time, even if the old one was left running.
    StopRoutine(chain_);
    chain_ = StartRoutine(PlayNextSong(otherClips[size_t(Rng().Range(0, int(otherClips.size()) - 1))]));
}

const AudioClip* MusicController::DrawOtherThan(const AudioClip* last) {
    if (otherClips.empty()) {
        Log::WarnOnce("music no tracks", "the level music has no tracks to play");
        return nullptr;
    }
    const auto other = [last](const AudioClip* c) { return c && c != last; };
    const int count = int(otherClips.size());
    if (std::none_of(otherClips.begin(), otherClips.end(), other)) {
        // Drawing again would never end; the only track there is plays again.
        Log::WarnOnce("music one track", "the level music needs two different tracks; repeating the last one");
        return last;
    }
    const AudioClip* pick;
    do {
        pick = otherClips[size_t(Rng().Range(0, count - 1))];
    } while (!other(pick));
    return pick;
}

}  // namespace hf
