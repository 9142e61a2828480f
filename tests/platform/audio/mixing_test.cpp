// What the listener hears: direction, pitch, volumes, and silence when nothing should sound.

#include "hearing.h"

namespace tov::test {

// Puts sources into the fixture's room, runs game frames, and measures the mix the loopback device
// made during them. A frame is 1/60 s, or 735 samples a channel at 44100 Hz. Changes to a source
// or a volume reach the mix through a frame and may be faded, so the tests either drop a listen()
// after a change or measure from kFrameSamples on. Levels are mostly compared with each other, as
// ratios, and near silence means a peak below 1e-4.
struct DirectionCase {
    const char* name;
    float listenerYaw;  // degrees, positive turns right
    Vec3 sourceAt;
    bool leftLouder;
};
// googletest finds this by argument type, so it has to stay in the namespace of DirectionCase;
// failures then show the name and not raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class Direction : public Hearing, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(Direction, ASourceIsHeardFromItsSide) {
    const DirectionCase& c = GetParam();
    listener->setEuler({0, c.listenerYaw, 0});
    source(c.sourceAt, sineClip(440, 2)).play();
    Stereo heard = listen(10);
    float left = heard.rms(0, kFrameSamples), right = heard.rms(1, kFrameSamples);
    // Silence would fail the comparison below as well, but would look like a wrong direction.
    ASSERT_GT(left + right, 0.01f) << "nothing was heard";
    if (c.leftLouder)
        EXPECT_GT(left, 2 * right);
    else
        EXPECT_GT(right, 2 * left);
}

// At yaw 0 the listener looks along +z with +x on its right. Turned by 180, it has +x on its left;
// turned by -90 it looks along -x, which puts +z on its right. The names become part of the test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Sides, Direction,
                         ::testing::Values(DirectionCase{"Left", 0, {-3, 0, 0}, true},
                                           DirectionCase{"Right", 0, {3, 0, 0}, false},
                                           DirectionCase{"LeftWhenTurnedAround", 180, {3, 0, 0}, true},
                                           DirectionCase{"RightWhenTurnedLeft", -90, {0, 0, 3}, false},
                                           DirectionCase{"LeftAndAhead", 0, {-2, 0, 2}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hearing, AFlatSourceIsCentredWherever) {
    source({-5, 0, 0}, sineClip(440, 2), 0).play();
    Stereo heard = listen(10);
    EXPECT_GT(heard.rms(0), 0.05f);
    EXPECT_NEAR(heard.rms(0, kFrameSamples), heard.rms(1, kFrameSamples), 0.01f);
}

TEST_F(Hearing, BlendingTowardSpaceMovesTheSoundToItsSide) {
    AudioSource& s = source({-3, 0, 0}, sineClip(440, 4));
    s.play();
    std::vector<float> leftShare;
    for (float blend : {0.0f, 0.5f, 1.0f}) {
        s.spatialBlend = blend;
        // Dropped, so that the measured frames hold the new blend alone.
        listen(2);
        Stereo heard = listen(4);
        // 0.5 is centred, 1 would be the left channel alone.
        leftShare.push_back(heard.rms(0) / (heard.rms(0) + heard.rms(1)));
    }
    EXPECT_NEAR(leftShare[0], 0.5f, 0.01f);
    EXPECT_GT(leftShare[1], leftShare[0] + 0.05f);
    EXPECT_GT(leftShare[2], leftShare[1] + 0.05f);
}

// Each sample layout plays at its own rate, and a stereo clip keeps its channels apart.
TEST_F(Hearing, EveryFormatPlaysAtItsRateAndKeepsItsChannels) {
    for (int channels : {1, 2})
        for (bool isFloat : {false, true})
            for (int rate : {22050, 44100, 48000}) {
                std::vector<float> f;
                std::vector<int16_t> i16;
                for (int n = 0; n < rate * 2; ++n) {
                    float v = 0.25f * std::sin(2 * 3.14159265f * 440 * float(n) / float(rate));
                    for (int c = 0; c < channels; ++c) {
                        float out = c == 0 ? v : 0;  // stereo: only the left channel sounds
                        f.push_back(out);
                        i16.push_back(int16_t(out * 32767));
                    }
                }
                auto clip = isFloat ? AudioClip::fromSamples(f, channels, rate)
                                    : AudioClip::fromPcm16(i16, channels, rate);
                AudioSource& s = source({0, 0, 0}, clip, 0);
                s.play();
                Stereo heard = listen(12);
                std::string what =
                    fmt::format("{} channels, {}, {} Hz", channels, isFloat ? "float" : "16-bit", rate);
                // A clip's rate must be converted to the device's: 22050 Hz samples taken as 44100
                // would sound at 880 Hz, and 48000 Hz ones at about 404, both far outside the
                // tolerance.
                EXPECT_NEAR(heard.frequency(kRate), 440, 6) << what;
                EXPECT_GT(heard.rms(0, kFrameSamples), 0.05f) << what;
                if (channels == 2) EXPECT_LT(heard.rms(1, kFrameSamples), 0.01f) << what;
                s.stop();
                // The loops make twelve sources in one room, so each must have faded out before
                // the next is measured.
                listen(4);
            }
}

TEST_F(Hearing, PitchScalesTheFrequency) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
        s.pitch = pitch;
        s.play();
        Stereo heard = listen(15);
        EXPECT_NEAR(heard.frequency(kRate), 440 * pitch, 440 * pitch * 0.02f) << "at pitch " << pitch;
        s.stop();
        listen(4);  // until it has faded out
    }
}

