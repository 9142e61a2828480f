// The font engine without a display: faces, measuring, wrapping, alignment, outlines and the cache;
// and the UTF-8 helpers that keep code points whole.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/text/font.h"

namespace tov::testing {
namespace {

class FontTest : public ::testing::Test {
protected:
    Engine engine{{.headless = true}};
    Fonts& fonts = engine.service<Fonts>();

    // Columns of the picture that hold any ink: the first and the last, or {-1, -1}.
    static IVec2 inkColumns(const Image& img) {
        IVec2 out{-1, -1};
        for (int x = 0; x < img.width; ++x)
            for (int y = 0; y < img.height; ++y)
                if (img.at(x, y).a > 0.3f) {
                    if (out.x < 0) out.x = x;
                    out.y = x;
                    break;
                }
        return out;
    }
};

TEST_F(FontTest, BothFacesOpenWithoutADisplay) {
    EXPECT_TRUE(fonts.ready());
    TextStyle body, heading;
    heading.family = FontFamily::Heading;
    // The two faces differ, so the same word measures differently.
    EXPECT_NE(fonts.measure("Lunch Time", body).x, fonts.measure("Lunch Time", heading).x);
}

TEST_F(FontTest, SizeIsInPixelsAndBoldIsWider) {
    TextStyle st;
    st.size = 20;
    Vec2 small = fonts.measure("Senpai", st);
    st.size = 40;
    Vec2 big = fonts.measure("Senpai", st);
    EXPECT_NEAR(big.x / small.x, 2.0f, 0.15f);
    EXPECT_GT(big.y, 40 * 0.9f);
    st.weight = FontWeight::Bold;
    EXPECT_GT(fonts.measure("Senpai", st).x, big.x);
    // Line spacing stretches the distance between baselines, and so the block's height.
    st.wrapWidth = 0;
    TextLayout one = fonts.layout("a\nb\nc", st);
    st.lineSpacing = 1.5f;
    TextLayout wide = fonts.layout("a\nb\nc", st);
    EXPECT_NEAR(wide.lineHeight, one.lineHeight * 1.5f, 0.01f);
    EXPECT_NEAR(wide.size.y - one.size.y, 2 * one.lineHeight * 0.5f, 0.01f);
    // Italic slants the same glyphs: a different picture of about the same size.
    TextStyle upright, slanted;
    slanted.italic = true;
    ImagePtr a = fonts.render("Kyoko", upright), b = fonts.render("Kyoko", slanted);
    EXPECT_NE(a->pixels, b->pixels);
    EXPECT_NEAR(float(a->width), float(b->width), a->width * 0.15f);
}

TEST_F(FontTest, WrappedLinesKeepWithinTheWidth) {
    TextStyle st;
    st.size = 24;
    st.wrapWidth = 200;
    std::string text = "Ein Schüler hat gesehen, wie du etwas Verdächtiges getan hast. Übermorgen!";
    TextLayout l = fonts.layout(text, st);
    ASSERT_GT(l.lines.size(), 2u);
    for (float w : l.lineWidths) EXPECT_LE(w, 200);
    EXPECT_FALSE(l.brokeWord);
    // A word longer than the line is broken inside, between code points.
    TextLayout b = fonts.layout("Donaudampfschifffahrtsgesellschaftskapitänsmütze", st);
    EXPECT_TRUE(b.brokeWord);
    for (float w : b.lineWidths) EXPECT_LE(w, 200);
    std::string joined;
    for (auto& line : b.lines) joined += line;
    EXPECT_EQ(joined, "Donaudampfschifffahrtsgesellschaftskapitänsmütze");
    // Hard breaks stay, empty lines included.
    EXPECT_EQ(fonts.layout("a\n\nb", st).lines.size(), 3u);
}

TEST_F(FontTest, AlignmentPlacesTheTextInItsBox) {
    TextStyle st;
    st.size = 30;
    st.box = {400, 60};
    struct Case {
        HAlign align;
        int minLeft, maxLeft;
    };
    for (Case c :
         {Case{HAlign::Left, 0, 10}, Case{HAlign::Center, 130, 200}, Case{HAlign::Right, 260, 340}}) {
        st.align = c.align;
        ImagePtr img = fonts.render("Knife", st);
        ASSERT_EQ(img->width, 400);
        ASSERT_EQ(img->height, 60);
        IVec2 ink = inkColumns(*img);
        EXPECT_GE(ink.x, c.minLeft) << int(c.align);
        EXPECT_LE(ink.x, c.maxLeft) << int(c.align);
    }
    // Bottom alignment leaves the top rows clear.
    st.box = {400, 200};
    st.valign = VAlign::Bottom;
    ImagePtr low = fonts.render("Knife", st);
    for (int x = 0; x < 400; ++x) EXPECT_LT(low->at(x, 20).a, 0.01f);
}

TEST_F(FontTest, AnOutlineSurroundsTheGlyphsInItsColour) {
    TextStyle st;
    st.size = 40;
    st.color = {1, 1, 1, 1};
    st.outlineColor = {0, 0, 0, 1};
    st.outlineWidth = 3;
    ImagePtr img = fonts.render("O", st);
    TextStyle plain = st;
    plain.outlineWidth = 0;
    EXPECT_EQ(img->width, fonts.render("O", plain)->width + 6);
    bool white = false, black = false;
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            Color c = img->at(x, y);
            if (c.a > 0.95f && c.r > 0.95f) white = true;
            if (c.a > 0.95f && c.r < 0.05f) black = true;
        }
    EXPECT_TRUE(white && black);
}

TEST_F(FontTest, TheSameLabelIsRenderedOnce) {
    TextStyle st;
    ImagePtr a = fonts.render("Reputation", st);
    int cached = fonts.cachedCount();
    EXPECT_EQ(fonts.render("Reputation", st), a);
    EXPECT_EQ(fonts.cachedCount(), cached);
    st.color = {1, 0, 0, 1};
    EXPECT_NE(fonts.render("Reputation", st), a);
    EXPECT_EQ(fonts.render("", st)->width, 0);
}

TEST_F(FontTest, FitSizeFindsTheLargestSizeThatFits) {
    TextStyle st;
    st.size = 60;
    st.wrapWidth = 1;  // wrapped at the box's width
    Vec2 box{300, 90};
    float size = fonts.fitSize("Configurações de vídeo avançadas", st, box, 10);
    EXPECT_LT(size, 60);
    st.size = size;
    st.wrapWidth = box.x;
    Vec2 m = fonts.measure("Configurações de vídeo avançadas", st);
    EXPECT_LE(m.x, box.x);
    EXPECT_LE(m.y, box.y);
    st.size = size + 1;
    Vec2 bigger = fonts.measure("Configurações de vídeo avançadas", st);
    EXPECT_TRUE(bigger.x > box.x || bigger.y > box.y ||
                fonts.layout("Configurações de vídeo avançadas", st).brokeWord);
    st.size = 20;
    EXPECT_EQ(fonts.fitSize("Ok", st, box, 10), 20);  // what already fits keeps its size
}

TEST(Utf8Text, CodePointsStayWhole) {
    struct Case {
        std::string text;
        int length;
        std::string firstTwo, withoutLast;
    };
    for (const Case& c : {Case{"Kyoko", 5, "Ky", "Kyok"}, Case{"Café", 4, "Ca", "Caf"},
                          Case{"桜の木", 3, "桜の", "桜の"}, Case{"a😀", 2, "a😀", "a"}, Case{"", 0, "", ""}}) {
        EXPECT_EQ(utf8text::length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8text::prefix(c.text, 2), c.firstTwo) << c.text;
        EXPECT_EQ(utf8text::dropLast(c.text), c.withoutLast) << c.text;
    }
    // A broken sequence becomes one replacement character instead of reaching a font.
    EXPECT_EQ(utf8text::sanitize("a\xC3"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tov::testing
