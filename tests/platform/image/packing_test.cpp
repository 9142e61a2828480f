// Pictures held packed while they wait come back exactly as they were, and a drawn picture packs
// into a small part of its size.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/image/image.h"
#include "platform/log/log.h"

namespace tov::test {
namespace {

// Packs pictures of known patterns, unpacks them again and compares the bytes, with a limit on the
// packed size that fits how much each pattern repeats. painted() draws a pattern from a function
// of the pixel's place, and cases() pairs each picture with its limit. The second test damages a
// good packing, or asks for another size, and expects a refusal that leaves the target untouched.
Image painted(int w, int h, const std::function<Color(int, int)>& colour) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, colour(x, y));
    return img;
}

struct Case {
    const char* name;
    Image picture;
    double mostOfSize;  ///< the packed bytes at most this share of the raw ones
};

std::vector<Case> cases() {
    // A fixed seed gives the same noise on each run, so the size limit cannot fail by chance.
    std::mt19937 chance(3);
    std::uniform_real_distribution<float> any(0, 1);
    ImagePtr drawn =
        svgImage(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                 R"(<rect width="100" height="100" fill="#F0C8B0"/>)"
                 R"(<circle cx="40" cy="45" r="14" fill="#302020"/>)"
                 R"(<ellipse cx="70" cy="60" rx="9" ry="5" fill="#E08080" opacity="0.6"/></svg>)",
                 256);
    return {
        {"one colour", Image(64, 64, Color{0.2f, 0.4f, 0.6f, 1}), 0.01},
        {"a gradient across",
         painted(64, 64,
                 [](int x, int) {
                     // x runs from 0 to 63, so red goes from 0 to 1 along a row, and the rows are
                     // all alike.
                     return Color{x / 63.0f, 0, 0, 1};
                 }),
         0.3},
        {"a gradient down",
         painted(64, 64,
                 [](int, int y) {
                     // Each row is one colour throughout, hence a tighter limit than for the
                     // gradient across.
                     return Color{0, y / 63.0f, 0, 1};
                 }),
         0.05},
        {"noise",
         painted(33, 17,
                 [&](int, int) {
                     // The generator is captured by reference, so each pixel draws new numbers;
                     // with nothing to repeat, the packing may be 2% larger than the picture.
                     return Color{any(chance), any(chance), any(chance), 1};
                 }),
         1.02},
        {"stripes of one pixel",
         painted(40, 8,
                 [](int x, int) {
                     float v = x % 2 ? 1.0f : 0.0f;
                     return Color{v, v, v, 1};
                 }),
         1.02},
        {"one row",
         painted(50, 1,
                 [](int x, int) {
                     return Color{x < 20 ? 1.0f : 0.5f, 0, 0, 1};
                 }),
         0.1},
        {"one column",
         painted(1, 50,
                 [](int, int y) {
                     return Color{0, 0, y < 30 ? 1.0f : 0.0f, 1};
                 }),
         0.1},
        {"a single pixel", Image(1, 1, Color{1, 0, 1, 0.5f}), 2.0},
        {"a drawn picture", drawn ? *drawn : Image(), 0.15},
    };
}

TEST(PackedPixels, ComeBackExactlyAndDrawnOnesTakeLittleRoom) {
    for (Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Also catches a drawing that failed to load, which cases() turns into an empty picture.
        ASSERT_GT(c.picture.pixels.size(), 0u);
        std::vector<uint8_t> packed = packPixels(c.picture);
        // The 8 extra bytes matter for tiny pictures, where a share of the raw size comes to next
        // to nothing.
        EXPECT_LE(double(packed.size()), c.mostOfSize * double(c.picture.pixels.size()) + 8);
        // The target brings the size, and its half-grey fill would show up wherever unpacking left
        // a pixel unwritten.
        Image again(c.picture.width, c.picture.height, Color{0.5f, 0.5f, 0.5f, 0.5f});
        ASSERT_TRUE(unpackPixels(packed, again));
        EXPECT_EQ(again.pixels, c.picture.pixels);
    }
    Image empty;
    EXPECT_TRUE(packPixels(empty).empty());
    EXPECT_TRUE(unpackPixels({}, empty));
}

// Bytes that do not make exactly a picture of the size asked leave its pixels as they were.
TEST(PackedPixels, BytesThatDoNotFitAreRefused) {
    Image picture = painted(16, 16, [](int x, int y) { return Color{x / 15.0f, y / 15.0f, 0, 1}; });
    const std::vector<uint8_t> packed = packPixels(picture);
    std::vector<std::pair<const char*, std::vector<uint8_t>>> wrong = {
        {"cut short", {packed.begin(), packed.end() - 3}},
        {"one stretch too many",
         [&] {
             auto more = packed;
             more.insert(more.end(), {1, 1});
             return more;
         }()},
        {"a stretch of no known kind", {7, 1, 0, 0, 0, 0}},
        {"a repeat before any pixel", {1, 4}},
        {"a copy from above in the first row", {0, 1, 1, 2, 3, 4, 2, 1}},
        {"a count that never ends", {1, 0xFF, 0xFF, 0xFF}},
    };
    for (auto& [why, bytes] : wrong) {
        SCOPED_TRACE(why);
        Image target(16, 16, Color{1, 1, 1, 1});
        const std::vector<uint8_t> before = target.pixels;
        EXPECT_FALSE(unpackPixels(bytes, target));
        EXPECT_EQ(target.pixels, before);
    }
    // The bytes hold 16 x 16 = 256 pixels: too few for the 272 here, too many for the 240 below.
    Image larger(16, 17);
    EXPECT_FALSE(unpackPixels(packed, larger)) << "a picture of another size";
    Image smaller(16, 15);
    EXPECT_FALSE(unpackPixels(packed, smaller));
}

}  // namespace
}  // namespace tov::test
