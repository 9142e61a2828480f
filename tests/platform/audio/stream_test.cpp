// Long clips (music) are fed to the device a little at a time: they start at once, play through
// without gaps, seek, survive a stall, loop after an intro, and rise from silence without a click.

#include <chrono>
#include <fstream>

#include "hearing.h"

namespace tov::test {

namespace {

// Stereo 16-bit: a tone of `first` Hz until `split` seconds, then of `second` Hz.
std::shared_ptr<AudioClip> twoTones(double seconds, double split, float first, float second) {
    size_t frames = size_t(seconds * 44100);
    std::vector<int16_t> s(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        double t = double(f) / 44100;
        double hz = t < split ? first : second;
        auto v = int16_t(8000 * std::sin(2 * 3.14159265358979 * hz * (t < split ? t : t - split)));
        s[f * 2] = s[f * 2 + 1] = v;
    }
    return AudioClip::fromPcm16(std::move(s), 2, 44100, "two tones");
}

double millisecondsOf(const std::function<void()>& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST_F(Hearing, AMinutesLongClipStartsAtOnceAndPlaysThrough) {
    AudioClipPtr music = twoTones(180, 90, 440, 660);
    AudioSource& s = source({0, 0, 0}, music, 0);
    s.play();
    double ms = millisecondsOf([&] { engine.frame(1 / 60.0); });
    // Uploading it whole takes some 60 ms here; feeding the first stretch of it, a fraction of one.
    // A figure to watch, not a rule: timing depends on the machine.
    RecordProperty("start_ms", std::to_string(ms));

    std::vector<float> levels;
    Stereo heard;
    for (int i = 0; i < 120; ++i) {
        Stereo frame = listen(1);
        levels.push_back(frame.rms(0));
        heard.samples.insert(heard.samples.end(), frame.samples.begin(), frame.samples.end());
    }
    for (size_t i = 1; i < levels.size(); ++i) ASSERT_GT(levels[i], 0.1f) << "a gap at frame " << i;
    EXPECT_NEAR(heard.frequency(kRate), 440, 5);

    s.setTime(120);
    listen(1);
    EXPECT_NEAR(listen(30).frequency(kRate), 660, 6) << "seeking plays the later part";
    EXPECT_NEAR(s.time(), 120.0f + 31 / 60.0f, 1e-3f);
}

// Music lies on disk as minutes of samples: opening it reads its header only, and it plays from the file.
TEST_F(Hearing, MusicPlaysFromItsFile) {
    AudioClipPtr made = twoTones(180, 90, 440, 660);
    std::string path = ::testing::TempDir() + "/music.wav";
    std::ofstream(path, std::ios::binary) << encodeWav(*made);
    made.reset();

    AudioClipPtr music;
    double ms = millisecondsOf([&] { music = streamWav(path); });
    ASSERT_TRUE(music);
    RecordProperty("open_ms", std::to_string(ms));
    EXPECT_TRUE(music->streamsFromFile()) << "only the header is read";
    EXPECT_NEAR(music->length(), 180, 1e-6);

    AudioSource& s = source({0, 0, 0}, music, 0);
    s.play();
    listen(1);
    EXPECT_NEAR(listen(30).frequency(kRate), 440, 5);
    s.setTime(150);
    listen(1);
    EXPECT_NEAR(listen(30).frequency(kRate), 660, 6);
}

TEST_F(Hearing, AStreamPicksUpAfterTheMixRanAhead) {
    AudioSource& s = source({0, 0, 0}, twoTones(60, 60, 440, 440), 0);
    s.play();
    listen(3);
    audio().render(kRate * 2);  // two seconds mixed with no frame in between: the queue runs dry
    listen(2);
    EXPECT_GT(listen(3).rms(0), 0.1f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(Hearing, ALoopStartsAfterTheIntro) {
    auto clip = twoTones(1, 0.5, 440, 660);
    clip->setLoopPoints(22050, 44100);
    AudioSource& s = source({0, 0, 0}, clip, 0);
    s.loop = true;
    s.play();
    Stereo intro = listen(24);
    EXPECT_NEAR(intro.frequency(kRate), 440, 5);
    listen(60);
    Stereo looped = listen(90);
    EXPECT_NEAR(looped.frequency(kRate), 660, 5);
    EXPECT_GT(looped.rms(0), 0.1f);
    EXPECT_GE(s.time(), 0.5f);
    EXPECT_LT(s.time(), 1.0f);
    EXPECT_TRUE(s.isPlaying());
}

// Music taken up mid-wave (a loop's start, a seek) would step from silence to full in one sample.
TEST_F(Hearing, AStreamRisesFromSilenceInsteadOfClicking) {
    std::vector<int16_t> s(size_t(44100 * 20) * 2);
    for (size_t f = 0; f < s.size() / 2; ++f)  // a cosine: at its crest from the first sample on
        s[f * 2] = s[f * 2 + 1] = int16_t(16000 * std::cos(2 * 3.14159265358979 * 220 * double(f) / 44100));
    AudioSource& src = source({0, 0, 0}, AudioClip::fromPcm16(std::move(s), 2, 44100, "crest"), 0);
    src.play();
    Stereo heard = listen(3);
    size_t first = 0;
    while (first < heard.frames() && heard.samples[first * 2] == 0) ++first;
    ASSERT_LT(first, heard.frames()) << "nothing was heard";
    float start = 0;
    for (size_t f = first; f < first + 8; ++f) start = std::max(start, std::abs(heard.samples[f * 2]));
    EXPECT_LT(start, 0.03f) << "the first samples jump up";
    EXPECT_GT(heard.peak(first + 44100 / 40), 0.3f) << "full level within a few hundredths of a second";
}

}  // namespace tov::test
