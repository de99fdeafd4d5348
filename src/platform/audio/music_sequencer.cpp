/*
 * Turns a track definition into a list of notes with start, length and frequency, sorted by time
 * in seconds. Run walks the form section by section and hands each line to PlayLine, which steps
 * through its tokens. Resolve translates a token into pitches, asking ChordAt for the chord in
 * force at that beat when the token depends on harmony. Tokens and chords that can't be read are
 * logged and give silence, so a mistake in one line doesn't stop the track.
 */
#include "platform/audio/music_sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"

namespace hf {

namespace {

// MIDI note 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz.
float MidiToHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// "C#4" style names as MIDI numbers; -1 when the token is no note.
int NoteMidi(std::string_view token) {
    auto hz = NoteFrequency(token);
    if (!hz) return -1;
    // Rounds rather than truncates, since a frequency a hair under C4 would otherwise become 59
    // instead of 60.
    return int(std::lround(69.0 + 12.0 * std::log2(double(*hz) / 440.0)));
}

struct Pitches {
    std::vector<int> midi;  // empty: a rest, a hold or a token we skip
    float velocity = 0.85f;
    bool hold = false;
    bool rest = false;
};

// Semitones of a chord degree above the chord's root.
std::optional<int> DegreeOffset(int degree, const std::vector<int>& chord) {
    // Picks tones by their position in the chord, so degree 3 is 3 semitones in a minor chord, 4
    // in a major one and 5 in a sus4. The fallback serves chords with too few tones: degree 7 of a
    // triad becomes the octave. The size test also keeps an empty chord from being read.
    auto tone = [&](size_t i, int fallback) { return i < chord.size() ? chord[i] - chord[0] : fallback; };
    switch (degree) {
        case 1:
            return 0;
        case 2:
            return 2;
        case 3:
            return tone(1, 4);
        case 4:
            return 5;
        case 5:
            return tone(2, 7);
        case 6:
            return 9;
        case 7:
            return tone(3, 12);
        case 8:
            return 12;
        case 9:
            return 14;
        case 10:
            return tone(1, 4) + 12;
        case 11:
            return 17;
        case 12:
            return tone(2, 7) + 12;
        case 13:
            return 21;
        case 15:
            return 24;
        default:
            return std::nullopt;
    }
}

class TrackSequencer {
public:
    explicit TrackSequencer(const TrackDefinition& track) : track_(track) {}

