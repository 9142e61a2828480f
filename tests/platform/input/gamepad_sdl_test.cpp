// A gamepad plugged in and pulled out during play, through SDL's virtual joystick and the real pump.
#include "sdl_fixture.h"

namespace tov::testing {
namespace {

/// A pad laid out as SDL's game controllers are: buttons in SDL's order, then the six axes.
int plugInPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = 15;
    desc.name = "Test pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return index;
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    std::string mapping =
        std::string(guid) +
        ",Test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
        "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
        "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
    EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    return index;
}

/// The virtual device behind the pad the pump opened.
SDL_Joystick* openedPad() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i)) return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    return nullptr;
}

int virtualIndex() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i)) return i;
    return -1;
}

TEST_F(PumpTest, AGamepadPluggedInPulledOutAndPluggedInAgain) {
    play(3);
    EXPECT_EQ(in.gamepadCount(), 0);

    ASSERT_GE(plugInPad(), 0) << SDL_GetError();
    play();
    ASSERT_EQ(in.gamepadCount(), 1);
    SDL_Joystick* pad = openedPad();
    ASSERT_NE(pad, nullptr) << "the pump opens the pad";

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
