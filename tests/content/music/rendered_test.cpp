// The music the build renders: each piece lasts a minute or more, never clips, carries no offset, is
// never silent for long, and loops: its last sample leads into its first without a click or a jump in level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/audio/clip.h"
#include "platform/build_info.h"
#include "platform/log/log.h"
#include "score.h"

namespace tov {
namespace {

class RenderedPiece : public ::testing::TestWithParam<const char*> {};

/// Root-mean-square level of both channels over [from, from + count).
double level(const AudioClip& clip, int64_t from, int64_t count) {
    double sum = 0;
    for (int64_t f = from; f < from + count; ++f)
        for (int c = 0; c < clip.channels(); ++c) sum += double(clip.sample(f, c)) * clip.sample(f, c);
    return std::sqrt(sum / double(count * clip.channels()));
}

TEST_P(RenderedPiece, IsLongNeverClipsNeverFallsSilentAndLoopsWithoutAClick) {
    log::resetErrorCount();
    AudioClipPtr clip = loadWav(std::string(build::musicDir) + "/" + GetParam() + ".wav");
    ASSERT_TRUE(clip) << log::lastError();
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->format(), SampleFormat::Int16);
    EXPECT_GE(clip->length(), 60.0);

    float peak = 0;
    for (int64_t f = 0; f < clip->frames(); ++f)
        for (int c = 0; c < 2; ++c) peak = std::max(peak, std::abs(clip->sample(f, c)));
    EXPECT_LE(peak, 0.99f);
    EXPECT_GE(peak, 0.5f);  // normalised, not left quiet

    for (int c = 0; c < 2; ++c) {  // an offset wastes headroom and thumps as the music starts and stops
        double sum = 0;
        for (int64_t f = 0; f < clip->frames(); ++f) sum += clip->sample(f, c);
        EXPECT_LT(std::abs(sum / double(clip->frames())), 0.002) << "an offset on channel " << c;
    }

    const int64_t window = 5 * 44100;
    for (int64_t f = 0; f + window <= clip->frames(); f += window / 2)
        EXPECT_GT(level(*clip, f, window), 0.02) << "quiet from " << f / 44100.0 << " s";

    // Coming round, the piece has eased back to its opening's level: no sudden drop at every loop.
    double opening = level(*clip, 0, 8 * 44100), close = level(*clip, clip->frames() - 2 * 44100, 2 * 44100);
    EXPECT_LT(20 * std::log10(close / opening), 3.0) << "the end is far louder than the start it loops to";

    // The join: from the last frame to the first is a step no larger than those around it (a cut
    // that did not lead back into the start would jump).
    int64_t last = clip->frames() - 1;
    for (int c = 0; c < 2; ++c) {
        float join = std::abs(clip->sample(last, c) - clip->sample(0, c)), around = 0;
        for (int64_t f = 0; f < 64; ++f) {
            around = std::max(around, std::abs(clip->sample(f + 1, c) - clip->sample(f, c)));
            around = std::max(around, std::abs(clip->sample(last - f, c) - clip->sample(last - f - 1, c)));
        }
        EXPECT_LT(join, 0.02f);
        EXPECT_LE(join, around * 1.5f + 1e-4f);
    }
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

// How a stretch of the piece sounds: its level in dB, and its brightness (how much of its energy
// is in fast changes, which rises with high notes, bright instruments and cymbals).
struct Colour {
    double db = 0, brightness = 0;
};

Colour colour(const AudioClip& clip, int64_t from, int64_t to) {
    double energy = 0, change = 0;
    for (int64_t f = from + 1; f < to; ++f) {
        double x = (clip.sample(f, 0) + clip.sample(f, 1)) / 2,
               before = (clip.sample(f - 1, 0) + clip.sample(f - 1, 1)) / 2;
        energy += x * x, change += (x - before) * (x - before);
    }
    return {10 * std::log10(energy / double(to - from) + 1e-12), std::sqrt(change / (energy + 1e-12))};
}

// The form's sections are heard as sections: the passes of the piece differ from one another in level
// or in colour by more than a performance of the same notes would.
TEST_P(RenderedPiece, ItsSectionsSoundDifferent) {
    std::ifstream in(std::string(build::assetDir) + "/music/" + GetParam() + ".score");
    std::stringstream text;
    text << in.rdbuf();
    score::Score score = score::parseScore(text.str());
    AudioClipPtr clip = loadWav(std::string(build::musicDir) + "/" + GetParam() + ".wav");
    ASSERT_TRUE(clip);
    double beat = 0, secondsPerBeat = 60 / score.tempo;
    std::vector<Colour> passes;
    std::vector<int> names;
    for (int s : score.form) {
        double beats = score.sections[size_t(s)].bars * score.meter;
        auto from = int64_t((beat + 1) * secondsPerBeat * 44100),
             to = int64_t((beat + beats) * secondsPerBeat * 44100);
        passes.push_back(colour(*clip, from, std::min(to, clip->frames())));
        names.push_back(s);
        beat += beats;
    }
    double louder = 0, brighter = 1;
    for (size_t a = 0; a < passes.size(); ++a)
        for (size_t b = 0; b < passes.size(); ++b) {
            louder = std::max(louder, passes[a].db - passes[b].db);
            if (names[a] != names[b])
                brighter = std::max(brighter, passes[a].brightness / passes[b].brightness);
        }
    std::printf("%s: %zu passes, up to %.1f dB apart, sections up to %.0f%% apart in brightness\n",
                GetParam(), passes.size(), louder, (brighter - 1) * 100);
    EXPECT_TRUE(louder > 1.5 || brighter > 1.15) << louder << " dB, brightness x" << brighter;
}

INSTANTIATE_TEST_SUITE_P(School, RenderedPiece,
                         ::testing::Values("school_morning", "school_corridor", "school_afternoon"));
INSTANTIATE_TEST_SUITE_P(Elsewhere, RenderedPiece,
                         ::testing::Values("menu", "town", "arena", "tender", "uneasy"));

}  // namespace
}  // namespace tov
