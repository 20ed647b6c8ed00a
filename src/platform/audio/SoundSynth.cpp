/*
 * Render sizes one float buffer from the patch's length, adds layers and then song notes to it,
 * and runs echo, limiting and conversion to 16-bit over the sum. Echo comes before the limiter
 * because it can raise the peak. Outline takes its frame count from the same helper as Render, so
 * both give a clip the same length.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/ToneRenderer.h"

namespace platform {
namespace {

constexpr int kRate = SoundClip::kSampleRate;
constexpr float kEchoTailRepeats = 4;  // a one-shot's echo rings this many delays past its end
constexpr float kPeak = 0.95f;

// A tempo of 120 gives 0.5 seconds; the tempo must not be zero.
double SecondsPerBeat(const SynthPatch& p) {
    return 60.0 / p.tempo;
}

// Each track's pattern repeats until the song's length is filled; a note keeps ringing for its
// release past its written length, over the next note.
void MixTracks(const SynthPatch& patch, std::vector<float>& out) {
    const double spb = SecondsPerBeat(patch);
    for (const SongTrack& track : patch.tracks) {
        // A pattern without length would never advance base, and the loop below would not end.
        if (track.patternBeats <= 0) continue;
        for (double base = 0; base < patch.songBeats; base += track.patternBeats) {
            for (const SongNote& note : track.pattern) {
                // With a 4-beat pattern in a 10-beat song the third repeat starts at beat 8, so
                // its notes from beat 2 on are left out.
                if (note.freqs.empty() || base + note.beat >= patch.songBeats) continue;
                ToneLayer layer = track.instrument;
                layer.start = static_cast<float>((base + note.beat) * spb);
                layer.duration = static_cast<float>(note.beats * spb) + layer.envelope.release;
                layer.freqs = note.freqs;
                // The seed shifts with the beat, so noise hits at different beats can differ while
                // each render of the patch stays the same.
                layer.seed = track.instrument.seed + static_cast<std::uint32_t>((base + note.beat) * 977);
                ToneRenderer::Mix(layer, out, kRate, patch.wrapTails);
            }
        }
    }
}

void ApplyEcho(const Echo& echo, std::vector<float>& out, bool wrap) {
    if (echo.delay <= 0 || echo.mix <= 0) return;
    const auto delay = static_cast<std::size_t>(echo.delay * kRate);
    // A delay as long as the buffer has no earlier sample to repeat, and a longer one would break
    // the wrapped index below.
    if (delay == 0 || delay >= out.size()) return;
    std::vector<float> wet(out.size(), 0.0f);
    // Two passes over a looping buffer let the feedback carry across the loop point.
    const int passes = wrap ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < out.size(); ++i) {
            // out.size() stands for no source. With 1000 samples and a delay of 300, sample 100
            // reads 800 when wrapping and nothing otherwise.
            const std::size_t from = i >= delay ? i - delay : (wrap ? i + out.size() - delay : out.size());
            // Echoes build up in wet while out stays dry; with a feedback of 0.5 successive
            // repeats have strengths 1, 0.5 and 0.25 before the mix.
            if (from < out.size()) wet[i] = out[from] + wet[from] * echo.feedback;
        }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += wet[i] * echo.mix;
}

// One factor scales the whole clip, which keeps its inner balance: a peak of 1.9 halves every
// sample. Quieter clips are left as they are.
void Limit(std::vector<float>& out) {
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak <= kPeak) return;
    const float scale = kPeak / peak;
    for (float& s : out) s *= scale;
}

// Lowest byte first, as WAV requires.
void Put(std::vector<std::uint8_t>& wav, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> WavImage(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) wav.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, 236 here
    // and a 244-byte image.
    Put(wav, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    Put(wav, 16, 4);  // format chunk size
    Put(wav, 1, 2);   // PCM
    Put(wav, 1, 2);   // mono
    Put(wav, kRate, 4);
    Put(wav, kRate * 2, 4);  // bytes per second
    Put(wav, 2, 2);          // block align
    Put(wav, 16, 2);         // bits per sample
    for (char c : std::string("data")) wav.push_back(static_cast<std::uint8_t>(c));
    Put(wav, dataBytes, 4);
    for (std::int16_t s : samples) Put(wav, static_cast<std::uint16_t>(s), 2);
    return wav;
}

}  // namespace

double SoundSynth::Length(const SynthPatch& patch) {
    // Music length comes from beats alone, so tails and echo do not lengthen it and a loop stays
    // on the beat.
    if (patch.songBeats > 0) return patch.songBeats * SecondsPerBeat(patch);
    double end = patch.minLength;
    for (const ToneLayer& l : patch.layers) end = std::max(end, static_cast<double>(l.start + l.duration));
    if (patch.echo.delay > 0 && patch.echo.mix > 0) end += patch.echo.delay * kEchoTailRepeats;
    return end;
}

namespace {
std::size_t FramesOf(const SynthPatch& patch) {
    return static_cast<std::size_t>(std::ceil(SoundSynth::Length(patch) * kRate));
}
}  // namespace

std::shared_ptr<SoundClip> SoundSynth::Outline(const std::string& name, const SynthPatch& patch) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->outlineFrames = FramesOf(patch);
    return clip;
}

std::shared_ptr<SoundClip> SoundSynth::Render(const std::string& name, const SynthPatch& patch) {
    std::vector<float> mix(FramesOf(patch), 0.0f);
    for (const ToneLayer& layer : patch.layers) ToneRenderer::Mix(layer, mix, kRate, patch.wrapTails);
    MixTracks(patch, mix);
    ApplyEcho(patch.echo, mix, patch.wrapTails);
    Limit(mix);
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->samples.resize(mix.size());
    std::transform(mix.begin(), mix.end(), clip->samples.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    });
    clip->wav = WavImage(clip->samples);
    return clip;
}

}  // namespace platform
