/*
 * Turns folders of TOML definitions into playable clips in two phases. Load makes one entry per
 * readable definition with id and length filled in but no samples, and RenderRemaining later
 * synthesizes the samples, on the worker thread or on the caller's. The entries are shared between
 * threads without a lock, so loading has to finish before StartRendering. After that the threads
 * coordinate through atomics: the cancel flag, the wanted index and each clip's ready flag.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/music_sequencer.h"
#include "platform/core/log.h"

namespace hf {

namespace {

std::vector<std::string> TomlFiles(const std::string& dir) {
    std::vector<std::string> files;
    if (dir.empty()) return files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        Log::Warn("no sound folder ", dir, "; its sounds stay silent");
        return files;
    }
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".toml") files.push_back(entry.path().string());
    // Directory order is unspecified; sorting fixes the render order and decides which of two
    // equal ids Find returns first.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Destroying a std::thread that is still joinable ends the program, so the worker is joined before
// the members go.
ClipLibrary::~ClipLibrary() {
    StopRendering();
}

void ClipLibrary::Load(const std::string& soundDir, const std::string& musicDir) {
    for (const std::string& path : TomlFiles(soundDir)) {
        auto def = LoadSoundDefinition(path);
        if (!def) continue;
        auto clip = std::make_unique<AudioClip>();
        clip->id = def->id;
        clip->name = def->id;
        clip->length = def->Length();
        entries_.push_back({std::move(clip), std::move(*def)});
    }
    for (const std::string& path : TomlFiles(musicDir)) {
        auto def = LoadTrackDefinition(path);
        if (!def) continue;
        auto clip = std::make_unique<AudioClip>();
        clip->id = def->id;
        clip->name = def->name;
        clip->isMusic = true;
        Sequence seq = SequenceTrack(*def);
        clip->length = seq.length + seq.tail;
        entries_.push_back({std::move(clip), std::move(*def)});
    }
}

void ClipLibrary::Render(Entry& entry) {
    AudioClip& clip = *entry.clip;
    if (clip.Ready()) return;
    if (auto* sound = std::get_if<SoundDefinition>(&entry.definition)) {
        clip.pcm = RenderSound(*sound);
    } else {
        clip.pcm = RenderTrack(std::get<TrackDefinition>(entry.definition), kSampleRate, &cancel_);
        if (cancel_.load()) return;
    }
    // Release order publishes the finished pcm along with the flag, so the samples must not change
    // after this store. A cancelled track returns above without setting it and can be rendered
    // again from the start.
    clip.ready.store(true, std::memory_order_release);
}

void ClipLibrary::RenderRemaining() {
    // Only the last line of the loop advances `next`, so a request never skips an entry. With next
    // at 2 and 7 wanted, 7 is rendered, then 2, 3 and so on, and Render returns at once when it
    // reaches 7.
    for (size_t next = 0; next < entries_.size() && !cancel_.load();) {
        // A clip somebody is waiting for goes before the rest.
        int wanted = wanted_.exchange(-1);
        if (wanted >= 0 && !entries_[size_t(wanted)].clip->Ready()) {
            Render(entries_[size_t(wanted)]);
            continue;
        }
        Render(entries_[next++]);
    }
}

// There is a single slot: a newer request replaces one the renderer has not picked up yet.
void ClipLibrary::Prioritize(const AudioClip* clip) {
    if (!clip || clip->Ready()) return;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].clip.get() == clip) wanted_ = int(i);
}

void ClipLibrary::StartRendering() {
    // A worker that has finished stays joinable until it is joined, so a second call does nothing
    // before StopRendering or RenderAll.
    if (worker_.joinable()) return;
    cancel_ = false;
    worker_ = std::thread([this] { RenderRemaining(); });
}

void ClipLibrary::RenderAll() {
    // Waits for a running worker to finish its list instead of cancelling it. The flag is then
    // cleared, because after StopRendering the loop would otherwise end at once.
    if (worker_.joinable()) worker_.join();
    cancel_ = false;
    RenderRemaining();
}

void ClipLibrary::StopRendering() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

bool ClipLibrary::AllReady() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.clip->Ready(); });
}

const AudioClip* ClipLibrary::Find(std::string_view id) const {
    for (const Entry& e : entries_)
        if (e.clip->id == id) return e.clip.get();
    return nullptr;
}

std::vector<const AudioClip*> ClipLibrary::Clips() const {
    std::vector<const AudioClip*> out;
    for (const Entry& e : entries_)
        if (!e.clip->isMusic) out.push_back(e.clip.get());
    return out;
}

std::vector<const AudioClip*> ClipLibrary::Tracks() const {
    std::vector<const AudioClip*> out;
    for (const Entry& e : entries_)
        if (e.clip->isMusic) out.push_back(e.clip.get());
    return out;
}

}  // namespace hf
