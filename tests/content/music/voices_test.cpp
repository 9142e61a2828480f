// The characters' voices: a line lasts as long as its text, repeats exactly, and each voice is its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/kit/sounds.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

using synth::Samples;

// The strongest period between 70 and 500 Hz over the loudest stretch, by autocorrelation.
float pitchOf(const Samples& s, size_t from = 0) {
    // `at` is where the loudest window starts and `best` the lag, in samples, that matches it
    // best. The sound needs more than 2048 samples plus the longest lag after `from`, or no window
    // is examined at all.
    size_t best = 0, at = 0;
    float loud = 0;
    // The bound leaves room for the longest lag behind the window, which is what keeps `s[k +
    // lag]` below inside the sound. Windows overlap, starting every 256 samples.
    for (size_t i = from; i + 2048 + synth::kRate / 70 < s.size(); i += 256) {
        // Plain sums of squares can be compared without dividing, since every window has the same
        // length.
        float e = 0;
        for (size_t k = i; k < i + 2048; ++k) e += s[k] * s[k];
        if (e > loud) loud = e, at = i;
    }
    double bestScore = -1;
    // Lags run from the period of 500 Hz up to that of 70 Hz; at 44100 samples a second that would
    // be 88 to 630.
    for (size_t lag = synth::kRate / 500; lag <= synth::kRate / 70; ++lag) {
        double score = 0;
        for (size_t k = at; k < at + 2048; ++k) score += double(s[k]) * s[k + lag];
        // Strictly greater, so of two equal scores the shorter lag wins. That matters because a
        // steady tone also matches itself at twice its period, which would read as an octave too
        // low.
        if (score > bestScore) bestScore = score, best = lag;
    }
    // Turns the period back into a frequency: at 44100 samples a second, a lag of 200 is 220.5 Hz.
    return float(synth::kRate) / float(best);
}

TEST(Voices, ALineLastsAsLongAsItsTextAndRepeatsExactly) {
    log::resetErrorCount();
    const char* lines[] = {
        "Hi.", "Hello there, how are you?",
        "Hello there, how are you? I have not seen you since the festival, and I missed you."};
    for (int v = 0; v < kVoiceCount; ++v) {
        SCOPED_TRACE(voiceName(VoiceId(v)));
        // Starts at zero, so the first line only has to have some length; each later one must last
        // more than one and a half times as long as the line before it.
        double before = 0;
        for (const char* line : lines) {
            AudioClipPtr clip = voiceLine(VoiceId(v), line);
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length(), before * 1.5) << line;
            before = clip->length();
            EXPECT_EQ(clip, voiceLine(VoiceId(v), line)) << "made again instead of kept";
            Samples s = voiceSamples(VoiceId(v), line);
            EXPECT_EQ(s, voiceSamples(VoiceId(v), line));
            EXPECT_LT(synth::peak(s), 0.9f);
            // One bound on the sum holds both ends near silence, so a line neither starts nor
            // stops with a click.
            EXPECT_LT(std::abs(s.front()) + std::abs(s.back()), 1e-3f);
        }
        // About six syllables a second, give or take a voice's pace and its pauses.
        double seconds = voiceLine(VoiceId(v), lines[2])->length();
        // Taking the line as 22 syllables, the two bounds are nine and three syllables a second,
        // which is 2.4 to 7.3 seconds.
        EXPECT_GT(seconds, 22 / 9.0);
        EXPECT_LT(seconds, 22 / 3.0);
        EXPECT_NE(voiceSamples(VoiceId(v), "Good morning."), voiceSamples(VoiceId(v), "Good evening."));
    }
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

