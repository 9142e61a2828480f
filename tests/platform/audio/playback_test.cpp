// How long things play, by the game's own clock, with a device and without one; many sources sharing
// a few real voices; and what stops a source.

#include <string_view>

#include "hearing.h"

namespace tov::test {

namespace {

// Frames (of 1/60 s) from play() until isPlaying() turns false, and the time() read at each.
std::vector<float> timesWhilePlaying(Engine& engine, AudioSource& s) {
    std::vector<float> times;
    s.play();
    // The limit, some 33 seconds of frames, turns a source that never ends into a failed check
    // instead of a hang.
    while (s.isPlaying() && times.size() < 2000) {
        // Read before the frame runs, so the first entry is the time right after play() and the
        // size is the number of frames played. A source that refuses to play gives an empty list.
        times.push_back(s.time());
        engine.frame(1 / 60.0);
    }
    return times;
}

// Unlike the fixture's source(), this works on any engine's scene and leaves blend and distances
// at their defaults. The scene's object owns the source; the reference is only borrowed.
AudioSource& addSource(Scene& scene, AudioClipPtr clip) {
    auto& s = scene.create("Source").add<AudioSource>();
    s.clip = std::move(clip);
    return s;
}

}  // namespace

struct TimingCase {
    float pitch;
    float timeScale;
};
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch << ", time scale " << c.timeScale;
}

class Timing : public Hearing, public ::testing::WithParamInterface<TimingCase> {};

// A clip that does not loop plays for length / pitch seconds of real time, the same with a loopback
// mix, with the system's device (a silent one in tests) and with none, whatever the game's time scale.
TEST_P(Timing, AClipEndsAfterItsLengthOverItsPitch) {
    const TimingCase c = GetParam();
    // The fixture's own engine is the loopback case; these two add no device and the system's
    // device, and each needs a scene of its own to hold a source.
    Engine silent(EngineConfig{.headless = true, .fixedFrames = true});
    Engine card(EngineConfig{.fixedFrames = true});
    for (Engine* e : {&silent, &card}) {
        e->addScene("Room", [](Scene&) -> LoadTask { co_return; });
        e->loadSceneNow("Room");
    }
    ASSERT_FALSE(silent.service<Audio>().hasDevice());
    card.service<Audio>().setVolume(0);  // run by hand on a machine with speakers, the test stays quiet

    auto clip = sineClip(440, 0.5);
    std::vector<float> heard, unheard, onTheCard;
    for (Engine* e : {&engine, &silent, &card}) {
        e->setTimeScale(c.timeScale);
        AudioSource& s = addSource(*e->scene(), clip);
        s.pitch = c.pitch;
        (e == &engine ? heard : e == &silent ? unheard : onTheCard) = timesWhilePlaying(*e, s);
    }
    // In frames: 0.5 s at pitch 1 is 30, at pitch 2 it is 15, at 0.5 it is 60. The time scale is
    // left out because it must not matter.
    float expected = 0.5f / c.pitch * 60;
    EXPECT_NEAR(float(heard.size()), expected, 1.0f);
    // Compared exactly, float for float: all three clocks must take the same steps, not merely end
    // together.
    EXPECT_EQ(heard, unheard) << "the clock is the game's, not the device's";
    EXPECT_EQ(heard, onTheCard);
    // Stops here if the list is too short for the two entries read next.
    ASSERT_GT(heard.size(), 2u);
    EXPECT_NEAR(heard[1] - heard[0], c.pitch / 60, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, Timing,
                         ::testing::Values(TimingCase{1, 1}, TimingCase{2, 1}, TimingCase{0.5f, 1},
                                           TimingCase{1.5f, 1}, TimingCase{1, 0}, TimingCase{1, 3}));

TEST(NoDevice, EverythingRunsSilentlyWithAtMostOneWarning) {
    int warnings = 0, errors = 0;
    // The sink holds references to the two counters, so it must be taken out again before they go
    // out of scope.
    log::setSink([&](log::Level level, std::string_view) {
        warnings += level == log::Level::Warning;
        errors += level == log::Level::Error;
    });
    Engine engine(EngineConfig{.fixedFrames = true});
    engine.addScene("Room", [](Scene&) -> LoadTask { co_return; });
    engine.loadSceneNow("Room");
    Audio& audio = engine.service<Audio>();
    for (int i = 0; i < 3; ++i) audio.reopen({.device = "a sound card that is not there"});
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.realVoices(), 0);

    engine.scene()->create("Camera").add<AudioListener>();
    AudioSource& s = addSource(*engine.scene(), sineClip(440, 0.25));
    s.spatialBlend = 1;
    // Six frames long, it runs out while the 15 frames of the clip below are being counted.
    s.playOneShot(sineClip(660, 0.1));
    auto times = timesWhilePlaying(engine, s);
    EXPECT_NEAR(float(times.size()), 15, 1);
    EXPECT_EQ(s.oneShotsPlaying(), 0);
    // 100 frames of interleaved stereo are 200 values; without a device they are still delivered,
    // as zeros.
    EXPECT_EQ(audio.render(100), std::vector<float>(200, 0.0f));
    log::setSink({});
    EXPECT_LE(warnings, 1);
    EXPECT_EQ(errors, 0);
}

