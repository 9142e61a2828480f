// Buttons go down and up for exactly one frame, whatever happens between frames.
#include <glm/gtx/norm.hpp>

#include "input_fixture.h"

namespace tov::testing {
namespace {

// Feeds presses, stick positions, text and touches by hand, runs a frame and checks what the input
// layer then reports. Fed input counts from the next frame() on, so each test alternates feeding
// and frames. Reading gathers held, down and up into one value, read for a bound name, a key or a
// mouse button, so that an unexpected edge fails a test as surely as a missing one. The later
// tests turn to axes: dead zone, easing, and which of several pads counts.
struct Reading {
    bool held, down, up;
    bool operator==(const Reading&) const = default;
};
Reading named(Input& in, const std::string& n) { return {in.button(n), in.buttonDown(n), in.buttonUp(n)}; }
Reading raw(Input& in, const std::string& k) { return {in.key(k), in.keyDown(k), in.keyUp(k)}; }
Reading mouse(Input& in, int i) { return {in.mouseButton(i), in.mouseButtonDown(i), in.mouseButtonUp(i)}; }

TEST_F(InputTest, EdgesLastExactlyOneFrame) {
    in.feedKey("E", true);
    in.feedMouseButton(1, true);
    EXPECT_EQ(named(in, "Interact"), (Reading{false, false, false})) << "nothing counts before the frame";
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{true, true, false}));
    EXPECT_EQ(raw(in, "E"), (Reading{true, true, false}));
    EXPECT_EQ(mouse(in, 1), (Reading{true, true, false}));
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{true, false, false}));
    EXPECT_EQ(raw(in, "E"), (Reading{true, false, false}));
    EXPECT_EQ(mouse(in, 1), (Reading{true, false, false}));
    in.feedKey("E", false);
    in.feedMouseButton(1, false);
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{false, false, true}));
    EXPECT_EQ(raw(in, "E"), (Reading{false, false, true}));
    EXPECT_EQ(mouse(in, 1), (Reading{false, false, true}));
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{false, false, false}));
}

// Looking at the state once per frame would miss this press: the key is up both before and after.
// The edges come from the events themselves: not held, yet down and up.
TEST_F(InputTest, APressAndReleaseWithinOneFrameGiveOneDownAndOneUp) {
    in.feedKey("F", true);
    in.feedKey("F", false);
    in.feedGamepadButton(2, "rightshoulder", true);
    in.feedGamepadButton(2, "rightshoulder", false);
    in.feedMouseButton(0, true);
    in.feedMouseButton(0, false);
    frame();
    EXPECT_EQ(named(in, "Kill"), (Reading{false, true, true}));
    EXPECT_EQ(raw(in, "F"), (Reading{false, true, true}));
    EXPECT_EQ(named(in, "RB"), (Reading{false, true, true}));
    EXPECT_EQ(mouse(in, 0), (Reading{false, true, true}));
    frame();
    EXPECT_EQ(named(in, "Kill"), (Reading{false, false, false}));
}

TEST_F(InputTest, AReleaseAndPressWithinOneFrameStayHeld) {
    in.feedKey("E", true);
    frame();
    in.feedKey("E", false);
    in.feedKey("E", true);
    frame();
    // Held at the end of the frame, with both edges seen in between.
    EXPECT_EQ(named(in, "Interact"), (Reading{true, true, true}));
}

TEST_F(InputTest, ANameHeldByTwoDevicesGoesUpWhenBothLetGo) {
    in.feedKey("E", true);
    frame();
    in.feedGamepadButton(3, "x", true);  // already held: no second down
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{true, false, false}));
    // The pad's x still holds the name, so letting go of E gives no up.
    in.feedKey("E", false);
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{true, false, false}));
    in.feedGamepadButton(3, "x", false);
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{false, false, true}));
}

TEST_F(InputTest, RepeatedDownsOfAHeldKeyAreNoNewPress) {
    in.feedKey("E", true);
    frame();
    in.feedKey("E", true);
    frame();
    EXPECT_EQ(named(in, "Interact"), (Reading{true, false, false}));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    in.feedKey("E", true);
    in.feedKey("W", true);
    in.feedMouseButton(0, true);
    in.feedGamepadButton(1, "b", true);
    in.feedGamepadAxis(1, "righttrigger", 1);
    in.feedGamepadAxis(1, "leftx", 1);
    in.setTouchButton("Start", true);
    in.setTouchAxis("Vertical", 1);
    in.feedTouch(0, {10, 10}, TouchPhase::Began);
    frame();
    // Takes effect like real releases: the next frame reports an up for what was held, and the
    // touch ends for one frame before it is gone.
    in.releaseAll();
    frame();
    for (auto& n : {"Interact", "Kill", "Run", "Start"})
        EXPECT_EQ(named(in, n), (Reading{false, false, true})) << n;
    EXPECT_EQ(raw(in, "W"), (Reading{false, false, true}));
    EXPECT_EQ(mouse(in, 0), (Reading{false, false, true}));
    EXPECT_EQ(in.axisRaw("Horizontal"), 0);
    EXPECT_EQ(in.axisRaw("Vertical"), 0);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.gamepadCount(), 1) << "the pad is still plugged in";
}

