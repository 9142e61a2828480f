// Turning the camera: the rig's speeds, the phone's drag, the phone camera's first-person look, the
// zoom, and the brain that follows the rig.
#include "core/camera/camera_parts.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "fixture.h"
#include "platform/ui/controls.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

// The same step that GameFixture::frames hands to the engine, so an expected turn can be worked
// out as a rate times kFrame.
constexpr float kFrame = 1 / 60.0f;

// The pointers belong to the engine opened last. A test that resets the engine inside a loop must
// call makeRig again in the next scene before it reads rig.
struct CameraFixture : GameFixture {
    OrbitRig* rig = nullptr;
    Object* camera = nullptr;

    /// A rig that circles nothing, so that only the parts under test turn it.
    OrbitRig& makeRig(Scene& s) {
        // The speeds 150 and 1.5 differ on purpose from the 200 and 2 expected of a switched-off
        // Cine, so a check can tell kept speeds from overwritten ones.
        rig = &s.create("Free Look").add<OrbitRig>();
        rig->xMaxSpeed = 150;
        rig->yMaxSpeed = 1.5f;
        return *rig;
    }
    // Feeds only a Moved phase, so the finger must already have been given a Began. The frame that
    // follows lets the panel work out its distance.
    void drag(int finger, Vec2 to) {
        input().feedTouch(finger, to, TouchPhase::Moved);
        frames(1);
    }
};

}  // namespace

