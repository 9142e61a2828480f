// Space: left-handed, Y up, +Z forward, Euler degrees applied Z, X, Y.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"

using namespace tov;

namespace {
void near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Space, YawTurnsRightAndPitchLooksDown) {
    near(forwardOf(euler(0, 90, 0)), {1, 0, 0});
    near(forwardOf(euler(30, 0, 0)), {0, -0.5f, std::sqrt(3.0f) / 2});
    // Z first, then X, then Y: a rolled, pitched, turned frame.
    Quat q = euler(10, 20, 30);
    Quat manual = angleAxis(20, kUp) * angleAxis(10, kRight) * angleAxis(30, kForward);
    near(q * Vec3{1, 2, 3}, manual * Vec3{1, 2, 3});
}

TEST(Space, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {80, 45, 0}, {0, 270, 90}};
    for (Vec3 c : cases) {
        Quat q = euler(c);
        Quat back = euler(eulerAngles(q));
        near(q * Vec3{0.3f, -1, 2}, back * Vec3{0.3f, -1, 2}, 1e-3f);
    }
}

TEST(Space, ChildrenFollowParentsAndKeepWorldPoseWhenReparented) {
    Engine engine({.headless = true});
    Scene scene(engine, "T");
    Object& parent = scene.create("p");
    Object& child = scene.create("c");
    child.setPosition({0, 0, 1});
    child.setParent(&parent);
    near(child.position(), {0, 0, 1});
    auto before = child.poseVersion();
    parent.setPosition({5, 0, 0});
    parent.setRotation(euler(0, 90, 0));
    EXPECT_GT(child.poseVersion(), before) << "a parent's move counts as the child's";
    near(child.position(), {6, 0, 0});
    near(child.forward(), {1, 0, 0});
    child.setParent(nullptr);
    near(child.position(), {6, 0, 0});
    near(child.localPosition(), {6, 0, 0});
}

TEST(Space, LookRotationAndHelpers) {
    near(forwardOf(lookRotation({1, 0, 1})), normalized(Vec3{1, 0, 1}));
    near(upOf(lookRotation({1, 0, 1})), {0, 1, 0});
    near(forwardOf(lookRotation({0, -1, 0})), {0, -1, 0});
    EXPECT_NEAR(deltaAngle(350, 10), 20, 1e-4);
    EXPECT_NEAR(deltaAngle(10, 350), -20, 1e-4);
    float v = 0, x = 0;
    for (int i = 0; i < 120; ++i) x = smoothDampAngle(x, 270, v, 0.1f, 1 / 60.0f);
    EXPECT_NEAR(deltaAngle(x, 270), 0, 0.01) << "the short way round, to -90";
    EXPECT_EQ(Color::hex("#F0568F"), Color(240 / 255.0f, 86 / 255.0f, 143 / 255.0f));
}

TEST(Space, RandomRepeatsWithTheSameSeed) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 10);
        EXPECT_EQ(x, b.range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        differs |= x != c.range(0, 10);
    }
    EXPECT_TRUE(differs);
}
