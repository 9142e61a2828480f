// What pictures turn into on the draw list: sliced cards keep their corners, fills crop the
// picture and radial fills sweep it, pictures keep their shape, canvas groups fade, and a
// drop-down with many options opens at the chosen one.
#include "platform/ui/motion.h"
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class GraphicsTest : public UiTest {
protected:
    GraphicsTest() : canvas(theme::makeCanvas(scene(), "Canvas")) { engine.setScreenSize({1920, 1080}); }
    UiImage& image(Vec2 size, ImagePtr picture = nullptr) {
        Object& o = scene().create("Image", &canvas);
        o.add<UiRect>().place({0.5f, 0.5f}, size);
        UiImage& img = o.add<UiImage>();
        img.image = picture;
        return img;
    }
    std::vector<Quad2D> quadsOf(const ImagePtr& picture) {
        frame();
        std::vector<Quad2D> out;
        for (auto& q : ui().drawList().quads)
            if (q.image == picture) out.push_back(q);
        return out;
    }
    Object& canvas;
};

TEST_F(GraphicsTest, ASlicedPictureKeepsItsCornersAtTheirSize) {
    auto picture = std::make_shared<Image>(100, 100, Color{1, 1, 1, 1});
    UiImage& img = image({600, 300}, picture);
    img.mode = ImageMode::Sliced;
    img.slice = {20, 10, 30, 40};  // left, bottom, right, top in picture pixels
    img.sliceScale = 0.5f;
    auto q = quadsOf(picture);
    ASSERT_EQ(q.size(), 9u);
    Rect r = img.object().get<UiRect>()->rect();
    // Bottom left corner: 10 by 5 pixels, showing the picture's bottom left 20 by 10.
    EXPECT_EQ(q[0].rect, (Rect{r.x, r.y, 10, 5}));
    EXPECT_FLOAT_EQ(q[0].uv.x, 0);
    EXPECT_FLOAT_EQ(q[0].uv.w, 0.2f);
    EXPECT_FLOAT_EQ(q[0].uv.y + q[0].uv.h, 1);
    EXPECT_FLOAT_EQ(q[0].uv.h, 0.1f);
    // Top right corner: 15 by 20 pixels.
    EXPECT_EQ(q[8].rect, (Rect{r.x + 600 - 15, r.y + 300 - 20, 15, 20}));
    EXPECT_FLOAT_EQ(q[8].uv.y, 0);
    EXPECT_FLOAT_EQ(q[8].uv.h, 0.4f);
    // The middle stretches over the rest.
    EXPECT_EQ(q[4].rect, (Rect{r.x + 10, r.y + 5, 600 - 25, 300 - 25}));
}

TEST_F(GraphicsTest, FillsCropThePictureAlongTheirDirection) {
    auto picture = std::make_shared<Image>(64, 64, Color{1, 1, 1, 1});
    UiImage& img = image({400, 200}, picture);
    img.mode = ImageMode::Filled;
    img.fillAmount = 0.25f;
    auto h = quadsOf(picture);
    Rect r = img.object().get<UiRect>()->rect();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].rect, (Rect{r.x, r.y, 100, 200}));
    EXPECT_EQ(h[0].uv, (Rect{0, 0, 0.25f, 1}));
    img.fillReversed = true;
    EXPECT_EQ(quadsOf(picture)[0].rect, (Rect{r.x + 300, r.y, 100, 200}));
    img.fillReversed = false;
    img.fillMethod = FillMethod::Vertical;
    auto v = quadsOf(picture);
    EXPECT_EQ(v[0].rect, (Rect{r.x, r.y, 400, 50}));
    EXPECT_EQ(v[0].uv, (Rect{0, 0.75f, 1, 0.25f}));  // the picture's lower quarter
    img.fillAmount = 0;
    EXPECT_TRUE(quadsOf(picture).empty());
}

