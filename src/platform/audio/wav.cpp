// A small RIFF WAVE reader and writer. Only what the game's sounds use: PCM 16-bit and IEEE float 32-bit,
// mono or stereo, with loop points from a sampler chunk. Anything else is refused with a reason.

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/audio/clip.h"
#include "platform/log/log.h"

namespace tov {

namespace {

constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

uint32_t u32(std::string_view b, size_t at) {
    auto c = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
    return c(0) | c(1) << 8 | c(2) << 16 | c(3) << 24;
}
uint16_t u16(std::string_view b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

struct Format {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
};

struct Chunks {
    std::optional<Format> format;
    std::optional<std::string_view> data;
    std::optional<std::pair<uint32_t, uint32_t>> loop;  // first and last frame, both included
};

// Reads the "fmt " chunk; the extensible form names its real format in the first two bytes of its GUID.
std::optional<Format> readFormat(std::string_view c, std::string& why) {
    if (c.size() < 16) return why = "its format chunk is too short", std::nullopt;
    Format f{u16(c, 0), u16(c, 2), u16(c, 12), u16(c, 14), u32(c, 4)};
    if (f.tag == kFormatExtensible) {
        if (c.size() < 26) return why = "its extended format chunk is too short", std::nullopt;
        f.tag = u16(c, 24);
    }
    return f;
}

std::optional<std::pair<uint32_t, uint32_t>> readLoop(std::string_view c) {
    if (c.size() < 36 + 24 || u32(c, 28) == 0) return std::nullopt;  // no loop in the sampler chunk
    return std::pair{u32(c, 36 + 8), u32(c, 36 + 12)};
}

// Walks the chunks after "WAVE". A chunk that claims more bytes than the file holds means it was cut.
bool readChunks(std::string_view b, Chunks& out, std::string& why) {
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = u32(b, at + 4);
        if (at + 8 + size > b.size()) return why = fmt::format("its '{}' chunk is cut short", id), false;
        std::string_view body = b.substr(at + 8, size_t(size));
        if (id == "fmt ") {
            out.format = readFormat(body, why);
            if (!out.format) return false;
        } else if (id == "data") {
            out.data = body;
        } else if (id == "smpl") {
            out.loop = readLoop(body);
        }
        at += 8 + size_t(size) + (size & 1);  // chunks are padded to an even length
    }
    return true;
}

std::string checkFormat(const Format& f) {
    if (f.channels != 1 && f.channels != 2) return fmt::format("it has {} channels", f.channels);
    if (f.rate < 1000 || f.rate > 384000) return fmt::format("its sample rate is {} Hz", f.rate);
    bool pcm16 = f.tag == kFormatPcm && f.bits == 16;
    bool float32 = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm16 && !float32) return fmt::format("its samples are format {} of {} bits", f.tag, f.bits);
    if (f.blockAlign != f.channels * f.bits / 8) return fmt::format("its frames are {} bytes", f.blockAlign);
    return {};
}

std::shared_ptr<AudioClip> makeClip(const Format& f, std::string_view data, const std::string& name) {
    size_t samples = data.size() / f.blockAlign * f.channels;
    if (f.tag == kFormatFloat) {
        std::vector<float> v(samples);
        std::memcpy(v.data(), data.data(), samples * sizeof(float));
        for (float& s : v)
            if (!(s >= -1.0f && s <= 1.0f)) s = s > 0 ? 1.0f : (s < 0 ? -1.0f : 0.0f);  // NaN becomes 0
        return AudioClip::fromSamples(std::move(v), f.channels, int(f.rate), name);
    }
    std::vector<int16_t> v(samples);
    std::memcpy(v.data(), data.data(), samples * sizeof(int16_t));
    return AudioClip::fromPcm16(std::move(v), f.channels, int(f.rate), name);
}

AudioClipPtr decode(std::string_view b, const std::string& name, std::string& why) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return why = "it is not a RIFF WAVE file", nullptr;
    Chunks chunks;
    if (!readChunks(b, chunks, why)) return nullptr;
    if (!chunks.format) return why = "it has no format chunk", nullptr;
    if (!chunks.data) return why = "it has no data chunk", nullptr;
    why = checkFormat(*chunks.format);
    if (!why.empty()) return nullptr;
    if (chunks.data->size() < chunks.format->blockAlign) return why = "it holds no samples", nullptr;
    auto clip = makeClip(*chunks.format, *chunks.data, name);
    if (clip && chunks.loop) clip->setLoopPoints(chunks.loop->first, int64_t(chunks.loop->second) + 1);
    return clip;
}

void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
void chunk(std::string& out, const char* id, const std::string& body) {
    out += id;
    put32(out, uint32_t(body.size()));
    out += body;
    if (body.size() & 1) out += '\0';
}

}  // namespace

AudioClipPtr decodeWav(std::string_view bytes, const std::string& name) {
    std::string why;
    auto clip = decode(bytes, name, why);
    if (!clip) log::error("the sound '{}' cannot be read: {}", name, why);
    return clip;
}

AudioClipPtr loadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("the sound '{}' cannot be opened", path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return decodeWav(ss.str(), path);
}

std::string encodeWav(const AudioClip& clip) {
    bool isFloat = clip.format() == SampleFormat::Float32;
    uint16_t bits = isFloat ? 32 : 16, align = uint16_t(clip.bytesPerFrame());
    std::string fmtBody;
    put16(fmtBody, isFloat ? kFormatFloat : kFormatPcm);
    put16(fmtBody, uint16_t(clip.channels()));
    put32(fmtBody, uint32_t(clip.sampleRate()));
    put32(fmtBody, uint32_t(clip.sampleRate()) * align);
    put16(fmtBody, align);
    put16(fmtBody, bits);
    std::string body = "WAVE";
    chunk(body, "fmt ", fmtBody);
    chunk(body, "data", std::string(static_cast<const char*>(clip.data()), size_t(clip.frames()) * align));
    if (clip.hasLoopPoints()) {
        std::string smpl(28, '\0');
        put32(smpl, 1);  // one loop
        put32(smpl, 0);
        for (uint32_t v : {0u, 0u, uint32_t(clip.loopStart()), uint32_t(clip.loopEnd() - 1), 0u, 0u})
            put32(smpl, v);
        chunk(body, "smpl", smpl);
    }
    std::string out = "RIFF";
    put32(out, uint32_t(body.size()));
    return out + body;
}

}  // namespace tov
