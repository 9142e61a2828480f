// Rect layout: anchors, pivots and offsets in reference units, scaled with the screen's height;
// stacks and content fitting; labels that wrap and shrink and never run out of their rect.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class LayoutTest : public UiTest {
protected:
    LayoutTest() : canvas(theme::makeCanvas(scene(), "Canvas")) {}
    UiRect& rectIn(Object& parent, const std::string& name) {
        return scene().create(name, &parent).add<UiRect>();
    }
    Object& canvas;
};

struct Shape {
    IVec2 screen;
    float scale;  // pixels per reference unit
};

TEST_F(LayoutTest, AnchoredRectsScaleWithTheScreensHeight) {
    // No pivot is set here, yet the right and top edges are expected at the offset, so place puts
    // the pivot on the anchor: {-20, -10} runs from the screen's corner to the rect's own top
    // right corner.
    UiRect& corner = rectIn(canvas, "Top right").place({1, 1}, {200, 100}, {-20, -10});
    UiRect& band = rectIn(canvas, "Band").topBand(120, 40, 30);
    // The insets run left, right, top, bottom. As y grows upwards, the last one, 40, shows up in
    // f.y and the third, 30, in the top edge.
    UiRect& fill = rectIn(canvas, "Fill").stretch(10, 20, 30, 40);
    // The first three sizes differ only in width and share one scale, so width plays no part in
    // it. At 1280 by 720 the corner rect is 200 * 2/3 = 133.3 pixels wide and ends at 1280 - 13.3
    // = 1266.7.
    for (Shape s : {Shape{{960, 720}, 720 / 1080.0f}, Shape{{1280, 720}, 720 / 1080.0f},
                    Shape{{1680, 720}, 720 / 1080.0f}, Shape{{1920, 1080}, 1}, Shape{{5040, 2160}, 2}}) {
        SCOPED_TRACE(s.screen.x);
        engine.setScreenSize(s.screen);
        frame();
        float k = s.scale, w = float(s.screen.x), h = float(s.screen.y);
        Rect c = corner.rect();
        EXPECT_NEAR(c.w, 200 * k, 0.01f);
        EXPECT_NEAR(c.x + c.w, w - 20 * k, 0.01f);
        EXPECT_NEAR(c.y + c.h, h - 10 * k, 0.01f);
        Rect b = band.rect();
        EXPECT_NEAR(b.x, 30 * k, 0.01f);
        EXPECT_NEAR(b.w, w - 60 * k, 0.01f);
        EXPECT_NEAR(b.y + b.h, h - 40 * k, 0.01f);
        EXPECT_NEAR(b.h, 120 * k, 0.01f);
        Rect f = fill.rect();
        EXPECT_NEAR(f.x, 10 * k, 0.01f);
        EXPECT_NEAR(f.y, 40 * k, 0.01f);
        EXPECT_NEAR(f.x + f.w, w - 20 * k, 0.01f);
        EXPECT_NEAR(f.y + f.h, h - 30 * k, 0.01f);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndSafeInsets) {
    UiRect& panel = rectIn(canvas, "Panel").place({0, 0}, {400, 300}, {100, 50});
    UiRect& inner = rectIn(panel.object(), "Inner").place({0.5f, 1}, {100, 50});
    inner.pivot = {0.5f, 1};
    canvas.get<Canvas>()->safeInsets = {30, 0, 0, 60};  // a notch on the left, a bar below
    engine.setScreenSize({1920, 1140});
    frame();
    // 1140 lines less 60 inset leave 1080: one pixel per unit.
    EXPECT_EQ(panel.rect(), (Rect{130, 110, 400, 300}));
    // The parent spans x 130 to 530 and y 110 to 410, so its top middle is (330, 410). The pivot
    // at the child's top middle takes off half its width and its whole height, giving 280 and 360.
    EXPECT_EQ(inner.rect(), (Rect{280, 360, 100, 50}));
}

TEST_F(LayoutTest, StacksPlaceChildrenInOrderWithSpacingAndPadding) {
    // The height starts at 0 because ContentFit supplies it; the pivot at the top left keeps the
    // top edge fixed while the column grows downwards.
    UiRect& col = rectIn(canvas, "Column").place({0, 1}, {300, 0}, {0, 0});
    col.pivot = {0, 1};
    auto& st = col.object().add<StackLayout>();
    st.spacing = 10;
    // Padding runs left, right, top, bottom: the children get 300 - 5 - 15 = 280 units of width,
    // the first starts 20 below the top, and 30 stay free under the last.
    st.padding = {5, 15, 20, 30};
    col.object().add<ContentFit>();
    UiRect& a = rectIn(col.object(), "A");
    a.sizeDelta = {0, 40};
    UiRect& hidden = rectIn(col.object(), "Hidden");
    // An inactive child must take neither height nor spacing. One spacing between A and B gives
    // 160 in all; counting the hidden one would add a second 10.
    hidden.object().setActive(false);
    UiRect& b = rectIn(col.object(), "B");
    b.sizeDelta = {0, 60};
    engine.setScreenSize({1920, 1080});
    frame();
    EXPECT_EQ(col.rect().h, 20 + 40 + 10 + 60 + 30);
    EXPECT_EQ(a.rect(), (Rect{5, 1080 - 20 - 40, 280, 40}));
    EXPECT_EQ(b.rect(), (Rect{5, 1080 - 20 - 40 - 10 - 60, 280, 60}));

    // A row, centred, children keeping their widths.
    st.axis = StackAxis::Horizontal;
    st.expandCross = false;
    st.mainAlign = StackAlign::Center;
    a.sizeDelta = {50, 40};
    b.sizeDelta = {70, 40};
    col.object().get<ContentFit>()->height = false;
    col.sizeDelta = {300, 100};
    frame();
    float room = 300 - 5 - 15, run = 50 + 10 + 70;
    // Room is 280 and the run 130, so 75 units are left on either side and A starts at 5 + 75 =
    // 80. B follows at 80 + 50 + 10 = 140.
    EXPECT_FLOAT_EQ(a.rect().x, 5 + (room - run) / 2);
    EXPECT_FLOAT_EQ(b.rect().x, a.rect().x + 60);
}

TEST_F(LayoutTest, MotionScalesWhatIsDrawnButNotTheLayout) {
    UiRect& r = rectIn(canvas, "Button").place({0.5f, 0.5f}, {200, 100});
    UiRect& child = rectIn(r.object(), "Label").stretch();
    r.visualScale = 1.5f;
    engine.setScreenSize({1920, 1080});
    frame();
    EXPECT_EQ(r.rect(), (Rect{860, 490, 200, 100}));
    // The scale works about the centre here, (960, 540): 300 by 150 around it starts at 810 and
    // 465, while rect() keeps the 200 by 100 that was laid out.
    EXPECT_EQ(r.screenRect(), (Rect{810, 465, 300, 150}));
    EXPECT_EQ(child.screenRect(), r.screenRect());
}

class LabelTest : public LayoutTest {};

TEST_F(LabelTest, LongTextsShrinkToFitAndNeverOverflow) {
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap, shrinks;
    };
    const Case cases[] = {
        {"Play", {300, 80}, true, false},
        {"Einstellungen für die Barrierefreiheit", {300, 80}, true, true},
        {"Configurações avançadas de vídeo e de áudio para o modo foto", {260, 60}, true, true},
        {"Réinitialiser la journée", {200, 48}, true, true},
        {"Tagebuch des Rivalen", {240, 70}, false, true},  // a button's single line
        {"Ok", {240, 70}, false, false},
    };
    for (IVec2 screen : {IVec2{1280, 720}, IVec2{3840, 2160}}) {
        engine.setScreenSize(screen);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            UiRect& r = rectIn(canvas, c.text).place({0.5f, 0.5f}, c.box);
            Label& l = r.object().add<Label>();
            l.text = c.text;
            l.fontSize = 40;
            l.wrap = c.wrap;
            frame();
            EXPECT_FALSE(l.overflowing());
            // shownFontSize must be in reference units for this to hold at 720 lines, where 40
            // units are only 26.7 pixels and a label that did not shrink would otherwise seem to
            // have done so.
            EXPECT_EQ(l.shownFontSize() < 40, c.shrinks);
            // What is drawn (the label is the last thing on the canvas) stays inside the rect.
            ASSERT_FALSE(ui().drawList().quads.empty());
            const Quad2D& q = ui().drawList().quads.back();
            Rect box = r.rect();
            EXPECT_GE(q.rect.x, box.x - 1);
            EXPECT_GE(q.rect.y, box.y - 1);
            EXPECT_LE(q.rect.x + q.rect.w, box.x + box.w + 1);
            EXPECT_LE(q.rect.y + q.rect.h, box.y + box.h + 1);
            // Switching the label off keeps it out of the next case's draw list, where
            // quads.back() must be the newest label.
            r.object().setActive(false);
        }
    }
}

