// A small RIFF WAVE reader. Only what the game's sounds use: PCM 16-bit and IEEE float 32-bit,
// mono or stereo, with loop points from a sampler chunk. Anything else is refused with a reason.

#include <cstring>
#include <fstream>
#include <functional>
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

struct Span {
    size_t at = 0, size = 0;
};

struct Chunks {
    std::optional<Format> format;
    std::optional<Span> data;
    std::optional<std::pair<uint32_t, uint32_t>> loop;  // first and last frame, both included
};

/// Bytes [at, at + n) of the file, fewer past its end.
using Fetch = std::function<std::string(size_t at, size_t n)>;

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

// Walks the chunks after "WAVE", fetching only the small ones it reads. A chunk that claims more
// bytes than the file holds means the file was cut.
bool readChunks(size_t total, const Fetch& fetch, Chunks& out, std::string& why) {
    std::string head = fetch(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return why = "it is not a RIFF WAVE file", false;
    size_t at = 12;
    while (at + 8 <= total) {
        std::string header = fetch(at, 8);
        std::string id = header.substr(0, 4);
        uint64_t size = u32(header, 4);
        if (at + 8 + size > total) return why = fmt::format("its '{}' chunk is cut short", id), false;
        if (id == "fmt ") {
            out.format = readFormat(fetch(at + 8, size_t(size)), why);
            if (!out.format) return false;
        } else if (id == "data") {
            out.data = Span{at + 8, size_t(size)};
        } else if (id == "smpl") {
            out.loop = readLoop(fetch(at + 8, size_t(std::min<uint64_t>(size, 4096))));
        }
        at += 8 + size_t(size) + (size & 1);  // chunks are padded to an even length
    }
    if (!out.format) return why = "it has no format chunk", false;
    if (!out.data) return why = "it has no data chunk", false;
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

// Checks what the chunks say; the frames the data holds, or 0 with the reason in `why`.
int64_t checkChunks(const Chunks& chunks, std::string& why) {
    why = checkFormat(*chunks.format);
    if (!why.empty()) return 0;
    int64_t frames = int64_t(chunks.data->size / chunks.format->blockAlign);
    if (frames == 0) why = "it holds no samples";
    return frames;
}

template <class Clip>
void applyLoop(Clip& clip, const Chunks& chunks) {
    if (clip && chunks.loop) clip->setLoopPoints(chunks.loop->first, int64_t(chunks.loop->second) + 1);
}

AudioClipPtr decode(std::string_view b, const std::string& name, std::string& why) {
    Fetch fetch = [&](size_t at, size_t n) { return at < b.size() ? std::string(b.substr(at, n)) : ""; };
    Chunks chunks;
    if (!readChunks(b.size(), fetch, chunks, why) || checkChunks(chunks, why) == 0) return nullptr;
    auto clip = makeClip(*chunks.format, b.substr(chunks.data->at, chunks.data->size), name);
    applyLoop(clip, chunks);
    return clip;
}

}  // namespace

AudioClipPtr decodeWav(std::string_view bytes, const std::string& name) {
    std::string why;
    auto clip = decode(bytes, name, why);
    if (!clip) log::error("the sound '{}' cannot be read: {}", name, why);
    return clip;
}

AudioClipPtr streamWav(const std::string& path) {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary | std::ios::ate);
    if (!*in) {
        log::error("the sound '{}' cannot be opened", path);
        return nullptr;
    }
    auto total = size_t(std::max<std::streamoff>(in->tellg(), 0));
    Fetch fetch = [&](size_t at, size_t n) {
        std::string bytes(n, '\0');
        in->clear();
        in->seekg(std::streamoff(at));
        in->read(bytes.data(), std::streamsize(n));
        bytes.resize(size_t(std::max<std::streamsize>(in->gcount(), 0)));
        return bytes;
    };
    Chunks chunks;
    std::string why;
    int64_t frames = readChunks(total, fetch, chunks, why) ? checkChunks(chunks, why) : 0;
    if (frames == 0) {
        log::error("the sound '{}' cannot be read: {}", path, why);
        return nullptr;
    }
    const Format& f = *chunks.format;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->format_ = f.tag == kFormatFloat ? SampleFormat::Float32 : SampleFormat::Int16;
    clip->file_ = std::move(in);
    clip->fileData_ = std::streamoff(chunks.data->at);
    clip->finish(f.channels, int(f.rate), size_t(frames) * f.channels, path);
    applyLoop(clip, chunks);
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

}  // namespace tov
