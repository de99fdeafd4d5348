// Over 400 lines: the readers of the effect and the track formats share every number check and
// the voice table, and each number names its valid range next to its default.
#include "platform/audio/sound_definition.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/escape.h"
#include "platform/core/log.h"
#include "platform/core/safe_file.h"

namespace hf {

namespace {

// Warns about keys the reader does not know, so a typo in a sound file does not go unnoticed.
void CheckKeys(const toml::table& table, const std::vector<std::string_view>& known, const std::string& where) {
    // Looks only at this table's own keys and never descends into nested tables. It just warns, so
    // an unknown key does not stop the file from loading.
    for (auto& [key, node] : table) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end())
            Log::Warn(where, ": unknown key \"", Escaped(key.str()), "\" ignored");
    }
}

// Sane bounds of a definition: a clip of at most half a minute, a track of a quarter hour.
// Beyond them the synthesizer would allocate gigabytes on its thread.
constexpr float kMaxClipSeconds = 30;
constexpr float kMaxTrackSeconds = 900;
// Pitch writes this bound out as a number in its warning, so the two have to change together.
constexpr double kMaxHz = 100000;

// A number with its valid range: one that is not a number, not finite or outside the range is
// reported with its file, key and line, and the fallback is used.
float Number(const toml::table& t, std::string_view key, float fallback, const std::string& where, double lo,
             double hi) {
    // A missing key returns the fallback silently, and the fallback itself is not checked against
    // the range. With a duty of 1.5 and a range of 0 to 1, the log says "1.5 lies outside 0 to 1"
    // and the caller gets its 0.5 back.
    const toml::node* n = t.get(key);
    if (!n) return fallback;
    // value<double>() also converts a TOML integer, so "volume = 1" works as well as "volume =
    // 1.0".
    auto v = n->value<double>();
    if (v && std::isfinite(*v) && *v >= lo && *v <= hi) return float(*v);
    std::ostringstream why;
    if (v)
        why << *v << " lies outside " << lo << " to " << hi;
    else
        why << "a " << n->type() << " is not a number";
    Log::Warn(where, " line ", n->source().begin.line, ": ", Escaped(key), " = ", why.str(), "; using ", fallback);
    return fallback;
}

// The same for whole numbers.
int Whole(const toml::table& t, std::string_view key, int fallback, const std::string& where, int lo, int hi) {
    const toml::node* n = t.get(key);
    if (!n) return fallback;
    // as_integer() gives null for a float, so 4.0 is refused here even though Number would take
    // it.
    auto* v = n->as_integer();
    // The comparison happens on the 64-bit TOML value before the cast, so a huge number cannot
    // wrap around into the valid range.
    if (v && v->get() >= lo && v->get() <= hi) return int(v->get());
    std::ostringstream shown;
    if (v)
        shown << v->get();
    else
        shown << "a " << n->type();
    Log::Warn(where, " line ", n->source().begin.line, ": ", Escaped(key), " = ", Escaped(shown.str()),
              " is not a whole number from ", lo, " to ", hi, "; using ", fallback);
    return fallback;
}

// A frequency given as Hz or as a note name.
std::optional<float> Pitch(const toml::table& t, std::string_view key, const std::string& where) {
    const toml::node_view<const toml::node> node = t[key];
    // An absent key yields nothing without a warning, which lets ParseVoice keep the value it
    // already has.
    if (!node) return std::nullopt;
    if (auto hz = node.value<double>()) {
        // Zero passes on purpose of the callers' logic: as "slide_to" it means no slide, and as
        // "frequency" ParseVoice replaces it with 440.
        if (std::isfinite(*hz) && *hz >= 0 && *hz <= kMaxHz) return float(*hz);
        Log::Warn(where, " line ", node.node()->source().begin.line, ": ", Escaped(key), " = ", *hz,
                  " is not a frequency from 0 to 100000 Hz");
        return std::nullopt;
    }
    if (auto name = node.value<std::string>()) {
        if (auto f = NoteFrequency(*name)) return f;
        Log::Warn(where, ": \"", Escaped(*name), "\" is not a note");
    }
    return std::nullopt;
}