    Sequence Run() {
        float beat = 0;
        for (const std::string& name : track_.form) {
            // at() throws for an unknown name, so the form may list only sections that exist.
            const TrackSection& section = track_.sections.at(name);
            for (const TrackLine& line : section.lines) PlayLine(section, line, beat);
            beat += float(section.bars * track_.beatsPerBar);
        }
        out_.length = beat * track_.SecondsPerBeat();
        // Takes the longest ring-out over the track's instruments, including those no line plays,
        // so the tail can be longer than the last note needs.
        for (auto& [name, inst] : track_.instruments)
            for (auto& v : inst.voices) out_.tail = std::max(out_.tail, v.release + (inst.drum ? v.Length() : 0.0f));
        // Lines were written out one after another, so their notes overlap in time. The stable
        // sort keeps line order among notes that start together.
        std::stable_sort(out_.notes.begin(), out_.notes.end(),
                         [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
        // Moves the member out, which leaves the sequencer good for a single run.
        return std::move(out_);
    }

private:
    void Warn(const std::string& what) {
        // insert reports true only the first time, so a bad token in a repeating pattern is logged
        // once per track.
        if (warned_.insert({what, true}).second) Log::Warn("music/", track_.id, ".toml: ", what);
    }

    std::vector<int> ChordAt(const TrackSection& section, float beatInSection) {
        if (section.chords.empty()) return {};
        // Chords are indexed on the track's own step grid, not the line's. At 4 steps per beat,
        // beat 1.5 is step 6; the small addition keeps float error from truncating it to 5. Past
        // the end of the list the last chord stays in force.
        size_t step = size_t(beatInSection * float(track_.stepsPerBeat) + 1e-3f);
        const std::string& name = section.chords[std::min(step, section.chords.size() - 1)];
        std::vector<int> tones = ChordTones(name);
        if (tones.empty()) Warn("\"" + name + "\" is not a chord");
        int shift = section.transpose;
        for (int& t : tones) t += shift;
        // Keep the root's pitch class in one octave, so a transposed section stays in register.
        if (!tones.empty()) {
            int root = tones[0];
            // The second modulo handles negative roots, since % keeps the sign: Cb has root -1 and
            // wraps to 11. G transposed by 7 has tones 14, 18, 21 and becomes 2, 6, 9.
            int wrapped = ((root % 12) + 12) % 12;
            for (int& t : tones) t += wrapped - root;
        }
        return tones;
    }

    // The order of the tests matters: holds, rests and hits come first, then a drum takes any
    // other token as a hit, and note names are tried before chord tokens.
    Pitches Resolve(const std::string& token, const Instrument& inst, int octave, const TrackSection& section,
                    float beatInSection) {
        Pitches p;
        if (token == "-") {
            p.hold = true;
            return p;
        }
        if (token == ".") {
            p.rest = true;
            return p;
        }
        // Octave 4 gives 60, the MIDI number of C4, to which the chord's semitones are added.
        const int rootBase = 12 * (octave + 1);
        if (token == "x" || token == "X" || token == "o") {
            p.velocity = token == "X" ? 1.0f : token == "x" ? 0.8f : 0.5f;
            if (inst.drum) {
                // The 0 is no pitch; it gives the list one element, so that one note is written.
                // Its frequency is set to 0 for drums.
                p.midi.push_back(0);
            } else if (auto chord = ChordAt(section, beatInSection); !chord.empty()) {
                p.midi.push_back(rootBase + chord[0]);
            }
            return p;
        }
        if (inst.drum) {
            p.midi.push_back(0);
            return p;
        }
        if (int midi = NoteMidi(token); midi >= 0) {
            // Named notes move by the full transposition and, unlike chords, are not folded back
            // into one octave.
            p.midi.push_back(midi + section.transpose);
            return p;
        }
        if (token == "c") {
            for (int t : ChordAt(section, beatInSection)) p.midi.push_back(rootBase + t);
            return p;
        }
        // A chord degree with octave marks.
        size_t digits = 0;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
        // Two digits are enough for the degrees up to 15 and keep stoi far from overflow.
        if (digits > 0 && digits <= 2) {
            int shift = 0;
            bool marksOk = true;
            for (size_t i = digits; i < token.size(); ++i) {
                if (token[i] == '_')
                    shift -= 12;
                else if (token[i] == '\'')
                    shift += 12;
                else
                    marksOk = false;
            }
            std::vector<int> chord = ChordAt(section, beatInSection);
            auto offset = DegreeOffset(std::stoi(token.substr(0, digits)), chord);
            if (marksOk && offset && !chord.empty()) {
                // For "5_" over a G chord at octave 4 this is 60 + 7 + 7 - 12 = 62, the D below
                // that G's fifth.
                p.midi.push_back(rootBase + chord[0] + *offset + shift);
                return p;
            }
        }
        Warn("token \"" + token + "\" is not understood");
        // A rest also ends the note sounding before it.
        p.rest = true;
        return p;
    }

    void PlayLine(const TrackSection& section, const TrackLine& line, float sectionBeat) {
        auto found = track_.instruments.find(line.instrument);
        if (found == track_.instruments.end()) {
            Warn("no instrument \"" + line.instrument + "\"");
            return;
        }
        const Instrument& inst = found->second;
        const int octave = line.octave.value_or(inst.octave);
        const int steps = section.bars * track_.beatsPerBar * line.stepsPerBeat;
        const float stepBeats = 1.0f / float(line.stepsPerBeat);
        const float secondsPerBeat = track_.SecondsPerBeat();
        if (int(line.tokens.size()) > steps) Warn("a line of \"" + line.instrument + "\" is longer than its section");

        // The note in progress is written only when its end is known. At 4 steps per beat and half
        // a second per beat, the tokens "1 - . 1" give a first note from step 0 to 2, 0.25 s long,
        // and a second one that starts at 0.375 s.
        Pitches sounding;
        int soundingFrom = 0;
        auto close = [&](int step) {
            for (int midi : sounding.midi) {
                NoteEvent e;
                e.instrument = &inst;
                e.start = (sectionBeat + float(soundingFrom) * stepBeats) * secondsPerBeat;
                e.length = float(step - soundingFrom) * stepBeats * secondsPerBeat;
                e.frequency = inst.drum ? 0 : MidiToHz(float(midi));
                e.velocity = sounding.velocity;
                out_.notes.push_back(e);
            }
            // Cleared so that a rest followed by another close doesn't write the same note twice.
            sounding = {};
        };
        for (int step = 0; step < steps; ++step) {
            // A short line repeats until the section is full, and a longer one is cut off there.
            // The line must have at least one token for the modulo.
            const std::string& token = line.tokens[size_t(step) % line.tokens.size()];
            Pitches p = Resolve(token, inst, octave, section, float(step) * stepBeats);
            // A hold with nothing sounding stays silent; a note never carries over from the
            // previous section.
            if (p.hold) continue;
            close(step);
            if (!p.rest) {
                sounding = p;
                soundingFrom = step;
            }
        }
        close(steps);
    }

    const TrackDefinition& track_;
    Sequence out_;
    std::map<std::string, bool> warned_;
};

}  // namespace

// Gives the chord's tones as semitones above C, root first, or an empty list for a name it can't
// read. "Bbm7" has root 11 - 1 = 10 and tones 10, 13, 17, 20.
std::vector<int> ChordTones(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},   {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},      {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},  {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"5", {0, 7, 12}},
        {"7sus4", {0, 5, 7, 10}}};
    // Indexed from the letter A, so the first two entries are A and B, above the C that starts the
    // count at 0.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return {};
    int root = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++root, ++i;
    else if (i < name.size() && name[i] == 'b')
        --root, ++i;
    // The whole remainder must match a quality exactly; an empty remainder is the major triad.
    auto quality = kQualities.find(name.substr(i));
    if (quality == kQualities.end()) return {};
    std::vector<int> tones;
    for (int interval : quality->second) tones.push_back(root + interval);
    return tones;
}

// Each note keeps a pointer to its instrument inside `track`, so the definition must outlive the
// returned notes.
Sequence SequenceTrack(const TrackDefinition& track) {
    return TrackSequencer(track).Run();
}

}  // namespace hf
