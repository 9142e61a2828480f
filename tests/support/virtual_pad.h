#pragma once
// A gamepad for tests: SDL's virtual joystick, mapped as a game controller, plugged in and pulled out
// as a player's would be. The game's event pump opens it like any other pad.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace tov::testing {

/// Plugs in a pad laid out as SDL's game controllers are: buttons in SDL's order, then the six axes.
/// Returns its joystick index, or a negative number when SDL cannot make one.
inline int plugInPad(const char* name = "Test pad") {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = 15;
    desc.name = name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return index;
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    std::string mapping = std::string(guid) + "," + name +
                          ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                          "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                          "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
    EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    return index;
}

/// The virtual device behind the pad the pump opened, or null.
inline SDL_Joystick* openedPad() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i)) return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    return nullptr;
}

/// The joystick index of the virtual pad, or -1.
inline int virtualIndex() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickIsVirtual(i)) return i;
    return -1;
}

/// Pulls out every virtual pad.
inline void pullOutPad() {
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
        if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
}

}  // namespace tov::testing
