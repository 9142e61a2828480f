// The school scene's hub: device detection, icons, the talk keys and the debug keys.
#include "config_fixture.h"
#include "platform/animation/animator.h"

using namespace tov;
using tov::testing::ConfigFixture;

TEST_F(ConfigFixture, OnATouchDeviceTheControllerPicturesAlwaysWin) {
    build("School", 0, true);
    EXPECT_TRUE(state.ConfigGame.isMobile);
    EXPECT_TRUE(touchLayer->activeSelf());
    // On a desktop a mouse move brings back the keyboard pictures; here it must change nothing.
    input().feedMouseMove({100, 100}, {5, 0});
    frames(1);
    EXPECT_TRUE(state.ConfigGame.isController);
    EXPECT_EQ(icons["Interact"]->image, config->_interactButtonController);
    EXPECT_FALSE(rig->invertY) << "the touch rig is not inverted";
}

TEST_F(ConfigFixture, OnDesktopEveryIconFollowsTheDeviceMovedLast) {
    build("School", 0);
    EXPECT_EQ(input().cursorLock(), CursorLock::Locked);
    EXPECT_FALSE(input().cursorVisible());
    EXPECT_FALSE(touchLayer->activeSelf());
    EXPECT_TRUE(rig->invertY);
    // Filled after build, because the pictures exist only once the scene's builder has dressed the
    // hub. RB and LB are paired with the right and left arrows.
    struct Case {
        const char* input;
        ImagePtr pad, keyboard;
    } cases[] = {{"Interact", config->_interactButtonController, config->_interactButtonKeyboard},
                 {"Kill", config->_killButtonController, config->_killButtonKeyboard},
                 {"Y", config->_yButtonController, config->_yButtonKeyboard},
                 {"RB", config->RB, config->RightArrow},
                 {"LB", config->LB, config->LeftArrow}};
    // The stick goes first and the mouse second, so the switch is checked in both directions. The
    // rig's axis names have to change along with the pictures, or the camera would go on listening
    // to the other device.
    moveRightStick();
    EXPECT_TRUE(state.ConfigGame.isController);
    EXPECT_EQ(rig->xAxisName, names::kMouseXJoystick);
    EXPECT_EQ(rig->yAxisName, names::kMouseYJoystick);
    for (const Case& c : cases) EXPECT_EQ(icons[c.input]->image, c.pad) << c.input;
    moveMouse();
    EXPECT_FALSE(state.ConfigGame.isController);
    EXPECT_EQ(rig->xAxisName, names::kMouseX);
    EXPECT_EQ(rig->yAxisName, names::kMouseY);
    for (const Case& c : cases) EXPECT_EQ(icons[c.input]->image, c.keyboard) << c.input;
    EXPECT_EQ(icons["Start"]->image, nullptr) << "an icon for another input keeps its picture";
}

// The hub must reach the choices through an inactive panel, so that the right keys are already
// there when it opens.
TEST_F(ConfigFixture, TheHiddenTalkPanelIsDressedForTheDeviceAndTheFollower) {
    build("School", 0);
    talk->setActive(false);  // no conversation open
    // The device changes in every row, and the last row returns to not following, which proves
    // that the red "Stop Following" turns back into a white "Follow".
    struct Case {
        bool pad, following;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        if (c.pad)
            moveRightStick();
        else
            moveMouse();
        state.ConfigGame.isNpcFollow = c.following;
        // The device helper stepped its frame before the follow flag was set, so the label needs
        // another one.
        frames(1);
        const ConfigGame& k = *config;
        // The panel's order is Hi, Compliment, Follow, Bye: the keys W, A, D, S.
        EXPECT_EQ(talkKey(0), c.pad ? k.KeyWController : k.KeyW);
        EXPECT_EQ(talkKey(1), c.pad ? k.KeyAController : k.KeyA);
        EXPECT_EQ(talkKey(2), c.pad ? k.KeyDController : k.KeyD);
        EXPECT_EQ(talkKey(3), c.pad ? k.KeySController : k.KeyS);
        EXPECT_EQ(followLabel().text, c.following ? "Stop Following" : "Follow");
        EXPECT_EQ(followLabel().color, c.following ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
    }
    // The custom text replaces the word "Follow" while nobody follows.
    state.ConfigGame.CustomFollowText = "Give the flowers";
    state.ConfigGame.isNpcFollow = false;
    frames(1);
    EXPECT_EQ(followLabel().text, "Give the flowers");
}

TEST_F(ConfigFixture, DebugKeysToggleTheCursorAndTheFrameRateTarget) {
    build("School", 0);
    // The rows build on each other. The first 0 frees and shows the cursor, the second locks and
    // hides it; the first F9 sets the target to 60, the second to 0, not back to the initial -1.
    struct Case {
        const char* key;
        CursorLock lock;
        bool visible;
        int frameRate;
    } cases[] = {{"0", CursorLock::None, true, -1},
                 {"0", CursorLock::Locked, false, -1},
                 {"F9", CursorLock::Locked, false, 60},
                 {"F9", CursorLock::Locked, false, 0}};
    for (const Case& c : cases) {
        // Press and release each get a frame, so that the same key in the next row counts as a new
        // press and not as one long hold.
        input().feedKey(c.key, true);
        frames(1);
        input().feedKey(c.key, false);
        frames(1);
        EXPECT_EQ(input().cursorLock(), c.lock) << c.key;
        EXPECT_EQ(input().cursorVisible(), c.visible) << c.key;
        EXPECT_EQ(engine->time().targetFrameRate, c.frameRate) << c.key;
    }
    // Confined is neither of the two states that the key swaps between.
    input().setCursorLock(CursorLock::Confined);
    input().feedKey("0", true);
    frames(1);
    EXPECT_EQ(input().cursorLock(), CursorLock::Confined) << "another lock state is left alone";
}

TEST_F(ConfigFixture, APhoneTakesItsFrameRateTargetFromTheStoredChoiceOnly) {
    build("School", 0, true);
    EXPECT_EQ(engine->time().targetFrameRate, -1) << "without the key the platform's target stays";
    // A stored 0 is a choice of its own and gives 30; only an absent key leaves the target at -1.
    // The value has to be written before the reopen, since the hub reads it at its creation.
    for (auto [stored, target] : {std::pair{1, 60}, std::pair{0, 30}}) {
        prefs().setInt(names::kPref60Fps, stored);
        reopen("School");
        EXPECT_EQ(engine->time().targetFrameRate, target) << stored;
    }
}

TEST_F(ConfigFixture, ADesktopIgnoresTheStoredFrameRateChoice) {
    build("School", 0);
    prefs().setInt(names::kPref60Fps, 1);
    // The first opening had no stored choice to ignore, so only this second one puts the rule to
    // the test.
    reopen("School");
    EXPECT_EQ(engine->time().targetFrameRate, -1);
}
