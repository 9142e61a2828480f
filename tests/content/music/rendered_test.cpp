// The music the build renders: each piece lasts a minute or more, never clips, is never silent
// for long, and loops: its last sample leads into its first without a click or a jump in level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/clip.h"
#include "platform/build_info.h"
#include "platform/log/log.h"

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

    const int64_t window = 5 * 44100;
    for (int64_t f = 0; f + window <= clip->frames(); f += window / 2)
        EXPECT_GT(level(*clip, f, window), 0.02) << "quiet from " << f / 44100.0 << " s";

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

INSTANTIATE_TEST_SUITE_P(School, RenderedPiece,
                         ::testing::Values("school_morning", "school_corridor", "school_afternoon"));
INSTANTIATE_TEST_SUITE_P(Elsewhere, RenderedPiece,
                         ::testing::Values("menu", "town", "arena", "tender", "uneasy"));

}  // namespace
}  // namespace tov
