// Kyoko's legs: speeds from any stick, running, dragging, the frozen clock, the phone's stick and
// the stored camera sensitivity.
#include "core/camera/camera_parts.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"
#include "platform/ui/touch.h"
#include "player_fixture.h"

using namespace tov;
using tov::testing::legsController;
using tov::testing::PlayerFixture;

TEST_F(PlayerFixture, DiagonalAndTinyInputsWalkAtFullSpeed) {
    build();
    // The inputs are about 1, 0.99 and 0.25 long, yet all three must give the same speed: the
    // stick sets the direction and not the pace.
    struct Case {
        float x, y;
    } cases[] = {{0, 1}, {0.7f, 0.7f}, {0.15f, 0.2f}};  // the last just past the stick's dead zone
    input().feedGamepadAdded(1);
    for (const Case& c : cases) {
        input().feedGamepadAxis(1, "leftx", c.x);
        input().feedGamepadAxis(1, "lefty", -c.y);  // SDL's stick is positive downward
        // Two frames let the new input take hold before the distance is measured.
        frames(2);
        Vec3 d = walkFor(1);
        EXPECT_NEAR(glm::length(flat(d)), legs->WalkSpeed, 0.12f) << c.x << "," << c.y;
    }
}

TEST_F(PlayerFixture, RunningOnDesktopNeedsTheRunButton) {
    build();
    input().feedKey("W", true);
    input().feedKey("Left Shift", true);
    frames(2);
    // The tolerance is wider than for walking, 0.3 against 0.12.
    EXPECT_NEAR(glm::length(flat(walkFor(1))), legs->RunSpeed, 0.3f);
    EXPECT_TRUE(animator->getBool("Run"));
    input().feedKey("Left Shift", false);
    frames(2);
    EXPECT_NEAR(glm::length(flat(walkFor(1))), legs->WalkSpeed, 0.12f);
}

// What keeps her from crouching: dragging, carrying, the phone camera, Senpai close by.
TEST_F(PlayerFixture, DraggingWalksBackwardsAtOneMetreASecond) {
    build();
    // Dragging is switched on through the shared record alone; there is no body in this scene.
    state.ConfigGame.isPushing = true;
    input().feedKey("W", true);
    // Half a second for her to turn right round before the speed and the facing are measured.
    frames(30);
    Vec3 d = walkFor(1);
    EXPECT_NEAR(glm::length(flat(d)), 1.0f, 0.1f);
    EXPECT_GT(d.z, 0.9f) << "moves along the input";
    EXPECT_LT(player->forward().z, -0.9f) << "but faces away from it";
}

TEST_F(PlayerFixture, AStoppedClockFreezesHerButTheBoolsFollowTheInput) {
    build();
    state.ConfigGame.GlobalTimeScale = 0;
    engine->setTimeScale(0);
    input().feedKey("W", true);
    // W is held for a full second, so any movement at all would add up to far more than the tenth
    // of a millimetre allowed.
    Vec3 d = walkFor(1);
    EXPECT_LT(glm::length(d), 1e-4f);
    EXPECT_TRUE(animator->getBool("Walk"));
    input().feedKey("W", false);
    frames(1);
    EXPECT_FALSE(animator->getBool("Walk"));
    // Lifted 3 m while the clock stands still, so that the fall has room to show once it runs
    // again.
    player->setPosition(player->position() + Vec3{0, 3, 0});  // in the air
    EXPECT_LT(glm::length(walkFor(1)), 1e-4f) << "nor does she fall";
    state.ConfigGame.GlobalTimeScale = 1;
    engine->setTimeScale(1);
    EXPECT_LT(walkFor(1).y, -1.0f) << "the clock going again, she falls";
}

TEST_F(PlayerFixture, SensitivityAboveTheLimitIsReplacedAndStored) {
    // A value over the limit is swapped for 0.06 and not cut down to the limit: 0.5 becomes 0.06,
    // while 0.2 is still accepted as it is.
    struct Case {
        float stored, expected;
    } cases[] = {{0.5f, 0.06f}, {0.2f, 0.2f}, {0.1f, 0.1f}};
    for (const Case& c : cases) {
        open("School", [&](Scene& s) { s.create("Rig").add<CineTouch>(); });
        prefs().setFloat(names::kPrefSensitivityMobile, c.stored);
        // The preference is written after the scene was first opened, so the scene is loaded again
        // for a new component to start with the stored value.
        engine->loadSceneNow("School");
        frames(1);
        EXPECT_FLOAT_EQ(state.CineTouch.SensitivityMobileX, c.expected);
        EXPECT_FLOAT_EQ(prefs().getFloat(names::kPrefSensitivityMobile), c.expected);
    }
}

TEST_F(PlayerFixture, OnAPhoneTheStickAloneDecidesBetweenWalkingAndRunning) {
    TouchJoystick* stick = nullptr;
    open(
        "School",
        [&](Scene& s) {
            Object& ground = s.create("Ground");
            // She is not put back between the rows, so the ground has to be large enough for all
            // the walks and runs together.
            ground.add<BoxCollider>().size = {400, 1, 400};
            ground.setPosition({0, -0.5f, 0});
            camera = &s.create("Camera");
            player = &s.create("Player");
            animator = &player->add<Animator>();
            animator->setController(legsController());
            legs = &player->add<VynController>();
            legs->cam = camera;
            stick = &theme::makeJoystick(theme::makeCanvas(s, "Touch"));
            legs->_joystick = stick;
        },
        true);
    // The size is set before the stick's rectangle is read, because the touches below are placed
    // from its centre in screen units.
    engine->setScreenSize({1920, 1080});
    state.ConfigGame.GlobalTimeScale = 1;
    state.ConfigGame.isMobile = true;
    frames(30);
    Vec2 centre = stick->object().get<UiRect>()->rect().center();
    input().feedKey("Left Shift", true);  // the Run button means nothing on a phone
    // The change from walking to running lies above 0.5 and no higher than 0.6. Below it the push
    // does not matter for speed: 0.2 and 0.5 both walk at the full WalkSpeed.
    struct Case {
        float reads;  // what the stick reads, pushed straight up
        bool runs;
    } cases[] = {{0.2f, false}, {0.5f, false}, {0.6f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        input().feedTouch(0, centre, TouchPhase::Began);
        frames(1);
        // The stick's dead zone is rescaled away: a reading r needs a push of r past the zone.
        float push = stick->deadZone + c.reads * (1 - stick->deadZone);
        // Were the dead zone 0.2, a reading of 0.5 would take a push of 0.2 + 0.5 * 0.8 = 0.6 of
        // the radius. The thumb moves toward larger y, which the stick reports as positive.
        input().feedTouch(0, centre + Vec2{0, push * stick->radius}, TouchPhase::Moved);
        frames(3);
        // Checks the sum above first, so that a wrong push is not mistaken for a wrong choice
        // between walking and running.
        ASSERT_NEAR(stick->vertical(), c.reads, 0.01f);
        EXPECT_EQ(legs->isRun, c.runs) << c.reads;
        EXPECT_EQ(animator->getBool("Run"), c.runs) << c.reads;
        Vec3 d = walkFor(1);
        EXPECT_NEAR(glm::length(flat(d)), c.runs ? legs->RunSpeed : legs->WalkSpeed, 0.2f) << c.reads;
        // The finger is lifted and two frames pass, so the next row begins with a new touch on a
        // stick at rest.
        input().feedTouch(0, centre, TouchPhase::Ended);
        frames(2);
    }
}
