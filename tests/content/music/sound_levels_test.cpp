// How loud the effects are against one another, by ear (the loudest stretch's RMS, not the peak):
// soft ground is quieter than hard floor, and the interface's cues have no tick inside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/kit/sounds.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

using synth::Samples;

constexpr size_t kRate = 44100;

// Decibels of the loudest 50 ms of `s`, root-mean-square.
double loudestDb(const Samples& s) {
    const size_t n = kRate / 20;
    double sum = 0, most = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= n) sum -= double(s[i - n]) * s[i - n];
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / double(n) + 1e-12);
}

// Decibels of all the sound in `s` (its energy, whatever its length): a long soft rustle can hold
// as much as a short tap.
double energyDb(const Samples& s) {
    double sum = 0;
    for (float x : s) sum += double(x) * x;
    return 10 * std::log10(sum / double(kRate) + 1e-12);
}

// The mean over a set's four steps.
double stepsDb(const std::string& floor, double (*measure)(const Samples&)) {
    double sum = 0;
    for (int i = 1; i <= 4; ++i) sum += measure(soundSamples("Step" + floor + std::to_string(i)));
    return sum / 4;
}

TEST(SoundLevels, SoftGroundSoundsSofterThanHardFloor) {
    log::resetErrorCount();
    double grass = stepsDb("Grass", loudestDb), tile = stepsDb("Default", loudestDb),
           wood = stepsDb("Wood", loudestDb);
    EXPECT_LT(grass, tile - 5) << "grass should sound well under a hard floor";
    EXPECT_LT(stepsDb("Grass", energyDb), stepsDb("Default", energyDb) - 1.5) << "over the whole step too";
    EXPECT_NEAR(wood, tile, 2) << "the hard floors sit at one level";
    double walk = 0;  // the school shoes of the walk are steps on the default floor
    for (int i = 1; i <= 7; ++i) walk += loudestDb(soundSamples("WalkS" + std::to_string(i))) / 7;
    EXPECT_NEAR(walk, tile, 1.5);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

// A tick: one sample whose bend (second difference) is far larger than the bends around it.
float worstBend(const Samples& s) {
    const size_t from = kRate * 5 / 1000, span = kRate / 100;  // past the attack; 10 ms either side
    std::vector<float> bend(s.size(), 0);
    for (size_t i = 1; i + 1 < s.size(); ++i) bend[i] = std::abs(s[i + 1] - 2 * s[i] + s[i - 1]);
    float worst = 0;
    for (size_t i = from; i + 1 < s.size(); ++i) {
        size_t lo = i > span ? i - span : 0, hi = std::min(s.size(), i + span);
        double around = 0;
        for (size_t j = lo; j < hi; ++j) around += bend[j];
        around /= double(hi - lo);
        if (around > 1e-6) worst = std::max(worst, float(bend[i] / around));
    }
    return worst;
}

TEST(SoundLevels, InterfaceCuesHaveNoTickInside) {
    for (const char* cue : {"Hover", "Back", "Confirm", "Error", "Notice", "Chat", "Money"})
        EXPECT_LT(worstBend(soundSamples(cue)), 10) << cue;
}

TEST(SoundLevels, TheErrorIsNotTheLoudestCue) {
    double error = loudestDb(soundSamples("Error"));
    for (const char* cue : {"Confirm", "Back", "Notice"})
        EXPECT_LT(error, loudestDb(soundSamples(cue)) + 1.5) << "against " << cue;
}

}  // namespace
}  // namespace tov::kit