TEST(Voices, EachCharacterSoundsUnlikeTheOthers) {
    const std::string line = "Good morning! Did you sleep well?";
    // A set drops equal entries, so it reaches `kVoiceCount` only if no two voices give the same
    // samples for the line.
    std::set<Samples> heard;
    for (int v = 0; v < kVoiceCount; ++v) heard.insert(voiceSamples(VoiceId(v), line));
    EXPECT_EQ(int(heard.size()), kVoiceCount);
    // Men's voices sit well below girls', and Himari's above Kei's.
    float senpai = pitchOf(voiceSamples(VoiceId::Senpai, line)),
          kyoko = pitchOf(voiceSamples(VoiceId::Kyoko, line));
    // The margin is a ratio, as pitch is heard: if Senpai measured 150 Hz, Kyoko would have to be
    // above 195.
    EXPECT_LT(senpai * 1.3f, kyoko);
    EXPECT_LT(pitchOf(voiceSamples(VoiceId::TeacherC, line)) * 1.8f,
              pitchOf(voiceSamples(VoiceId::Himari, line)));
    EXPECT_LT(pitchOf(voiceSamples(VoiceId::Kei, line)), pitchOf(voiceSamples(VoiceId::Himari, line)));
    // Every timbre differs in more than its pitch.
    for (int a = 0; a < kVoiceCount; ++a)
        for (int b = a + 1; b < kVoiceCount; ++b) {
            // `b` starts after `a`, so each pair is compared once and no voice with itself.
            const synth::Timbre &x = voiceTimbre(VoiceId(a)), &y = voiceTimbre(VoiceId(b));
            EXPECT_TRUE(x.mouth != y.mouth || x.pace != y.pace || x.breath != y.breath ||
                        x.brightness != y.brightness)
                << voiceName(VoiceId(a)) << " and " << voiceName(VoiceId(b));
        }
}

// A question ends higher than the same words said plainly.
TEST(Voices, AQuestionRisesAtItsEnd) {
    for (VoiceId v : {VoiceId::Kyoko, VoiceId::Senpai, VoiceId::Saki}) {
        // Only the closing mark differs between the two texts, so a difference in pitch comes from
        // the punctuation.
        Samples asked = voiceSamples(v, "You are coming?"), told = voiceSamples(v, "You are coming.");
        // Starting two thirds in confines the search to the ending; otherwise the loudest stretch
        // could be found in the middle of the line, where no rise is expected.
        float end = pitchOf(asked, asked.size() * 2 / 3), plain = pitchOf(told, told.size() * 2 / 3);
        EXPECT_GT(end, plain * 1.1f) << voiceName(v);
    }
}

TEST(Voices, NamesStudentsAndCries) {
    log::resetErrorCount();
    for (int v = 0; v < kVoiceCount; ++v) EXPECT_EQ(voiceByName(voiceName(VoiceId(v))), VoiceId(v));
    std::set<VoiceId> girls, boys;
    // Twelve numbers are more than there are voices to hand out, so the sets show both that all
    // are reached and that they repeat: four for girls, three for boys.
    for (int s = 0; s < 12; ++s) girls.insert(studentVoice(s, true)), boys.insert(studentVoice(s, false));
    EXPECT_EQ(girls.size(), 4u);
    EXPECT_EQ(boys.size(), 3u);
    EXPECT_EQ(girls.count(VoiceId::Kyoko), 0u);
    for (Cry cry : {Cry::Gasp, Cry::Scream, Cry::Dying}) {
        AudioClipPtr clip = voiceCry(VoiceId::Sakura, cry);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.2);
        EXPECT_EQ(clip, voiceCry(VoiceId::Sakura, cry));
    }
    // Checked before the unknown name is tried, because that lookup is meant to log one error as
    // it falls back to GirlA.
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    EXPECT_EQ(voiceByName("Nobody"), VoiceId::GirlA);
    EXPECT_EQ(log::errorCount(), 1);
    // The count is shared by the whole process, so the error provoked here is cleared before
    // another test can find it.
    log::resetErrorCount();
}