// Cine stays on for a touch device, or when dev and _test are set together. Either of those alone
// is not enough, and the hub's TestMobile does not stand in for _test.
TEST_F(CameraFixture, TheRigKeepsItsSpeedsOnAPhoneAndIsFixedOnADesktop) {
    struct Case {
        const char* name;
        bool touch, dev, test, testMobile;
        bool staysOn;
    } cases[] = {
        {"desktop", false, false, false, false, false},
        {"phone", true, false, false, false, true},
        {"editor with the switch", false, true, true, false, true},
        {"switch outside the editor", false, false, true, false, false},
        {"editor with only the hub's touch layout", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        Cine* cine = nullptr;
        open(
            "School",
            [&](Scene& s) {
                if (c.testMobile) s.create("SchoolManager").add<ConfigGame>().TestMobile = true;
                cine = &s.create("Rig speeds").add<Cine>();
                cine->cam = &makeRig(s);
                cine->_test = c.test;
                cine->Background = &s.create("Touch background");
            },
            c.touch, c.dev);
        frames(1);
        EXPECT_EQ(cine->enabled(), c.staysOn) << c.name;
        if (c.staysOn) {
            EXPECT_EQ(cine->XSensiInicial, 150) << c.name;
            EXPECT_EQ(cine->YSensiInicial, 1.5f) << c.name;
            // The speeds were captured while the background was showing. Hiding it must zero the
            // rig without losing them, or the second half could not get 150 and 1.5 back.
            cine->Background->setActive(false);
            frames(1);
            EXPECT_EQ(rig->xMaxSpeed, 0) << c.name << ": hidden background stops the rig";
            EXPECT_EQ(rig->yMaxSpeed, 0) << c.name;
            cine->Background->setActive(true);
            frames(1);
            EXPECT_EQ(rig->xMaxSpeed, 150) << c.name;
            EXPECT_EQ(rig->yMaxSpeed, 1.5f) << c.name;
        } else {
            // Here Cine has switched itself off but has still written its fixed speeds over the
            // ones from makeRig.
            EXPECT_EQ(rig->xMaxSpeed, 200) << c.name;
            EXPECT_EQ(rig->yMaxSpeed, 2) << c.name;
        }
        // Touch and dev are fixed when the engine is constructed, so each case needs an engine of
        // its own.
        engine.reset();
    }
}

TEST_F(CameraFixture, AFingerDraggedOnThePanelTurnsTheRigAsTheInversionSays) {
    struct Case {
        bool xInverted, yInverted;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        TouchField* field = nullptr;
        open(
            "School",
            [&](Scene& s) {
                field = &s.create("Touch panel").add<TouchField>();
                auto& touch = s.create("Rig touch").add<CineTouch>();
                touch.cineCam = &makeRig(s);
                touch.touchField = field;
            },
            true);
        // No ConfigGame is in this scene, so the test sets the flag itself.
        state.ConfigGame.isMobile = true;
        state.Options._xInverted = c.xInverted;
        state.Options._yInverted = c.yInverted;
        frames(1);  // the sensitivity is read: 0.06 without a stored one
        input().feedTouch(0, {500, 500}, TouchPhase::Began);
        frames(1);
        // The pointer id and place match the touch fed above, which ties the panel to finger 0 and
        // makes the drag start from (500, 500).
        field->onPointerDown({.pointerId = 0, .position = {500, 500}});
        float x0 = rig->xValue, y0 = rig->yValue;
        drag(0, {530, 520});
        ASSERT_EQ(field->TouchDist, Vec2(30, 20));
        // Without inversion, 30 pixels to the right add 30 * 200 * 0.06 / 60 = 6 to xValue, and 20
        // pixels in y take 20 * 0.06 / 60 = 0.02 from yValue. Inverting an axis flips only that
        // axis's sign.
        float dx = 30 * 200 * 0.06f * kFrame, dy = 20 * 0.06f * kFrame;
        EXPECT_NEAR(rig->xValue - x0, c.xInverted ? -dx : dx, 1e-4f);
        EXPECT_NEAR(rig->yValue - y0, c.yInverted ? dy : -dy, 1e-4f);
        // The state is global and outlives the engine, and SetUp clears it only once per test, so
        // each case must clear it for the next.
        state = {};
        engine.reset();
    }
}

TEST_F(CameraFixture, ThePanelFollowsItsOwnFingerWhenAnotherLifts) {
    TouchField* field = nullptr;
    open(
        "School", [&](Scene& s) { field = &s.create("Touch panel").add<TouchField>(); }, true);
    // The stick's thumb went down first, then the camera's finger, then one on a button: when the
    // thumb lifts, the camera's finger is second no longer.
    input().feedTouch(0, {100, 100}, TouchPhase::Began);
    input().feedTouch(1, {800, 400}, TouchPhase::Began);
    input().feedTouch(2, {1700, 200}, TouchPhase::Began);
    frames(1);
    field->onPointerDown({.pointerId = 1, .position = {800, 400}});
    drag(1, {810, 400});
    EXPECT_EQ(field->TouchDist, Vec2(10, 0));
    input().feedTouch(0, {100, 100}, TouchPhase::Ended);
    // Were the finger found by its place in the list, second place would now belong to finger 2 at
    // (1700, 200) and the distance would jump. Found by id, it stays zero.
    frames(2);
    EXPECT_EQ(field->TouchDist, Vec2(0, 0)) << "the camera finger did not move";
    // The distance is measured from the last frame's position, not from the press: (810, 400) to
    // (815, 403) gives (5, 3).
    drag(1, {815, 403});
    EXPECT_EQ(field->TouchDist, Vec2(5, 3));
    // The finger then moves 85 pixels further without an Ended phase, so only the pointer release
    // can explain the zero.
    field->onPointerUp({.pointerId = 1, .position = {815, 403}});
    drag(1, {900, 403});
    EXPECT_EQ(field->TouchDist, Vec2(0, 0)) << "released, it reads nothing";
}

TEST_F(CameraFixture, ThePhoneCameraPitchStopsAtItsLimit) {
    struct Case {
        bool selfie;
        float limit;
    } cases[] = {{false, 55}, {true, 20}};
    for (const Case& c : cases) {
        CineTouch* touch = nullptr;
        Object *anchor = nullptr, *selfieAnchor = nullptr, *target = nullptr;
        open("School", [&](Scene& s) {
            camera = &s.create("Main Camera");
            // CineTouch is given no pointer to the camera; this tag is the only link the scene
            // offers.
            camera->setTag(names::kMainCamera);
            touch = &s.create("Rig touch").add<CineTouch>();
            touch->cineCam = &makeRig(s);
            rig->setEnabled(false);  // the phone camera switches the rig off
            anchor = &s.create("Eyes");
            anchor->setPosition({0, 1.5f, 0});
            selfieAnchor = &s.create("Selfie eyes");
            selfieAnchor->setPosition({0, 1.5f, 1});
            target = &s.create("Ahead");
            target->setPosition({0, 1.5f, 10});
            touch->_targetFirstPerson = anchor;
            touch->_selfieFirstPerson = selfieAnchor;
            touch->_fppCamTarget = target;
            touch->_selfieCamTarget = anchor;
        });
        state.ConfigGame.isCameraFPP = true;
        state.KyokoCamera.isSelfie = c.selfie;
        for (float dir : {1.0f, -1.0f}) {
            // Twenty large moves push well past the limit. The second direction starts at the
            // opposite limit, so it has to cross the whole range, 110 degrees or 40 for the
            // selfie. A positive mouse y lowers xRotation, hence the minus sign below.
            for (int i = 0; i < 20; ++i) {
                input().feedMouseMove({500, 500}, {0, dir * 2000});
                frames(1);
            }
            EXPECT_FLOAT_EQ(touch->xRotation, -dir * c.limit) << c.selfie;
        }
        Object* eyes = c.selfie ? selfieAnchor : anchor;
        EXPECT_EQ(camera->position(), eyes->position()) << c.selfie;
        state = {};
        engine.reset();
    }
}

TEST_F(CameraFixture, TheWheelZoomsBetweenTheLimits) {
    CameraZoomRig* zoom = nullptr;
    open("School", [&](Scene& s) {
        zoom = &s.create("Zoom").add<CameraZoomRig>();
        zoom->freeLookCamera = &makeRig(s);
    });
    rig->fieldOfView = 55;
    // The rows build on each other from 55: 55 - 3 = 52, 52 + 5 = 57, then 57 - 40 = 17 is held at
    // 40, and 40 + 80 = 120 is held at 70. Reordering them changes the expected values.
    struct Case {
        float notches, fov;
    } cases[] = {{3, 52}, {-5, 57}, {40, 40}, {-80, 70}};
    for (const Case& c : cases) {
        input().feedWheel(c.notches);  // a tenth of the axis a notch, ten degrees an axis unit
        frames(1);
        EXPECT_NEAR(rig->fieldOfView, c.fov, 1e-3f) << c.notches;
    }
    rig->fieldOfView = 90;
    frames(1);
    EXPECT_EQ(rig->fieldOfView, 70) << "clamped even without the wheel";
}

TEST_F(CameraFixture, TheBrainRunsOnlyWhileTheRigDoes) {
    FixCamBug* fix = nullptr;
    CameraBrain* brain = nullptr;
    open("School", [&](Scene& s) {
        Object& cam = s.create("Main Camera");
        brain = &cam.add<CameraBrain>();
        fix = &cam.add<FixCamBug>();
        fix->_brain = brain;
        // FixCamBug gets the object rather than the rig, so it has to heed both the object's
        // active flag and the rig's enabled flag.
        fix->_freelook = &makeRig(s).object();
    });
    // Either flag alone stops the brain. The last row repeats the first to show that the brain
    // comes back.
    struct Case {
        bool objectOn, rigOn, brainOn;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        rig->object().setActive(c.objectOn);
        rig->setEnabled(c.rigOn);
        frames(1);
        EXPECT_EQ(brain->enabled(), c.brainOn) << c.objectOn << c.rigOn;
    }
}

TEST_F(CameraFixture, ThePhoneCameraTurnsTheBodySlowerAsItZooms) {
    for (float zoomed : {1.0f, 2.0f, 4.0f}) {
        Object* body = nullptr;
        open("School", [&](Scene& s) {
            s.create("Main Camera").setTag(names::kMainCamera);
            auto& touch = s.create("Rig touch").add<CineTouch>();
            touch.cineCam = &makeRig(s);
            rig->setEnabled(false);
            body = &s.create("Kyoko");
            touch.playerBody = body;
            // The range is set before the value, so every zoom tested already lies inside it.
            auto& slider = s.create("Zoom slider").add<Slider>();
            slider.minValue = 1;
            slider.maxValue = 4;
            slider.setValue(zoomed);
            touch.sliderZoom = &slider;
        });
        state.ConfigGame.isCameraFPP = true;
        frames(1);
        input().feedMouseMove({500, 500}, {100, 0});
        frames(1);
        // 0.06 of sensitivity, 100 pixels, 150 degrees a unit, over one frame.
        EXPECT_NEAR(body->eulerAngles().y, 0.06f * 100 * 150 / zoomed * kFrame, 1e-3f) << zoomed;
        state = {};
        engine.reset();
    }
}