TEST_F(LabelTest, AFittedLabelGrowsToItsWrappedText) {
    UiRect& r = rectIn(canvas, "Note").place({0.5f, 0.5f}, {300, 10});
    r.object().add<ContentFit>();
    Label& l = r.object().add<Label>();
    l.text = "Senpai walks to the rooftop after class; follow without being seen.";
    l.fontSize = 30;
    engine.setScreenSize({1920, 1080});
    frame(2);
    EXPECT_GT(r.rect().h, 3 * 30);
    EXPECT_FALSE(l.overflowing());
    EXPECT_EQ(l.shownFontSize(), 30);
}

TEST_F(LabelTest, ALabelIsMeasuredAndFittedAgainWhenItsTextLookOrRoomChanges) {
    UiRect& fitted = rectIn(canvas, "Note").place({0.3f, 0.5f}, {300, 10});
    fitted.object().add<ContentFit>();
    Label& note = fitted.object().add<Label>();
    UiRect& boxed = rectIn(canvas, "Button").place({0.7f, 0.5f}, {240, 70});
    Label& button = boxed.object().add<Label>();
    button.wrap = false;
    engine.setScreenSize({1920, 1080});
    const std::string shortText = "Ok", longText = "Einstellungen für die Barrierefreiheit";
    // Both labels get the same text and size, but each reports what it can change: the fitted note
    // its height, the button its shown size.
    auto show = [&](const std::string& text, float size) {
        note.text = button.text = text;
        note.fontSize = button.fontSize = size;
        frame(2);
        return std::pair{fitted.rect().h, button.shownFontSize()};
    };
    auto [shortHeight, shortSize] = show(shortText, 30);
    auto [longHeight, longSize] = show(longText, 30);
    EXPECT_GT(longHeight, shortHeight) << "a longer text wraps onto more lines";
    EXPECT_LT(longSize, shortSize) << "and shrinks to fit the button";
    EXPECT_EQ(show(shortText, 30), std::pair(shortHeight, shortSize)) << "back as it was";
    auto [bigHeight, bigSize] = show(shortText, 45);
    EXPECT_GT(bigHeight, shortHeight);
    EXPECT_EQ(bigSize, 45);
    // The same text in a narrower button must be fitted again.
    show(longText, 30);
    // show has just put the long text back at size 30, so longSize is the size fitted to 240
    // units; halving the width is the only change left to explain a smaller one.
    boxed.place({0.7f, 0.5f}, {120, 70});
    frame(2);
    EXPECT_LT(button.shownFontSize(), longSize);
}

TEST_F(LabelTest, TextIsDrawnAtTheWindowsFullResolution) {
    UiRect& r = rectIn(canvas, "Title").place({0.5f, 0.5f}, {600, 100});
    Label& l = r.object().add<Label>();
    l.text = "Tovrin";
    l.fontSize = 50;
    l.autoShrink = false;
    auto glyphHeight = [&] {
        frame();
        // The label is the canvas's only content, so the last quad is its text. Its height in
        // texels and in pixels is returned by value, to be compared after later frames.
        const Quad2D& q = ui().drawList().quads.back();
        return std::make_pair(q.image->height, q.rect.h);
    };
    engine.setScreenSize({1280, 720});
    auto [small, smallRect] = glyphHeight();
    engine.setScreenSize({3840, 2160});
    auto [big, bigRect] = glyphHeight();
    EXPECT_NEAR(big, 3 * small, 2);  // rendered anew, not stretched
    EXPECT_EQ(float(big), bigRect);  // one texel per pixel
    EXPECT_EQ(float(small), smallRect);
}

}  // namespace
}  // namespace tov::testing
