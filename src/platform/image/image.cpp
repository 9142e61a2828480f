/*
 * Holds pictures as tightly packed RGBA bytes, four to a pixel, and moves them to and from image
 * files and a compact packed form. Every loading path ends in `decodeImage`, which lets SDL_image
 * decode the bytes and `fromSurface` copy the result into an `Image`. Pixels can be dropped and
 * drawn again through the picture's `redraw`, so code that reads them directly must call
 * `ensurePixels` first. `packPixels` and `unpackPixels` share one stretch format and must change
 * together.
 */
#include "platform/image/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace tov {

namespace {
// Atomic, so pictures made on different threads still get different ids.
std::atomic<uint64_t> nextId{1};

// Copies any SDL surface into straight RGBA rows.
ImagePtr fromSurface(SDL_Surface* surface) {
    // Takes ownership of `surface`: it is freed here even when the conversion fails, so callers
    // must not use it afterwards.
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto img = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because SDL may pad them: `pitch` can be larger than width
        // times 4, while `Image` has no gaps.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        std::copy(row, row + size_t(rgba->w) * 4, img->pixels.begin() + size_t(y) * size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

// Looks at the first 512 bytes only, and counts anything with an XML header there as SVG.
bool looksLikeSvg(const std::string& bytes) {
    auto head = bytes.substr(0, 512);
    return head.find("<svg") != std::string::npos || head.find("<?xml") != std::string::npos;
}
}  // namespace

Image::Image() : id(nextId++) {}

Image::Image(int w, int h, Color fill) : width(w), height(h), id(nextId++) {
    // One pixel made, then copied: a picture is often filled only to be drawn over at once.
    pixels.resize(size_t(w) * size_t(h) * 4);
    if (pixels.empty()) return;
    set(0, 0, fill);
    for (size_t i = 4; i < pixels.size(); i += 4)
        std::copy_n(pixels.begin(), 4, pixels.begin() + std::ptrdiff_t(i));
}

// Points outside the picture, and pictures whose pixels were released, read as transparent black.
Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Calls `redraw` only when the buffer does not match the size of the picture. False means there
// are still no usable pixels, either because there is no `redraw` or because it did not fill them.
bool Image::ensurePixels() {
    size_t size = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
    if (pixels.size() != size && redraw) redraw(*this);
    return pixels.size() == size;
}

// A picture without `redraw` keeps its pixels, as nothing could bring them back.
void Image::releasePixels() {
    // Swapped with an empty vector, not assigned `{}`: that would empty it and keep its memory.
    if (redraw) std::vector<uint8_t>().swap(pixels);
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    // Clamped before scaling so that the byte cannot wrap round; 0.5 gives 127.5, which rounds to
    // 128.
    auto b = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    p[0] = b(c.r);
    p[1] = b(c.g);
    p[2] = b(c.b);
    p[3] = b(c.a);
}

namespace {
// A packed picture is a list of stretches, each a kind byte and a count (seven bits a byte, low
// first, the top bit saying another byte follows): so many pixels given as they are, so many
// repeating the pixel before, or so many copying the pixels a row above.
enum Stretch : uint8_t { kGiven = 0, kRepeated = 1, kFromAbove = 2 };

// The value is only compared for equality, so byte order does not matter; `memcpy` avoids an
// unaligned read.
uint32_t pixelAt(const std::vector<uint8_t>& pixels, size_t i) {
    uint32_t v;
    std::memcpy(&v, pixels.data() + i * 4, 4);
    return v;
}

// A count of 300 is 2 x 128 + 44, so it is written as 172 (44 with the top bit set) and then 2.
void putStretch(std::vector<uint8_t>& out, Stretch kind, size_t count) {
    out.push_back(kind);
    do {
        uint8_t b = count & 0x7F;
        count >>= 7;
        out.push_back(count ? uint8_t(b | 0x80) : b);
    } while (count);
}

// Moves `at` past the count. Fails if the input ends in the middle of a count or if ten bytes pass
// without a last one.
bool readCount(const std::vector<uint8_t>& in, size_t& at, size_t& count) {
    count = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        uint8_t b = in[at++];
        count |= size_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return true;
    }
    return false;
}
}  // namespace