// Names match exactly, including case. An empty result leaves the warning and the default to
// ParseVoice.
std::optional<Waveform> ParseWave(std::string_view name) {
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    if (name == "sine") return Waveform::Sine;
    return std::nullopt;
}

// Has to list every key ParseVoice reads, or valid files would draw warnings. ParseInstrument
// strips its own keys before calling ParseVoice for the same reason.
const std::vector<std::string_view> kVoiceKeys = {
    "wave",     "duty",       "frequency", "note",    "slide",   "slide_to",     "ratio",         "start",
    "duration", "attack",     "decay",     "sustain", "release", "vibrato_rate", "vibrato_depth", "vibrato_delay",
    "lowpass",  "lowpass_to", "highpass",  "volume",  "notes",   "step"};

// One [[voice]] table. "notes" with "step" plays a short run of notes, one voice each.
void ParseVoice(const toml::table& t, const std::string& where, std::vector<SynthVoice>& out) {
    SynthVoice v;
    if (auto wave = t["wave"].value<std::string>()) {
        if (auto w = ParseWave(*wave))
            v.wave = *w;
        else
            Log::Warn(where, ": unknown wave \"", Escaped(*wave), "\", using square");
    }
    // At a duty of 0 or 1 the square wave would stay on one level for the whole period, so the
    // share is kept off both ends.
    v.duty = std::clamp(Number(t, "duty", v.duty, where, 0, 1), 0.01f, 0.99f);
    // The order sets the precedence: "note" overrides "frequency", and "slide" overrides
    // "slide_to".
    if (auto f = Pitch(t, "frequency", where)) v.frequency = *f;
    if (auto f = Pitch(t, "note", where)) v.frequency = *f;
    if (auto f = Pitch(t, "slide_to", where)) v.slideTo = *f;
    // A slide is given in semitones relative to the starting pitch, so the frequency must be
    // settled first. From 440 Hz, a slide of 12 ends at 880 Hz and one of -12 at 220 Hz.
    if (t.contains("slide")) v.slideTo = v.frequency * std::pow(2.0f, Number(t, "slide", 0, where, -96, 96) / 12);
    v.ratio = Number(t, "ratio", v.ratio, where, 0, 64);
    // Times in seconds, each at most 10 (the shipped sounds stay under one).
    v.start = std::max(0.0f, Number(t, "start", v.start, where, -10, 10));
    v.duration = std::max(0.0f, Number(t, "duration", v.duration, where, 0, 10));
    // The lower limit leaves a ramp of a millisecond, so the level does not jump to full at the
    // first sample.
    v.attack = std::max(0.001f, Number(t, "attack", v.attack, where, 0, 10));
    v.decay = std::max(0.001f, Number(t, "decay", v.decay, where, 0, 10));
    v.sustain = std::clamp(Number(t, "sustain", v.sustain, where, 0, 1), 0.0f, 1.0f);
    // At least 5 ms of fade remain, so a voice is not cut off at its sustain level.
    v.release = std::max(0.005f, Number(t, "release", v.release, where, 0, 10));
    v.vibratoRate = Number(t, "vibrato_rate", 0, where, 0, 1000);
    v.vibratoDepth = Number(t, "vibrato_depth", 0, where, -48, 48);
    v.vibratoDelay = Number(t, "vibrato_delay", 0, where, 0, 10);
    v.lowpass = std::max(0.0f, Number(t, "lowpass", 0, where, 0, kMaxHz));
    v.lowpassTo = std::max(0.0f, Number(t, "lowpass_to", 0, where, 0, kMaxHz));
    v.highpass = std::max(0.0f, Number(t, "highpass", 0, where, 0, kMaxHz));
    v.volume = std::max(0.0f, Number(t, "volume", 1, where, 0, 10));
    // The frequency must be above zero from here on: the slide of a run below and RenderVoice both
    // divide by it.
    if (v.frequency <= 0) v.frequency = 440;
    CheckKeys(t, kVoiceKeys, where);

    const toml::array* notes = t["notes"].as_array();
    if (!notes) {
        out.push_back(v);
        return;
    }
    const float step = Number(t, "step", 0.1f, where, 0, 10);
    // Only the key's presence counts. Without it each note of the run lasts exactly one step; with
    // it notes may overlap or leave gaps.
    const bool heldGiven = t.contains("duration");
    // The voice's start shifts the whole run. With a start of 0 and a step of 0.1, "C5", ".", "E5"
    // puts C5 at 0 s and E5 at 0.2 s.
    float at = v.start;
    for (auto& n : *notes) {
        auto name = n.value<std::string>();
        auto f = name ? NoteFrequency(*name) : std::nullopt;
        if (f) {
            SynthVoice note = v;
            note.start = at;
            note.frequency = *f;
            // Scales the slide's target so that every note covers the same interval. If the voice
            // goes from 440 to 880 Hz, a note at 220 Hz slides to 220 * 880 / 440 = 440 Hz.
            if (v.slideTo > 0) note.slideTo = *f * v.slideTo / v.frequency;
            if (!heldGiven) note.duration = step;
            out.push_back(note);
        } else if (!name || *name != ".") {
            Log::Warn(where, ": \"", Escaped(name.value_or("?")), "\" in notes is not a note");
        }
        // Time moves on for rests and unreadable entries too, so the notes after them keep their
        // place.
        at += step;
    }
}

