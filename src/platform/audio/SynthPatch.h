#pragma once
// How one audio item is made: tone layers (oscillator or noise, pitch glide, ADSR, filter) and, for
// music, tracks of notes that repeat a pattern over a number of bars. Filled from assets/audio/*.json
// by AudioAssetReader and rendered by SoundSynth; internal to the audio module.
#include <cstdint>
#include <vector>

namespace platform {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;
};

struct ToneLayer {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds from the item's start
    float duration = 0.2f;  // seconds, release included
    float gain = 0.5f;
    std::vector<float> freqs{440.0f};         // several at once make a chord
    float glide = 1;                          // end frequency over start frequency (exponential sweep)
    float duty = 0.5f;                        // square waves
    float vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    float drive = 0;                          // soft saturation, 0 = clean
    Envelope envelope;
    FilterType filter = FilterType::None;
    float cutoff = 2000, cutoffEnd = -1;  // Hz; cutoffEnd < 0 keeps the cutoff fixed
    float resonance = 0.7f;               // filter Q
    std::uint32_t seed = 1;               // noise
};

struct SongNote {
    float beat = 0, beats = 1;  // start within the pattern and length, in beats
    std::vector<float> freqs;   // empty: a rest
};

struct SongTrack {
    ToneLayer instrument;
    std::vector<SongNote> pattern;
    float patternBeats = 0;  // the pattern repeats every this many beats
};

struct Echo {
    float delay = 0, feedback = 0, mix = 0;
};

struct SynthPatch {
    std::vector<ToneLayer> layers;
    std::vector<SongTrack> tracks;
    float tempo = 120;    // beats per minute (tracks)
    float songBeats = 0;  // length of the music in beats; 0 for plain layers
    float minLength = 0;  // seconds; a loop's period when its layers end sooner
    Echo echo;
    bool wrapTails = false;  // looping music: tails past the end ring on at the start
};

}  // namespace platform