TEST_F(InputTest, TypedTextIsThatOfTheFrame) {
    in.feedText("ky");
    in.feedText("ō");
    frame();
    EXPECT_EQ(in.typedText(), "kyō");
    frame();
    EXPECT_EQ(in.typedText(), "");
}

struct StickCase {
    Vec2 sdl;       ///< as SDL has it, y down
    Vec2 expected;  ///< Horizontal, Vertical
};

TEST_F(InputTest, SticksHaveARadialDeadZoneRescaledFromItsEdge) {
    // The length is rescaled, not each axis: (length - 0.2) / 0.8 along the stick's direction. So
    // 0.25 gives 0.0625, and (0.14, 0.14), of length 0.198, gives nothing.
    const float s = 1 / 0.8f;  // past the dead zone of 0.2, the rest of the travel is 0.8
    const std::vector<StickCase> cases = {
        {{0.19f, 0}, {0, 0}},
        {{0.14f, 0.14f}, {0, 0}},  // each axis alone is small, together still inside
        {{0.25f, 0}, {0.05f * s, 0}},
        {{0, -0.6f}, {0, 0.4f * s}},
        {{-1, 0}, {-1, 0}},
        {{0.6f, 0.8f}, {0.6f, -0.8f}},          // full deflection keeps its direction
        {{1, -1}, {0.70710678f, 0.70710678f}},  // a square gate's corner is cut to length 1
    };
    // The cases share pad 4, so both axes are fed each time to leave nothing of the case before.
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stick " << c.sdl.x << ", " << c.sdl.y);
        in.feedGamepadAxis(4, "leftx", c.sdl.x);
        in.feedGamepadAxis(4, "lefty", c.sdl.y);
        frame();
        EXPECT_NEAR(in.axis("Horizontal"), c.expected.x, 1e-5);
        EXPECT_NEAR(in.axis("Vertical"), c.expected.y, 1e-5);
        EXPECT_NEAR(in.axisRaw("Horizontal"), c.expected.x, 1e-5);
    }
}

TEST_F(InputTest, DiagonalKeysAreWholeOnEachAxisAndNormaliseToAUnitDirection) {
    in.feedKey("W", true);
    in.feedKey("D", true);
    frame();
    // Keys are not cut to length 1 as the stick is: W and D together make a move of length 1.41,
    // which a caller has to normalise for an even speed.
    Vec2 move(in.axisRaw("Horizontal"), in.axisRaw("Vertical"));
    EXPECT_EQ(move, Vec2(1, 1));
    EXPECT_NEAR(glm::length(glm::normalize(move)), 1, 1e-6);
    in.feedKey("A", true);  // both ways at once cancel
    frame();
    EXPECT_EQ(in.axisRaw("Horizontal"), 0);
    EXPECT_EQ(in.axisRaw("Vertical"), 1);
}

TEST_F(InputTest, KeyAxesEaseInAndDropAtOnceWhenReversed) {
    in.feedKey("D", true);
    frame();
    EXPECT_EQ(in.axisRaw("Horizontal"), 1);
    // Easing adds 3 per second, so one frame of 1/60 s gives 0.05, while the raw axis is at 1 at
    // once.
    EXPECT_NEAR(in.axis("Horizontal"), 3 / 60.0, 1e-5);
    // After 31 frames in all, 1.55 would be reached; the value stops at 1.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(in.axis("Horizontal"), 1);
    in.feedKey("D", false);
    in.feedKey("A", true);
    frame();
    // Easing starts again from 0; from 1 it would read 0.95 here.
    EXPECT_NEAR(in.axis("Horizontal"), -3 / 60.0, 1e-5);
}

TEST_F(InputTest, TheStrongestOfSeveralGamepadsWins) {
    in.feedGamepadAxis(1, "leftx", 0.5f);
    in.feedGamepadAxis(2, "leftx", -0.9f);
    frame();
    EXPECT_EQ(in.gamepadCount(), 2);
    // Strength goes by size without the sign: 0.9 beats 0.5 and stays negative, -0.875. With that
    // pad gone, the other's 0.375 counts.
    EXPECT_NEAR(in.axis("Horizontal"), (-0.9f + 0.2f) / 0.8f, 1e-5);
    in.feedGamepadRemoved(2);
    frame();
    EXPECT_NEAR(in.axis("Horizontal"), 0.3f / 0.8f, 1e-5);
}

TEST_F(InputTest, APulledOutGamepadLetsGoOfItsButtons) {
    in.feedGamepadAdded(5);
    in.feedGamepadButton(5, "x", true);
    in.feedGamepadAxis(5, "righttrigger", 1);
    in.feedGamepadAxis(5, "leftx", 1);
    frame();
    EXPECT_TRUE(in.button("Interact"));
    EXPECT_TRUE(in.button("Run"));
    // Nothing is fed to release x, the trigger or the stick; the removal alone has to do it.
    in.feedGamepadRemoved(5);
    frame();
    EXPECT_EQ(in.gamepadCount(), 0);
    EXPECT_EQ(named(in, "Interact"), (Reading{false, false, true}));
    EXPECT_EQ(named(in, "Run"), (Reading{false, false, true}));
    EXPECT_EQ(in.axis("Horizontal"), 0);
}

}  // namespace
}  // namespace tov::testing