TEST(NoDevice, SourcesThatNeverPlayedOpenNoDevice) {
    Engine engine(EngineConfig{.headless = true});
    engine.addScene("Room", [](Scene& scene) -> LoadTask {
        scene.create("Radio").add<AudioSource>().clip = sineClip(440, 1);
        co_return;
    });
    engine.addScene("Hall", [](Scene&) -> LoadTask { co_return; });
    engine.loadSceneNow("Room");
    engine.frame(1 / 60.0);
    engine.loadSceneNow("Hall");
    // findService() only looks, where asking for the service would bring it into being and spoil
    // the check.
    EXPECT_EQ(engine.findService<Audio>(), nullptr);
}

TEST(NoDevice, AHeadlessEngineOpensNone) {
    Engine engine(EngineConfig{.headless = true});
    EXPECT_FALSE(engine.service<Audio>().hasDevice());
}

// Headphones pulled out: silence, the clocks go on, and a few seconds later the device is back and the
// sources are heard again from where their clocks are.
TEST_F(Hearing, ALostDeviceComesBack) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 0.5), 0);
    s.loop = true;
    s.play();
    ASSERT_GT(listen(3).rms(0), 0.05f);
    audio().deviceLost();
    EXPECT_FALSE(audio().hasDevice());
    listen(60);
    EXPECT_TRUE(s.isPlaying());
    // 3 frames heard and 60 without a device make 1.05 s; less two loops of 0.5 s, the clock
    // stands at 0.05.
    EXPECT_NEAR(s.time(), 63 / 60.0f - 1.0f, 1e-4f) << "two loops and a bit";
    // Waits at most 300 frames, five seconds of game time, for the device to return.
    for (int i = 0; i < 300 && !audio().hasDevice(); ++i) listen(1);
    ASSERT_TRUE(audio().isLoopback()) << "the same kind of device as before";
    listen(1);
    EXPECT_GT(listen(3).rms(0, kFrameSamples), 0.05f);
}

TEST_F(Hearing, LoopingGoesOnAndWrapsTheTime) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 0.25), 0);
    s.loop = true;
    s.play();
    Stereo heard = listen(60);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.0f, 1e-3f) << "four whole loops in a second";
    EXPECT_GT(heard.rms(0, 40 * kFrameSamples), 0.05f);
    s.loop = false;
    // The clock stands at the start of the clip, so one last pass takes 15 frames; the 16th is
    // slack for rounding.
    listen(16);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Hearing, OneShotsOverlapAndEndByThemselves) {
    AudioSource& s = source({0, 0, 0}, nullptr, 0);
    s.playOneShot(sineClip(440, 0.5));
    float alone = listen(6).rms(0, kFrameSamples);
    s.playOneShot(sineClip(660, 0.5));
    float together = listen(6).rms(0, kFrameSamples);
    EXPECT_EQ(s.oneShotsPlaying(), 2);
    EXPECT_FALSE(s.isPlaying()) << "one-shots are not the source's clip";
    // Tones of different pitch add by power, not by amplitude: two equal ones give √2 times the
    // level of one.
    EXPECT_NEAR(together / alone, std::sqrt(2.0f), 0.15f);
    // Now 32 frames in: the first one-shot ended at frame 30, while the second, begun at frame 6,
    // has 4 left. The pause must not use them up, and the 7 frames after it do.
    listen(20);
    EXPECT_EQ(s.oneShotsPlaying(), 1);
    s.pause();
    EXPECT_LT(listen(10).peak(kFrameSamples), 1e-4f) << "pausing a source pauses its one-shots";
    EXPECT_EQ(s.oneShotsPlaying(), 1);
    s.unpause();
    listen(7);
    EXPECT_EQ(s.oneShotsPlaying(), 0);
    EXPECT_LT(listen(2).peak(kFrameSamples), 1e-4f);
}