std::optional<toml::table> ParseToml(std::string_view text, const std::string& where) {
    try {
        // The parser throws on malformed text. Catching that here turns it into an empty result,
        // which the callers pass on as a file that did not load.
        return toml::parse(text, where);
    } catch (const toml::parse_error& e) {
        std::ostringstream msg;
        msg << Escaped(e.description()) << " (line " << e.source().begin.line << ")";
        Log::Error(where, ": ", msg.str());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFile(const std::string& path) {
    FileContents file = ReadRegularFile(path, 1 << 20);
    if (file.status != FileRead::Ok) {
        Log::Error("cannot read ", Escaped(path), ": ", file.error);
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move the whole content would be
    // copied.
    return std::move(file.bytes);
}

std::string IdOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // "assets/music/theme.toml" becomes "theme". The size check keeps a file called just ".toml"
    // from ending up with an empty id.
    if (file.size() > 5 && file.ends_with(".toml")) file.resize(file.size() - 5);
    return file;
}

// Splits at any whitespace, line breaks included, so a line of notes may span several rows. A bar
// line is dropped only when it stands alone: "A4 | C5" gives two tokens, while "A4|" stays one.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string token; in >> token;)
        if (token != "|") out.push_back(token);
    return out;
}

Instrument ParseInstrument(const toml::table& t, const std::string& where) {
    Instrument inst;
    inst.drum = t["drum"].value_or(false);
    inst.octave = Whole(t, "octave", inst.octave, where, -1, 9);
    inst.gate = std::clamp(Number(t, "gate", inst.gate, where, 0, 1), 0.05f, 1.0f);
    inst.pan = std::clamp(Number(t, "pan", 0, where, -1, 1), -1.0f, 1.0f);
    // The instrument's loudness is called "level" because "volume" is a voice key and goes to the
    // instrument's own voice below.
    inst.volume = std::max(0.0f, Number(t, "level", 1, where, 0, 10));
    // The voice keys may sit in the instrument itself (one voice) or in [[...voice]] layers.
    toml::table own;
    for (auto& [key, node] : t) {
        std::string_view k = key.str();
        // Every key that belongs to the instrument must be skipped here. One left out would reach
        // ParseVoice, draw a warning and add a voice even where only layers were meant.
        if (k == "drum" || k == "octave" || k == "gate" || k == "pan" || k == "level" || k == "voice") continue;
        own.insert(key, node);
    }
    // An instrument with only "level" and two layers gets two voices. Adding "wave" to the
    // instrument itself makes it three, with its own voice first.
    if (!own.empty()) ParseVoice(own, where, inst.voices);
    if (auto layers = t["voice"].as_array())
        for (auto& layer : *layers)
            if (auto lt = layer.as_table()) ParseVoice(*lt, where, inst.voices);
    // Guarantees at least one voice, a plain default square, so that an instrument is not silent
    // for lack of voice settings.
    if (inst.voices.empty()) inst.voices.push_back({});
    return inst;
}

// State of one section during the depth-first walk over "like" links. The table pointer refers
// into the parsed document, which must outlive the walk.
struct RawSection {
    const toml::table* table = nullptr;
    bool resolving = false;
    bool done = false;
};

// Any other key in a section is taken as a note line, so a new section setting has to be added
// here as well.
const std::vector<std::string_view> kSectionKeys = {"like", "bars", "chords", "transpose"};

bool IsSectionKey(std::string_view key) {
    return std::find(kSectionKeys.begin(), kSectionKeys.end(), key) != kSectionKeys.end();
}

// Builds a section, first copying the one it is "like" (and that one's base, and so on).
bool ResolveSection(TrackDefinition& track, std::map<std::string, RawSection>& raw, const std::string& name,
                    const std::string& where) {
    auto it = raw.find(name);
    if (it == raw.end()) {
        Log::Error(where, ": there is no section \"", Escaped(name), "\"");
        return false;
    }
    RawSection& r = it->second;
    // Must come before the test of "resolving", which stays true after a section is finished.
    // Otherwise the second section to use the same base would be reported as a loop.
    if (r.done) return true;
    if (r.resolving) {
        Log::Error(where, ": section \"", Escaped(name), "\" is like itself");
        return false;
    }
    // Set before the recursion, so that a chain such as A like B like A meets the mark on its
    // return to A and stops instead of recursing forever.
    r.resolving = true;
    const toml::table& t = *r.table;
    const std::string at = where + " [section." + name + "]";
    TrackSection section;
    if (auto base = t["like"].value<std::string>()) {
        if (!ResolveSection(track, raw, *base, where)) return false;
        // A copy, so the changes below leave the base untouched. Transpose, chords, bars and lines
        // are all inherited.
        section = track.sections[*base];
    }
    // A section's own value replaces the inherited one and is not added to it: 3 on top of a base
    // with 2 gives 3.
    section.transpose = Whole(t, "transpose", section.transpose, at, -48, 48);
    if (auto chords = t["chords"].value<std::string>()) {
        section.chords.clear();
        const std::vector<std::string> bars = Tokens(*chords);
        const int stepsPerBar = track.beatsPerBar * track.stepsPerBeat;
        // Each token is one bar, and commas divide the bar between several chords. A token is
        // never empty, so there is at least one part to index.
        for (const std::string& bar : bars) {
            std::vector<std::string> parts;
            std::stringstream split(bar);
            for (std::string p; std::getline(split, p, ',');) parts.push_back(p);
            // Spreads the parts over the bar as evenly as whole steps allow. With 16 steps, "Am,F"
            // gives 8 steps each, and three chords get 6, 5 and 5.
            for (int s = 0; s < stepsPerBar; ++s)
                section.chords.push_back(parts[size_t(s) * parts.size() / size_t(stepsPerBar)]);
        }
        section.bars = int(bars.size());
    }
    // An explicit "bars" wins over the number of chord bars, which in turn wins over an inherited
    // count.
    section.bars = Whole(t, "bars", section.bars, at, 0, 1024);
    for (auto& [key, node] : t) {
        if (IsSectionKey(key.str())) continue;
        TrackLine line;
        line.name = std::string(key.str());
        // The key doubles as the instrument's name unless the table form below names another,
        // which allows two lines to share one instrument.
        line.instrument = line.name;
        line.stepsPerBeat = track.stepsPerBeat;
        if (auto text = node.value<std::string>()) {
            line.tokens = Tokens(*text);
        } else if (auto lt = node.as_table()) {
            line.tokens = Tokens((*lt)["notes"].value_or(std::string()));
            line.stepsPerBeat = Whole(*lt, "steps", track.stepsPerBeat, at, 1, 16);
            // Stays unset without the key, so the instrument's octave applies.
            if (lt->contains("octave")) line.octave = Whole(*lt, "octave", 4, at, -1, 9);
            if (auto inst = (*lt)["instrument"].value<std::string>()) line.instrument = *inst;
        } else {
            Log::Warn(at, ": line \"", Escaped(key.str()), "\" is neither notes nor a table");
            // Leaves before the erase below, so a value of the wrong type keeps the inherited line
            // in place.
            continue;
        }
        // A line replaces the base section's line of the same key.
        std::erase_if(section.lines, [&](const TrackLine& l) { return l.name == line.name; });
        // A line without tokens has already removed the inherited one and adds nothing, so an
        // empty string silences a part of the base section.
        if (!line.tokens.empty()) section.lines.push_back(std::move(line));
    }
    // Without a count from "bars", chords or the base, the longest line decides, rounded up to
    // full bars. At 16 steps per bar, 20 tokens give (20 + 15) / 16 = 2 bars.
    if (section.bars <= 0) {
        size_t longest = 0;
        for (auto& l : section.lines)
            longest = std::max(longest, (l.tokens.size() + size_t(l.stepsPerBeat * track.beatsPerBar) - 1) /
                                            size_t(l.stepsPerBeat * track.beatsPerBar));
        section.bars = int(longest);
    }
    track.sections[name] = std::move(section);
    r.done = true;
    return true;
}

}  // namespace

