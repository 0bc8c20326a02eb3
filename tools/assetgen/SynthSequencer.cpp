// Step sequencer: parses chords and patterns and mixes the notes into a looping stereo track.
#include "SynthSequencer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <sstream>
#include <thread>

namespace synth {

namespace {

// Root is a pitch class 0..11; intervals are semitones above it, copied from the quality table in
// parseChord, and may exceed 12 for ninths.
struct Chord {
    int root = 0; // pitch class
    std::vector<int> intervals;
};

// One note token after parsing: its onset step, its length in steps (which "." holds can grow
// later) and the MIDI notes that sound together.
struct Event {
    int step = 0;
    int length = 1;
    double velocity = 0.8;
    std::vector<int> notes; // MIDI
};

// Splits on any run of whitespace, so newlines and repeated spaces in a pattern count as one
// separator; empty text gives no tokens.
std::vector<std::string> tokenize(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// Case-insensitive on purpose: callers check case themselves, upper-case for chord roots and
// lower-case for absolute notes. Any other character gives -1, which callers treat as a rejection.
int pitchClass(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c':
        return 0;
    case 'd':
        return 2;
    case 'e':
        return 4;
    case 'f':
        return 5;
    case 'g':
        return 7;
    case 'a':
        return 9;
    case 'b':
        return 11;
    }
    return -1;
}

// A flat adds 11 instead of subtracting 1 so pc never goes negative before the % 12, e.g. "Cb"
// gives 11 (B) and "B#" gives 12 % 12 = 0. The rest of the symbol must match a quality name
// exactly, "" being the major triad: "F#m7" gives root 6 and {0, 3, 7, 10}.
bool parseChord(const std::string& symbol, Chord& chord) {
    if (symbol.empty()) return false;
    int pc = pitchClass(symbol[0]);
    if (pc < 0 || !std::isupper(static_cast<unsigned char>(symbol[0]))) return false;
    size_t i = 1;
    if (i < symbol.size() && symbol[i] == '#')
        pc += 1, ++i;
    else if (i < symbol.size() && symbol[i] == 'b')
        pc += 11, ++i;
    chord.root = pc % 12;
    const std::string q = symbol.substr(i);
    struct Quality {
        const char* name;
        std::vector<int> intervals;
    };
    static const Quality kQualities[] = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},       {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
        {"add9", {0, 4, 7, 14}},   {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
        {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}}, {"5", {0, 7}},
    };
    for (const Quality& k : kQualities) {
        if (q == k.name) {
            chord.intervals = k.intervals;
            return true;
        }
    }
    return false;
}

// Splits "body:n" into body and n (n defaults to `fallback`).
bool splitLength(const std::string& token, std::string& body, int& length, int fallback) {
    // Without a colon the whole token is the body and the fallback length is used. A suffix that
    // is empty, has a non-digit or is 0 makes the call fail.
    const size_t colon = token.find(':');
    body = token.substr(0, colon);
    length = fallback;
    if (colon == std::string::npos) return true;
    const std::string n = token.substr(colon + 1);
    if (n.empty() || !std::all_of(n.begin(), n.end(), ::isdigit)) return false;
    length = std::stoi(n);
    return length > 0;
}

// Octave numbers follow the MIDI convention where c4 is 12 * 5 + 0 = 60: "f#4" gives 66, and "cb4"
// gives pc -1 and 59. A 'b' after the letter counts as a flat only when something follows it.
bool parseAbsolute(const std::string& s, int& midi) {
    if (s.empty()) return false;
    int pc = pitchClass(s[0]);
    if (pc < 0 || !std::islower(static_cast<unsigned char>(s[0]))) return false;
    size_t i = 1;
    if (i < s.size() && s[i] == '#')
        pc += 1, ++i;
    else if (i < s.size() && s[i] == 'b' && i + 1 < s.size())
        pc -= 1, ++i;
    // At least one digit must follow, so "c" or "f#" alone is rejected.
    if (i >= s.size() || !std::all_of(s.begin() + i, s.end(), ::isdigit)) return false;
    midi = 12 * (std::stoi(s.substr(i)) + 1) + pc;
    return true;
}

// Chord tones counted upwards, either from the root placed at or above `base` or from the
// close voicing inside [base, base + 12).
std::vector<int> chordTones(const Chord& chord, int base, bool voiced) {
    // The double modulo keeps the offset in 0..11 even though % truncates negative values. Voiced,
    // every tone is folded into [base, base + 12) and duplicates are dropped: C major with base 62
    // gives 72, 64, 67, sorted to 64, 67, 72. Otherwise the root is the first C at or above 62
    // (72) and raw intervals are added: 72, 76, 79.
    std::vector<int> tones;
    if (voiced) {
        for (int iv : chord.intervals) {
            int m = base + ((chord.root + iv - base) % 12 + 12) % 12;
            if (std::find(tones.begin(), tones.end(), m) == tones.end()) tones.push_back(m);
        }
    } else {
        const int root = base + ((chord.root - base) % 12 + 12) % 12;
        for (int iv : chord.intervals) tones.push_back(root + iv);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

// Appends to events and advances step through the pattern; fail reports the step reached. Either
// kind of track must cover exactly totalSteps.
bool parseTrack(const Track& track, const std::vector<Chord>& chordAt, int totalSteps,
                std::vector<Event>& events, std::string& error) {
    int step = 0;
    auto fail = [&](const std::string& what) {
        error = what + " at step " + std::to_string(step);
        return false;
    };
    // Each grid character that is not a space, | or newline is one step. Every drum event is one
    // step long with a single note.
    if (track.drum) {
        for (char c : track.pattern) {
            if (c == ' ' || c == '|' || c == '\n') continue;
            double v = 0.0;
            if (c == 'x')
                v = 0.8;
            else if (c == 'X')
                v = 1.0;
            else if (c == 'g')
                v = 0.4;
            else if (c != '.' && c != '-')
                return fail(std::string("bad drum step '") + c + "'");
            if (v > 0.0) {
                // drumHz is turned into the nearest MIDI note so renderNote gets the tuned pitch
                // back through midiToHz, e.g. 220 Hz gives 69 - 12 = 57; untuned hits use 60.
                const int midi =
                    track.drumHz > 0.0
                        ? static_cast<int>(std::lround(69 + 12 * std::log2(track.drumHz / 440.0)))
                        : 60;
                events.push_back({step, 1, v, {midi}});
            }
            ++step;
        }
    } else {
        // The ! or ~ is stripped before the length split, so "g5:4!" becomes body "g5", length 4
        // and velocity 1.0. A token of just "!" leaves an empty body and fails.
        for (const std::string& token : tokenize(track.pattern)) {
            std::string plain = token;
            double velocity = 0.8;
            if (plain.back() == '!')
                velocity = 1.0, plain.pop_back();
            else if (plain.back() == '~')
                velocity = 0.5, plain.pop_back();
            std::string body;
            int length = 1;
            if (!splitLength(plain, body, length, 1) || body.empty())
                return fail("bad length in '" + token + "'");
            if (body == "-") {
                step += length;
                continue;
            }
            // The hold lengthens the last event whatever its step, so after rests the note then
            // spans those rests too.
            if (body == ".") {
                if (events.empty()) return fail("hold without a note");
                events.back().length += length;
                step += length;
                continue;
            }
            // This check must come before chordAt is indexed; an underfilled pattern is caught
            // after the loop.
            if (step >= totalSteps) return fail("pattern longer than the song");
            // The chord is read at the onset step only, so a note held across a chord change keeps
            // its first chord.
            const Chord& chord = chordAt[step];
            Event e{step, length, velocity, {}};
            if (body == "C") {
                e.notes = chordTones(chord, track.base, true);
            } else if (std::isdigit(static_cast<unsigned char>(body[0]))) {
                const int index = body[0] - '1';
                if (index < 0) return fail("bad chord tone '" + token + "'");
                const std::vector<int> tones = chordTones(chord, track.base, track.voiced);
                int note =
                    tones[index % tones.size()] + 12 * (index / static_cast<int>(tones.size()));
                for (size_t i = 1; i < body.size(); ++i) {
                    if (body[i] == '\'')
                        note += 12;
                    else if (body[i] == ',')
                        note -= 12;
                    else
                        return fail("bad chord tone '" + token + "'");
                }
                e.notes.push_back(note);
            } else {
                // Notes are split at each '+'; a trailing '+' leaves an empty rest and ends the
                // loop, while an empty part between two '+' fails.
                std::string rest = body;
                while (!rest.empty()) {
                    const size_t plus = rest.find('+');
                    int midi = 0;
                    if (!parseAbsolute(rest.substr(0, plus), midi))
                        return fail("bad note '" + token + "'");
                    e.notes.push_back(midi);
                    rest = plus == std::string::npos ? "" : rest.substr(plus + 1);
                }
            }
            events.push_back(e);
            step += length;
        }
    }
    // Covers both track kinds: drum grids and melodic patterns alike must fill the song to the
    // exact step.
    if (step != totalSteps) {
        error = "pattern fills " + std::to_string(step) + " of " + std::to_string(totalSteps) +
                " steps";
        return false;
    }
    return true;
}

} // namespace

// Each copy ends with a space, which tokenize and the drum grid both ignore; n of 0 or less gives
// an empty string.
std::string rep(const std::string& fragment, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += fragment + " ";
    return out;
}

// E.g. 16 bars of 4 beats at 120 bpm is 32 seconds, rounded to whole samples.
size_t loopSamples(const Song& song) {
    const double seconds = song.bars * song.beatsPerBar * 60.0 / song.bpm;
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

bool renderSong(const Song& song, Buffer& interleaved, std::string& error) {
    const int stepsPerBar = song.beatsPerBar * song.stepsPerBeat;
    const int totalSteps = song.bars * stepsPerBar;
    // At 120 bpm with 4 steps per beat a step lasts 0.125 s.
    const double stepSeconds = 60.0 / song.bpm / song.stepsPerBeat;

    // Chord timeline, one entry per step.
    std::vector<Chord> chordAt;
    // A chord without ":n" lasts beatsPerBar beats; "Am:2" with 4 steps per beat fills 8 steps of
    // the timeline.
    for (const std::string& token : tokenize(song.chords)) {
        std::string body;
        int beats = 0;
        Chord chord;
        if (!splitLength(token, body, beats, song.beatsPerBar) || !parseChord(body, chord)) {
            error = "bad chord '" + token + "'";
            return false;
        }
        for (int i = 0; i < beats * song.stepsPerBeat; ++i) chordAt.push_back(chord);
    }
    if (static_cast<int>(chordAt.size()) != totalSteps) {
        error = "chords fill " + std::to_string(chordAt.size()) + " of " +
                std::to_string(totalSteps) + " steps";
        return false;
    }

    const size_t loop = loopSamples(song);
    // Eight extra seconds hold note tails and reverb past the loop end; anything longer is cut
    // when mixed.
    const size_t total = loop + samplesFor(8.0);
    Buffer left(total, 0.0f), right(total, 0.0f), send(total, 0.0f);

    // Every note of every track, in order: where it starts, how it is played and panned.
    struct Voicing {
        Instrument instrument;
        NoteSpec played;
        size_t start;
        double gl, gr, gs; // left, right and reverb-send gains
    };
    std::vector<Voicing> notes;
    for (size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        std::vector<Event> events;
        if (!parseTrack(track, chordAt, totalSteps, events, error)) {
            error = "track " + std::to_string(t) + ": " + error;
            return false;
        }
        // One generator per track, seeded from the song seed and track index, so the humanising
        // repeats exactly on every render. Its draws come in a fixed order (onset, velocity, then
        // one seed per note), and changing that order changes every later value.
        Rng human(song.seed * 1000 + t);
        for (const Event& e : events) {
            double onset = e.step * stepSeconds;
            // Swing moves the second eighth of each beat: step 2 of 4, or the odd step of 2; other
            // resolutions get none. With swing 0.3 and 0.125 s steps the delay is 0.0375 s.
            const bool offbeat = song.stepsPerBeat == 4   ? e.step % 4 == 2
                                 : song.stepsPerBeat == 2 ? e.step % 2 == 1
                                                          : false;
            if (offbeat) onset += song.swing * stepSeconds;
            // Up to 2 ms of timing jitter either way; only a note on step 0 can land before zero,
            // and a loop wraps it to its end because the fold brings it back to the start.
            onset += human.range(-0.002, 0.002);
            // An early first note belongs to the end of the previous pass of a loop.
            if (onset < 0.0)
                onset = song.loop ? onset + loop / static_cast<double>(kSampleRate) : 0.0;
            const size_t start = samplesFor(onset);
            // Velocity is scaled by 0.93..1.05, then kept within 0.05..1.
            const double velocity = std::clamp(e.velocity * human.range(0.93, 1.05), 0.05, 1.0);
            const size_t count = e.notes.size();
            for (size_t k = 0; k < count; ++k) {
                NoteSpec played;
                played.hz = midiToHz(e.notes[k]);
                // E.g. 2 steps of 0.125 s with gate 0.9 holds for 0.225 s.
                played.hold = e.length * stepSeconds * track.gate;
                played.velocity = velocity;
                played.seed = human.next();
                double pan = track.pan;
                // Notes are spread evenly from pan - spread to pan + spread in their stored order:
                // three notes with spread 0.5 sit at -0.5, 0 and 0.5 around the track pan.
                if (count > 1) pan += track.spread * (2.0 * k / (count - 1) - 1.0);
                pan = std::clamp(pan, -1.0, 1.0);
                // Constant-power panning: the angle runs from 0 to pi/2, so centre gives about
                // 0.707 on each side and gl² + gr² stays equal to gain².
                const double angle = (pan + 1.0) * kPi / 4.0;
                notes.push_back({track.instrument, played, start, std::cos(angle) * track.gain,
                                 std::sin(angle) * track.gain, track.gain * track.reverb});
            }
        }
    }

    // The notes are rendered a batch at a time on several threads and mixed in their order,
    // so the result is the same as one thread's.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    // Rendering in batches keeps at most 256 note buffers alive at once.
    constexpr size_t kBatch = 256;
    std::vector<Buffer> rendered(kBatch);
    for (size_t first = 0; first < notes.size(); first += kBatch) {
        const size_t count = std::min(kBatch, notes.size() - first);
        // Each index is claimed by exactly one thread through the atomic increment, so no two
        // threads write the same slot.
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t j = next++; j < count; j = next++)
                rendered[j] = renderNote(notes[first + j].instrument, notes[first + j].played);
        };
        std::vector<std::thread> pool;
        for (size_t w = 1; w < threads; ++w) pool.emplace_back(work);
        // The calling thread works too, so with one hardware thread the pool is empty and all
        // rendering happens here.
        work();
        // Joining before mixing, and mixing in index order, makes the float sums independent of
        // which thread rendered which note.
        for (std::thread& w : pool) w.join();
        for (size_t j = 0; j < count; ++j) {
            const Voicing& v = notes[first + j];
            const Buffer& note = rendered[j];
            // The inner min keeps total - start from wrapping when a note starts at or past the
            // end; such notes add nothing.
            const size_t n = std::min(note.size(), total - std::min(total, v.start));
            for (size_t i = 0; i < n; ++i) {
                left[v.start + i] += static_cast<float>(note[i] * v.gl);
                right[v.start + i] += static_cast<float>(note[i] * v.gr);
                send[v.start + i] += static_cast<float>(note[i] * v.gs);
            }
        }
    }

    // The reverb hears only the send bus and runs over the full length, tail included, so its
    // ringing is folded into the loop with the dry sound.
    Reverb reverb(song.reverbRoom, song.reverbDamp);
    for (size_t i = 0; i < total; ++i) {
        double l, r;
        reverb.process(send[i], l, r);
        left[i] += static_cast<float>(l * song.reverbReturn);
        right[i] += static_cast<float>(r * song.reverbReturn);
    }
    removeDc(left);
    removeDc(right);

    size_t length = loop;
    if (song.loop) {
        // Fold the tail onto the start: the loop then sounds as if it had always been playing.
        for (size_t i = loop; i < total; ++i) {
            // If the loop is shorter than the extra eight seconds, i % loop wraps more than once
            // and the tail is laid over the loop repeatedly.
            left[i % loop] += left[i];
            right[i % loop] += right[i];
        }
        // Start the file a moment before the first downbeat: the seam then falls between
        // notes, where the sound changes smoothly, rather than on the attacks of bar one. The
        // seam goes in the middle of the quietest 40 ms of the last half second before it:
        // the encoder's small errors where a file starts and ends are smallest there.
        const size_t window = samplesFor(0.04), hop = samplesFor(0.005);
        // This default is kept only when the search below cannot run, i.e. when the loop is
        // shorter than one window.
        size_t preroll = samplesFor(0.03);
        double quietest = -1.0;
        // Windows end 0..0.5 s before the loop end, stepped back by 5 ms; preroll is the distance
        // from the quietest window's centre to the end. If the quietest window starts 0.1 s back,
        // preroll is 0.08 s; with ties the nearest window wins.
        for (size_t back = window; back <= samplesFor(0.5) && back <= loop; back += hop) {
            double energy = 0.0;
            for (size_t i = loop - back; i < loop - back + window; ++i)
                energy += double(left[i]) * left[i] + double(right[i]) * right[i];
            if (quietest < 0.0 || energy < quietest) {
                quietest = energy;
                preroll = back - window / 2;
            }
        }
        // Moving the last preroll samples to the front keeps the same cycle of sound, so the loop
        // stays seamless while the file starts just before bar one.
        std::rotate(left.begin(), left.begin() + (loop - preroll), left.begin() + loop);
        std::rotate(right.begin(), right.begin() + (loop - preroll), right.begin() + loop);
    } else {
        // A one-shot keeps its ringing tail, cut where it has died away.
        const double floor = 1e-4 * std::max(peakOf(left), peakOf(right));
        length = total;
        while (length > loop && std::fabs(left[length - 1]) < floor &&
               std::fabs(right[length - 1]) < floor)
            --length;
    }
    left.resize(length);
    right.resize(length);
    // Only one-shots are faded; a loop's ends must join.
    if (!song.loop) {
        fadeEdges(left, 0.0, 0.05);
        fadeEdges(right, 0.0, 0.05);
    }

    // A negative loudness sets the gain from RMS, otherwise a positive peak sets it from the peak,
    // otherwise the raw level stays; a silent mix gets gain 0.
    double g = 1.0;
    if (song.loudness < 0.0) {
        double sum = 0.0;
        for (size_t i = 0; i < length; ++i)
            sum += double(left[i]) * left[i] + double(right[i]) * right[i];
        // RMS is taken over both channels together; the max guards against an empty buffer.
        const double rms = std::sqrt(sum / (2.0 * std::max<size_t>(1, length)));
        g = rms > 1e-9 ? dbToGain(song.loudness) / rms : 0.0;
    } else if (song.peak > 0.0) {
        const double peak = std::max(peakOf(left), peakOf(right));
        g = peak > 1e-9 ? song.peak / peak : 0.0;
    }
    // Samples are interleaved left then right.
    interleaved.resize(length * 2);
    for (size_t i = 0; i < length; ++i) {
        interleaved[2 * i] = static_cast<float>(left[i] * g);
        interleaved[2 * i + 1] = static_cast<float>(right[i] * g);
    }
    // The limiter runs only when a ceiling below 0 dBFS is set, and is told whether the buffer
    // repeats so its gain can wrap across the seam.
    if (song.ceiling < 0.0)
        limit(interleaved, {.ceiling = dbToGain(song.ceiling),
                            .lookahead = 0.002,
                            .release = 0.08,
                            .channels = 2,
                            .cyclic = song.loop});
    return true;
}

} // namespace synth
