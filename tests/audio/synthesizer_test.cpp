/*
 * Checks the path from a text definition to samples: note and chord names are turned into pitches,
 * definitions are parsed into voices or tracks, a track is laid out as timed notes, and both are
 * rendered to stereo PCM. Small definitions written in the tests have results that can be worked
 * out by hand, and rendering is repeated to show it gives the same samples. The last tests load
 * the real asset folders through ClipLibrary and check ids, lengths, names and the early stop of
 * background rendering.
 */
#include "platform/audio/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/clip_library.h"
#include "platform/audio/music_sequencer.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace hf {
namespace {

// The quiet flag is global to the process, so the destructor must switch it back for tests that
// follow in the same binary.
class Synth : public ::testing::Test {
protected:
    Synth() { Log::SetQuiet(true); }
    ~Synth() override { Log::SetQuiet(false); }
};

// Widening to int comes before abs because -32768 has no positive counterpart in 16 bits.
int Peak(const StereoPcm& pcm) {
    int peak = 0;
    for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST_F(Synth, NotesAndChordsHaveTheirPitches) {
    EXPECT_NEAR(*NoteFrequency("A4"), 440.0f, 0.01f);
    EXPECT_NEAR(*NoteFrequency("C4"), 261.63f, 0.01f);
    // A sharp and the flat of the next letter name the same key.
    EXPECT_NEAR(*NoteFrequency("A#3"), *NoteFrequency("Bb3"), 0.001f);
    EXPECT_NEAR(*NoteFrequency("E2"), 82.41f, 0.01f);
    // A name needs a capital letter from A to G and a single octave digit, so a missing octave,
    // two digits and a lower-case letter all give no frequency.
    for (const char* bad : {"", "H4", "A", "A#", "C44", "c4"}) EXPECT_FALSE(NoteFrequency(bad)) << bad;

    // Tones are semitones above C and are not wrapped at the octave: A is 9, its minor third 12
    // and its fifth 16.
    EXPECT_EQ(ChordTones("Am"), (std::vector<int>{9, 12, 16}));
    EXPECT_EQ(ChordTones("F#7"), (std::vector<int>{6, 10, 13, 16}));
    EXPECT_EQ(ChordTones("Bbmaj7"), (std::vector<int>{10, 14, 17, 21}));
    EXPECT_TRUE(ChordTones("Xm").empty());
    EXPECT_TRUE(ChordTones("Cminor").empty());
}

TEST_F(Synth, ClipsRenderTheSameEveryTimeAtTheirLengthAndPeak) {
    auto sound = ParseSoundDefinition(R"(
        volume = 0.6
        [[voice]]
        wave = "noise"
        frequency = 8000
        duration = 0.1
        lowpass = 3000
        lowpass_to = 500
        [[voice]]
        wave = "square"
        notes = ["C5", ".", "G5"]
        step = 0.05
        vibrato_rate = 6
        vibrato_depth = 0.5
        release = 0.1
    )",
                                      "test");
    ASSERT_TRUE(sound);
    // One noise voice plus C5 and G5 make three.
    ASSERT_EQ(sound->voices.size(), 3u);  // a rest in "notes" takes its step but no voice
    EXPECT_FLOAT_EQ(sound->voices[2].start, 0.1f);
    // G5 starts at 0.1 s after two steps, sounds for one step of 0.05 s and releases for 0.1 s,
    // which ends the clip at 0.25 s.
    EXPECT_FLOAT_EQ(sound->Length(), 0.25f);

    // The noise voice makes this a real test: its random values must repeat sample for sample.
    StereoPcm a = RenderSound(*sound), b = RenderSound(*sound);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_EQ(a.Frames(), size_t(std::ceil(0.25 * kSampleRate)));
    // The loudest sample is brought to the definition's volume, whatever the voices add up to: 0.6
    // of full scale is about 19660.
    EXPECT_NEAR(Peak(a), 0.6 * 32767, 2);
}

// A narrow pulse averages well below zero; the rendered clip must not carry that offset.
TEST_F(Synth, PulseWavesCarryNoDcOffset) {
    // Uncorrected, a pulse between -1 and 1 averages 2 * duty - 1: -0.75 at a duty of 0.125 and
    // +0.5 at 0.75. Only 0.5 is balanced by itself.
    for (float duty : {0.125f, 0.25f, 0.5f, 0.75f}) {
        auto sound = ParseSoundDefinition("volume = 0.8\n[[voice]]\nwave = \"square\"\nfrequency = 441\nduty = " +
                                              std::to_string(duty) + "\nduration = 0.6\nsustain = 1\nrelease = 0.01",
                                          "pulse");
        ASSERT_TRUE(sound);
        StereoPcm pcm = RenderSound(*sound);
        // The steady part, after the filter has settled: whole periods of the note.
        const size_t from = size_t(0.2 * kSampleRate),
                     to = from + size_t(0.3 * kSampleRate) / 100 * 100;  // 441 Hz: 100 samples a period
        double sum = 0;
        // Left and right samples alternate, so 2 * i reads the left channel only.
        for (size_t i = from; i < to; ++i) sum += pcm.samples[2 * i];
        const double mean = sum / double(to - from) / 32767.0;
        EXPECT_LT(std::fabs(mean), 0.004) << "duty " << duty;
    }
}

TEST_F(Synth, MalformedDefinitionsAreRefused) {
    // The first text is not valid TOML, the second is valid but has nothing to sound, and the
    // third names a section in its form that is not defined.
    EXPECT_FALSE(ParseSoundDefinition("volume = = 1", "broken"));
    EXPECT_FALSE(ParseSoundDefinition("volume = 1", "no_voices"));
    EXPECT_FALSE(ParseTrackDefinition("name = \"x\"\nform = [\"missing\"]", "bad_form"));
    EXPECT_FALSE(ParseTrackDefinition("name = \"x\"\n[section.a]\nlike = \"a\"\nform=[\"a\"]", "loop"));
    EXPECT_FALSE(LoadSoundDefinition("/no/such/file.toml"));
}

// At tempo 120 a beat lasts 0.5 s and a step 0.25 s, so the eight bass steps fill one bar of 2 s.
// Digits are degrees of the current chord, "-" holds the note before it and "." is a rest. Each
// chord takes one bar, and section b takes over the lines of a, two semitones higher.
constexpr const char* kTinyTrack = R"(
    name = "Tiny"
    tempo = 120
    steps_per_beat = 2
    form = ["a", "b"]
    [instrument.bass]
    octave = 2
    [instrument.kick]
    drum = true
    wave = "sine"
    frequency = 120
    duration = 0.05
    [section.a]
    chords = "Am C"
    bass = "1 - . 5 8 - - ."
    kick = "x ."
    [section.b]
    like = "a"
    transpose = 2
    lead = { steps = 1, notes = "A4 - - - |", instrument = "bass" }
)";

