// Several fingers at once, each to its own control: the stick, the buttons and the look panel
// write the same named inputs that keys and gamepads do.
#include "platform/scene/object.h"
#include "ui_fixture.h"

namespace tov::testing {
namespace {

// What the game's look panel does: remembers where each finger came and went.
class RecordingLook : public LookPanel {
public:
    std::vector<std::pair<int, bool>> events;  // pointer id, down
    std::vector<Vec2> perFrame;

protected:
    void onLookStart(int id, Vec2) override { events.push_back({id, true}); }
    void onLookEnd(int id, Vec2) override { events.push_back({id, false}); }
    void onFrame() override {
        if (touching()) perFrame.push_back(frameDelta());
    }
};

class TouchTest : public UiTest {
protected:
    TouchTest() : UiTest({.headless = true, .touch = true}) {
        engine.setScreenSize({1920, 1080});
        Object& canvas = theme::makeCanvas(scene(), "Touch");
        Object& panel = scene().create("Look", &canvas);
        panel.add<UiRect>().stretch(960, 0, 0, 0);
        panel.add<UiImage>().color = {1, 1, 1, 0};
        look = &panel.add<RecordingLook>();
        stick = &theme::makeJoystick(canvas, {0, 0}, {300, 300});
        interact = &theme::makeTouchButton(canvas, "Interact", "Talk", {1, 0}, {-200, 200});
        frame();
    }
    RecordingLook* look;
    TouchJoystick* stick;
    TouchButton* interact;
};

TEST_F(TouchTest, TwoFingersAtOnceGoToTwoControls) {
    Vec2 centre = stick->object().get<UiRect>()->rect().center();
    in.feedTouch(0, centre, TouchPhase::Began);
    in.feedTouch(1, middle(interact->object()), TouchPhase::Began);
    frame();
    in.feedTouch(0, centre + Vec2{stick->radius, 0}, TouchPhase::Moved);  // full right
    frame(2);
    EXPECT_NEAR(stick->horizontal(), 1, 1e-4f);
    EXPECT_NEAR(stick->vertical(), 0, 1e-4f);
    EXPECT_TRUE(interact->held());
    EXPECT_TRUE(in.button("Interact"));
    EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-4f);

    in.feedTouch(1, middle(interact->object()), TouchPhase::Ended);
    frame(2);
    EXPECT_FALSE(in.button("Interact"));
    EXPECT_NEAR(in.axis("Horizontal"), 1, 1e-4f);  // the stick's finger is still down
    in.feedTouch(0, centre, TouchPhase::Ended);
    frame(2);
    EXPECT_EQ(in.axis("Horizontal"), 0);
    EXPECT_EQ(stick->horizontal(), 0);
}

TEST_F(TouchTest, TheStickHasADeadZoneAndStopsAtItsRim) {
    Vec2 centre = stick->object().get<UiRect>()->rect().center();
    struct Case {
        Vec2 offset;  // in units of the stick's travel
        Vec2 reads;
    };
    for (Case c : {Case{{0.05f, 0}, {0, 0}}, Case{{0, 0.56f}, {0, 0.5f}}, Case{{-3, 0}, {-1, 0}},
                   Case{{0.6f, -0.8f}, {0.6f, -0.8f}}}) {
        in.feedTouch(4, centre, TouchPhase::Began);
        frame();
        in.feedTouch(4, centre + c.offset * stick->radius, TouchPhase::Moved);
        frame();
        EXPECT_NEAR(stick->horizontal(), c.reads.x, 0.01f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->vertical(), c.reads.y, 0.01f) << c.offset.x << "," << c.offset.y;
        in.feedTouch(4, centre, TouchPhase::Ended);
        frame(2);
    }
}

TEST_F(TouchTest, TheLookPanelReportsEachFramesDragWithItsFinger) {
    Vec2 at{1400, 600};
    in.feedTouch(7, at, TouchPhase::Began);
    frame();
    for (Vec2 step : {Vec2{30, 0}, Vec2{30, -10}, Vec2{0, 0}, Vec2{-5, 5}}) {
        at += step;
        in.feedTouch(7, at, TouchPhase::Moved);
        frame();
    }
    in.feedTouch(7, at, TouchPhase::Ended);
    frame(2);
    ASSERT_EQ(look->events, (std::vector<std::pair<int, bool>>{{7, true}, {7, false}}));
    // The first push crosses the drag threshold and counts in full; a still frame reads zero.
    EXPECT_EQ(look->perFrame, (std::vector<Vec2>{{0, 0}, {30, 0}, {30, -10}, {0, 0}, {-5, 5}}));
    EXPECT_EQ(look->frameDelta(), Vec2(0, 0));
}

TEST_F(TouchTest, AFingerOnTheStickIsNotStolenByAnother) {
    Vec2 centre = stick->object().get<UiRect>()->rect().center();
    in.feedTouch(0, centre + Vec2{50, 0}, TouchPhase::Began);
    frame();
    in.feedTouch(1, centre - Vec2{50, 0}, TouchPhase::Began);
    frame();
    EXPECT_EQ(stick->pointer(), 0);
    EXPECT_GT(stick->horizontal(), 0);
    in.releaseAll();  // the window lost the focus
    frame(2);
    EXPECT_EQ(stick->horizontal(), 0);
    EXPECT_EQ(stick->pointer(), -2);
}

}  // namespace
}  // namespace tov::testing
