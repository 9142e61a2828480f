// Each named button and axis from each device that serves it.
#include <functional>

#include "input_fixture.h"

namespace tov::testing {
namespace {

// Checks, row by row, which devices serve each named button and axis. A row of kButtons or kAxes
// carries the function that feeds the device, and one test walks each table: feed, run a frame,
// read the name, let go, run a frame and read again. Letting go matters, since the rows share one
// input layer. The remaining tests cover the edges of the mapping: the trigger's threshold, script
// against touch, key names and the device used last.
struct ButtonCase {
    std::string name;
    std::function<void(Input&, bool)> press;
    std::string how;
};

// The name is captured by value, because the function lives on in kButtons after the call has
// returned.
std::function<void(Input&, bool)> key(std::string k) {
    return [k](Input& in, bool down) { in.feedKey(k, down); };
}
std::function<void(Input&, bool)> pad(std::string b) {
    return [b](Input& in, bool down) { in.feedGamepadButton(7, b, down); };
}
std::function<void(Input&, bool)> trigger(std::string t) {
    // 0.8 lies past the half-way point at which a trigger counts as held.
    return [t](Input& in, bool down) { in.feedGamepadAxis(7, t, down ? 0.8f : 0.0f); };
}
std::function<void(Input&, bool)> touch(std::string name) {
    return [name](Input& in, bool down) { in.setTouchButton(name, down); };
}
std::function<void(Input&, bool)> script(std::string name) {
    return [name](Input& in, bool down) { in.feedButton(name, down); };
}

// A pad button may serve two names: pad A gives both A and Submit, pad B both Kill and Cancel. A
// name has one row for each device tested.
const std::vector<ButtonCase> kButtons = {
    {"Interact", key("E"), "E"},
    {"Interact", pad("x"), "pad X"},
    {"Kill", key("F"), "F"},
    {"Kill", pad("b"), "pad B"},
    {"Y", key("R"), "R"},
    {"Y", pad("y"), "pad Y"},
    {"A", key("Q"), "Q"},
    {"A", pad("a"), "pad A"},
    {"Run", key("Left Shift"), "Shift"},
    {"Run", trigger("righttrigger"), "right trigger"},
    {"Run", trigger("triggerright"), "right trigger, old name"},
    {"Crouch", key("C"), "C"},
    {"Crouch", pad("leftstick"), "left stick click"},
    {"RB", pad("rightshoulder"), "RB"},
    {"LB", pad("leftshoulder"), "LB"},
    {"Start", pad("start"), "Start"},
    {"Submit", key("Return"), "Return"},
    {"Submit", pad("a"), "pad A"},
    {"Cancel", key("Escape"), "Escape"},
    {"Cancel", pad("b"), "pad B"},
    {"Interact", touch("Interact"), "touch"},
    {"Run", touch("Run"), "touch"},
    {"Start", touch("Start"), "touch"},
    {"Kill", script("Kill"), "script"},
    {"LB", script("LB"), "script"},
};

TEST_F(InputTest, EveryButtonFromEachOfItsDevices) {
    for (auto& c : kButtons) {
        SCOPED_TRACE(c.name + " from " + c.how);
        c.press(in, true);
        frame();
        EXPECT_TRUE(in.button(c.name));
        EXPECT_TRUE(in.buttonDown(c.name));
        // Without this release the next row of the same name would find it already held, and
        // buttonDown would stay false.
        c.press(in, false);
        frame();
        EXPECT_FALSE(in.button(c.name));
        EXPECT_TRUE(in.buttonUp(c.name));
    }
}

TEST_F(InputTest, ButtonsDoNotLeakIntoOthers) {
    in.feedKey("E", true);
    in.feedGamepadAxis(7, "lefttrigger", 1);  // bound to nothing
    frame();
    for (auto& name : {"Kill", "Y", "A", "Run", "Crouch", "RB", "LB", "Start", "Submit", "Cancel"})
        EXPECT_FALSE(in.button(name)) << name;
    EXPECT_TRUE(in.button("Interact"));
}

TEST_F(InputTest, ATriggerHoldsPastHalfWay) {
    // Exactly 0.5 is not yet held; the threshold itself is left out.
    in.feedGamepadAxis(7, "righttrigger", 0.5f);
    frame();
    EXPECT_FALSE(in.button("Run"));
    in.feedGamepadAxis(7, "righttrigger", 0.51f);
    frame();
    EXPECT_TRUE(in.button("Run"));
}

struct AxisCase {
    std::string axis;
    std::function<void(Input&)> push;  ///< pushes the positive way
    // Carries the sign: rows such as A, S and D-pad left push the negative way.
    float expected;
    std::string how;
};

// Mouse axes are in pixels and may pass 1, the wheel counts 0.1 a notch, so two notches give 0.2,
// and stick y is turned round, so -1 from SDL reads as 1.
const std::vector<AxisCase> kAxes = {
    {"Horizontal", [](Input& in) { in.feedKey("D", true); }, 1, "D"},
    {"Horizontal", [](Input& in) { in.feedKey("A", true); }, -1, "A"},
    {"Horizontal", [](Input& in) { in.feedKey("Right", true); }, 1, "right arrow"},
    {"Horizontal", [](Input& in) { in.feedGamepadAxis(1, "leftx", 1); }, 1, "left stick"},
    {"Horizontal", [](Input& in) { in.setTouchAxis("Horizontal", -0.5f); }, -0.5f, "touch joystick"},
    {"Vertical", [](Input& in) { in.feedAxis("Vertical", 0.75f); }, 0.75f, "script"},
    {"Vertical", [](Input& in) { in.feedKey("W", true); }, 1, "W"},
    {"Vertical", [](Input& in) { in.feedKey("S", true); }, -1, "S"},
    {"Vertical", [](Input& in) { in.feedKey("Up", true); }, 1, "up arrow"},
    {"Vertical", [](Input& in) { in.feedGamepadAxis(1, "lefty", -1); }, 1, "left stick pushed up"},
    {"Mouse X",
     [](Input& in) {
         in.feedMouseMove({110, 100}, {10, 0});
     },
     10, "mouse, pixels"},
    {"Mouse Y",
     [](Input& in) {
         in.feedMouseMove({100, 93}, {0, -7});
     },
     -7, "mouse moved down"},
    {"Mouse X Joystick", [](Input& in) { in.feedGamepadAxis(1, "rightx", -1); }, -1, "right stick"},
    {"Mouse Y Joystick", [](Input& in) { in.feedGamepadAxis(1, "righty", -1); }, 1, "right stick up"},
    {"Mouse ScrollWheel", [](Input& in) { in.feedWheel(2); }, 0.2f, "two notches"},
    {"Dpad Horizontal", [](Input& in) { in.feedGamepadButton(1, "dpleft", true); }, -1, "D-pad left"},
    {"Dpad Vertical", [](Input& in) { in.feedGamepadButton(1, "dpup", true); }, 1, "D-pad up"},
};

TEST_F(InputTest, EveryAxisFromEachOfItsDevices) {
    for (auto& c : kAxes) {
        SCOPED_TRACE(c.axis + " from " + c.how);
        c.push(in);
        frame();
        // The raw value is read because a key's eased axis would show just 0.05 after one frame.
        EXPECT_FLOAT_EQ(in.axisRaw(c.axis), c.expected);
        in.releaseAll();
        frame();
        EXPECT_FLOAT_EQ(in.axisRaw(c.axis), 0);
    }
}

TEST_F(InputTest, AScriptedPushIsNotUndoneByTheTouchJoystickAtRest) {
    // Fed once, before the loop: script and touch are kept apart, so the zeros written below do
    // not overwrite the 1.
    in.feedAxis("Horizontal", 1);
    in.feedButton("Interact", true);
    for (int i = 0; i < 3; ++i) {
        in.setTouchAxis("Horizontal", 0);  // what a resting on-screen stick writes every frame
        in.setTouchButton("Interact", false);
        frame();
        EXPECT_EQ(in.axisRaw("Horizontal"), 1);
        EXPECT_TRUE(in.button("Interact"));
    }
}

TEST_F(InputTest, MouseAxesArePixelsOfTheFrameAndTheWheelItsNotches) {
    in.feedMouseMove({103, 100}, {3, 0});
    in.feedMouseMove({108, 102}, {5, 2});
    in.feedWheel(1);
    in.feedWheel(0.5f);
    frame();
    // Moves within a frame add up, 3 + 5 = 8, while the position is the last one fed.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 8);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 2);
    EXPECT_EQ(in.mouseDelta(), Vec2(8, 2));
    EXPECT_EQ(in.mousePosition(), Vec2(108, 102));
    // Counted in notches, 1 + 0.5, without the 0.1 that scales the axis.
    EXPECT_FLOAT_EQ(in.scrollWheel(), 1.5f);
    frame();  // nothing moved in this one
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(in.scrollWheel(), 0);
    EXPECT_EQ(in.mousePosition(), Vec2(108, 102));
}

TEST_F(InputTest, KeysAreReadByTheirSdlNamesInAnyCase) {
    for (auto& name : {"Escape", "Tab", "Left Ctrl", "1", "0", "F9", "F12", "PageUp", "PageDown"}) {
        SCOPED_TRACE(name);
        in.feedKey(name, true);
        frame();
        EXPECT_TRUE(in.key(name));
        EXPECT_TRUE(in.keyDown(name));
        in.feedKey(name, false);
        frame();
        EXPECT_TRUE(in.keyUp(name));
    }
    // The name with a space and the one without mean the same key.
    in.feedKey("Page Up", true);
    frame();
    EXPECT_TRUE(in.key("PageUp"));
    EXPECT_TRUE(in.key("pageup"));
    EXPECT_FALSE(in.key("PageDown"));
}

TEST_F(InputTest, TheLastDeviceUsedPicksTheIcons) {
    in.feedGamepadAxis(1, "rightx", 0.9f);
    frame();
    EXPECT_TRUE(in.lastUsedGamepad());
    EXPECT_NE(in.axis("Mouse X Joystick"), 0);
    in.feedMouseMove({120, 100}, {20, 0});
    frame();
    EXPECT_FALSE(in.lastUsedGamepad());
    in.feedGamepadButton(1, "a", true);
    frame();
    EXPECT_TRUE(in.lastUsedGamepad());
    // Pad button a is still down here, so it is the newest input that decides, not what is held.
    in.feedKey("W", true);
    frame();
    EXPECT_FALSE(in.lastUsedGamepad());
    in.feedGamepadAxis(1, "leftx", 0.1f);  // resting in the dead zone is not use
    frame();
    EXPECT_FALSE(in.lastUsedGamepad());
}

}  // namespace
}  // namespace tov::testing
