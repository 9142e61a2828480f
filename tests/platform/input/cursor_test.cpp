// The cursor's lock and visibility: state alone without a window, SDL's relative mode with one.
#include "sdl_fixture.h"

namespace tov::testing {
namespace {

TEST_F(InputTest, WithoutAWindowTheCursorIsStateAlone) {
    EXPECT_EQ(in.cursorLock(), CursorLock::None);
    EXPECT_TRUE(in.cursorVisible());
    in.setCursorLock(CursorLock::Locked);
    in.setCursorVisible(false);
    frame();
    EXPECT_EQ(in.cursorLock(), CursorLock::Locked);
    EXPECT_FALSE(in.cursorVisible());
    in.setCursorLock(CursorLock::Confined);
    EXPECT_EQ(in.cursorLock(), CursorLock::Confined);
}

class WindowedCursorTest : public PumpTest {
protected:
    WindowedCursorTest() : PumpTest({}) {}
};

TEST_F(WindowedCursorTest, TheLockTakesHoldOnceTheWindowIsThere) {
    // The off-screen driver has no relative mode; the dummy one keeps it as a flag, which is all SDL
    // can show without a display.
    std::string before = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_setenv("SDL_VIDEODRIVER", before.c_str(), 1);
    in.setCursorLock(CursorLock::Locked);  // before the window: kept for later
    SDL_Window* window = SDL_CreateWindow("cursor", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    play();
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    in.setCursorLock(CursorLock::None);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    in.setCursorVisible(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace tov::testing