TEST_F(Hearing, VolumeScalesTheAmplitude) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
    s.play();
    float full = listen(6).rms(0, kFrameSamples);
    s.volume = 0.5f;
    listen(1);  // the frame in which the change arrives
    float half = listen(6).rms(0);
    ASSERT_GT(full, 0.05f);
    // Volume is a plain factor on the amplitude; a squared curve would give 0.25 here.
    EXPECT_NEAR(half / full, 0.5f, 0.03f);
}

TEST_F(Hearing, TheGlobalVolumeScalesEverything) {
    source({0, 0, 0}, sineClip(440, 4), 0).play();
    source({2, 0, 0}, sineClip(660, 4), 1).play();
    float full = listen(6).rms(0, kFrameSamples);
    audio().setVolume(0.5f);
    listen(1);
    float half = listen(6).rms(0);
    audio().setVolume(0);
    listen(1);
    float none = listen(6).peak();
    ASSERT_GT(full, 0.05f);
    EXPECT_NEAR(half / full, 0.5f, 0.03f);
    EXPECT_LT(none, 1e-4f);
}

TEST_F(Hearing, EachGroupHasItsOwnVolume) {
    AudioSource& music = source({0, 0, 0}, sineClip(440, 4), 0);
    music.group = SoundGroup::Music;
    AudioSource& steps = source({0, 0, 0}, sineClip(660, 4), 0);
    music.play();
    steps.play();
    listen(2);
    audio().setGroupVolume(SoundGroup::Music, 0);
    // Gives the muted music time to fade, as its remains would disturb the count of zero
    // crossings.
    listen(4);
    Stereo effectsOnly = listen(6);
    EXPECT_NEAR(effectsOnly.frequency(kRate), 660, 10) << "the music is gone";
    EXPECT_GT(effectsOnly.rms(0), 0.05f);
    EXPECT_FALSE(music.hasRealVoice()) << "a muted group gives its voices away";
    EXPECT_TRUE(music.isPlaying()) << "but its clock goes on";
    audio().setGroupVolume(SoundGroup::Effects, 0);
    listen(4);
    EXPECT_LT(listen(4).peak(), 1e-4f);
}

TEST_F(Hearing, FartherIsQuieterAndBeyondTheRangeSilent) {
    AudioSource& s = source({0, 0, 2}, sineClip(440, 8));
    s.play();
    std::vector<float> levels;
    // source() sets a range of 1 to 30, so the first three distances lie inside it and 40 lies
    // beyond.
    for (float z : {2.0f, 6.0f, 20.0f, 40.0f}) {
        s.object().setPosition({0, 0, z});
        listen(1);
        levels.push_back(listen(4).rms(0));
    }
    EXPECT_GT(levels[0], levels[1] * 2);
    EXPECT_GT(levels[1], levels[2]);
    EXPECT_GT(levels[2], 0.001f);
    EXPECT_LT(levels[3], 1e-4f);
    EXPECT_TRUE(s.isPlaying()) << "out of range it goes on in silence";
}

TEST_F(Hearing, StoppedAndPausedSourcesAreSilent) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
    s.play();
    ASSERT_GT(listen(4).rms(0), 0.05f);
    s.pause();
    EXPECT_LT(listen(4).peak(kFrameSamples), 1e-4f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // Read after the four paused frames, so the check below finds just the four frames since
    // unpause().
    float at = s.time();
    s.unpause();
    Stereo resumed = listen(4);
    EXPECT_GT(resumed.rms(0, kFrameSamples), 0.05f);
    EXPECT_NEAR(s.time(), at + 4 / 60.0f, 1e-4f) << "a paused clip goes on from where it was";
    s.stop();
    EXPECT_LT(listen(4).peak(kFrameSamples), 1e-4f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
}

// A wave cut in the middle clicks; stopping or pausing ramps the sound down over the next few
// milliseconds instead, and then it is silent.
TEST_F(Hearing, StoppingFadesInsteadOfCutting) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
    for (auto let : {&AudioSource::stop, &AudioSource::pause}) {
        s.play();
        Stereo before = listen(4);
        (s.*let)();
        Stereo after = listen(4);
        // A 440 Hz cycle is about 100 samples long, so the last 100 frames hold the wave's full
        // height wherever it was stopped.
        float last = before.peak(before.frames() - 100);
        ASSERT_GT(last, 0.1f);
        // 200 interleaved values are 100 frames, a little over 2 ms.
        Stereo start{std::vector<float>(after.samples.begin(), after.samples.begin() + 200)};
        EXPECT_GT(start.peak(), 0.8f * last) << "it went on for a moment";
        EXPECT_LT(after.peak(kFrameSamples), 1e-4f) << "and then stopped";
        // The step across the seam: the last left sample before the call, second from the end,
        // against the first one after it.
        float worstStep = std::abs(after.samples[0] - before.samples[before.samples.size() - 2]);
        for (size_t f = 1; f < kFrameSamples; ++f)
            worstStep = std::max(worstStep, std::abs(after.samples[f * 2] - after.samples[(f - 1) * 2]));
        // At amplitude 0.25 the sine itself moves at most 0.25 * 2π * 440 / 44100, about 0.016,
        // from one sample to the next. A cut at the crest would jump by more than 0.1.
        EXPECT_LT(worstStep, 0.03f) << "no jump on the way down";
    }
}

}  // namespace tov::test
