// Sound files: what is written reads back the same, and what is damaged is refused with one error.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/log/log.h"
#include "platform/scene/random.h"

namespace tov::test {

namespace {

// The least significant byte goes first whatever the host's byte order, as RIFF wants: 22050 is
// 0x5622, so it is stored as 22 56 00 00.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
// The low half comes first in what `put32` writes, so dropping the last two bytes leaves the
// 16-bit value.
void put16(std::string& s, uint16_t v) { put32(s, v), s.resize(s.size() - 2); }

// The size field counts the body alone, not the padding byte that brings an odd body to an even
// length. A body of "odd" says 3 but makes 12 bytes: 4 of id, 4 of size, 3 of body and 1 of
// padding.
std::string chunk(std::string_view id, const std::string& body) {
    std::string out(id);
    put32(out, uint32_t(body.size()));
    out += body;
    if (body.size() & 1) out += '\0';
    return out;
}

// The defaults describe a valid 16-bit mono file, so a test names just the fields it wants to
// differ.
struct Fmt {
    uint16_t tag = 1, channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    int blockAlign = -1;  // -1: what the other fields make
};

std::string fmtChunk(const Fmt& f) {
    std::string b;
    // The field is a signed int so that 0 can be asked for as a frame size, apart from -1. Left at
    // -1, mono 16-bit gives 1 * 16 / 8 = 2, and 4-bit mono rounds down to 0.
    uint16_t align = f.blockAlign >= 0 ? uint16_t(f.blockAlign) : uint16_t(f.channels * f.bits / 8);
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * align);
    put16(b, align);
    put16(b, f.bits);
    return chunk("fmt ", b);
}

std::string riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The RIFF size covers what follows it, so the 4 bytes of "WAVE" count too. `kGood` has 24
    // bytes of format chunk and 20 of data chunk: it says 48 and is 56 bytes long.
    put32(out, uint32_t(chunks.size() + 4));
    return out + "WAVE" + chunks;
}

std::string samples16(std::initializer_list<int16_t> values) {
    std::string b;
    // The cast keeps the two's complement bits: -1000 becomes 0xFC18.
    for (int16_t v : values) put16(b, uint16_t(v));
    return b;
}

// Six mono frames that include both ends of the 16-bit range. This must stay above `kGood`, which
// is built from it during the same in-order initialisation.
const std::string kGoodData = chunk("data", samples16({0, 1000, -1000, 32767, -32768, 0}));
const std::string kGood = riff(fmtChunk({}) + kGoodData);

