// The pieces that give effects a material: plucked strings at their pitch, struck overtones dying at
// their own rates, sweeps that move, rooms that ring on, and loops whose end leads into their start.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth.h"

namespace tov::synth {
namespace {

float rmsOf(const Samples& s, float from, float to) {
    Samples part(s.begin() + long(framesIn(from)), s.begin() + long(std::min(s.size(), framesIn(to))));
    return rms(part);
}

// The strongest period between `minHz` and `maxHz`, by autocorrelation over a stretch.
float pitchOf(const Samples& s, size_t from, float minHz, float maxHz) {
    size_t best = 0;
    double bestScore = -1e30;
    for (size_t lag = size_t(kRate / maxHz); lag <= size_t(kRate / minHz); ++lag) {
        double score = 0;
        for (size_t i = from; i < from + 4096; ++i) score += double(s[i]) * s[i + lag];
        if (score > bestScore) bestScore = score, best = lag;
    }
    return float(kRate) / float(best);
}

TEST(Struck, APluckedStringSoundsItsNoteAndDiesAway) {
    for (float hz : {82.4f, 196.0f, 330.0f}) {
        Samples s = pluck(hz, 1.5f, 7);
        EXPECT_NEAR(pitchOf(s, 4000, 60, 500), hz, hz * 0.03f) << hz;
        EXPECT_LE(peak(s), 1.0f) << hz;
        EXPECT_LT(rmsOf(s, 1.0f, 1.5f), 0.5f * rmsOf(s, 0, 0.3f)) << hz;
        EXPECT_EQ(s.back(), 0) << "faded out, not cut";
    }
    EXPECT_LT(rmsOf(pluck(110, 1.5f, 7, 1.0f), 0.8f, 1.2f), rmsOf(pluck(110, 1.5f, 7, 0.1f), 0.8f, 1.2f))
        << "a damped string dies sooner";
}

TEST(Struck, EachOvertoneRingsForItsOwnTime) {
    Samples s = strike(1000, {{1, 1, 0.05f}}, 0.5f);
    // After one ring time the level is about 1/e of where it began.
    EXPECT_NEAR(rmsOf(s, 0.05f, 0.06f) / rmsOf(s, 0, 0.01f), std::exp(-1.0f), 0.08f);
    Samples two = strike(500, {{1, 1, 0.4f}, {2.76f, 1, 0.02f}}, 0.6f);
    Samples late(two.begin() + long(framesIn(0.2f)), two.begin() + long(framesIn(0.3f)));
    auto amplitudeAt = [](const Samples& x, float hz) {  // a single bin of a Fourier transform
        double re = 0, im = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            double w = 2 * 3.141592653589793 * hz * double(i) / kRate;
            re += x[i] * std::cos(w), im += x[i] * std::sin(w);
        }
        return float(2 * std::sqrt(re * re + im * im) / double(x.size()));
    };
    Samples early(two.begin(), two.begin() + long(framesIn(0.01f)));
    EXPECT_GT(amplitudeAt(early, 1380), 0.3f);
    EXPECT_LT(amplitudeAt(late, 1380), 0.01f * amplitudeAt(late, 500))
        << "the quick overtone has gone, the note rings on";
    EXPECT_EQ(strike(30000, {{1, 1, 1}}, 0.1f), Samples(framesIn(0.1f), 0.0f)) << "nothing above the limit";
}

TEST(Struck, ASweepMovesItsBand) {
    Samples up = sweptNoise(1, 5, 300, 6000, 2);
    Samples start(up.begin(), up.begin() + long(framesIn(0.2f))),
        end(up.end() - long(framesIn(0.2f)), up.end());
    auto highShare = [](Samples s) {
        float all = rms(s);
        highPass(s, 2000);
        return rms(s) / all;
    };
    EXPECT_GT(highShare(end), 3 * highShare(start));
}

TEST(Struck, ARoomRingsOnAfterTheSound) {
    Samples click(framesIn(0.1f), 0.0f);
    click[10] = 1;
    Samples wet = click;
    room(wet, 0.8f, 0.5f);
    EXPECT_EQ(wet.size(), framesIn(0.1f) + framesIn(0.8f));
    EXPECT_GT(rmsOf(wet, 0.1f, 0.3f), 1e-3f) << "echoes after the dry sound";
    EXPECT_LT(rmsOf(wet, 0.7f, 0.9f), 0.2f * rmsOf(wet, 0.1f, 0.3f)) << "and dying away";
    Samples dry = click;
    room(dry, 0.8f, 0);
    EXPECT_EQ(dry, click) << "no room, no change";
}

TEST(Struck, ALoopLeadsFromItsLastSampleIntoItsFirst) {
    // Noise has no period of its own, so only the blend can make its ends meet.
    Samples s = noise(1.3f, 3, NoiseColor::Brown);
    finishLoop(s, 1, 0.8f);
    ASSERT_EQ(s.size(), framesIn(1));
    float seam = std::abs(s.front() - s.back()), around = 0;
    for (size_t i = 1; i < 64; ++i)
        around =
            std::max({around, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
    EXPECT_LE(seam, 1.5f * around + 1e-4f);
    EXPECT_NEAR(peak(s), 0.8f, 1e-5f);
    AudioClipPtr clip = toLoopClip(s, "loop");
    EXPECT_EQ(clip->loopStart(), 0);
    EXPECT_EQ(clip->loopEnd(), clip->frames());
}

}  // namespace
}  // namespace tov::synth
