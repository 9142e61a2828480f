// The two showcase screens drawn by the real renderer in an off-screen window, at 16:9 and 4:3,
// written to ui_shots/ under the build folder for a person to look at. The test checks what it can:
// the window's picture agrees with the interface's own processor drawing of the same list.
#include <filesystem>

#include "platform/render/display.h"
#include "platform/ui/raster.h"
#include "showcase.h"
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class WindowShots : public UiTest {
protected:
    WindowShots() : UiTest({.headless = false, .fixedFrames = true}) {}
};

TEST_F(WindowShots, EveryWidgetOnScreenAtTwoShapes) {
    Display& display = engine.service<Display>();
    if (!display.open({.size = {1280, 720}})) {
        errors.clear();  // no display here: nothing to draw with
        GTEST_SKIP() << "no display";
    }
    display.setPaced(false);
    std::filesystem::create_directories("ui_shots");
    Object& menuScreen = buildMenu(scene());
    Object& play = buildPlayScreen(scene());
    for (IVec2 size : {IVec2{1280, 720}, IVec2{960, 720}}) {
        display.close();
        ASSERT_TRUE(display.open({.size = size}));
        display.setPaced(false);
        for (bool menu : {true, false}) {
            menuScreen.setActive(menu);
            play.setActive(!menu);
            frame();
            // Focus the Play button as a gamepad would, so that look is in the picture too.
            if (menu) {
                ui().setSelected(ui().findControl("Back")->get<Selectable>());
                ui().moveSelection(MoveDirection::Right);
            }
            frame(30);
            ImagePtr shot = display.readPixels();
            ASSERT_TRUE(shot);
            ASSERT_EQ(IVec2(shot->width, shot->height), size);
            std::string name = std::string(menu ? "menu" : "play") + "-" + std::to_string(size.x) + "x" +
                               std::to_string(size.y);
            EXPECT_TRUE(savePng(*shot, "ui_shots/" + name + ".png"));
            Image cpu = rasterize(ui().drawList(), size, {0, 0, 0, 1});
            savePng(cpu, "ui_shots/" + name + "-cpu.png");
            // Both drawings agree almost everywhere (they differ only in edge smoothing).
            int differ = 0;
            for (int y = 0; y < size.y; y += 4)
                for (int x = 0; x < size.x; x += 4) {
                    Color a = shot->at(x, y), b = cpu.at(x, y);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.25f) ++differ;
                }
            EXPECT_LT(differ, size.x * size.y / 16 / 50) << name;  // under 2% of the samples
        }
    }
}

}  // namespace
}  // namespace tov::testing
