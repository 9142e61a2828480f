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
    // The ground has no Rigidbody driving it here, so the ball alone makes up the count of one.
    EXPECT_EQ(world().simulatedCount(), 1);
}

TEST_F(Bodies, FallTakesTheTimeGravityGives) {
    Object& b = ball("Ball", {0, 10, 0});
    // The exact drop is 4.905 m. A stepper that updates velocity before position covers 9.81 *
    // 0.02² * (50 * 51 / 2) = 5.00 m in 50 steps, about 0.1 m more, which the 0.15 m tolerance has
    // to leave room for.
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
    // A single frame lets the body take up the new place while gravity has hardly moved it, hence
    // the 4.8 m bound below for a body put at 5 m.
    frames(1);
    EXPECT_NEAR(b.position().x, 20, 0.1f);
    EXPECT_GT(b.position().y, 4.8f);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().x, 2, 0.1f);
}

TEST_F(Bodies, MovingTheParentTeleportsTheBodiesOnIt) {
    Object& figure = make("Figure", {0, 5, 0});
    // The collider and the body sit on the child, while only the parent is moved later. Gravity is
    // off so that nothing but the parent's move can change the part's position.
    make(
        "Part", {0, 5, 0},
        [](Object& o) {
            o.add<SphereCollider>().radius = 0.2f;
            o.add<Rigidbody>().useGravity = false;
        },
        &figure);
    Object& part = *figure.child(0);
    // The body first lives at its old place for two frames; without them the test could pass by
    // merely creating it at the new one.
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
    // The pusher's centre ends at 1.4 and its box is 0.5 m deep along x, so its front face is at
    // 1.65. The ball's centre has to be beyond that face, not just moved a little.
    EXPECT_GT(b.position().x, pusher.position().x + 0.25f);
    EXPECT_NEAR(pusher.position().x, -1 + 2.4f, 1e-4f);
    // A kinematic body is moved by its object's transform, so it does not count as simulated even
    // though it pushes others.
    EXPECT_FALSE(pusher.get<Rigidbody>()->simulated());
}

