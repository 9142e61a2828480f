// Fingers, and the mouse standing in for one.
#include "input_fixture.h"

namespace tov::testing {
namespace {

// Searches by id because a finger's place in the list shifts when an earlier one leaves. Gives
// null for an id that is not listed, so ask only for fingers still down or ended this frame.
const Touch* find(const Input& in, int id) {
    for (auto& t : in.touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Events are fed first and read only after frame(), which turns them into the touch list.
TEST_F(InputTest, TwoFingersAreTrackedEachByItsOwnId) {
    in.feedTouch(0, {100, 50}, TouchPhase::Began);
    in.feedTouch(1, {900, 400}, TouchPhase::Began);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].fingerId, 0);
    EXPECT_EQ(in.touches()[0].position, Vec2(100, 50));
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[1].fingerId, 1);
    EXPECT_EQ(in.touches()[1].position, Vec2(900, 400));

    // Only finger 1 is fed, so finger 0 has to go from Began to Stationary by itself. The delta
    // runs from the last listed place: 880 - 900 = -20 and 410 - 400 = 10.
    in.feedTouch(1, {880, 410}, TouchPhase::Moved);
    frame();
    EXPECT_EQ(find(in, 0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(find(in, 1)->phase, TouchPhase::Moved);
    EXPECT_EQ(find(in, 1)->delta, Vec2(-20, 10));

    // A lifted finger stays listed for one more frame, at the place where it was lifted, so the
    // count is still two.
    in.feedTouch(0, {104, 52}, TouchPhase::Ended);
    in.feedTouch(1, {870, 410}, TouchPhase::Moved);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(find(in, 0)->phase, TouchPhase::Ended);
    EXPECT_EQ(find(in, 0)->position, Vec2(104, 52));
    EXPECT_EQ(find(in, 1)->position, Vec2(870, 410));

    // With nothing fed, the ended finger drops out and finger 1 moves up to index 0, its delta
    // back at zero.
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].fingerId, 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touches()[0].delta, Vec2(0));
}

// Both events come before a single frame. The end is held back to the next one, so a game that
// looks once a frame sees both phases.
TEST_F(InputTest, ATapWithinOneFrameBeginsThenEnds) {
    in.feedTouch(3, {10, 20}, TouchPhase::Began);
    in.feedTouch(3, {12, 20}, TouchPhase::Ended);
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, AnEndingFingerKeepsItsIdUntilListed) {
    in.feedTouch(in.freeFingerId(), {1, 1}, TouchPhase::Began);
    // The first finger holds id 0 from the moment it is fed, before any frame, so this call gives
    // 1 and the next 2.
    in.feedTouch(in.freeFingerId(), {2, 2}, TouchPhase::Began);
    EXPECT_EQ(in.freeFingerId(), 2);
    frame();
    // The end is fed but not yet listed: id 0 is still taken, or a new finger could be mixed up
    // with the old one.
    in.feedTouch(0, {1, 1}, TouchPhase::Ended);
    EXPECT_EQ(in.freeFingerId(), 2);
    frame();
    frame();
    EXPECT_EQ(in.freeFingerId(), 0);
}

TEST_F(InputTest, WithoutTouchModeThePointerIsTheMouseAlone) {
    in.feedMouseMove({300, 200}, {0, 0});
    in.feedMouseButton(0, true);
    in.feedTouch(0, {5, 5}, TouchPhase::Began);
    frame();
    EXPECT_EQ(in.mousePosition(), Vec2(300, 200));
    EXPECT_EQ(in.touchCount(), 1) << "only the fed finger";
}

class TouchModeTest : public InputTest {
protected:
    TouchModeTest() : InputTest({.headless = true, .touch = true}) {}
};

TEST_F(TouchModeTest, TheMouseActsAsAFinger) {
    in.feedMouseMove({300, 200}, {5, 5});
    frame();
    EXPECT_EQ(in.touchCount(), 0) << "a mouse hovering is no finger";
    EXPECT_EQ(in.axis("Mouse X"), 0) << "nor does it turn the camera";

    // The button event carries no position: the finger begins where the mouse last hovered.
    in.feedMouseButton(0, true);
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    const int id = in.touches()[0].fingerId;
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(300, 200));

    // Touch mode silences the "Mouse X" axis, while mouseDelta() still reports the drag.
    in.feedMouseMove({320, 190}, {20, -10});
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].fingerId, id);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].delta, Vec2(20, -10));
    EXPECT_EQ(in.mousePosition(), Vec2(320, 190));
    EXPECT_EQ(in.mouseDelta(), Vec2(20, -10));
    EXPECT_EQ(in.axis("Mouse X"), 0);

    in.feedMouseButton(0, false);
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.mousePosition(), Vec2(320, 190));
}

TEST_F(TouchModeTest, TheMouseFingerAndARealOneTakeDifferentIds) {
    // The real finger comes first, so the pointer follows it and not the mouse at (400, 300).
    in.feedTouch(in.freeFingerId(), {50, 50}, TouchPhase::Began);
    in.feedMouseMove({400, 300}, {0, 0});
    in.feedMouseButton(0, true);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_NE(in.touches()[0].fingerId, in.touches()[1].fingerId);
    EXPECT_EQ(in.mousePosition(), Vec2(50, 50)) << "the pointer is the first finger";
}

}  // namespace
}  // namespace tov::testing