// Greedy: at each pixel it measures how far both kinds of copy would reach and takes the longer. A
// 10 by 10 picture of one colour becomes one given pixel (6 bytes) and 99 repeated ones (2 bytes),
// instead of 400 bytes.
std::vector<uint8_t> packPixels(const Image& image) {
    const size_t w = size_t(std::max(image.width, 0)), n = image.pixels.size() / 4;
    std::vector<uint8_t> out;
    size_t given = 0;  // pixels waiting to be written as they are, ending at i
    auto flushGiven = [&](size_t end) {
        if (!given) return;
        putStretch(out, kGiven, given);
        out.insert(out.end(), image.pixels.begin() + std::ptrdiff_t((end - given) * 4),
                   image.pixels.begin() + std::ptrdiff_t(end * 4));
        given = 0;
    };
    for (size_t i = 0; i < n;) {
        size_t repeated = 0, above = 0;
        if (i > 0) {
            uint32_t before = pixelAt(image.pixels, i - 1);
            while (i + repeated < n && pixelAt(image.pixels, i + repeated) == before) ++repeated;
        }
        if (i >= w && w > 0)
            while (i + above < n && pixelAt(image.pixels, i + above) == pixelAt(image.pixels, i + above - w))
                ++above;
        if (repeated == 0 && above == 0) {
            ++given, ++i;
            continue;
        }
        // Waiting pixels must go out before the copy, since stretches are read back in order.
        flushGiven(i);
        // On a tie the repeat wins.
        bool up = above > repeated;
        putStretch(out, up ? kFromAbove : kRepeated, up ? above : repeated);
        i += up ? above : repeated;
    }
    flushGiven(n);
    return out;
}

// `image` must already have its width and height, which the packed bytes do not hold. Decoding
// goes into a separate buffer, so on failure the picture keeps its old pixels.
bool unpackPixels(const std::vector<uint8_t>& packed, Image& image) {
    const size_t w = size_t(std::max(image.width, 0)), n = w * size_t(std::max(image.height, 0));
    std::vector<uint8_t> pixels(n * 4);
    size_t at = 0, i = 0;
    while (at < packed.size()) {
        uint8_t kind = packed[at++];
        size_t count = 0;
        // `i` never passes `n`, so the subtraction cannot wrap, and no stretch can write beyond
        // the buffer.
        if (!readCount(packed, at, count) || count > n - i) return false;
        if (kind == kGiven) {
            if (count * 4 > packed.size() - at) return false;
            std::memcpy(pixels.data() + i * 4, packed.data() + at, count * 4);
            at += count * 4;
        } else if (kind == kRepeated && i > 0) {
            for (size_t k = 0; k < count; ++k) std::memcpy(&pixels[(i + k) * 4], &pixels[(i - 1) * 4], 4);
        } else if (kind == kFromAbove && i >= w && w > 0) {
            // Copied pixel by pixel: a stretch may run on past where it started into its own copy.
            for (size_t k = 0; k < count; ++k) std::memcpy(&pixels[(i + k) * 4], &pixels[(i + k - w) * 4], 4);
        } else {
            return false;
        }
        i += count;
    }
    // Stretches that end early would leave part of the picture blank, so they are refused too.
    if (i != n) return false;
    image.pixels = std::move(pixels);
    return true;
}

// `svgHeight` matters only for SVG, where the width follows from the drawing's proportions; other
// formats keep their own size.
ImagePtr decodeImage(const std::string& bytes, int svgHeight) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (looksLikeSvg(bytes))
        s = IMG_LoadSizedSVG_RW(rw, 0, svgHeight);
    else
        s = IMG_Load_RW(rw, 0);
    // The loaders were told not to close the stream (their 0 argument), so it is closed here on
    // success and failure alike.
    SDL_RWclose(rw);
    if (!s) {
        log::error("an image could not be decoded: {}", IMG_GetError());
        return nullptr;
    }
    return fromSurface(s);
}

ImagePtr loadImage(const std::string& path, int svgHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("no image at '{}'", path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return decodeImage(ss.str(), svgHeight);
}

ImagePtr svgImage(const std::string& svg, int height) { return decodeImage(svg, height); }

bool savePng(const Image& image, const std::string& path) {
    // The surface borrows the picture's pixels without copying them, so freeing it leaves them
    // alone. The cast is there because SDL takes a non-const pointer; saving only reads.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) log::warn("could not write '{}': {}", path, IMG_GetError());
    return ok;
}

}  // namespace tov