float SoundDefinition::Length() const {
    float length = 0;
    // Voices overlap, so the clip ends with the latest release, not at the sum of the lengths.
    for (auto& v : voices) length = std::max(length, v.Length());
    return length;
}

int TrackDefinition::Bars() const {
    int bars = 0;
    // A section counts once for each time the form names it.
    for (auto& name : form)
        if (auto it = sections.find(name); it != sections.end()) bars += it->second.bars;
    return bars;
}

float TrackDefinition::WrittenLength() const {
    // Eight bars of four beats at tempo 120 are 32 * 0.5 = 16 seconds.
    return float(Bars() * beatsPerBar) * SecondsPerBeat();
}

std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitone[note[0] - 'A'];
    size_t i = 1;
    // An accidental may leave the range 0 to 11 without harm, because the octave belongs to the
    // letter: "Cb4" becomes 59, the same pitch as "B3".
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    if (i >= note.size()) return std::nullopt;
    bool negative = note[i] == '-';
    if (negative) ++i;
    // Exactly one digit must remain, so "A10" is refused. The length is tested first, which keeps
    // "A-" from being read past its end.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') return std::nullopt;
    int octave = (note[i] - '0') * (negative ? -1 : 1);
    // Numbers notes as MIDI does, with C-1 at 0. "A4" gives 12 * 5 + 9 = 69 and so exactly 440 Hz.
    int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

