// Struck and plucked things, swept noise, rooms and loops: the pieces that give effects a material.

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace tov::synth {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

Samples strike(float hz, const std::vector<Partial>& partials, float seconds, int rate) {
    Samples out(framesIn(seconds, rate));
    for (const Partial& p : partials) {
        float f = hz * p.ratio;
        if (f <= 0 || f >= rate * 0.45f) continue;  // overtones above the limit would fold back
        double phase = 0, step = double(f) / rate;
        float g = p.level, k = std::exp(-1.0f / (std::max(p.ring, 1e-4f) * float(rate)));
        for (float& x : out) {
            x += g * float(std::sin(kTwoPi * phase));
            phase += step;
            if (phase >= 1) phase -= 1;
            g *= k;
        }
    }
    fadeEnds(out, 0, seconds * 0.3f, rate);  // whatever still rings at the end dies away, not stops
    return out;
}

Samples pluck(float hz, float seconds, uint64_t seed, float damping, int rate) {
    Samples out(framesIn(seconds, rate));
    size_t period = std::max<size_t>(2, size_t(float(rate) / std::max(hz, 20.0f)));
    Samples line = noise(float(period) / float(rate) + 1e-6f, seed);
    line.resize(period);
    lowPass(line, 2000 + 6000 * (1 - damping));                     // a softer pick
    float keep = 0.998f - 0.03f * std::clamp(damping, 0.0f, 1.0f);  // what each pass round the string keeps
    for (size_t i = 0; i < out.size(); ++i) {
        size_t at = i % period;
        out[i] = line[at];
        line[at] = keep * 0.5f * (line[at] + line[(at + 1) % period]);  // the highs average away first
    }
    highPass(out, 40);
    fadeEnds(out, 0, seconds * 0.3f, rate);
    return out;
}

Samples sweptNoise(float seconds, uint64_t seed, float fromHz, float toHz, float q, NoiseColor color,
                   int rate) {
    Samples s = noise(seconds, seed, color, rate);
    Filter band(Filter::Kind::BandPass, fromHz, q, rate);
    float ratio = toHz / std::max(fromHz, 1.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i % 32 == 0) band.set(fromHz * std::pow(ratio, float(i) / float(s.size())), q);
        s[i] = band.process(s[i]);
    }
    return s;
}

void room(Samples& s, float seconds, float wet, int rate) {
    if (s.empty() || wet <= 0) return;
    // Four echoes that feed back on themselves at spread, unrelated lengths, then two that smear them.
    static constexpr float kCombMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
    static constexpr float kPassMs[2] = {5.0f, 1.7f};
    size_t tail = framesIn(seconds, rate);
    Samples dry = s;
    dry.resize(s.size() + tail, 0.0f);
    Samples wetSum(dry.size(), 0.0f);
    for (float ms : kCombMs) {
        size_t d = size_t(ms * 0.001f * float(rate));
        float fb = std::pow(0.001f, ms * 0.001f / std::max(seconds, 0.05f));  // -60 dB over `seconds`
        Samples line(d, 0.0f);
        float damp = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float y = line[i % d];
            damp = 0.7f * y + 0.3f * damp;  // the walls swallow the highs first
            line[i % d] = dry[i] + fb * damp;
            wetSum[i] += y * 0.25f;
        }
    }
    for (float ms : kPassMs) {
        size_t d = size_t(ms * 0.001f * float(rate));
        Samples line(d, 0.0f);
        for (size_t i = 0; i < wetSum.size(); ++i) {
            float b = line[i % d], in = wetSum[i] + 0.5f * b;
            wetSum[i] = b - 0.5f * in;
            line[i % d] = in;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = dry[i] * (1 - wet * 0.5f) + wetSum[i] * wet;
    s = std::move(dry);
}

void finishLoop(Samples& s, float seconds, float level, int rate) {
    size_t frames = framesIn(seconds, rate);
    if (frames == 0 || s.size() <= frames) {
        finish(s, level, rate);
        return;
    }
    size_t fade = std::min(s.size() - frames, frames / 2);
    for (size_t i = 0; i < fade; ++i) {
        float t = 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(fade));  // the start fades in
        s[i] = s[i] * t + s[frames + i] * (1 - t);
    }
    s.resize(frames);
    removeOffset(s);
    normalize(s, level);
}

}  // namespace tov::synth
