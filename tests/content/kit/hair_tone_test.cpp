// Hair keeps its colour at every distance: the card filters the hair picture down by halves as a
// figure steps back, and whatever those smaller copies give where a strand without highlight looks
// up must still be the hair's own colour, not a paler blend of it with the band or the white row.
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/figure_parts.h"
#include "content/kit/wardrobe.h"

namespace tov::test {
namespace {

/// The next smaller copy of a picture, each texel the mean of four, as the card makes them.
Image halved(const Image& img) {
    int w = std::max(img.width / 2, 1), h = std::max(img.height / 2, 1);
    Image out(w, h, Color{});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color sum{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                Color c =
                    img.at(std::min(2 * x + k % 2, img.width - 1), std::min(2 * y + k / 2, img.height - 1));
                sum = Color{sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4, sum.a + c.a / 4};
            }
            out.set(x, y, sum);
        }
    return out;
}

/// The picture's colour at `uv` filtered between its four nearest texels, tiling both ways.
Color filtered(const Image& img, Vec2 uv) {
    float fx = uv.x * float(img.width) - 0.5f, fy = uv.y * float(img.height) - 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float ax = fx - float(x0), ay = fy - float(y0);
    auto tex = [&](int x, int y) {
        return img.at(((x % img.width) + img.width) % img.width,
                      ((y % img.height) + img.height) % img.height);
    };
    Color c{0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        float wgt = (k % 2 ? ax : 1 - ax) * (k / 2 ? ay : 1 - ay);
        Color t = tex(x0 + k % 2, y0 + k / 2);
        c = Color{c.r + t.r * wgt, c.g + t.g * wgt, c.b + t.b * wgt, 1};
    }
    return c;
}

float apart(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct Pair {
    const char* base;
    const char* highlight;
};

TEST(HairTone, EverySmallerCopyKeepsTheHairsOwnColour) {
    // Dark indigo with a violet band, near-black, and a light blonde whose white is close by; the
    // ties' rows in a strong red, which must not show in the hair seen from further off.
    const Color tie = Color::hex("#D6283F");
    for (Pair p : {Pair{"#3A2C4A", "#86719F"}, Pair{"#1E1A22", "#5A5266"}, Pair{"#E8D08A", "#FFF4C8"}}) {
        Color base = Color::hex(p.base);
        Image level = *kit::hairPicture(base, Color::hex(p.highlight), tie);
        for (int n = 0;; ++n) {
            for (float strand : {0.0f, 0.37f, 0.81f}) {
                Color got = filtered(level, kit::hairUv(strand, 0));
                EXPECT_LT(apart(got, base), 0.06f) << p.base << " unlit hair, copy " << n << " ("
                                                   << level.width << "x" << level.height << ")";
            }
            if (level.width == 1 && level.height == 1) break;
            level = halved(level);
        }
    }
}

TEST(HairTone, ThePictureAsAWholeIsTheHairsColourWithTheBandStillLighter) {
    Color base = Color::hex("#3A2C4A"), highlight = Color::hex("#86719F");
    Image picture = *kit::hairPicture(base, highlight, Color::hex("#D6283F"));
    Image mean = picture;
    while (mean.width > 1 || mean.height > 1) mean = halved(mean);
    // Seen from far off, where the whole picture falls in one pixel, it is still dark indigo.
    EXPECT_LT(apart(mean.at(0, 0), base), 0.08f);
    Color band = filtered(picture, kit::hairUv(0.2f, 1));
    EXPECT_LT(apart(band, highlight), 0.05f) << "close up the band is the highlight's colour";
    // And between, it rises steadily from one to the other.
    float last = -1;
    for (float share : {0.3f, 0.5f, 0.7f, 0.9f}) {
        float g = filtered(picture, kit::hairUv(0.2f, share)).g;
        EXPECT_GE(g, last) << share;
        last = g;
    }
}

}  // namespace
}  // namespace tov::test
