// The camera's math, in a headless game: what the game's rules use every frame.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov {
namespace {

// GoogleTest builds a new fixture for each test, so a changed viewport, a turned camera or an
// extra object never reaches the next one. The scene is built from the engine, so engine has to
// stay declared above scene; cam only points at the component that the Eye object holds.
struct CameraMath : ::testing::Test {
    Engine engine{EngineConfig{.headless = true}};
    Scene scene{engine, "Math"};
    Camera* cam = nullptr;
    void SetUp() override {
        // No window supplies a size here, so it is set by hand. The expected pixels follow from
        // it: the centre is 1280 / 2 = 640 and 720 / 2 = 360.
        engine.setScreenSize({1280, 720});
        Object& o = scene.create("Eye");
        o.setTag(kMainCameraTag);
        o.setPosition({0, 1, 0});  // looking along +Z
        cam = &o.add<Camera>();
        cam->fieldOfView = 60;
        scene.open();
    }
};

TEST_F(CameraMath, WorldToScreenIsPixelsFromTheBottomLeftWithDepth) {
    Vec3 centre = cam->worldToScreen({0, 1, 10});
    EXPECT_NEAR(centre.x, 640, 0.01);
    EXPECT_NEAR(centre.y, 360, 0.01);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // Right of the eye is right on screen, above is up (left-handed, Y up).
    Vec3 rightUp = cam->worldToScreen({1, 2, 10});
    EXPECT_GT(rightUp.x, 640);
    EXPECT_GT(rightUp.y, 360);
    // At the top edge of the view: tan(30 degrees) * distance above the eye.
    Vec3 top = cam->worldToScreen({0, 1 + std::tan(30 * kDeg2Rad) * 10, 10});
    // Half of the 60 degrees reaches the top edge, so fieldOfView is the vertical angle.
    EXPECT_NEAR(top.y, 720, 0.05);
    EXPECT_LT(cam->worldToScreen({0, 1, -5}).z, 0) << "behind the eye has negative depth";
}

TEST_F(CameraMath, ViewportAndTurnedCameraAreHonoured) {
    cam->viewport = {0.5f, 0, 0.5f, 1};
    Vec3 p = cam->worldToScreen({0, 1, 10});
    // The viewport is x, y, width and height as fractions of the screen: it starts at 0.5 * 1280 =
    // 640, and its middle lies half of its 640 pixels further, at 960.
    EXPECT_NEAR(p.x, 640 + 320, 0.01);
    cam->viewport = {0, 0, 1, 1};
    cam->object().setEuler({0, 90, 0});  // yaw right: now looking along +X
    Vec3 q = cam->worldToScreen({10, 1, 0});
    EXPECT_NEAR(q.x, 640, 0.01);
    EXPECT_NEAR(q.z, 10, 1e-4);
}

TEST_F(CameraMath, ScreenPointToRayRoundTrips) {
    // The middle, a point near the top left and one near the bottom right: a flipped or swapped
    // axis would show in the last two.
    for (Vec2 px : {Vec2{640, 360}, Vec2{10, 700}, Vec2{1200, 50}}) {
        ViewRay ray = cam->screenPointToRay(px);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4);
        Vec3 back = cam->worldToScreen(ray.at(25));
        EXPECT_NEAR(back.x, px.x, 0.05);
        EXPECT_NEAR(back.y, px.y, 0.05);
        EXPECT_GT(back.z, 0);
    }
    ViewRay middle = cam->screenPointToRay({640, 360});
    EXPECT_NEAR(middle.direction.z, 1, 1e-4);
}

TEST_F(CameraMath, FrustumTestTable) {
    struct Case {
        const char* what;
        Bounds box;
        bool seen;
    };
    // At a depth of 10 m the view reaches tan(30 degrees) * 10 * 1280 / 720 = 10.26 m to each
    // side, so the box centred at -10.2 has a part on both sides of the left edge and still counts
    // as seen.
    const Case cases[] = {
        {"ahead", Bounds::around({0, 1, 10}, Vec3{0.5f}), true},
        {"behind", Bounds::around({0, 1, -10}, Vec3{0.5f}), false},
        {"far left", Bounds::around({-40, 1, 10}, Vec3{0.5f}), false},
        {"straddling the left edge", Bounds::around({-10.2f, 1, 10}, Vec3{1}), true},
        {"beyond the far plane", Bounds::around({0, 1, 500}, Vec3{1}), false},
        {"around the eye", Bounds::around({0, 1, 0}, Vec3{2}), true},
        {"empty", Bounds{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(cam->inFrustum(c.box), c.seen) << c.what;
    EXPECT_TRUE(cam->inFrustum(Vec3{0, 1, 10}, 0.1f));
    EXPECT_FALSE(cam->inFrustum(Vec3{0, 1, -3}, 0.5f));
    // The centre is behind the eye in both of these checks; a radius of 0.5 ends at z = -2.5,
    // while 3.5 reaches z = 0.5, in front of it.
    EXPECT_TRUE(cam->inFrustum(Vec3{0, 1, -3}, 3.5f)) << "a sphere reaching past the eye";
}

TEST_F(CameraMath, MainIsTheFirstEnabledTaggedCamera) {
    Object& other = scene.create("Other");
    other.setTag(kMainCameraTag);
    auto& second = other.add<Camera>();
    scene.create("Untagged").add<Camera>();
    EXPECT_EQ(Camera::main(scene), cam);
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main(scene), &second);
    other.setActive(false);
    // The untagged camera is still enabled at this point, so null shows that main never falls back
    // to a camera without the tag.
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(CameraMath, ScreenHeightShrinksWithDistance) {
    float near = cam->screenHeightOf({0, 1, 2}, 1.6f), far = cam->screenHeightOf({0, 1, 20}, 1.6f);
    EXPECT_NEAR(near / far, 10, 0.01);
    // The result is a fraction of the view's height: at 10 m the view is 2 * tan(30 degrees) * 10
    // = 11.55 m high, so a thing of that height gives 1.
    EXPECT_NEAR(cam->screenHeightOf({0, 1, 10}, 2 * std::tan(30 * kDeg2Rad) * 10), 1, 1e-4);
}

}  // namespace
}  // namespace tov
