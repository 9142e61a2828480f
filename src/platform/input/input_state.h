#pragma once
// What the input layer holds between feeds and frames. Internal to the input layer.
//
// Feeding changes the live state at once and marks what went down or up; frameStart() copies the live
// state into what the game reads this frame, so a press and a release fed inside one frame still read
// as one down and one up.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace tov::input {

/// A held/not-held control with the edges seen since the last frame.
struct Switch {
    bool live = false, pressed = false, released = false;  // since the last frame
    bool held = false, down = false, up = false;           // what this frame reads

    void set(bool on) {
        if (on == live) return;
        live = on;
        (on ? pressed : released) = true;
    }
    void latch() {
        held = live;
        down = pressed;
        up = released;
        pressed = released = false;
    }
};

struct Pad {
    int id = 0;
    std::map<std::string, float> axes;  ///< -1..1 (triggers 0..1), as fed
    std::set<std::string> held;         ///< buttons down, and triggers past half way
};

/// A finger as fed, kept until its end has been listed for one frame.
struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 lastFrame{0};  ///< where it was when the last frame started
    bool began = true;  ///< not yet listed as Began
    bool ended = false;
};

/// A stick's radial dead zone, as a fraction of full deflection.
inline constexpr float kDeadZone = 0.2f;
/// A trigger counts as a held button past this.
inline constexpr float kTriggerHeld = 0.5f;
/// "Mouse ScrollWheel" per notch of the wheel, so that a notch zooms the camera by about a degree.
inline constexpr float kWheelAxisPerNotch = 0.1f;
/// How fast the smoothed key axes move toward their keys, in units a second.
inline constexpr float kKeyAxisSpeed = 3.0f;
inline constexpr int kMouseButtons = 5;

}  // namespace tov::input

namespace tov {

struct Input::State {
    explicit State(Engine& e) : engine(e) {}
    Engine& engine;

    std::map<std::string, input::Switch> keys;  ///< by lower-case SDL key name
    input::Switch mouse[input::kMouseButtons];
    std::map<std::string, input::Switch> buttons;               ///< named buttons
    std::map<std::string, std::set<std::string>> holders;       ///< named button -> sources holding it
    std::map<std::string, float> rawAxes, smoothAxes, keyAxes;  ///< named axes this frame
    std::vector<input::Pad> pads;
    std::map<std::string, float> touchAxesLive, touchAxes;
    std::map<std::string, float> scriptAxesLive, scriptAxes;
    std::vector<input::Finger> fingers;
    std::vector<Touch> touches;
    int mouseFinger = -1;  ///< in touch mode, the finger the left mouse button holds down

    Vec2 mousePosLive{0}, mousePos{0}, mouseDeltaPending{0}, mouseDelta{0};
    float wheelPending = 0, wheel = 0;
    std::string textPending, text;
    bool gamepadLive = false, gamepad = false;

    CursorLock lock = CursorLock::None;
    bool visible = true;
    bool cursorApplied = true;  ///< false until a window took the last change

    mutable std::set<std::string> reported;  ///< names already logged as unknown

    void sourceChanged(const std::string& name, const std::string& source, bool held);
    void padButtonChanged(input::Pad& pad, const std::string& button, bool held);
    input::Pad& pad(int id);
    void latchAxes();
    void latchTouches();
    bool reportOnce(const std::string& what, const std::string& name) const;
};

}  // namespace tov