TEST_F(GraphicsTest, ARadialFillSweepsClockwiseFromTheTop) {
    auto picture = std::make_shared<Image>(64, 64, Color{1, 1, 1, 1});
    UiImage& img = image({200, 200}, picture);
    img.mode = ImageMode::Filled;
    img.fillMethod = FillMethod::Radial;
    img.fillAmount = 0.25f;
    frame();
    const Quad2D& q = ui().drawList().quads.back();
    ASSERT_TRUE(q.image);
    ASSERT_NE(q.image, picture);  // a masked copy
    auto alpha = [&](int x, int y) { return q.image->at(x, y).a; };
    EXPECT_EQ(alpha(40, 10), 1);  // upper right quarter: shown
    EXPECT_EQ(alpha(10, 10), 0);  // upper left: not yet
    EXPECT_EQ(alpha(40, 50), 0);  // lower right: not yet
    img.fillAmount = 0.75f;
    frame();
    const Quad2D& q2 = ui().drawList().quads.back();
    EXPECT_EQ(q2.image->at(40, 50).a, 1);
    EXPECT_EQ(q2.image->at(10, 50).a, 1);
    EXPECT_EQ(q2.image->at(10, 10).a, 0);
}

TEST_F(GraphicsTest, APictureCanKeepItsShapeAndGroupsFadeIt) {
    auto picture = std::make_shared<Image>(200, 100, Color{1, 1, 1, 1});
    UiImage& img = image({400, 400}, picture);
    img.preserveAspect = true;
    img.color = {1, 0, 0, 0.8f};
    img.object().add<CanvasGroup>().alpha = 0.5f;
    auto q = quadsOf(picture);
    ASSERT_EQ(q.size(), 1u);
    Rect r = img.object().get<UiRect>()->rect();
    EXPECT_EQ(q[0].rect, (Rect{r.x, r.y + 100, 400, 200}));
    EXPECT_FLOAT_EQ(q[0].color.a, 0.4f);
    img.object().get<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(quadsOf(picture).empty());
}

TEST_F(GraphicsTest, ALongDropdownListScrollsToTheChosenOption) {
    std::vector<std::string> options;
    for (int i = 0; i < 24; ++i) options.push_back("Resolution " + std::to_string(i));
    Object& card = theme::makeCard(canvas, "Card", {800, 0});
    Dropdown& d = theme::makeDropdownRow(card, "Resolution", options, 18);
    frame();
    d.open();
    frame(40);
    auto texts = ui().visibleTexts();
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Resolution 18"));
    EXPECT_FALSE(has("Resolution 0"));
    Object* row = ui().findControl("Resolution 18");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(ui().reachable(*row));
    // The open list stays on the screen.
    Rect list = ui().controlRect(*d.list()->find("Options"));
    EXPECT_GE(list.y, 0);
    EXPECT_LE(list.y + list.h, 1080);
}

}  // namespace
}  // namespace tov::testing

namespace tov::testing {
namespace {

TEST_F(GraphicsTest, APanelSlidesAndFadesInAndOutEvenWhilePaused) {
    Object& panel = theme::makeCard(canvas, "Pause", {500, 0});
    Button& resume = theme::makeButton(panel, "Resume");
    auto& motion = panel.add<PanelMotion>();
    panel.setActive(false);
    engine.setTimeScale(0);  // the game is paused; the menu still moves
    motion.show();
    frame();
    EXPECT_GT(panel.get<CanvasGroup>()->alpha, 0);
    EXPECT_LT(panel.get<CanvasGroup>()->alpha, 0.5f);
    EXPECT_LT(panel.get<UiRect>()->visualOffset.y, -20);
    frame(20);
    EXPECT_EQ(panel.get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(panel.get<UiRect>()->visualOffset, Vec2(0, 0));
    EXPECT_EQ(ui().findControl("Resume"), &resume.object());
    bool hidden = false;
    motion.onHidden = [&] { hidden = true; };
    motion.hide();
    frame();
    EXPECT_EQ(ui().findControl("Resume"), nullptr);  // leaving: no more presses
    frame(20);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace tov::testing
