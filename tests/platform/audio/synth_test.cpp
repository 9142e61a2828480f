// The synthesis toolkit: waves at the right pitch without aliasing, filters that filter, envelopes
// that follow their stages, and effects that stay inside -1..1 and start and end at zero.

#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/audio/effects.h"

namespace tov::synth {

namespace {

// The amplitude of the `hz` component of `s` (a single-bin Fourier transform).
float amplitudeAt(const Samples& s, float hz, int rate = kRate) {
    double re = 0, im = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double w = 2 * 3.141592653589793 * hz * double(i) / rate;
        re += s[i] * std::cos(w);
        im += s[i] * std::sin(w);
    }
    return float(2 * std::sqrt(re * re + im * im) / double(s.size()));
}

float zeroCrossingHz(const Samples& s, int rate = kRate) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return float(crossings) * float(rate) / float(s.size());
}

// The strongest period between `minHz` and `maxHz`, by autocorrelation.
float pitchOf(const Samples& s, float minHz, float maxHz, int rate = kRate) {
    int best = 0;
    double bestScore = -1;
    for (int lag = int(rate / maxHz); lag <= int(rate / minHz); ++lag) {
        double score = 0;
        for (size_t i = 0; i + size_t(lag) < s.size(); ++i) score += double(s[i]) * s[i + size_t(lag)];
        if (score > bestScore) bestScore = score, best = lag;
    }
    return best ? float(rate) / float(best) : 0.0f;
}

}  // namespace

TEST(Synth, EveryWaveHasItsPitch) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Samples s = tone(w, 220, 1);
        EXPECT_NEAR(zeroCrossingHz(s), 220, 2) << int(w);
        EXPECT_LE(peak(s), 1.0f) << int(w);
        EXPECT_GT(rms(s), 0.45f) << int(w);
    }
    Samples glide = tone(Wave::Sine, 200, 2, 800);
    Samples head(glide.begin(), glide.begin() + 4410), tail(glide.end() - 4410, glide.end());
    EXPECT_NEAR(zeroCrossingHz(head), 200 * std::pow(4.0f, 0.05f / 2), 15);
    EXPECT_NEAR(zeroCrossingHz(tail), 800 * std::pow(4.0f, -0.05f / 2), 25);
}

// A saw at 2.9 kHz has its 9th overtone at 26.1 kHz, which a naive saw folds back to 18 kHz at a ninth
// of the fundamental's strength. A band-limited one has nothing there.
TEST(Synth, HighSawsAndSquaresBarelyAlias) {
    for (Wave w : {Wave::Saw, Wave::Square}) {
        Samples s = tone(w, 2900, 1);
        float fundamental = amplitudeAt(s, 2900);
        EXPECT_LT(amplitudeAt(s, 44100 - 9 * 2900), 0.005f * fundamental) << int(w);
        EXPECT_GT(amplitudeAt(s, 3 * 2900), 0.2f * fundamental) << "real overtones stay, wave " << int(w);
    }
}

TEST(Synth, ADullerOscillatorLeavesOutTheHighOvertones) {
    Oscillator bright(Wave::Saw), dull(Wave::Saw, 2000);
    Samples b(kRate), d(kRate);
    for (size_t i = 0; i < b.size(); ++i) b[i] = bright.next(220), d[i] = dull.next(220);
    EXPECT_NEAR(amplitudeAt(d, 220), amplitudeAt(b, 220), 0.01f);
    EXPECT_NEAR(amplitudeAt(d, 5 * 220), amplitudeAt(b, 5 * 220), 0.01f);
    EXPECT_GT(amplitudeAt(b, 14 * 220), 0.02f);
    EXPECT_LT(amplitudeAt(d, 14 * 220), 0.001f);
}

