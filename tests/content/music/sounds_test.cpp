// The catalogue of the game's sounds: every effect is heard, none clips or clicks, loops wrap without
// a jump, clips are made once, and unknown names are loud.
#include "content/kit/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/source.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov::kit {
namespace {

using synth::Samples;

// Compares neighbouring pairs that both lie inside the stretch, so a count of 8 gives seven
// differences and the last sample is never paired with one past the end. `from` may not exceed the
// size: a caller that passes `s.size() - 256` must already know that the sound is at least that
// long, or the subtraction wraps round.
float largestStep(const Samples& s, size_t from, size_t count) {
    float step = 0;
    for (size_t i = from; i + 1 < std::min(s.size(), from + count); ++i)
        step = std::max(step, std::abs(s[i + 1] - s[i]));
    return step;
}

// Sums in double, since adding a long run of small floats in single precision would drift by about
// as much as the offset being looked for. An empty sound is divided by 1 and gives 0 instead of
// NaN.
double mean(const Samples& s) {
    double sum = 0;
    for (float x : s) sum += x;
    return sum / double(std::max<size_t>(1, s.size()));
}

// What every sound must be: heard, inside -1 dBFS, without a constant offset, and either silent at
// both ends (a one-shot: no click as it starts or stops) or continuous across its wrap (a loop).
void expectClean(const Samples& s, const std::string& name, bool loops) {
    // Guards the `front()`, `back()` and `size() - 256` reads below. A failed ASSERT leaves only
    // this helper, so the calling test goes on with its own checks.
    ASSERT_GT(s.size(), 1000u) << name;
    // Has to be asked by itself: `std::max(step, NaN)` keeps `step`, so a NaN in the middle of a
    // sound would slip through `largestStep` unseen.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); })) << name;
    EXPECT_LT(synth::peak(s), 0.9f) << name << " clips";
    EXPECT_GT(synth::peak(s), 0.2f) << name << " is barely there";
    EXPECT_GT(synth::rms(s), 0.02f) << name << " is all but silent";
    EXPECT_LT(std::abs(mean(s)), 0.005) << name << " carries an offset";
    if (loops) {
        // In a loop the last sample is followed by the first, so their difference is one more step
        // of the waveform. It is judged against the steps near both ends: where those reach 0.02,
        // a seam of up to 0.031 passes, while a smoother sound is held to less. The added 1e-3
        // keeps nearly flat ends from failing over rounding.
        float seam = std::abs(s.front() - s.back());
        float around = std::max(largestStep(s, 0, 256), largestStep(s, s.size() - 256, 256));
        EXPECT_LE(seam, around * 1.5f + 1e-3f) << name << " jumps where it wraps";
    } else {
        EXPECT_LT(std::abs(s.front()), 1e-3f) << name << " starts with a click";
        EXPECT_LT(std::abs(s.back()), 1e-3f) << name << " ends with a click";
        // Silent end samples are not enough, since a sound can leap straight after a zero. The
        // first and last eight samples must also move by less than 0.05 at a time.
        EXPECT_LT(largestStep(s, 0, 8), 0.05f) << name << " starts too abruptly";
        EXPECT_LT(largestStep(s, s.size() - 8, 8), 0.05f) << name << " stops too abruptly";
    }
}

TEST(SoundCatalogue, EverySoundIsHeardCleanlyAndMadeOnce) {
    log::resetErrorCount();
    // A floor on the size, so that the loop below cannot pass by having little or nothing to go
    // through.
    ASSERT_GE(soundCatalogue().size(), 60u);
    for (const SoundInfo& info : soundCatalogue()) {
        SCOPED_TRACE(info.name);
        expectClean(soundSamples(info.name), info.name, info.loops);
        AudioClipPtr clip = sound(info.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip, sound(info.name)) << "made again instead of shared";
        // Fails in one case only: the clip has loop points but the catalogue says that the sound
        // does not loop. A looping sound without loop points passes.
        EXPECT_EQ(clip->hasLoopPoints() || info.loops, info.loops);
        EXPECT_EQ(soundSamples(info.name), soundSamples(info.name)) << "not the same on every run";
    }
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

TEST(SoundCatalogue, NamesWhatTheRulesPlay) {
    for (const char* name :
         {"WalkS1",    "WalkS3",        "WalkS4",      "WalkS5",      "WalkS6",      "WalkS7",
          "KnifeStab", "ChainsawStart", "ChainsawRun", "ChainsawCut", "GuitarSwing", "GuitarHit",
          "AxeSwing",  "AxeHit",        "ShovelSwing", "ShovelHit",   "BodyFall",    "Splash",
          "Dig",       "DoorOpen",      "DoorClose",   "LockerOpen",  "LockerClose", "PickUp",
          "Drop",      "Shutter",       "Flash",       "Click",       "Hover",       "Back",
          "Confirm",   "Error",         "Notice",      "Chat",        "Money",       "Heartbeat",
          "Gasp",      "ScreamGirl",    "Siren",       "Chime",       "Sparkle",     "BrokenHeart",
          "KyokoLaugh"})
        EXPECT_TRUE(soundInfo(name)) << name;
    EXPECT_TRUE(soundInfo("ChainsawRun")->loops);
    EXPECT_FALSE(soundInfo("Click")->spatial);
    EXPECT_EQ(soundInfo("Click")->group, SoundGroup::Interface);
    EXPECT_TRUE(soundInfo("Splash")->spatial);
}

TEST(SoundCatalogue, EachFloorHasStepsThatDifferFromOneAnother) {
    log::resetErrorCount();
    for (const char* floor : {"Default", "Grass", "Wood"}) {
        std::vector<AudioClipPtr> steps = footsteps(floor);
        // ASSERT rather than EXPECT, because `steps[0]` is read next.
        ASSERT_GE(steps.size(), 2u) << floor;
        EXPECT_EQ(steps[0], sound(std::string("Step") + floor + "1"));
        for (int i = 2; i <= 4; ++i)
            EXPECT_NE(soundSamples(std::string("Step") + floor + "1"),
                      soundSamples(std::string("Step") + floor + std::to_string(i)))
                << floor << " " << i;
    }
    // Floors differ in more than detail: grass is a short crunch, wood and tile ring on.
    EXPECT_LT(footsteps("Grass")[0]->length(), footsteps("Wood")[0]->length());
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

TEST(SoundCatalogue, UnknownNamesAreLoudAndASourceIsSetUpForItsSound) {
    log::resetErrorCount();
    EXPECT_EQ(sound("NoSuchSound"), nullptr);
    EXPECT_EQ(soundInfo("NoSuchSound"), nullptr);
    EXPECT_EQ(footsteps("Carpet").size(), 4u) << "falls back to the default floor";
    // The count covers the three lookups above together, so an extra or a missing message from any
    // of them shows here.
    EXPECT_EQ(log::errorCount(), 2);
    log::resetErrorCount();

    Engine engine(EngineConfig{.headless = true, .fixedFrames = true});
    // A scene whose loader returns at once is enough: it only has to hold the object that carries
    // the source.
    engine.addScene("Room", [](Scene&) -> LoadTask { co_return; });
    ASSERT_TRUE(engine.loadSceneNow("Room"));
    auto& source = engine.scene()->create("Saw").add<AudioSource>();
    placeSound(source, "ChainsawRun");
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.spatialBlend, 1);
    // The same source is set up a second time on purpose. The loop and the full spatial blend left
    // by the chainsaw must be undone, not merely left unset.
    placeSound(source, "Confirm");
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(source.spatialBlend, 0);
    EXPECT_EQ(source.group, SoundGroup::Interface);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov::kit
