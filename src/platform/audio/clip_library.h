#pragma once
// Every clip and track of the game: reads the definitions at start and renders them on one
// background thread, effects first, so the first frame never waits for the synthesizer.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_definition.h"

namespace hf {

class ClipLibrary {
public:
    ClipLibrary() = default;
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Reads every *.toml of both folders (sorted by name). Bad files are logged and skipped.
    void Load(const std::string& soundDir, const std::string& musicDir);

    // Renders on a background thread; clips turn Ready() one by one.
    void StartRendering();
    // Renders whatever is left on the calling thread (tools, tests, benchmarks).
    void RenderAll();
    // Ends the background thread soon, even mid-track; unrendered clips stay silent.
    void StopRendering();
    bool AllReady() const;
    // Renders this clip next if it is still waiting (a track that was asked to play).
    void Prioritize(const AudioClip* clip);

    // nullptr for an unknown id.
    const AudioClip* Find(std::string_view id) const;
    std::vector<const AudioClip*> Clips() const;
    std::vector<const AudioClip*> Tracks() const;

private:
    struct Entry {
        std::unique_ptr<AudioClip> clip;
        std::variant<SoundDefinition, TrackDefinition> definition;
    };
    void Render(Entry& entry);
    void RenderRemaining();

    std::vector<Entry> entries_;  // effects first, then tracks; fixed once loading is done
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<int> wanted_{-1};
};

}  // namespace hf