// A scene makes its voices side by side before it asks for them: what it then gets is what it would
// have got one at a time, each asked for once however often the list names it.
TEST(Voices, MadeTogetherTheySoundAsMadeAlone) {
    log::resetErrorCount();
    std::vector<VoiceWant> wanted;
    const char* lines[] = {"Made together, one.", "Made together, two?", "Made together, three!"};
    for (VoiceId v : {VoiceId::Rina, VoiceId::BoyB, VoiceId::TeacherC})
        for (const char* line : lines) wanted.push_back({v, line});
    // A repeat of a line already in the list, as the second Gasp below is of a cry, so the batch
    // has to cope with duplicates of both kinds.
    wanted.push_back({VoiceId::Rina, lines[0]});
    for (Cry cry : {Cry::Gasp, Cry::Scream, Cry::Dying}) wanted.push_back({VoiceId::Police, {}, cry});
    wanted.push_back({VoiceId::Police, {}, Cry::Gasp});
    // Made ahead of the batch, which also lists it, to see that preparing does not replace a clip
    // somebody may already hold.
    AudioClipPtr madeBefore = voiceLine(VoiceId::BoyB, lines[1]);
    prepareVoices(wanted);

    EXPECT_EQ(voiceLine(VoiceId::BoyB, lines[1]), madeBefore) << "one made before is kept, not replaced";
    for (const VoiceWant& w : wanted) {
        // A want with a cry has no text, so it is checked by length and by giving the same clip
        // twice; the lines below are compared sample by sample.
        if (w.cry) {
            AudioClipPtr cry = voiceCry(w.voice, *w.cry);
            ASSERT_TRUE(cry);
            EXPECT_GT(cry->length(), 0.1);
            EXPECT_EQ(cry, voiceCry(w.voice, *w.cry));
            continue;
        }
        SCOPED_TRACE(std::string(voiceName(w.voice)) + ": " + w.text);
        AudioClipPtr clip = voiceLine(w.voice, w.text);
        ASSERT_TRUE(clip);
        Samples alone = voiceSamples(w.voice, w.text);
        // Equal lengths come first, since the loop reads the clip at every index of `alone`.
        ASSERT_EQ(clip->frames(), int64_t(alone.size()));
        float worst = 0;
        for (size_t i = 0; i < alone.size(); ++i)
            worst = std::max(worst, std::abs(clip->sample(int64_t(i), 0) - alone[i]));
        // 1e-4 of full scale is 80 dB down, so only differences too small to hear are allowed.
        EXPECT_LT(worst, 1e-4f);
    }
    // Both cries come from one voice with empty text, so clips told apart by voice and text alone
    // would be mixed up here.
    EXPECT_NE(voiceCry(VoiceId::Police, Cry::Gasp), voiceCry(VoiceId::Police, Cry::Scream));
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

TEST(Syllables, ComeFromTheTextInAnyOfTheGamesLanguages) {
    struct Case {
        const char* text;
        size_t syllables;
        char lastAfter;
    } cases[] = {
        {"Good morning!", 3, '!'}, {"Are you okay?", 5, '?'},
        {"¿Qué tal?", 2, '?'},     {"Ça va, merci.", 4, '.'},
        {"Schön, danke", 3, '.'},  {"こんにちは", 5, '.'},
        {"Hmm", 1, '.'},           {"", 1, '.'},
    };
    // `back()` needs at least one syllable, and the last two cases pin that down: a text without
    // vowels and an empty one each give a single syllable. A text that ends without a mark counts
    // as ending in a full stop.
    for (const Case& c : cases) {
        auto s = synth::syllablesOf(c.text);
        EXPECT_EQ(s.size(), c.syllables) << c.text;
        EXPECT_EQ(s.back().after, c.lastAfter) << c.text;
    }
    auto comma = synth::syllablesOf("Well, then");
    ASSERT_EQ(comma.size(), 2u);
    // The comma belongs to the syllable it follows, and the consonant comes back in lower case
    // although the text has a capital W.
    EXPECT_EQ(comma[0].after, ',');
    EXPECT_EQ(comma[0].consonant, 'w');
    EXPECT_EQ(comma[1].consonant, 't');
    EXPECT_EQ(comma[1].vowel, 'e');
}

}  // namespace
}  // namespace tov::kit