TEST(Synth, FiltersKeepTheirBandAndCutTheRest) {
    auto after = [](float hz, const std::function<void(Samples&)>& filter) {
        Samples s = tone(Wave::Sine, hz, 0.5f);
        filter(s);
        return amplitudeAt(Samples(s.begin() + 2000, s.end()), hz);  // past the filter's settling
    };
    auto low = [](Samples& s) { lowPass(s, 1000); };
    auto high = [](Samples& s) { highPass(s, 1000); };
    auto band = [](Samples& s) { bandPass(s, 1000, 4); };
    EXPECT_NEAR(after(100, low), 1, 0.02f);
    EXPECT_LT(after(8000, low), 0.03f);
    EXPECT_NEAR(after(8000, high), 1, 0.02f);
    EXPECT_LT(after(100, high), 0.02f);
    EXPECT_NEAR(after(1000, band), 1, 0.02f);
    EXPECT_LT(after(250, band), 0.1f);
    EXPECT_LT(after(4000, band), 0.1f);
}

TEST(Synth, AnEnvelopeFollowsItsStages) {
    Envelope e{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_EQ(e.at(0, 1), 0);
    EXPECT_NEAR(e.at(0.05f, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(e.at(0.1f, 1), 1, 1e-5f);
    EXPECT_NEAR(e.at(0.15f, 1), 0.75f, 1e-5f);
    EXPECT_NEAR(e.at(0.5f, 1), 0.5f, 1e-5f);
    EXPECT_NEAR(e.at(1.1f, 1), 0.25f, 1e-5f);
    EXPECT_EQ(e.at(1.2f, 1), 0);
    EXPECT_NEAR(e.at(0.15f, 0.05f), 0.5f * 0.5f, 1e-5f) << "let go during the attack, it falls from there";

    Samples s(framesIn(2), 1.0f);
    shape(s, e, 1);
    EXPECT_EQ(s.size(), framesIn(1.2f)) << "cut at the release's end";
}

TEST(Synth, NoiseRepeatsForASeed) {
    for (NoiseColor c : {NoiseColor::White, NoiseColor::Pink, NoiseColor::Brown}) {
        Samples a = noise(0.5f, 42, c), b = noise(0.5f, 42, c), other = noise(0.5f, 43, c);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, other);
        EXPECT_LE(peak(a), 1.0f);
        EXPECT_GT(rms(a), 0.02f) << int(c);
    }
    // Pink and brown noise lean to the lows.
    Samples white = noise(1, 5), pink = noise(1, 5, NoiseColor::Pink);
    lowPass(white, 300), lowPass(pink, 300);
    EXPECT_GT(rms(pink) / rms(noise(1, 5, NoiseColor::Pink)), 2 * rms(white) / rms(noise(1, 5)));
}

TEST(Synth, MixingNormalisingAndFading) {
    Samples a(100, 0.5f), b(50, 0.5f);
    mixInto(a, b, 2, 80.0f / kRate);
    ASSERT_EQ(a.size(), 130u);
    EXPECT_EQ(a[79], 0.5f);
    EXPECT_EQ(a[80], 1.5f);
    EXPECT_EQ(a[120], 1.0f);
    normalize(a, 3);
    EXPECT_FLOAT_EQ(peak(a), 1) << "never past 1, whatever is asked";
    Samples quiet(10, 0.0f);
    normalize(quiet);
    EXPECT_EQ(peak(quiet), 0);

    Samples dc(1000, 0.7f);
    finish(dc);
    EXPECT_EQ(dc.front(), 0);
    EXPECT_EQ(dc.back(), 0);
    Samples loud = tone(Wave::Square, 100, 0.1f);
    scale(loud, 5);
    saturate(loud, 2);
    EXPECT_LE(peak(loud), 1.0f);
}

struct Effect {
    const char* name;
    std::function<Samples()> make;
};
void PrintTo(const Effect& e, std::ostream* os) { *os << e.name; }

class Effects : public ::testing::TestWithParam<Effect> {};

// No clipping, exact silence at both ends, and only a gentle rise and fall there (a sudden jump from
// silence is the click that players hear).
TEST_P(Effects, StayInsideTheRangeAndStartAndEndAtZero) {
    Samples s = GetParam().make();
    ASSERT_GT(s.size(), framesIn(0.02f));
    EXPECT_LE(peak(s), 0.9f + 1e-6f);
    // Heard, not silent. Steps are set by their loudness rather than their peak (a soft rustle peaks
    // low), so the floor is well below full scale.
    EXPECT_GT(peak(s), 0.15f) << "all but silent";
    EXPECT_GT(rms(s), 0.01f) << "all but silent";
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    float worstStep = 0;
    for (size_t i = 1; i < 20; ++i) {
        worstStep = std::max(worstStep, std::abs(s[i] - s[i - 1]));
        worstStep = std::max(worstStep, std::abs(s[s.size() - i] - s[s.size() - 1 - i]));
    }
    EXPECT_LT(worstStep, 0.08f);
    EXPECT_EQ(s, GetParam().make()) << "the same seed makes the same sound";
}

INSTANTIATE_TEST_SUITE_P(
    Made, Effects,
    ::testing::Values(Effect{"WoodStep", [] { return footstep(Surface::Wood, 1); }},
                      Effect{"WoodStepOther", [] { return footstep(Surface::Wood, 2); }},
                      Effect{"GrassStep", [] { return footstep(Surface::Grass, 3); }},
                      Effect{"TileStep", [] { return footstep(Surface::Tile, 4); }},
                      Effect{"Click", [] { return click(); }}, Effect{"Knife", [] { return knifeSwish(5); }},
                      Effect{"LowVoice", [] { return babble(110, 6, 6, 0.2f); }},
                      Effect{"HighVoice", [] { return babble(320, 9, 7, 0.9f); }},
                      Effect{"OneSyllable", [] { return babble(200, 1, 8); }},
                      Effect{"Whisper", [] { return babble({.pitchHz = 240, .breath = 0.9f}, 5, 9); }},
                      Effect{"Hurried", [] { return babble({.pitchHz = 260, .pace = 2.5f}, 7, 10); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Effects, StepsVaryBySeedAndSurface) {
    EXPECT_NE(footstep(Surface::Wood, 1), footstep(Surface::Wood, 2));
    // Grass crunches high, wood knocks low.
    Samples wood = footstep(Surface::Wood, 1), grass = footstep(Surface::Grass, 1);
    auto highShare = [](Samples s) {
        float all = rms(s);
        highPass(s, 2000);
        return rms(s) / all;
    };
    EXPECT_GT(highShare(grass), 2 * highShare(wood));
}

TEST(Effects, BabbleIsPitchedAndAsLongAsItsSyllables) {
    for (float hz : {120.0f, 180.0f, 260.0f}) {
        Samples voice = babble(hz, 1, 11);
        Samples middle(voice.begin() + 800, voice.begin() + 2600);
        EXPECT_NEAR(pitchOf(middle, 80, 400), hz, hz * 0.12f) << hz;
    }
    float shortLine = float(babble(200, 3, 1).size()), longLine = float(babble(200, 12, 1).size());
    EXPECT_GT(longLine, 3 * shortLine);
    EXPECT_NEAR(longLine / kRate, 12 * 0.15f, 0.5f);
    float hurried = float(babble({.pitchHz = 200, .pace = 2}, 12, 1).size());
    EXPECT_NEAR(hurried / longLine, 0.5f, 0.1f);
}

// Breath takes the buzz's place: a whisper has little of a pitch left to find.
TEST(Effects, AWhisperIsBreathMoreThanBuzz) {
    auto periodicity = [](const Samples& s) {  // how alike the sound is to itself one period later
        Samples mid(s.begin() + 800, s.begin() + 2600);
        int lag = int(kRate / 220.0f);
        double same = 0, all = 0;
        for (size_t i = 0; i + size_t(lag) < mid.size(); ++i)
            same += double(mid[i]) * mid[i + size_t(lag)], all += double(mid[i]) * mid[i];
        return float(same / all);
    };
    Samples voiced = babble({.pitchHz = 220, .breath = 0, .lilt = 0}, 1, 3);
    Samples whisper = babble({.pitchHz = 220, .breath = 1, .lilt = 0}, 1, 3);
    EXPECT_GT(periodicity(voiced), 0.5f);
    EXPECT_LT(periodicity(whisper), 0.3f);
}

TEST(Effects, AClipIsMadeFromSamples) {
    AudioClipPtr clip = makeClick();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), kRate);
    EXPECT_NEAR(clip->length(), double(click().size()) / kRate, 1e-9);
}

}  // namespace tov::synth
