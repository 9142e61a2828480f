// Whole screens at every shape and size the game supports: nothing leaves the screen, no two
// controls overlap, no text overflows. With TOVRIN_UI_SHOTS set, each is also drawn to a PNG there.
#include <cstdlib>

#include "platform/ui/raster.h"
#include "showcase.h"
#include "ui_fixture.h"

namespace tov::testing {
namespace {

struct Screen {
    const char* name;
    IVec2 size;
};
// Shapes run from 4:3 to 21:9 at both 720 and 2160 lines, so the narrowest and the widest layout
// are each checked at the smallest and the largest scale.
const Screen kScreens[] = {{"720p-4x3", {960, 720}},    {"720p-16x9", {1280, 720}},
                           {"720p-21x9", {1680, 720}},  {"1080p-16x9", {1920, 1080}},
                           {"2160p-4x3", {2880, 2160}}, {"2160p-21x9", {5040, 2160}}};

// Rects that merely touch, or cross by less than half a pixel, do not count: if a ends at 100, b
// starting at 99.6 passes and b starting at 99.3 overlaps. Both axes must cross.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
           b.y < a.y + a.h - 0.5f;
}

class ScreensTest : public UiTest {
protected:
    explicit ScreensTest(EngineConfig config = {.headless = true}) : UiTest(config) {}
    // The caller must have built the screen already; check only resizes it, and lets 30 frames
    // pass before reading rects, so that the layout has taken on the new size.
    void check(const std::string& name) {
        for (const Screen& s : kScreens) {
            SCOPED_TRACE(s.name);
            engine.setScreenSize(s.size);
            frame(30);
            Rect screen{0, 0, float(s.size.x), float(s.size.y)};
            auto controls = ui().controls();
            // An empty list would let the loops below pass without testing anything.
            ASSERT_FALSE(controls.empty());
            for (size_t i = 0; i < controls.size(); ++i) {
                Rect a = controls[i].object->get<UiRect>()->rect();
                EXPECT_GE(a.x, screen.x) << controls[i].object->name();
                EXPECT_GE(a.y, screen.y) << controls[i].object->name();
                EXPECT_LE(a.x + a.w, screen.w + 0.5f) << controls[i].object->name();
                EXPECT_LE(a.y + a.h, screen.h + 0.5f) << controls[i].object->name();
                // Starting at i + 1 compares each pair once and never a control with itself.
                for (size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(overlap(controls[i].rect, controls[j].rect))
                        << controls[i].object->name() << " and " << controls[j].object->name();
            }
            for (Label* l : scene().findAll<Label>()) EXPECT_FALSE(l->overflowing()) << l->text;
            if (const char* dir = std::getenv("TOVRIN_UI_SHOTS")) {
                Image shot = rasterize(ui().drawList(), s.size);
                // The name keeps the tests' pictures apart, as in menu-720p-4x3.png and
                // menu-touch-720p-4x3.png.
                savePng(shot, std::string(dir) + "/" + name + "-" + s.name + ".png");
            }
        }
    }
};

TEST_F(ScreensTest, TheSettingsMenuFitsEveryScreen) {
    buildMenu(scene());
    check("menu");
}

// On a phone the controls grow for the thumb; the menu must still fit the smallest screens.
class TouchScreensTest : public ScreensTest {
protected:
    TouchScreensTest() : ScreensTest({.headless = true, .touch = true}) {}
};

TEST_F(TouchScreensTest, TheSettingsMenuFitsEveryScreenWithThumbSizedControls) {
    buildMenu(scene());
    frame();
    // Play is made with height 0, in a row that does not stretch its children, so the height found
    // here is the theme's own.
    EXPECT_GE(ui().findControl("Play")->get<UiRect>()->size().y, theme::kButtonHeight * theme::kTouchGrowth);
    check("menu-touch");
}

TEST_F(ScreensTest, ThePlayScreenFitsEveryScreen) {
    buildPlayScreen(scene());
    check("play");
}

}  // namespace
}  // namespace tov::testing
