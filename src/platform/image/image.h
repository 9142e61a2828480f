#pragma once
// Pictures in memory: decoded from PNG or SVG, drawn by the interface, written as screenshots.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace tov {

/// RGBA, 8 bits a channel, straight alpha, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    /// Unique among images; drawing code keys its textures by it.
    uint64_t id = 0;
    /// Raised whenever the pixels change, so that a texture made from them is refreshed.
    uint32_t version = 0;

    /// Set for a picture that can be drawn again from what it was made of (a face from its look).
    /// Such a picture is read only by the graphics card once made: it lets its pixels go when they
    /// are uploaded and draws them again whenever they are wanted, so no copy waits in memory for
    /// a second upload that may never come. Such a picture is not painted on afterwards.
    std::function<void(Image&)> redraw;

    Image();
    Image(int w, int h, Color fill = {0, 0, 0, 0});
    /// Transparent outside the picture, and for pixels let go.
    Color at(int x, int y) const;
    void set(int x, int y, Color c);
    void touch() { ++version; }
    /// True when every pixel is held, drawing them again first if they were let go.
    bool ensurePixels();
    /// Lets go of the pixels of a picture that can draw them again; others keep theirs.
    void releasePixels();
};
using ImagePtr = std::shared_ptr<Image>;

/// A picture's pixels held in a fraction of their size, for pictures that wait long before they
/// are wanted (a face until its figure is first seen). Drawn pictures are mostly runs of one
/// colour and rows like the row above, and these are what it keeps short; it loses nothing.
std::vector<uint8_t> packPixels(const Image& image);
/// The pixels of `image` again from what packPixels made of a picture of the same size. False,
/// and the pixels untouched, when the bytes do not make exactly such a picture.
bool unpackPixels(const std::vector<uint8_t>& packed, Image& image);

/// Decodes a PNG or SVG file; SVGs are drawn at `svgHeight` pixels tall (0: their own size).
/// A file that cannot be read logs an error and gives null.
ImagePtr loadImage(const std::string& path, int svgHeight = 0);
/// Decodes PNG or SVG bytes held in memory.
ImagePtr decodeImage(const std::string& bytes, int svgHeight = 0);
/// An SVG given as text, drawn `height` pixels tall.
ImagePtr svgImage(const std::string& svg, int height);
bool savePng(const Image& image, const std::string& path);

}  // namespace tov