TEST_F(Hearing, TheNearestSourcesGetTheRealVoices) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 20; ++i) {
        AudioSource& s = source({0, 0, 2.0f + float(i)}, sineClip(300 + 10 * float(i), 2));
        // Looping keeps all twenty playing, so distance alone decides who gets a voice.
        s.loop = true;
        s.play();
        sources.push_back(&s);
    }
    listen(2);
    ASSERT_EQ(audio().realVoices(), 8);
    EXPECT_EQ(audio().realVoicesInUse(), 8);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(sources[i]->isPlaying());
        EXPECT_EQ(sources[i]->hasRealVoice(), i < 8) << "source " << i;
    }
    // From the farthest place, z = 21, to the nearest. With 8 voices for 20 sources, the one at z
    // = 9 has to give way.
    sources[19]->object().setPosition({0, 0, 1});
    listen(4);  // the voice given up fades out first
    EXPECT_TRUE(sources[19]->hasRealVoice());
    EXPECT_FALSE(sources[7]->hasRealVoice());
    EXPECT_EQ(audio().realVoicesInUse(), 8);
}

TEST_F(Hearing, DisablingOrDeactivatingStops) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
    s.playOnEnable = true;
    // The source was enabled when it was added, before playOnEnable was set, so it has to go off
    // and on again to start.
    s.setEnabled(false);
    s.setEnabled(true);
    listen(3);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_LT(listen(3).peak(kFrameSamples), 1e-4f);

    s.setEnabled(true);
    EXPECT_NEAR(s.time(), 0, 1e-6f) << "enabled again, it starts over";
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio().realVoicesInUse(), 0);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "an inactive source does not play";
}

TEST_F(Hearing, ASourceBuiltWithItsScenePlaysWhenItOpens) {
    auto tone = sineClip(440, 4);
    engine.addScene("Music Room", [tone](Scene& scene) -> LoadTask {
        // The new scene needs a listener of its own; the fixture's belongs to the room being left.
        scene.create("Camera").add<AudioListener>();
        auto& s = scene.create("Radio").add<AudioSource>();
        s.clip = tone;
        // Set after add() and still in time, because the source starts when the scene opens, not
        // while it is being built.
        s.playOnEnable = true;
        s.loop = true;
        co_return;
    });
    engine.loadSceneNow("Music Room");
    auto* radio = scene().find("Radio")->get<AudioSource>();
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_GT(listen(4).rms(0, kFrameSamples), 0.05f);
}

TEST_F(Hearing, AnEmptyClipIsOverAtOnce) {
    auto empty = AudioClip::fromSamples({}, 1, 44100);
    AudioSource& s = source({0, 0, 0}, empty, 0);
    s.play();
    s.playOneShot(empty);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotsPlaying(), 0);
    EXPECT_LT(listen(2).peak(), 1e-6f);
}

TEST_F(Hearing, ClosingTheSceneStopsItsSources) {
    source({0, 0, 0}, sineClip(440, 4), 0).play();
    source({1, 0, 0}, sineClip(550, 4), 1).play();
    ASSERT_GT(listen(3).rms(0), 0.05f);
    engine.loadSceneNow("Hall");
    // Checked before any frame has run: closing the scene itself must give the voices back.
    EXPECT_EQ(audio().realVoicesInUse(), 0);
    EXPECT_LT(listen(3).peak(kFrameSamples), 1e-4f);
}

TEST_F(Hearing, ADestroyedSourceFreesItsVoice) {
    AudioSource& s = source({0, 0, 0}, sineClip(440, 4), 0);
    s.play();
    s.playOneShot(sineClip(660, 4));
    listen(2);
    // The clip and the one-shot hold a voice each, and both must come back.
    ASSERT_EQ(audio().realVoicesInUse(), 2);
    // The source goes with its object, so s must not be used from here on.
    s.object().destroy();
    listen(2);
    EXPECT_EQ(audio().realVoicesInUse(), 0);
    EXPECT_LT(listen(2).peak(kFrameSamples), 1e-4f);
}

}  // namespace tov::test
