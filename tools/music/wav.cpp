// Reads and writes the RIFF WAVE files of the music renderer.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace tov::score {

namespace {

// Each byte goes through `uint8_t` first: where `char` is signed, a byte of 0x80 or more would
// otherwise spread ones over the higher bits. The caller sees to it that four bytes are there.
uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
std::string put32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string put16(uint16_t v) { return {char(v), char(v >> 8)}; }

}  // namespace

// Walks the chunks and returns at `data`, so `fmt ` has to come before it; otherwise `channels` is
// still 0 and the file is refused.
std::vector<float> readStereo(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("the render is not a WAVE file");
    int format = 0, channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        // A chunk that claims more than the file holds is cut to what is left.
        size_t size = std::min<size_t>(le32(b, at + 4), b.size() - at - 8);
        if (id == "fmt ") format = le16(b, at + 8), channels = le16(b, at + 10), bits = le16(b, at + 22);
        if (id == "fmt " && format == 0xFFFE) format = le16(b, at + 32);  // the extensible header's subformat
        if (id == "data") {
            if (channels < 1 || channels > 2)
                throw std::runtime_error("the render has " + std::to_string(channels) + " channels");
            std::vector<float> out;
            size_t step = size_t(bits / 8);
            // A partial sample at the end is dropped.
            for (size_t i = 0; i + step <= size; i += step) {
                float v = 0;
                if (format == 3 && bits == 32)
                    std::memcpy(&v, b.data() + at + 8 + i, 4);
                else if (format == 1 && bits == 16)
                    v = float(int16_t(le16(b, at + 8 + i))) / 32768.0f;
                else
                    throw std::runtime_error("the render is neither float nor 16-bit");
                out.push_back(v);
                // Mono is doubled, so callers get two floats a frame either way.
                if (channels == 1) out.push_back(v);
            }
            return out;
        }
        // Chunks are padded to even length: a size of 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("the render has no samples");
}

// Samples are clamped before the cast to 16 bits, which would otherwise wrap a peak to the
// opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
std::string writePcm16(const std::vector<float>& stereo, int rate) {
    std::string data;
    data.reserve(stereo.size() * 2);
    for (float s : stereo)
        data += put16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    // A frame is 4 bytes, two channels of two, so 44100 frames a second make 176400 bytes.
    std::string fmt =
        put16(1) + put16(2) + put32(uint32_t(rate)) + put32(uint32_t(rate * 4)) + put16(4) + put16(16);
    std::string body =
        "WAVE" + std::string("fmt ") + put32(16) + fmt + "data" + put32(uint32_t(data.size())) + data;
    // The RIFF size leaves out its own 8 bytes: 36 plus the data.
    return "RIFF" + put32(uint32_t(body.size())) + body;
}

}  // namespace tov::score
