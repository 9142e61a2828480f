/*
 * Composes the sheet in one in-memory image, sized for the whole grid and titled on construction.
 * Each put copies a picture over the paper, then has text render the caption and blend it in
 * through blit. Saving writes whatever has been drawn so far.
 */
#include "sheet.h"

#include <algorithm>

#include "platform/text/font.h"

namespace tov::gallery {

namespace {
const Color kPaper = Color::hex("#FBF6F1");
const Color kInk = Color::hex("#33243A");
}  // namespace

Sheet::Sheet(Engine& engine, const std::string& title, int columns, int rows, IVec2 tile)
    : engine_(engine),
      image_(kMargin + columns * (tile.x + kMargin), kTitleH + rows * (tile.y + kCaptionH + kMargin), kPaper),
      tile_(tile) {
    text(title, 40, true, {kMargin, 10}, image_.width - 2 * kMargin);
}

void Sheet::text(const std::string& s, float size, bool heading, IVec2 at, int width) {
    TextStyle style;
    style.family = heading ? FontFamily::Heading : FontFamily::Body;
    style.weight = heading ? FontWeight::Bold : FontWeight::Medium;
    style.size = size;
    style.color = kInk;
    style.align = heading ? HAlign::Left : HAlign::Center;
    style.box = {float(width), 0};
    Fonts& fonts = engine_.service<Fonts>();
    style.size = fonts.fitSize(s, style, {float(width), float(heading ? kTitleH - 14 : kCaptionH)}, 12);
    ImagePtr img = fonts.render(s, style);
    // With no rendered image, the sheet just goes without this text.
    if (img) blit(image_, *img, at);
}

void Sheet::put(int column, int row, const Image& picture, const std::string& caption) {
    // With the default tile, column 1, row 1 starts at x = 16 + 336 = 352, y = 64 + 446 = 510.
    IVec2 at{kMargin + column * (tile_.x + kMargin), kTitleH + row * (tile_.y + kCaptionH + kMargin)};
    // Negative for a picture larger than the tile, which crops it evenly: 400 wide in 320 gives
    // -40, so copying starts at its column 40.
    IVec2 offset{(tile_.x - picture.width) / 2, (tile_.y - picture.height) / 2};
    for (int y = 0; y < tile_.y; ++y)
        for (int x = 0; x < tile_.x; ++x) {
            int sx = x - offset.x, sy = y - offset.y;
            if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
            image_.set(at.x + x, at.y + y, picture.at(sx, sy));
        }
    text(caption, 20, false, {at.x, at.y + tile_.y + 2}, tile_.x);
}

bool Sheet::save(const std::string& path) const { return savePng(image_, path); }

void blit(Image& dst, const Image& src, IVec2 at) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            int dx = at.x + x, dy = at.y + y;
            // Pixels outside dst are skipped, so `at` may be negative or src overhang.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            Color s = src.at(x, y), d = dst.at(dx, dy);
            float a = s.a;
            // Alpha 0 keeps dst's colour, 1 replaces it; dst's alpha never drops.
            dst.set(dx, dy,
                    {d.r + (s.r - d.r) * a, d.g + (s.g - d.g) * a, d.b + (s.b - d.b) * a, std::max(d.a, a)});
        }
}

}  // namespace tov::gallery
