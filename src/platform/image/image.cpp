#include "platform/image/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace tov {

namespace {
std::atomic<uint64_t> nextId{1};

// Copies any SDL surface into straight RGBA rows.
ImagePtr fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto img = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        std::copy(row, row + size_t(rgba->w) * 4, img->pixels.begin() + size_t(y) * size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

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

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::ensurePixels() {
    size_t size = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
    if (pixels.size() != size && redraw) redraw(*this);
    return pixels.size() == size;
}

void Image::releasePixels() {
    if (redraw) pixels = {};
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    auto b = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    p[0] = b(c.r);
    p[1] = b(c.g);
    p[2] = b(c.b);
    p[3] = b(c.a);
}

ImagePtr decodeImage(const std::string& bytes, int svgHeight) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (looksLikeSvg(bytes))
        s = IMG_LoadSizedSVG_RW(rw, 0, svgHeight);
    else
        s = IMG_Load_RW(rw, 0);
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
