// The walking capsule: stairs, slopes, walls at a run, teleports.

#include "fixture.h"

namespace tov::test {
namespace {

class Controller : public PhysicsTest {
protected:
    /// A player whose feet are at its object's origin.
    CharacterController& player(Vec3 at) {
        Object& o = make("Player", at, [](Object& p) {
            auto& c = p.add<CharacterController>();
            c.center = {0, 0.85f, 0};
        });
        return *o.get<CharacterController>();
    }
    /// Walks at `speed` m/s along `dir` for `secs` at 60 frames a second, falling under gravity.
    void walk(CharacterController& c, Vec3 dir, float speed, float secs) {
        const float dt = 1 / 60.0f;
        for (int i = 0; i < int(secs * 60); ++i) {
            fall = c.isGrounded() ? -1.0f : fall - 9.81f * dt;
            frames(1);
            c.move(normalized(dir) * speed * dt + Vec3{0, fall * dt, 0});
            highest = std::max(highest, c.object().position().y);
            airborne += !c.isGrounded();
        }
    }
    /// Stairs going up along +Z from z = 1: `count` steps of `rise` by 0.3 m.
    void stairs(int count, float rise) {
        for (int i = 0; i < count; ++i) {
            float top = rise * float(i + 1);
            box("Step", {0, top / 2, 1 + 0.3f * float(i) + 0.15f}, {3, top, 0.3f});
        }
        float top = rise * float(count);
        box("Landing", {0, top / 2, 1 + 0.3f * float(count) + 1.5f}, {3, top, 3});
    }
    float fall = 0;
    float highest = -100;
    int airborne = 0;  ///< frames that ended off the ground
};

TEST_F(Controller, StandsOnTheGroundAndIsGrounded) {
    ground();
    CharacterController& c = player({0, 0.5f, 0});
    walk(c, kForward, 0, 1);
    EXPECT_TRUE(c.isGrounded());
    EXPECT_NEAR(c.object().position().y, 0, 0.05f);
    EXPECT_TRUE(c.collisionFlags() & CollidedBelow);
}

TEST_F(Controller, ClimbsStairs) {
    struct Case {
        float rise;
        bool climbs;
    };
    for (Case k : {Case{0.15f, true}, Case{0.25f, true}, Case{0.29f, true}, Case{0.45f, false}}) {
        SCOPED_TRACE(k.rise);
        for (Object* o : scene().objects()) o->destroy();
        frames(1);
        ground();
        stairs(6, k.rise);
        CharacterController& c = player({0, 0, 0});
        walk(c, kForward, 2, 2);
        Vec3 p = c.object().position();
        if (k.climbs) {
            EXPECT_NEAR(p.y, 6 * k.rise, 0.05f);
            EXPECT_GT(p.z, 3.5f);
            EXPECT_TRUE(c.isGrounded());
        } else {
            EXPECT_LT(p.y, 0.05f);
            EXPECT_LT(p.z, 1);
        }
    }
}

TEST_F(Controller, WalksDownStairsKeepingItsFeetOnThem) {
    ground();
    stairs(6, 0.2f);
    CharacterController& c = player({0, 1.2f, 5});  // on the landing
    walk(c, -kForward, 2, 3);
    EXPECT_NEAR(c.object().position().y, 0, 0.05f);
    EXPECT_LT(c.object().position().z, 0);
    EXPECT_LT(airborne, 10);  // steps down are taken in stride, not as falls
}

TEST_F(Controller, WalksUpAnAllowedSlopeButNotASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case k : {Case{20, true}, Case{40, true}, Case{55, false}, Case{70, false}}) {
        SCOPED_TRACE(k.degrees);
        for (Object* o : scene().objects()) o->destroy();
        frames(1);
        ground();
        highest = -100;
        // A ramp rising along +Z from z = 1, 6 m long on the slope.
        float a = k.degrees * kDeg2Rad;
        Vec3 mid{0, std::sin(a) * 3 - std::cos(a) * 0.1f, 1 + std::cos(a) * 3 + std::sin(a) * 0.1f};
        box("Ramp", mid, {3, 0.2f, 6}, euler(-k.degrees, 0, 0));
        CharacterController& c = player({0, 0, 0});
        walk(c, kForward, 2, 4);
        if (k.climbs)
            EXPECT_GT(highest, 2);
        else
            EXPECT_LT(highest, 0.35f);
    }
}

TEST_F(Controller, DoesNotTunnelThroughAThinWallAtARun) {
    ground();
    box("Wall", {0, 1.5f, 2}, {20, 3, 0.05f});
    CharacterController& c = player({0, 0, 0});
    walk(c, kForward, 6, 2);
    EXPECT_LT(c.object().position().z, 2 - 0.025f - c.radius + 0.01f);
    EXPECT_TRUE(c.collisionFlags() & CollidedSides);
    // Running into it at a slant slides along it, still on this side.
    walk(c, Vec3{1, 0, 1}, 6, 1);
    EXPECT_LT(c.object().position().z, 2 - 0.025f - c.radius + 0.01f);
    EXPECT_GT(c.object().position().x, 3);
}

TEST_F(Controller, SettingItsPositionTeleportsIt) {
    ground();
    box("Wall", {0, 1.5f, 5}, {4, 3, 0.2f});
    CharacterController& c = player({0, 0, 0});
    walk(c, kForward, 0, 0.5f);
    c.object().setPosition({0, 0, 10});  // beyond the wall
    walk(c, kForward, 1, 0.5f);
    EXPECT_NEAR(c.object().position().z, 10.5f, 0.05f);
    // And queries find its capsule there.
    auto hit = world().raycast({0, 1, 20}, -kForward, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object(), &c.object());
}

TEST_F(Controller, IsNotHeldBackByCollidersOfItsOwn) {
    ground();
    CharacterController& c = player({0, 0, 0});
    // A bag carried in front of the player, on a kinematic body of its own.
    make(
        "Bag", {0, 1, 0.4f},
        [](Object& o) {
            o.add<BoxCollider>().size = Vec3{0.3f};
            o.add<Rigidbody>().isKinematic = true;
        },
        &c.object());
    walk(c, kForward, 2, 1);
    EXPECT_NEAR(c.object().position().z, 2, 0.05f);
}

TEST_F(Controller, IsStoppedByACeilingWhenRising) {
    ground();
    box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});
    CharacterController& c = player({0, 0, 0});
    unsigned flags = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        flags |= c.move({0, 0.1f, 0});
    }
    EXPECT_TRUE(flags & CollidedAbove);
    EXPECT_NEAR(c.object().position().y + c.center.y + c.height / 2, 2.4f, 0.05f);
}

}  // namespace
}  // namespace tov::test