TEST_F(Bodies, AFastSmallBodyDoesNotPassThroughAThinWall) {
    box("Wall", {0, 1, 3}, {4, 4, 0.05f});
    Object& b = ball("Stone", {0, 1, 0}, 0.03f, 0.2f);
    b.get<Rigidbody>()->useGravity = false;
    // Checked at step ends alone, the stone would be at z 1.2, 2.4 and then 3.6, never touching a
    // wall that spans 2.975 to 3.025. Stopping it takes a sweep along the path.
    b.get<Rigidbody>()->setVelocity({0, 0, 60});  // 1.2 m a step
    seconds(0.5f);
    EXPECT_LT(b.position().z, 3);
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
    // No frame runs between the impulse and this read, so the change of 100 / 50 = 2 m/s must show
    // at once.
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
    // Exact equality is meant: a body that is not simulated must leave its object's position
    // untouched, not merely close.
    EXPECT_EQ(b.position().y, y);
    b.get<Collider>()->setEnabled(true);
    // Just the address of this int is handed over, as a token for whoever drives the pose; its
    // value plays no part.
    int driver = 0;
    b.setPoseDriver(&driver);
    frames(10);
    EXPECT_FALSE(r.simulated());
    EXPECT_EQ(b.position().y, y);
    b.setPoseDriver(nullptr);
    frames(10);
    EXPECT_TRUE(r.simulated());
    // Ten frames are about 0.17 s, in which a fall from rest covers roughly 0.14 m, so 0.1 m
    // proves that it is falling again.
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
    // Lying flat on the ramp would lean the crate by 20 degrees.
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
    // Pushes the new scale to the physics world without running a frame; the raycast below depends
    // on it.
    world().syncTransforms();
    // At x 3, z 3 the ray misses an unscaled box, which reaches only 0.5 m from its centre, so a
    // hit proves the width has grown as well as the height.
    auto hit = world().raycast({3, 5, 3}, -kUp, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f);
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

using Layers = PhysicsTest;

TEST_F(Layers, LayersThatDoNotCollidePassThroughEachOther) {
    constexpr int kBodies = 9, kFloor = 10;
    Object& floor = ground();
    floor.setLayer(kFloor);
    Object& a = ball("A", {0, 1, 0});
    Object& b = ball("B", {2, 1, 0});
    b.setLayer(kBodies);
    world().setLayerCollision(kBodies, kFloor, false);
    // Set as (bodies, floor) and asked as (floor, bodies): the rule has to hold in either order.
    EXPECT_FALSE(world().layersCollide(kFloor, kBodies));
    EXPECT_EQ(world().collisionMask(kBodies) & (1u << kFloor), 0u);
    seconds(1);
    EXPECT_NEAR(a.position().y, 0.11f, 0.01f);
    EXPECT_LT(b.position().y, -1);
    // Queries still see both: masks, not the matrix, choose what they see.
    EXPECT_TRUE(world().raycast({2, 5, 0}, -kUp, 10));
}

TEST_F(Layers, IgnoredPairsPassThroughOthersStillCollide) {
    Object& floor = ground();
    Object& a = ball("A", {0, 1, 0});
    Object& b = ball("B", {2, 1, 0});
    world().ignoreCollision(*a.get<Collider>(), *floor.get<Collider>());
    EXPECT_TRUE(world().collisionIgnored(*floor.get<Collider>(), *a.get<Collider>()));
    seconds(1);
    EXPECT_LT(a.position().y, -1);
    EXPECT_NEAR(b.position().y, 0.11f, 0.01f);
    // Taken back, the next ball to come along lands again.
    world().ignoreCollision(*a.get<Collider>(), *floor.get<Collider>(), false);
    // A teleport keeps velocity, so the ball comes down from 1 m with the speed of its earlier
    // fall still on it.
    a.setPosition({0, 1, 0});
    seconds(1);
    EXPECT_NEAR(a.position().y, 0.11f, 0.01f);
}

TEST_F(Layers, ABodyMovedToAnotherLayerFollowsThatLayersRule) {
    Object& floor = ground();
    floor.setLayer(10);
    world().setLayerCollision(9, 10, false);
    Object& a = ball("A", {0, 0.11f, 0});
    // The ball settles first, so the layer change must undo a contact that already exists, not
    // just prevent a new one.
    seconds(0.5f);
    EXPECT_NEAR(a.position().y, 0.11f, 0.01f);
    a.setLayer(9);
    seconds(1);
    EXPECT_LT(a.position().y, -1);
}

using StaticTriangles = PhysicsTest;

TEST_F(StaticTriangles, StaticCollidersBecomeWorldTrianglesFacingOut) {
    box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    box("Crate", {3, 0.5f, 0}, {1, 1, 1}, euler(0, 45, 0));
    make("Pillar", {-3, 1, 0}, [](Object& o) { o.add<CapsuleCollider>(); });
    make("Ramp", {0, 0, 5}, [](Object& o) {
        auto& m = o.add<MeshCollider>();
        m.vertices = {{-1, 0, 0}, {1, 0, 0}, {1, 1, 2}, {-1, 1, 2}};
        m.indices = {0, 3, 2, 0, 2, 1};
    });
    ball("Ball", {0, 3, 0});  // moves: not ground
    // This trigger, the disabled box and the box on layer 4 would each add 12 triangles if let
    // through, and the exact count below would catch it.
    Object& hidden = box("Zone", {0, 0, 0}, {1, 1, 1});
    hidden.get<Collider>()->isTrigger = true;
    hidden.get<Collider>()->refresh();
    Object& off = box("Off", {0, 0, 0}, {1, 1, 1});
    off.get<Collider>()->setEnabled(false);
    Object& other = box("OtherLayer", {0, 0, -5}, {1, 1, 1});
    other.setLayer(4);
    std::vector<Vec3> v;
    std::vector<int> idx;
    world().collectStaticTriangles(v, idx, ~(1u << 4));
    EXPECT_EQ(idx.size() % 3, 0u);
    // Two boxes of 12, a capsule's prism of 8 sides and 12 cap triangles, the mesh's 2.
    EXPECT_EQ(idx.size() / 3, 12u + 12u + (16u + 12u) + 2u);
    float top = -1e9f, lowest = 1e9f;
    int up = 0;
    for (size_t t = 0; t < idx.size(); t += 3) {
        Vec3 a = v[size_t(idx[t])], b = v[size_t(idx[t + 1])], c = v[size_t(idx[t + 2])];
        Vec3 n = glm::cross(b - a, c - a);
        // The cross product points out of the face by its winding, and this counts normals within
        // 60 degrees of up. For the ramp's first triangle it is (0, 4, -2), 4 / 4.47 = 0.89, so it
        // counts; wound the other way it would not.
        up += n.y > 0.5f * glm::length(n);
        for (Vec3 p : {a, b, c}) {
            top = std::max(top, p.y);
            lowest = std::min(lowest, p.y);
        }
    }
    EXPECT_NEAR(top, 2, 1e-3f);  // the pillar's top
    // The floor box's underside: centre -0.5 less half its height of 1.
    EXPECT_NEAR(lowest, -1, 1e-3f);
    EXPECT_GE(up, 2 + 2 + 6 + 2);  // each box's top, the prism's top cap, the ramp
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

TEST_F(Bodies, MovingSceneryAwayWakesWhatSleepsOnIt) {
    ground();
    Object& shelf = box("Shelf", {0, 1, 0}, {1, 0.1f, 1});
    Object& b = ball("Ball", {0, 1.2f, 0});
    seconds(4);
    // Asserted before the shelf moves, since a ball still awake would fall anyway and show nothing
    // about waking.
    ASSERT_TRUE(b.get<Rigidbody>()->sleeping());
    shelf.setPosition({5, 1, 0});
    seconds(1);
    EXPECT_NEAR(b.position().y, 0.11f, 0.02f);
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

TEST_F(Bodies, ABodyOfSeveralCollidersMovesAsOneAndQueriesNameEach) {
    ground();
    Object& bell = make("Dumbbell", {0, 1, 0}, [](Object& o) { o.add<Rigidbody>().mass = 4; });
    make(
        "Left", {-0.5f, 1, 0}, [](Object& o) { o.add<SphereCollider>().radius = 0.2f; }, &bell);
    make(
        "Right", {0.5f, 1, 0}, [](Object& o) { o.add<SphereCollider>().radius = 0.2f; }, &bell);
    make(
        "Bar", {0, 1, 0},
        [](Object& o) {
            auto& c = o.add<CapsuleCollider>();
            c.radius = 0.05f;
            c.height = 1;
            // Lays the capsule along x, so that it joins the two spheres.
            c.direction = 0;
        },
        &bell);
    seconds(3);
    EXPECT_NEAR(bell.find("Left")->position().y, 0.2f, 0.01f);
    EXPECT_NEAR(bell.find("Right")->position().y, 0.2f, 0.01f);
    EXPECT_NEAR(distance(bell.find("Left")->position(), bell.find("Right")->position()), 1, 1e-3f);
    EXPECT_EQ(world().simulatedCount(), 1);
    // Read after settling, because the body may have shifted; the rays are aimed from where the
    // parts are now.
    Vec3 left = bell.find("Left")->position(), right = bell.find("Right")->position();
    EXPECT_EQ(world().raycast(left + Vec3{0, 2, 0}, -kUp, 5)->object()->name(), "Left");
    EXPECT_EQ(world().raycast(right + Vec3{0, 2, 0}, -kUp, 5)->object()->name(), "Right");
    // The spheres reach 0.2 m from centres 1 m apart, so midway between them only the bar is in
    // the ray's path.
    EXPECT_EQ(world().raycast((left + right) / 2.f + Vec3{0, 2, 0}, -kUp, 5)->object()->name(), "Bar");
    EXPECT_EQ(world().raycast(left, kUp, 5), std::nullopt);  // from inside the left sphere
    EXPECT_EQ(bell.find("Left")->get<Collider>()->attachedBody(), bell.get<Rigidbody>());
    // Losing a part, the rest goes on as one body.
    bell.find("Left")->get<Collider>()->setEnabled(false);
    // With its sphere off, the left end has only the bar of radius 0.05 to rest on, so it sinks
    // below the 0.2 m it was held at.
    seconds(2);
    EXPECT_EQ(world().simulatedCount(), 1);
    EXPECT_LT(bell.find("Left")->position().y, 0.15f);  // it tips over onto its bar
}

}  // namespace
}  // namespace tov::test