// Runs `read` and reports how many errors were logged while it ran.
std::pair<AudioClipPtr, int> counting(const std::function<AudioClipPtr()>& read) {
    int errors = 0;
    log::setSink([&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    AudioClipPtr clip = read();
    // The sink refers to the local `errors`, so it has to be replaced before this function
    // returns.
    log::setSink({});
    log::resetErrorCount();
    return {clip, errors};
}
std::pair<AudioClipPtr, int> decodeCounting(std::string_view bytes) {
    return counting([&] { return decodeWav(bytes, "test"); });
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    std::string path = ::testing::TempDir() + "/" + name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anyone opens the path. Binary mode keeps newline bytes in the samples from being
    // translated.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(Wav, WhatIsWrittenReadsBack) {
    std::vector<int16_t> pcm;
    // The values run from -16000 to 998 * 37 - 16000 = 20926, so none wraps in 16 bits.
    for (int i = 0; i < 999; ++i) pcm.push_back(int16_t(i * 37 - 16000));  // odd count of stereo samples
    auto stereo = AudioClip::fromPcm16(pcm, 2, 48000, "stereo");
    stereo->setLoopPoints(100, 400);
    std::vector<float> floats{0.0f, 0.5f, -0.25f, 1.0f, -1.0f};
    auto mono = AudioClip::fromSamples(floats, 1, 22050, "mono");

    for (const AudioClip* clip : {stereo.get(), mono.get()}) {
        std::string wav = encodeWav(*clip);
        auto back = decodeWav(wav, clip->name());
        auto streamed = streamWav(writeFile(clip->name() + ".wav", wav));
        ASSERT_TRUE(back) << clip->name();
        ASSERT_TRUE(streamed) << clip->name();
        EXPECT_FALSE(back->streamsFromFile());
        EXPECT_TRUE(streamed->streamsFromFile());
        // Encoding the streamed clip again compares its header and samples with the original in
        // one step.
        EXPECT_EQ(encodeWav(*streamed), wav) << "a streamed clip reads the same samples";
        EXPECT_EQ(back->channels(), clip->channels());
        EXPECT_EQ(back->sampleRate(), clip->sampleRate());
        EXPECT_EQ(back->format(), clip->format());
        // This has to stop the test on a mismatch, since the loop below uses one clip's frame
        // count to index both.
        ASSERT_EQ(back->frames(), clip->frames());
        EXPECT_EQ(back->loopStart(), clip->loopStart());
        EXPECT_EQ(back->loopEnd(), clip->loopEnd());
        for (int64_t f = 0; f < clip->frames(); ++f)
            for (int c = 0; c < clip->channels(); ++c) ASSERT_EQ(back->sample(f, c), clip->sample(f, c));
    }
    EXPECT_EQ(stereo->frames(), 499) << "a trailing half frame is dropped";
    EXPECT_NEAR(stereo->length(), 499 / 48000.0, 1e-9);
    EXPECT_TRUE(stereo->hasLoopPoints());
    EXPECT_FALSE(mono->hasLoopPoints());
}

TEST(Wav, ReadsAFileAndItsVariants) {
    auto clip = loadWav(writeFile("tone.wav", kGood));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 6);
    EXPECT_EQ(clip->sampleRate(), 22050);
    // 16-bit samples are divided by 32768, so the lowest value reaches exactly -1 while the
    // highest stays just under 1.
    EXPECT_FLOAT_EQ(clip->sample(3, 0), 32767 / 32768.0f);
    EXPECT_FLOAT_EQ(clip->sample(4, 0), -1.0f);
    EXPECT_EQ(clip->sample(6, 0), 0) << "past the end is silence";

    // An odd-sized chunk before the data is padded; the extensible header names PCM in its GUID.
    std::string ext = fmtChunk({.tag = 0xFFFE}).substr(8);
    // Without its 8 bytes of id and size, `ext` is the bare 16-byte format body. The 22 counts the
    // bytes after it: 2 + 4 here, then 2 + 14 of GUID, for a body of 40.
    put16(ext, 22), put16(ext, 16), put32(ext, 4);
    // The format code sits in the GUID's first two bytes. The other 14 are filler, and the clip is
    // still expected to load.
    put16(ext, 1), ext += std::string(14, 'x');
    // The three-byte chunk needs padding, so a reader that trusts its size alone would look for
    // the data chunk one byte early.
    std::string wav = riff(chunk("fmt ", ext) + chunk("LIST", "odd") + kGoodData);
    auto [extensible, errors] = decodeCounting(wav);
    ASSERT_TRUE(extensible);
    EXPECT_EQ(extensible->frames(), 6);
    EXPECT_EQ(errors, 0);

    // Float samples out of range are held to -1..1 and not-a-number becomes silence.
    std::string f;
    for (float v : {0.5f, 3.0f, -7.0f, std::nanf("")}) put32(f, std::bit_cast<uint32_t>(v));
    auto floats = decodeWav(riff(fmtChunk({.tag = 3, .bits = 32}) + chunk("data", f)));
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->sample(0, 0), 0.5f);
    EXPECT_EQ(floats->sample(1, 0), 1.0f);
    EXPECT_EQ(floats->sample(2, 0), -1.0f);
    EXPECT_EQ(floats->sample(3, 0), 0.0f);
}

TEST(Wav, AMissingFileIsAnError) {
    std::string path = ::testing::TempDir() + "/no such sound.wav";
    EXPECT_EQ(counting([&] { return loadWav(path); }).second, 1);
    EXPECT_EQ(counting([&] { return streamWav(path); }).second, 1);
}

