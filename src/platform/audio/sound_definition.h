#pragma once
// What the synthesizer renders: clips (a few layered voices) and music tracks (instruments,
// chords and note lines arranged in sections). Both are read from small TOML files in
// assets/sounds and assets/music; the file name without ".toml" is the id.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

enum class Waveform { Square, Triangle, Saw, Noise, Sine };

// One oscillator through an ADSR envelope, an optional pitch slide, vibrato and filters.
struct SynthVoice {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;       // square: share of the period spent high
    float frequency = 440;   // Hz at the start of the note (noise: how often it changes)
    float slideTo = 0;       // Hz at the end of the held part; 0 keeps the pitch
    float ratio = 1;         // music: frequency factor on the played note (layers, detune)
    float start = 0;         // seconds into the clip
    float duration = 0.2f;   // seconds held before the release
    float attack = 0.005f;   // seconds
    float decay = 0.05f;     // seconds
    float sustain = 0.7f;    // level 0..1
    float release = 0.08f;   // seconds after the held part
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float vibratoDelay = 0;  // seconds before the vibrato sets in
    float lowpass = 0;       // cutoff Hz, 0 = off
    float lowpassTo = 0;     // cutoff at the end of the note, 0 = constant
    float highpass = 0;      // cutoff Hz, 0 = off
    float volume = 1;

    float Length() const { return start + duration + release; }
};

struct SoundDefinition {
    std::string id;
    float volume = 0.8f;  // the peak the rendered clip is scaled to
    std::vector<SynthVoice> voices;

    float Length() const;
};

// A music instrument: its voices are layered on every note. Pitched instruments take the note's
// pitch (times each voice's ratio) and length; drums keep their own pitch and length.
struct Instrument {
    std::vector<SynthVoice> voices;
    bool drum = false;
    int octave = 4;     // where chord degrees are placed
    float gate = 0.9f;  // share of the written note length that is held
    float pan = 0;      // -1 left .. 1 right
    float volume = 1;
};

// One instrument's part in a section, one token per step:
//   "."  rest          "-"  hold the previous note        "|"  bar line, ignored
//   "A4", "F#3", "Bb5"  a note                             "c"  the whole current chord
//   "1" "3" "5" "7" "8" "9" "10" "12", also "2" "4" "6"   a degree of the current chord;
//        a trailing "_" puts it an octave lower, a trailing "'" an octave higher
//   "x" hit, "X" accent, "o" ghost (the note's loudness; for drums, a hit)
// A line shorter than its section repeats.
struct TrackLine {
    std::string name;        // its key in the section; a section "like" another replaces lines by key
    std::string instrument;  // the key, unless the line names another
    std::vector<std::string> tokens;
    int stepsPerBeat = 4;
    std::optional<int> octave;  // overrides the instrument's
};

struct TrackSection {
    std::vector<std::string> chords;  // one entry per step of the track's resolution
    int bars = 0;
    int transpose = 0;  // semitones, applied to notes and chords
    std::vector<TrackLine> lines;
};

struct TrackDefinition {
    std::string id;
    std::string name;   // shown to the player
    float tempo = 120;  // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    float volume = 0.8f;  // the peak the rendered track is scaled to
    std::map<std::string, Instrument> instruments;
    std::map<std::string, TrackSection> sections;
    std::vector<std::string> form;  // section names in playing order

    float SecondsPerBeat() const { return 60.0f / tempo; }
    int Bars() const;
    // The written length, without the last notes' release.
    float WrittenLength() const;
};

// Readers. On a malformed file they log what is wrong and return nothing; the game goes on.
std::optional<SoundDefinition> LoadSoundDefinition(const std::string& path);
std::optional<TrackDefinition> LoadTrackDefinition(const std::string& path);
std::optional<SoundDefinition> ParseSoundDefinition(std::string_view toml, std::string id);
std::optional<TrackDefinition> ParseTrackDefinition(std::string_view toml, std::string id);

// "A4" -> 440 Hz; nothing for a token that is not a note.
std::optional<float> NoteFrequency(std::string_view note);

}  // namespace hf
