#pragma once
// The input layer: named buttons and axes that keyboard, mouse, gamepads and the touch controls
// serve alike, plus raw keys, the pointer and touches. Fed by the window's events, or by a script.
//
// | name                          | keyboard and mouse        | gamepad                      |
// | "Horizontal", "Vertical"      | W A S D (and arrows)      | left stick                   |
// | "Mouse X", "Mouse Y"          | mouse, pixels a frame     |                              |
// | "Mouse X Joystick", "... Y .."|                           | right stick                  |
// | "Mouse ScrollWheel"           | wheel                     |                              |
// | "Interact", "Kill", "Y", "A"  | E, F, R, Q                | X, B, Y, A                   |
// | "Run", "Crouch"               | Left Shift, C             | right trigger, left stick click |
// | "RB", "LB", "Start"           | none                      | shoulders, Start             |
// | "Dpad Horizontal", "... Vertical" | none                  | D-pad                        |
// | "Submit", "Cancel"            | Return, Escape            | A, B (the interface's)       |
// Touch controls write the same names through setTouchButton / setTouchAxis.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace tov {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;  ///< stable while the finger is down
    Vec2 position{0};  ///< pixels from the bottom left
    Vec2 delta{0};     ///< since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class CursorLock { None, Locked, Confined };

class Input : public Service {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    // Named buttons and axes. An unknown name logs an error once and reads as not pressed / 0.
    bool button(const std::string& name) const;      ///< held
    bool buttonDown(const std::string& name) const;  ///< went down this frame
    bool buttonUp(const std::string& name) const;    ///< went up this frame
    /// -1..1 for sticks and keys (with the dead zone applied), pixels a frame for the mouse.
    float axis(const std::string& name) const;
    /// Unsmoothed: keys give exactly -1, 0 or 1.
    float axisRaw(const std::string& name) const;
    bool hasButton(const std::string& name) const;
    bool hasAxis(const std::string& name) const;

    // Raw keys by SDL key name: "E", "Escape", "Left Shift", "0", "F9", "PageUp", "Tab".
    bool key(const std::string& keyName) const;
    bool keyDown(const std::string& keyName) const;
    bool keyUp(const std::string& keyName) const;
    /// Text typed this frame (UTF-8), for text fields.
    const std::string& typedText() const;

    // Pointer: the mouse, or on a touch device the first finger.
    Vec2 mousePosition() const;
    Vec2 mouseDelta() const;
    bool mouseButton(int index) const;  ///< 0 left, 1 right, 2 middle
    bool mouseButtonDown(int index) const;
    bool mouseButtonUp(int index) const;
    float scrollWheel() const;
    const std::vector<Touch>& touches() const;
    int touchCount() const { return int(touches().size()); }

    // Gamepads, plugged in or pulled out at any time.
    int gamepadCount() const;
    /// Whether the last thing the player touched was a gamepad (for choosing the icons).
    bool lastUsedGamepad() const;

    // Touch controls write these, as if the player pressed a button or pushed a stick.
    void setTouchButton(const std::string& name, bool held);
    void setTouchAxis(const std::string& name, float value);

    // Cursor.
    void setCursorLock(CursorLock lock);
    CursorLock cursorLock() const;
    void setCursorVisible(bool visible);
    bool cursorVisible() const;

    // ---- Feeding. The window's event pump and scripted play call these. ----
    void feedKey(const std::string& keyName, bool down);
    void feedText(const std::string& utf8);
    void feedMouseMove(Vec2 position, Vec2 delta);
    void feedMouseButton(int index, bool down);
    void feedWheel(float amount);
    /// A finger went down (Began), moved, or came up (Ended).
    void feedTouch(int fingerId, Vec2 position, TouchPhase phase);
    void feedGamepadAdded(int deviceId);
    void feedGamepadRemoved(int deviceId);
    /// SDL game controller button and axis names: "a", "b", "x", "y", "leftshoulder", "start",
    /// "leftstick", "dpup"...; "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright".
    void feedGamepadButton(int deviceId, const std::string& button, bool down);
    void feedGamepadAxis(int deviceId, const std::string& axis, float value);
    /// Forgets everything held, as when the window loses focus.
    void releaseAll();

    void frameStart() override;
    void frameEnd() override;

private:
    struct State;
    State* s_;
};

}  // namespace tov
