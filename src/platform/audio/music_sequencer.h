#pragma once
// Lays a track's sections out in time: every written note becomes an event the synthesizer plays.
#include <string>
#include <vector>

#include "platform/audio/sound_definition.h"

namespace hf {

struct NoteEvent {
    const Instrument* instrument = nullptr;
    float start = 0;      // seconds into the track
    float length = 0;     // seconds written (the instrument's gate shortens what is held)
    float frequency = 0;  // Hz; drums ignore it
    float velocity = 1;
};

struct Sequence {
    std::vector<NoteEvent> notes;
    float length = 0;  // seconds written
    float tail = 0;    // the longest release that rings past the end
};

// Unknown instruments, chords or tokens are logged (once per track) and skipped.
Sequence SequenceTrack(const TrackDefinition& track);

// "Am", "F#7", "Cmaj7", "Dsus4", "Bdim", "Eadd9" -> each chord tone in semitones above C,
// root first; empty for a name that is not a chord.
std::vector<int> ChordTones(std::string_view name);

}  // namespace hf
