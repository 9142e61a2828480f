// Sources of sound: oscillators, noise and envelopes.

#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace tov::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The wave as a sum of its overtones, each one below `top` (the highest fade out, so that a gliding
// note gains or loses them smoothly). sin(k x) comes from the recurrence
// sin(k x) = 2 cos(x) sin((k - 1) x) - sin((k - 2) x), which keeps this cheap enough for long tones;
// square and triangle have odd overtones only and step two at a time with cos(2 x) instead.
double overtones(Wave wave, double phase, double hz, double top) {
    double x = kTwoPi * phase, fadeFrom = top * 0.84;
    auto weight = [&](int k) { return k * hz <= fadeFrom ? 1.0 : (top - k * hz) / (top - fadeFrom); };
    // A jump made of overtones overshoots by up to 18%: saw and square are scaled to stay inside -1..1.
    constexpr double kPi = kTwoPi / 2, kRipple = 0.84;
    double sum = 0;
    if (wave == Wave::Saw) {
        double prev = 0, cur = std::sin(x), twoCos = 2 * std::cos(x);
        for (int k = 1; k * hz < top; ++k) {
            sum -= weight(k) * cur / k;
            double next = twoCos * cur - prev;
            prev = cur, cur = next;
        }
        return sum * 2 / kPi * kRipple;
    }
    double prev = -std::sin(x), cur = -prev, twoCos = 2 * std::cos(2 * x);
    for (int k = 1; k * hz < top; k += 2) {
        double term = wave == Wave::Square ? cur / k : ((k & 2) ? -cur : cur) / (double(k) * k);
        sum += weight(k) * term;
        double next = twoCos * cur - prev;
        prev = cur, cur = next;
    }
    return wave == Wave::Square ? sum * 4 / kPi * kRipple : sum * 8 / (kPi * kPi);
}

}  // namespace

float Oscillator::next(float hz, int rate) {
    double dt = std::clamp(double(hz) / rate, 0.0, 0.5);
    double top = rate * 0.475;  // just short of half the sample rate, above which a tone folds back
    if (topHz_ > 0) top = std::min(top, double(topHz_));
    double v = wave_ == Wave::Sine ? std::sin(kTwoPi * phase_) : overtones(wave_, phase_, hz, top);
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return float(v);
}

Samples tone(Wave wave, float hz, float seconds, float toHz, int rate) {
    Samples out(framesIn(seconds, rate));
    Oscillator osc(wave);
    float ratio = toHz > 0 && hz > 0 ? toHz / hz : 1;
    for (size_t i = 0; i < out.size(); ++i) {
        float progress = out.size() > 1 ? float(i) / float(out.size() - 1) : 0;
        out[i] = osc.next(hz * std::pow(ratio, progress), rate);
    }
    return out;
}

float Noise::white() { return random_.range(-1.0f, 1.0f); }

float Noise::pink() {
    // A sum of leaky integrators at spread rates approximates the -3 dB an octave slope.
    static constexpr float kPole[6] = {0.99886f, 0.99332f, 0.96900f, 0.86650f, 0.55000f, -0.7616f};
    static constexpr float kGain[6] = {0.0555179f, 0.0750759f, 0.1538520f,
                                       0.3104856f, 0.5329522f, -0.0168980f};
    float w = white();
    float sum = pink_[6] + w * 0.5362f;
    for (int i = 0; i < 6; ++i) {
        pink_[i] = kPole[i] * pink_[i] + w * kGain[i];
        sum += pink_[i];
    }
    pink_[6] = w * 0.115926f;
    return std::clamp(sum * 0.11f, -1.0f, 1.0f);
}

float Noise::brown() {
    brown_ = (brown_ + 0.02f * white()) * 0.998f;  // the leak keeps it from wandering off
    return std::clamp(brown_ * 3.5f, -1.0f, 1.0f);
}

float Noise::next(NoiseColor color) {
    switch (color) {
        case NoiseColor::Pink:
            return pink();
        case NoiseColor::Brown:
            return brown();
        default:
            return white();
    }
}

Samples noise(float seconds, uint64_t seed, NoiseColor color, int rate) {
    Samples out(framesIn(seconds, rate));
    Noise n(seed);
    for (float& s : out) s = n.next(color);
    return out;
}

float Envelope::at(float t, float held) const {
    if (t < 0) return 0;
    auto holding = [&](float u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return holding(t);
    float from = holding(held);  // let go early, the release starts from where the note was
    if (release <= 0 || t >= held + release) return 0;
    return from * (1 - (t - held) / release);
}

void shape(Samples& s, const Envelope& e, float held, int rate) {
    s.resize(std::min(s.size(), framesIn(e.length(held), rate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] *= e.at(float(i) / float(rate), held);
}

void decay(Samples& s, float timeConstant, int rate) {
    float k = std::exp(-1.0f / (std::max(timeConstant, 1e-4f) * float(rate)));
    float g = 1;
    for (float& x : s) {
        x *= g;
        g *= k;
    }
}

}  // namespace tov::synth
