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
// Any gamepad drives the names. Sticks have a radial dead zone of 0.2, rescaled so that just past it
// reads small; a trigger past half way holds its button. "Mouse ScrollWheel" is 0.1 a notch.
//
// Everything fed between two frames is taken in by frameStart(): a button pressed and released within
// one frame reads as down and up (and not held) in the next. With EngineConfig::touch the mouse acts as
// a finger: its left button puts one down at the pointer, and it has no "Mouse X"/"Mouse Y" of its own.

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
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Named buttons and axes. An unknown name logs an error once and reads as not pressed / 0.
    bool button(const std::string& name) const;      ///< held
    bool buttonDown(const std::string& name) const;  ///< went down this frame
    bool buttonUp(const std::string& name) const;    ///< went up this frame
    /// -1..1 for sticks and keys (with the dead zone applied), pixels a frame for the mouse (up and
    /// right positive). Keys ease toward their value over a third of a second.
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
    /// Notches of the wheel this frame, positive away from the player.
    float scrollWheel() const;
    const std::vector<Touch>& touches() const;
    int touchCount() const { return int(touches().size()); }
    /// The lowest finger id not in use (an ended finger keeps its id until it has been listed).
    int freeFingerId() const;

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
    /// Position in pixels from the bottom left; delta in pixels, up positive.
    void feedMouseMove(Vec2 position, Vec2 delta);
    void feedMouseButton(int index, bool down);
    /// Notches, positive away from the player.
    void feedWheel(float amount);
    /// A finger went down (Began), moved, or came up (Ended). Position in pixels from the bottom left.
    void feedTouch(int fingerId, Vec2 position, TouchPhase phase);
    void feedGamepadAdded(int deviceId);
    void feedGamepadRemoved(int deviceId);
    /// SDL game controller button and axis names: "a", "b", "x", "y", "leftshoulder", "start",
    /// "leftstick", "dpup"...; "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"
    /// (or "triggerleft", "triggerright"). Axes are -1..1 with y growing downward, as SDL has them;
    /// triggers 0..1. A device not yet added is added by its first button or axis.
    void feedGamepadButton(int deviceId, const std::string& button, bool down);
    void feedGamepadAxis(int deviceId, const std::string& axis, float value);
    /// Scripted play: holds a named button or pushes a named axis (kept until set again), as a player
    /// would. Apart from the touch controls, which write their own values every frame.
    void feedButton(const std::string& name, bool held);
    void feedAxis(const std::string& name, float value);
    /// Forgets everything held, as when the window loses focus.
    void releaseAll();

    void frameStart() override;
    void frameEnd() override;

    /// The layer's own state, defined inside it.
    struct State;

private:
    State* s_;
};

}  // namespace tov