std::optional<SoundDefinition> ParseSoundDefinition(std::string_view text, std::string id) {
    // Built before the id is moved into the result below.
    const std::string where = "sounds/" + id + ".toml";
    auto table = ParseToml(text, where);
    if (!table) return std::nullopt;
    SoundDefinition sound;
    sound.id = std::move(id);
    sound.volume = std::clamp(Number(*table, "volume", sound.volume, where, 0, 1), 0.0f, 1.0f);
    CheckKeys(*table, {"volume", "voice"}, where);
    if (auto voices = (*table)["voice"].as_array())
        for (auto& v : *voices)
            if (auto vt = v.as_table()) ParseVoice(*vt, where, sound.voices);
    if (sound.voices.empty()) {
        Log::Error(where, ": no [[voice]]; the clip is left out");
        return std::nullopt;
    }
    // Written as a negation so that a length that is not a number is refused too.
    if (!(sound.Length() <= kMaxClipSeconds)) {
        Log::Error(where, ": the clip would last ", sound.Length(), " s, more than ", kMaxClipSeconds,
                   "; the clip is left out");
        return std::nullopt;
    }
    return sound;
}

std::optional<TrackDefinition> ParseTrackDefinition(std::string_view text, std::string id) {
    const std::string where = "music/" + id + ".toml";
    auto table = ParseToml(text, where);
    if (!table) return std::nullopt;
    const toml::table& t = *table;
    CheckKeys(t, {"name", "tempo", "beats_per_bar", "steps_per_beat", "volume", "form", "instrument", "section"},
              where);
    TrackDefinition track;
    track.id = std::move(id);
    // Falls back to the id already stored in the track, since the parameter has been moved from.
    track.name = t["name"].value_or(track.id);
    // Values from 1 to 1000 are pulled into 30 to 300, so 20 plays at 30, while 2000 fails the
    // range check and yields the default of 120.
    track.tempo = std::clamp(Number(t, "tempo", track.tempo, where, 1, 1000), 30.0f, 300.0f);
    // The meter must be known before the sections are resolved, because ResolveSection lays out
    // chords and counts bars with it.
    track.beatsPerBar = Whole(t, "beats_per_bar", 4, where, 1, 16);
    track.stepsPerBeat = Whole(t, "steps_per_beat", 4, where, 1, 16);
    track.volume = std::clamp(Number(t, "volume", track.volume, where, 0, 1), 0.0f, 1.0f);
    if (auto instruments = t["instrument"].as_table())
        for (auto& [name, node] : *instruments)
            if (auto it = node.as_table())
                track.instruments[std::string(name.str())] =
                    ParseInstrument(*it, where + " [instrument." + std::string(name.str()) + "]");
    // Collects all sections first, so one may be "like" another whatever their order in the file.
    std::map<std::string, RawSection> raw;
    if (auto sections = t["section"].as_table())
        for (auto& [name, node] : *sections)
            if (auto st = node.as_table()) raw[std::string(name.str())].table = st;
    // Every section is resolved, even one the form does not use, and a broken link in any of them
    // drops the track.
    for (auto& [name, r] : raw)
        if (!ResolveSection(track, raw, name, where)) return std::nullopt;
    if (auto form = t["form"].as_array()) {
        for (auto& entry : *form) {
            std::string name = entry.value_or(std::string());
            if (!track.sections.count(name)) {
                Log::Error(where, ": the form names a section \"", Escaped(name), "\" that is not defined");
                return std::nullopt;
            }
            track.form.push_back(name);
        }
    }
    // Catches a missing or empty form as well as one whose sections all have no bars.
    if (track.Bars() == 0) {
        Log::Error(where, ": the form plays nothing; the track is left out");
        return std::nullopt;
    }
    if (!(track.WrittenLength() <= kMaxTrackSeconds)) {
        Log::Error(where, ": the form lasts ", track.WrittenLength(), " s, more than ", kMaxTrackSeconds,
                   "; the track is left out");
        return std::nullopt;
    }
    return track;
}

std::optional<SoundDefinition> LoadSoundDefinition(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return ParseSoundDefinition(*text, IdOf(path));
}

std::optional<TrackDefinition> LoadTrackDefinition(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return ParseTrackDefinition(*text, IdOf(path));
}

}  // namespace hf