// The name becomes both the test's suffix and a file name, so it must be unique and made of
// characters GoogleTest accepts in a test name.
struct BadFile {
    const char* name;
    std::string bytes;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `BadFile`. Failures then show the case's name instead of raw bytes.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class DamagedWav : public ::testing::TestWithParam<BadFile> {};

TEST_P(DamagedWav, IsRefusedWithOneError) {
    auto [clip, errors] = decodeCounting(GetParam().bytes);
    EXPECT_FALSE(clip);
    // Exactly one: a silent refusal fails here, and so does one fault reported twice.
    EXPECT_EQ(errors, 1);
    std::string path = writeFile(std::string(GetParam().name) + ".wav", GetParam().bytes);
    auto [streamed, streamErrors] = counting([&] { return streamWav(path); });
    EXPECT_FALSE(streamed) << "streamed";
    EXPECT_EQ(streamErrors, 1) << "streamed";
}

// Cases depart from `kGood` or the default format. "CutInAChunkHeader" keeps 42 bytes, ending six
// bytes into the data chunk's eight-byte header. "ZeroFrameSize" agrees with its own fields, 0 * 1
// / 8 = 0, so comparing them cannot catch it. "abcd" is a separate literal because a hex escape
// would swallow its letters as further digits.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWav,
    ::testing::Values(BadFile{"Empty", ""}, BadFile{"OnlyRiff", "RIFF"},
                      BadFile{"OtherContainer", "OggS" + kGood.substr(4)},
                      BadFile{"NotWave", kGood.substr(0, 8) + "AVI " + kGood.substr(12)},
                      BadFile{"CutInTheData", kGood.substr(0, kGood.size() - 3)},
                      BadFile{"CutInAChunkHeader", kGood.substr(0, 12 + 8 + 16 + 6)},
                      BadFile{"ChunkLongerThanTheFile", riff(fmtChunk({})) + "data\xff\xff\xff\xff" + "abcd"},
                      BadFile{"NoFormat", riff(kGoodData)}, BadFile{"NoData", riff(fmtChunk({}))},
                      BadFile{"EmptyData", riff(fmtChunk({}) + chunk("data", ""))},
                      BadFile{"ShortFormat", riff(chunk("fmt ", "\x01\x00\x01\x00") + kGoodData)},
                      BadFile{"ShortExtensible", riff(fmtChunk({.tag = 0xFFFE}) + kGoodData)},
                      BadFile{"NoChannels", riff(fmtChunk({.channels = 0, .blockAlign = 2}) + kGoodData)},
                      BadFile{"SixChannels", riff(fmtChunk({.channels = 6}) + kGoodData)},
                      BadFile{"NoRate", riff(fmtChunk({.rate = 0}) + kGoodData)},
                      BadFile{"EightBits", riff(fmtChunk({.bits = 8}) + kGoodData)},
                      BadFile{"TwentyFourBits", riff(fmtChunk({.bits = 24}) + kGoodData)},
                      BadFile{"DoubleFloats", riff(fmtChunk({.tag = 3, .bits = 64}) + kGoodData)},
                      BadFile{"Compressed", riff(fmtChunk({.tag = 2, .bits = 4}) + kGoodData)},
                      BadFile{"WrongFrameSize", riff(fmtChunk({.blockAlign = 3}) + kGoodData)},
                      BadFile{"ZeroFrameSize", riff(fmtChunk({.bits = 0, .blockAlign = 0}) + kGoodData)}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage anywhere in a file (random bytes, bytes overwritten, the file cut anywhere) gives a clip or
// an error, never a crash or a read past the end (the sanitizer build checks the latter).
TEST(Wav, RandomDamageNeverCrashes) {
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    Random random(7);
    std::string good = encodeWav(*AudioClip::fromPcm16(std::vector<int16_t>(64, 100), 2, 8000));
    for (int round = 0; round < 2000; ++round) {
        // Each round starts from the intact bytes, so damage does not pile up.
        std::string bytes = good;
        int kind = random.range(0, 3);
        if (kind == 0) bytes.resize(size_t(random.range(0, int(good.size()))));
        if (kind == 1)
            for (int i = 0; i < 4; ++i)
                bytes[size_t(random.range(0, int(bytes.size())))] = char(random.next());
        if (kind == 2)
            for (char& c : bytes) c = char(random.next());
        auto [clip, errors] = decodeCounting(bytes);
        // Either outcome is allowed, since damage that lands in the samples still leaves a valid
        // file. What must hold is that a clip comes without errors and a refusal with exactly one.
        EXPECT_EQ(errors, clip ? 0 : 1);
        // A damaged size field must not yield a clip that claims more sample data than the file
        // held.
        if (clip) EXPECT_LE(size_t(clip->frames()) * clip->bytesPerFrame(), bytes.size());
    }
}

}  // namespace tov::test
