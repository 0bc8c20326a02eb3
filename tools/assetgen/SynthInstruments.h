// The generator's instruments: each renders one note (or one drum hit) into a mono buffer
// that starts at the note's onset and includes its release tail.
#pragma once

#include "Synth.h"

#include <cstdint>

namespace synth {

enum class Instrument {
    // Pitched, struck or plucked.
    Pluck,    // plucked string
    Harp,     // softer, longer plucked string
    Marimba,  // wooden bar
    Bell,     // inharmonic FM bell
    MusicBox, // bright small tine
    EPiano,   // electric piano
    Vibes,    // metal bars with tremolo
    // Bass.
    RoundBass, // soft upright-like bass
    PluckBass, // filtered saw bass
    SynthBass, // driving detuned saw bass
    // Sustained.
    Pad,     // warm detuned saw pad
    Strings, // string ensemble
    Lead,    // square lead with vibrato
    Flute,   // breathy sine lead
    SawLead, // bright detuned saw lead
    Brass,   // brass section swell
    // Percussion (pitch ignored unless stated).
    Kick,
    Snare,
    Clap,
    HatClosed,
    HatOpen,
    Shaker,
    Rim,
    Woodblock,
    Tom,     // pitched by the note
    Timpani, // pitched by the note
    Crash,
    Brush,
};

struct NoteSpec {
    double hz = 440.0;     // pitch
    double hold = 0.25;    // seconds between note-on and note-off
    double velocity = 0.8; // 0..1
    uint64_t seed = 1;     // noise and phase variation
};

Buffer renderNote(Instrument instrument, const NoteSpec& note);

} // namespace synth
