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

// Moves at random levels of a small tree, with the poses and their versions read now and then in
// between, as a skeleton is set bone by bone and read by physics: every read world pose must be
// the product of the local ones, and every version read must differ from the one read before it
// whenever the object or one of its parents moved in between.
TEST(Space, WorldPosesAndVersionsFollowEveryMoveWhateverWasReadInBetween) {
    Engine engine({.headless = true});
    Scene scene(engine, "T");
    Object& root = scene.create("root");
    Object& a = scene.create("a", &root);
    Object& b = scene.create("b", &a);
    Object& c = scene.create("c", &b);
    Object& d = scene.create("d", &a);  // a second branch
    Object& other = scene.create("other");
    std::vector<Object*> all = {&root, &a, &b, &c, &d, &other};
    const size_t n = all.size();
    std::vector<unsigned long long> seen(n, 0);
    std::vector<bool> read(n, false), moved(n, false);
    auto expected = [&](Object& o) {
        Mat4 m{1};
        for (Object* p = &o; p; p = p->parent())
            m = trs(p->localPosition(), p->localRotation(), p->localScale()) * m;
        return Vec3(m[3]);
    };
    Random rng(11);
    for (int step = 0; step < 2000; ++step) {
        size_t i = size_t(rng.range(0, int(n)));
        Object& o = *all[i];
        switch (rng.range(0, 6)) {
            case 0:
                o.setLocalPosition({rng.range(-2.0f, 2.0f), rng.range(-2.0f, 2.0f), rng.range(-2.0f, 2.0f)});
                break;
            case 1:
                o.setLocalRotation(euler(0, rng.range(0.0f, 360.0f), rng.range(0.0f, 90.0f)));
                break;
            case 2:
                o.setLocalScale(Vec3{rng.range(0.5f, 2.0f)});
                break;
            case 3: {  // a read of the world pose, which brings the parents' poses up to date too
                Vec3 want = expected(o);
                Vec3 got = o.position();
                ASSERT_NEAR(glm::distance(got, want), 0, 1e-3f) << "step " << step << ", " << o.name();
                continue;
            }
            case 4: {  // a read of the version, as physics and the crowd do
                auto v = o.poseVersion();
                if (read[i] && moved[i]) ASSERT_NE(v, seen[i]) << "step " << step << ", " << o.name();
                if (read[i] && !moved[i]) ASSERT_EQ(v, seen[i]) << "step " << step << ", " << o.name();
                seen[i] = v, read[i] = true, moved[i] = false;
                continue;
            }
            default: {  // now and then, another parent: the other branch or the scene's root
                if (&o == &root || &o == &other) continue;
                Object* to = rng.range(0, 2) == 0 ? &other : &root;
                if (o.parent() == to) to = &a == &o ? &root : &a;
                bool cycle = false;
                for (Object* p = to; p; p = p->parent()) cycle = cycle || p == &o;
                if (cycle) continue;
                o.setParent(to, rng.range(0, 2) == 0);
                break;
            }
        }
        // What moved: the object and everything under it.
        for (size_t j = 0; j < n; ++j)
            for (Object* p = all[j]; p; p = p->parent())
                if (p == &o) moved[j] = true;
    }
}
