#pragma once
// A room with a listener, a sound device that mixes into memory, and ways to measure what it hears.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/source.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::test {

/// A sine of `hz` at `amplitude`, mono floats.
inline AudioClipPtr sineClip(float hz, double seconds, float amplitude = 0.25f, int rate = 44100) {
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * 3.14159265 * hz * double(i) / rate);
    return AudioClip::fromSamples(std::move(s), 1, rate, "sine");
}

/// Interleaved stereo, as the loopback mix gives it.
struct Stereo {
    std::vector<float> samples;
    size_t frames() const { return samples.size() / 2; }
    float rms(int channel, size_t from = 0) const {
        double sum = 0;
        size_t n = 0;
        for (size_t f = from; f < frames(); ++f, ++n)
            sum += double(samples[f * 2 + channel]) * samples[f * 2 + channel];
        return n ? float(std::sqrt(sum / double(n))) : 0.0f;
    }
    float peak(size_t from = 0) const {
        float p = 0;
        for (size_t i = from * 2; i < samples.size(); ++i) p = std::max(p, std::abs(samples[i]));
        return p;
    }
    /// Cycles a second of the left channel, from upward zero crossings.
    float frequency(int rate) const {
        int first = -1, last = -1, crossings = 0;
        for (size_t f = 1; f < frames(); ++f)
            if (samples[(f - 1) * 2] < 0 && samples[f * 2] >= 0) {
                if (first < 0) first = int(f);
                last = int(f);
                ++crossings;
            }
        return crossings > 1 ? float(crossings - 1) * float(rate) / float(last - first) : 0.0f;
    }
};

class Hearing : public ::testing::Test {
protected:
    static constexpr int kRate = 44100;
    static constexpr int kFrameSamples = kRate / 60;  // a fixed frame is 1/60 s

    Engine engine{EngineConfig{.headless = true, .fixedFrames = true}};

    void SetUp() override {
        log::resetErrorCount();
        engine.addScene("Room", [](Scene&) -> LoadTask { co_return; });
        engine.addScene("Hall", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Room");
        audio().reopen({.loopback = true, .loopbackRate = kRate, .maxVoices = 8});
        if (!audio().isLoopback()) GTEST_SKIP() << "this sound library cannot mix into memory";
        listener = &scene().create("Camera");
        listener->add<AudioListener>();
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }

    Audio& audio() { return engine.service<Audio>(); }
    Scene& scene() { return *engine.scene(); }

    AudioSource& source(Vec3 at, AudioClipPtr clip, float spatialBlend = 1) {
        Object& o = scene().create("Source");
        o.setPosition(at);
        auto& s = o.add<AudioSource>();
        s.clip = std::move(clip);
        s.spatialBlend = spatialBlend;
        s.minDistance = 1;
        s.maxDistance = 30;
        return s;
    }

    /// Runs `frames` frames and keeps what the device mixed during them.
    Stereo listen(int frames) {
        Stereo out;
        for (int i = 0; i < frames; ++i) {
            engine.frame(1 / 60.0);
            auto mix = audio().render(kFrameSamples);
            out.samples.insert(out.samples.end(), mix.begin(), mix.end());
        }
        return out;
    }

    Object* listener = nullptr;
};

}  // namespace tov::test