TEST_F(Synth, SectionsLayNotesOutInTime) {
    auto track = ParseTrackDefinition(kTinyTrack, "tiny");
    ASSERT_TRUE(track);
    // Two sections of two chords each give four bars of 2 s, hence 8 s.
    EXPECT_EQ(track->Bars(), 4);
    EXPECT_FLOAT_EQ(track->WrittenLength(), 8.0f);
    Sequence seq = SequenceTrack(*track);
    EXPECT_FLOAT_EQ(seq.length, 8.0f);

    std::vector<NoteEvent> bass, kicks;
    // Both lines share one note list; the drum flag is what tells them apart here.
    for (auto& n : seq.notes) (n.instrument->drum ? kicks : bass).push_back(n);
    EXPECT_EQ(kicks.size(), 16u);  // "x ." repeats: every beat of four bars
    // Bar 1 over Am: A2 held a quarter note, E3 an eighth, A3 a dotted quarter.
    ASSERT_GE(bass.size(), 3u);
    EXPECT_NEAR(bass[0].frequency, 110.0f, 0.01f);
    EXPECT_FLOAT_EQ(bass[0].length, 0.5f);
    EXPECT_NEAR(bass[1].frequency, 164.81f, 0.01f);
    EXPECT_FLOAT_EQ(bass[1].start, 0.75f);
    EXPECT_NEAR(bass[2].frequency, 220.0f, 0.01f);
    EXPECT_FLOAT_EQ(bass[2].length, 0.75f);
    // Section b is a whole tone up: its first root is B2, and its extra line plays B4.
    auto b2 = std::find_if(bass.begin(), bass.end(), [](auto& n) { return n.start == 4.0f && n.length < 1; });
    // The lead's B4 also starts at 4 s, but its four steps of one beat last 2 s, so the length
    // test in the search leaves only the bass note.
    ASSERT_NE(b2, bass.end());
    EXPECT_NEAR(b2->frequency, 123.47f, 0.01f);
    // A note written by name is transposed like a degree, but the octave set on the bass
    // instrument does not move it.
    EXPECT_TRUE(std::any_of(bass.begin(), bass.end(), [](auto& n) { return std::abs(n.frequency - 493.88f) < 0.01f; }));

    StereoPcm pcm = RenderTrack(*track);
    EXPECT_EQ(pcm.samples, RenderTrack(*track).samples);
    // The rendering runs past the written 8 s by the tail, so that the last notes can fade.
    EXPECT_NEAR(pcm.Seconds(), 8.0f + seq.tail, 0.01f);

    // The flag is set before rendering starts; a cancelled rendering gives no samples at all
    // rather than a part of the track.
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(RenderTrack(*track, kSampleRate, &cancel).samples.empty());
}

