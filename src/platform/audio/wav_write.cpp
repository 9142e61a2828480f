// Writing clips as RIFF WAVE files: for tools that keep what the game synthesised, and for tests.

#include "platform/audio/clip.h"

namespace tov {

namespace {

constexpr uint16_t kFormatPcm = 1, kFormatFloat = 3;

// Writes the low byte first by shifting, so the result does not depend on the machine's byte
// order.
void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
// The size written leaves out the padding byte; a reader adds it back when it steps to the next
// chunk.
void chunk(std::string& out, const char* id, const std::string& body) {
    out += id;
    put32(out, uint32_t(body.size()));
    out += body;
    if (body.size() & 1) out += '\0';
}

}  // namespace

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
    std::string samples(size_t(clip.frames()) * align, '\0');
    clip.read(0, clip.frames(), samples.data());
    chunk(body, "data", samples);
    if (clip.hasLoopPoints()) {
        // Seven zero fields come first, so the loop count lands at byte 28 and the loop record at
        // byte 36, where `readLoop` looks.
        std::string smpl(28, '\0');
        put32(smpl, 1);  // one loop
        put32(smpl, 0);
        // The file's last frame is included in the loop while `loopEnd()` is one past it: a loop
        // over 0 to 100 is stored as 0 and 99.
        for (uint32_t v : {0u, 0u, uint32_t(clip.loopStart()), uint32_t(clip.loopEnd() - 1), 0u, 0u})
            put32(smpl, v);
        chunk(body, "smpl", smpl);
    }
    std::string out = "RIFF";
    put32(out, uint32_t(body.size()));
    return out + body;
}

}  // namespace tov
