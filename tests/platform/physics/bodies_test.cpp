// Bodies: falling and resting, teleports, kinematic pushes, colliders switched off and on.

#include "fixture.h"

namespace tov::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, BallFallsAndRestsOnTheGround) {
    ground();
    Object& b = ball("Ball", {0, 3, 0});
    seconds(3);
    EXPECT_NEAR(b.position().y, 0.11f, 0.01f);
    EXPECT_LT(length(b.get<Rigidbody>()->velocity()), 0.05f);
    EXPECT_EQ(world().simulatedCount(), 1);
}

TEST_F(Bodies, FallTakesTheTimeGravityGives) {
    Object& b = ball("Ball", {0, 10, 0});
    seconds(1);
    // Half g t² after one second, within the error of a 0.02 s step.
    EXPECT_NEAR(b.position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().y, -9.81f, 0.2f);
}

TEST_F(Bodies, SettingAPositionTeleportsTheBodyAndKeepsItsVelocity) {
    ground();
    Object& b = ball("Ball", {0, 0.11f, 0});
    seconds(0.5f);
    b.get<Rigidbody>()->setVelocity({2, 0, 0});
    b.setPosition({20, 5, 20});
    frames(1);
    EXPECT_NEAR(b.position().x, 20, 0.1f);
    EXPECT_GT(b.position().y, 4.8f);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().x, 2, 0.1f);
}

TEST_F(Bodies, MovingTheParentTeleportsTheBodiesOnIt) {
    Object& figure = make("Figure", {0, 5, 0});
    make(
        "Part", {0, 5, 0},
        [](Object& o) {
            o.add<SphereCollider>().radius = 0.2f;
            o.add<Rigidbody>().useGravity = false;
        },
        &figure);
    Object& part = *figure.child(0);
    frames(2);
    figure.setPosition({10, 5, 0});
    frames(2);
    EXPECT_NEAR(part.position().x, 10, 0.01f);
}

TEST_F(Bodies, KinematicBodyPushesAndIsNotPushed) {
    ground();
    Object& pusher = make("Pusher", {-1, 0.5f, 0}, [](Object& o) {
        o.add<BoxCollider>().size = Vec3{0.5f, 1, 2};
        o.add<Rigidbody>().isKinematic = true;
    });
    Object& b = ball("Ball", {0, 0.11f, 0});
    for (int i = 0; i < 60; ++i) {
        pusher.translate({0.04f, 0, 0});  // 2.4 m/s
        frames(1);
    }
    EXPECT_GT(b.position().x, pusher.position().x + 0.25f);
    EXPECT_NEAR(pusher.position().x, -1 + 2.4f, 1e-4f);
    EXPECT_FALSE(pusher.get<Rigidbody>()->simulated());
}

TEST_F(Bodies, ImpulseChangesVelocityByImpulseOverMass) {
    Object& b = make("Student", {0, 1, 0}, [](Object& o) {
        o.add<CapsuleCollider>();
        auto& r = o.add<Rigidbody>();
        r.mass = 50;
        r.useGravity = false;
    });
    frames(1);
    b.get<Rigidbody>()->addImpulse({100, 0, 0});
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().x, 2, 1e-4f);
}

TEST_F(Bodies, BodySimulatesOnlyWithAColliderOnAndNothingDrivingIt) {
    Object& b = ball("Ball", {0, 5, 0});
    Rigidbody& r = *b.get<Rigidbody>();
    frames(2);
    EXPECT_TRUE(r.simulated());
    b.get<Collider>()->setEnabled(false);
    frames(2);
    EXPECT_FALSE(r.simulated());
    float y = b.position().y;
    frames(10);
    EXPECT_EQ(b.position().y, y);
    b.get<Collider>()->setEnabled(true);
    int driver = 0;
    b.setPoseDriver(&driver);
    frames(10);
    EXPECT_FALSE(r.simulated());
    EXPECT_EQ(b.position().y, y);
    b.setPoseDriver(nullptr);
    frames(10);
    EXPECT_TRUE(r.simulated());
    EXPECT_LT(b.position().y, y - 0.1f);
}

TEST_F(Bodies, FrozenRotationKeepsABodyUpright) {
    ground();
    box("Ramp", {0, 0, 0}, {4, 0.2f, 4}, euler(0, 0, 20));
    Object& b = make("Crate", {0, 1.5f, 0}, [](Object& o) {
        o.add<BoxCollider>().size = Vec3{0.5f};
        o.add<Rigidbody>().freezeRotation = true;
    });
    seconds(1);
    EXPECT_LT(angleBetween(b.up(), kUp), 0.5f);
}

TEST_F(Bodies, GravityOffFloats) {
    Object& b = ball("Ball", {0, 5, 0});
    b.get<Rigidbody>()->useGravity = false;
    seconds(1);
    EXPECT_NEAR(b.position().y, 5, 1e-3f);
}

TEST_F(Bodies, ScaledStaticColliderIsAsBigAsItsObject) {
    Object& floor = box("Floor", {0, 0, 0}, {1, 1, 1});
    floor.setLocalScale({10, 2, 10});
    world().syncTransforms();
    auto hit = world().raycast({3, 5, 3}, -kUp, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
}

}  // namespace
}  // namespace tov::test
