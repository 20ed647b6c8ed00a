/*
 * Synthesises one tone layer sample by sample and adds it to a buffer that may already hold
 * others. For each sample the voices' oscillators are summed, shaped by the drive, filtered, then
 * scaled by gain and envelope. Phases, noise and filter state carry over between samples within
 * one Mix call and start afresh in the next, so equal layers give equal samples.
 */
#include "platform/audio/ToneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kFilterUpdate = 32;  // samples between filter coefficient updates during a sweep

// Release multiplies whatever level attack and decay give, so a short note fades even in
// mid-attack. With the default envelope and a duration of 0.2, release starts at 0.15, and at
// 0.175 the level is 0.7 * 0.5 = 0.35. A zero attack or decay skips its branch, and so its
// division.
float EnvelopeAt(const Envelope& e, float t, float duration) {
    const float releaseStart = std::max(0.0f, duration - e.release);
    float level;
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1 - (1 - e.sustain) * ((t - e.attack) / e.decay);
    else
        level = e.sustain;
    if (t >= releaseStart && e.release > 0) level *= std::max(0.0f, 1 - (t - releaseStart) / e.release);
    return level;
}

float Oscillator(Wave wave, float phase, float duty, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * phase - 1;
        case Wave::Triangle:
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Noise:
            noise ^= noise << 13;  // xorshift: the same noise on every run
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Dividing by 2^31 maps the 32-bit range to 0..2, then the shift centres it on zero.
            return static_cast<float>(noise) / 2147483648.0f - 1;
    }
    return 0;
}

// Zavalishin's state-variable filter: stable for any cutoff below Nyquist, cheap to sweep.
class Svf {
public:
    Svf(FilterType type, float q) : type_(type), k_(1 / std::max(0.1f, q)) {}
    void SetCutoff(float hz, int sampleRate) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.45 of it.
        const float limited = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(sampleRate));
        g_ = std::tan(std::numbers::pi_v<float> * limited / static_cast<float>(sampleRate));
        a1_ = 1 / (1 + g_ * (g_ + k_));
    }
    // Advances the two integrator states, so it must see each sample once and in order.
    float Process(float v0) {
        const float v3 = v0 - ic2_;
        const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const float v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (type_) {
            case FilterType::LowPass:
                return v2;
            case FilterType::HighPass:
                return v0 - k_ * v1 - v2;
            case FilterType::BandPass:
                return v1;
            case FilterType::None:
                break;
        }
        return v0;
    }

private:
    FilterType type_;
    float k_, g_ = 0, a1_ = 0, ic1_ = 0, ic2_ = 0;
};

}  // namespace

void ToneRenderer::Mix(const ToneLayer& layer, std::vector<float>& out, int sampleRate, bool wrap) {
    if (out.empty() || layer.duration <= 0 || layer.freqs.empty()) return;
    const float rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::int64_t>(std::lround(layer.start * rate));
    const auto count = static_cast<std::int64_t>(std::lround(layer.duration * rate));
    const auto size = static_cast<std::int64_t>(out.size());
    const bool sweep = layer.cutoffEnd >= 0 && layer.cutoffEnd != layer.cutoff;
    // The square root keeps a chord's loudness near that of one note: four voices at gain 0.5 get
    // 0.25 each.
    const float voiceGain = layer.gain / std::sqrt(static_cast<float>(layer.freqs.size()));
    // Scales the saturated signal so that an input of 1 still comes out as 1.
    const float driveNorm = layer.drive > 0 ? 1 / std::tanh(1 + layer.drive) : 1;
    std::vector<float> phases(layer.freqs.size(), 0.0f);
    // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
    std::uint32_t noise = layer.seed ? layer.seed : 1;
    Svf filter(layer.filter, layer.resonance);
    filter.SetCutoff(layer.cutoff, sampleRate);
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        if (at >= size) {
            if (!wrap) break;
            // In a buffer of 1000 samples, position 1005 lands on 5.
            at %= size;
        }
        const float t = static_cast<float>(i) / rate;
        const float progress = t / layer.duration;
        if (sweep && i % kFilterUpdate == 0)
            filter.SetCutoff(layer.cutoff * std::pow(layer.cutoffEnd / layer.cutoff, progress), sampleRate);
        float bend = layer.glide == 1 ? 1 : std::pow(layer.glide, progress);
        if (layer.vibratoDepth != 0)
            bend *= std::exp2(layer.vibratoDepth / 12 * std::sin(kTwoPi * layer.vibratoRate * t));
        float sample = 0;
        for (std::size_t v = 0; v < phases.size(); ++v) {
            sample += Oscillator(layer.wave, phases[v], layer.duty, noise);
            // Phase counts cycles, not radians; dropping the whole part keeps it within the single
            // cycle that the square, saw and triangle formulas expect.
            phases[v] += layer.freqs[v] * bend / rate;
            phases[v] -= std::floor(phases[v]);
        }
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive)) * driveNorm;
        sample = filter.Process(sample);
        out[static_cast<std::size_t>(at)] +=
            sample * voiceGain * EnvelopeAt(layer.envelope, t, layer.duration);
    }
}

}  // namespace platform
