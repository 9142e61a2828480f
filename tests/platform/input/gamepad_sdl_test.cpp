// A gamepad plugged in and pulled out during play, through SDL's virtual joystick and the real pump.
#include "sdl_fixture.h"
#include "support/virtual_pad.h"

namespace tov::testing {
namespace {

// Plugs a virtual joystick into SDL, moves it and pulls it out, checking that the real event pump
// opens the pad, passes on its state and lets go of it. play() has to run after each change before
// the input layer shows it. The second pad starts from rest, so nothing held on the first may
// show.
TEST_F(PumpTest, AGamepadPluggedInPulledOutAndPluggedInAgain) {
    play(3);
    EXPECT_EQ(in.gamepadCount(), 0);

    ASSERT_GE(plugInPad(), 0) << SDL_GetError();
    play();
    ASSERT_EQ(in.gamepadCount(), 1);
    SDL_Joystick* pad = openedPad();
    ASSERT_NE(pad, nullptr) << "the pump opens the pad";

    // A corner push of length 1.41 is cut to 1, which leaves 0.707 on each axis; SDL's y points
    // down, so -32768 is up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, 1);
    play();
    EXPECT_NEAR(in.axis("Horizontal"), 0.70710678f, 1e-4);
    EXPECT_NEAR(in.axis("Vertical"), 0.70710678f, 1e-4) << "up on the stick is up";
    EXPECT_TRUE(in.buttonDown("Interact"));
    EXPECT_TRUE(in.lastUsedGamepad());
    play();
    EXPECT_TRUE(in.button("Interact"));
    EXPECT_FALSE(in.buttonDown("Interact"));

    ASSERT_EQ(SDL_JoystickDetachVirtual(virtualIndex()), 0) << SDL_GetError();
    play();
    EXPECT_EQ(in.gamepadCount(), 0);
    EXPECT_FALSE(in.button("Interact"));
    EXPECT_TRUE(in.buttonUp("Interact")) << "a pulled-out pad lets go of what it held";
    EXPECT_EQ(in.axis("Horizontal"), 0);

    ASSERT_GE(plugInPad(), 0) << SDL_GetError();
    play();
    ASSERT_EQ(in.gamepadCount(), 1);
    // The pointer from before belongs to the pad pulled out, so it is fetched anew.
    pad = openedPad();
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    play();
    EXPECT_TRUE(in.buttonDown("A"));
    EXPECT_TRUE(in.button("Run"));
    EXPECT_FALSE(in.button("Interact"));
    EXPECT_NEAR(in.axis("Mouse X Joystick"), -1, 1e-4);
    EXPECT_EQ(in.axis("Horizontal"), 0) << "the new pad's stick rests";
    SDL_JoystickDetachVirtual(virtualIndex());
    play();
}

}  // namespace
}  // namespace tov::testing