// The shipped sounds: every clip the game names exists, and every track is a real piece.
TEST_F(Synth, TheGamesSoundsAreAllThere) {
    ClipLibrary library;
    library.Load(AssetPath("sounds"), AssetPath("music"));
    std::vector<std::string> ids = {
        "chest_opening",  "dead_1",         "dead_2",         "enemy_hit_1",    "enemy_hit_2",    "enemy_hit_3",
        "level_up",       "player_hit",     "power_up",       "weapon_spawn_1", "weapon_spawn_2", "weapon_spawn_3",
        "weapon_spawn_4", "barrel_break_1", "barrel_break_2", "pot_break_1",    "pot_break_2",    "tree_hit"};
    for (int i = 1; i <= 8; ++i) ids.push_back("xp_" + std::to_string(i));
    for (const std::string& id : ids) {
        const AudioClip* clip = library.Find(id);
        ASSERT_NE(clip, nullptr) << id;
        // StartRendering is not called in this test, so lengths must be known from loading alone.
        EXPECT_GT(clip->length, 0.05f) << id;
        EXPECT_LT(clip->length, 3.0f) << id;
    }
    std::vector<const AudioClip*> tracks = library.Tracks();
    int levelTracks = 0;
    for (const AudioClip* t : tracks) {
        EXPECT_GE(t->length, 60.0f) << t->id;
        // An id showing up as the name means the track file gave none of its own.
        EXPECT_NE(t->name, t->id) << "a track needs a display name";
        levelTracks += t->id.starts_with("level_");
    }
    EXPECT_GE(levelTracks, 4);
    EXPECT_NE(library.Find("menu"), nullptr);
}

TEST_F(Synth, BackgroundRenderingStopsPromptly) {
    ClipLibrary library;
    library.Load(AssetPath("sounds"), AssetPath("music"));
    library.StartRendering();
    library.StopRendering();  // must not wait for every track
    // If every clip were ready, the stop would have waited for the whole work, so a false answer
    // is the proof that it did not.
    EXPECT_FALSE(library.AllReady());
}

}  // namespace
}  // namespace hf
