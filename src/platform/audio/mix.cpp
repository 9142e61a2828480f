// Shaping and combining sounds: filters, mixing, and the finishing steps that keep effects clean.

#include <algorithm>
#include <cmath>

#include "platform/audio/synth.h"

namespace tov::synth {

void Filter::set(float hz, float q) {
    // The usual two-pole designs from the bilinear transform, normalised so that a0 = 1.
    double w = 2 * 3.141592653589793 * std::clamp(double(hz), 10.0, rate_ * 0.49) / rate_;
    double alpha = std::sin(w) / (2 * std::max(double(q), 0.05));
    double c = std::cos(w), a0 = 1 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind_) {
        case Kind::LowPass:
            b0 = b2 = (1 - c) / 2, b1 = 1 - c;
            break;
        case Kind::HighPass:
            b0 = b2 = (1 + c) / 2, b1 = -(1 + c);
            break;
        case Kind::BandPass:  // unit gain at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
    }
    b0_ = float(b0 / a0), b1_ = float(b1 / a0), b2_ = float(b2 / a0);
    a1_ = float(-2 * c / a0), a2_ = float((1 - alpha) / a0);
}

float Filter::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

namespace {
void run(Samples& s, Filter f) {
    for (float& x : s) x = f.process(x);
}
}  // namespace

void lowPass(Samples& s, float hz, float q, int rate) { run(s, Filter(Filter::Kind::LowPass, hz, q, rate)); }
void highPass(Samples& s, float hz, float q, int rate) {
    run(s, Filter(Filter::Kind::HighPass, hz, q, rate));
}
void bandPass(Samples& s, float hz, float q, int rate) {
    run(s, Filter(Filter::Kind::BandPass, hz, q, rate));
}

void mixInto(Samples& into, const Samples& other, float gain, float atSeconds, int rate) {
    size_t at = framesIn(atSeconds, rate);
    if (into.size() < at + other.size()) into.resize(at + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) into[at + i] += other[i] * gain;
}

void scale(Samples& s, float gain) {
    for (float& x : s) x *= gain;
}

float peak(const Samples& s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::abs(x));
    return p;
}

float rms(const Samples& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
}

void saturate(Samples& s, float drive) {
    if (drive <= 0) return;
    for (float& x : s) x = std::tanh(x * drive);
}

void normalize(Samples& s, float level) {
    float p = peak(s);
    if (p < 1e-9f) return;
    scale(s, std::min(level, 1.0f) / p);
}

void removeOffset(Samples& s) {
    if (s.empty()) return;
    double sum = 0;
    for (float x : s) sum += x;
    auto mean = float(sum / double(s.size()));
    for (float& x : s) x -= mean;
}

void fadeEnds(Samples& s, float inSeconds, float outSeconds, int rate) {
    size_t n = s.size();
    if (n == 0) return;
    size_t in = std::min(std::max<size_t>(framesIn(inSeconds, rate), 1), n);
    size_t out = std::min(std::max<size_t>(framesIn(outSeconds, rate), 1), n);
    auto ramp = [](size_t i, size_t len) {  // 0 at i = 0, rising to 1 at i = len
        return 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(len));
    };
    for (size_t i = 0; i < in; ++i) s[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= ramp(i, out);
}

void finish(Samples& s, float level, int rate) {
    removeOffset(s);
    fadeEnds(s, 0.002f, 0.005f, rate);
    normalize(s, level);
}

namespace {
// Made sounds are kept as 16-bit samples: half the memory of floats, here and in the device's copy,
// for a difference no ear hears. A school's worth of voices is many seconds of sound.
std::vector<int16_t> toPcm16(const Samples& s) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}
}  // namespace

AudioClipPtr toClip(Samples s, std::string name, int rate) {
    return AudioClip::fromPcm16(toPcm16(s), 1, rate, std::move(name));
}

AudioClipPtr toLoopClip(Samples s, std::string name, int rate) {
    auto clip = AudioClip::fromPcm16(toPcm16(s), 1, rate, std::move(name));
    clip->setLoopPoints(0, clip->frames());
    return clip;
}

}  // namespace tov::synth
