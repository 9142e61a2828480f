// The orbiting camera as the player feels it: a mouse turns it by the pixel whatever the frame
// rate, inverted it looks up as the mouse goes up, and no wall ever stands between it and the player.

#include "contract.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace tov::contract {
namespace {

class RigTest : public Game {
protected:
    OrbitRig* rig = nullptr;
    Object* player = nullptr;

    /// A player at the origin with a rig circling it, and whatever `walls` builds.
    void build(const std::function<void(Scene&)>& walls = {}) {
        open([&](Scene& s) {
            if (walls) walls(s);
            player = &s.create("Player");
            rig = &s.create("Rig").add<OrbitRig>();
            rig->follow = player;
        });
    }
    Input& input() { return engine->service<Input>(); }
    /// Where the rig looks from: the pitch of its view, degrees, positive looking up.
    float lookUp() const { return std::asin(forwardOf(rig->cameraRotation()).y) * kRad2Deg; }
    Vec3 eyes() const { return player->position() + Vec3{0, 1.4f, 0}; }
};

TEST_F(RigTest, AMouseTurnsItAboutFifteenHundredthsOfADegreeAPixelAtAnyFrameRate) {
    for (double fps : {24.0, 60.0, 144.0}) {
        build();
        frames(2, 1 / fps);
        float before = rig->xValue;
        input().feedMouseMove({500, 300}, {100, 0});
        frames(1, 1 / fps);
        EXPECT_NEAR(rig->xValue - before, 15, 0.01f) << fps << " frames a second";
        // The same hundred pixels over several frames turn it as far.
        before = rig->xValue;
        for (int i = 0; i < 4; ++i) {
            input().feedMouseMove({500, 300}, {25, 0});
            frames(1, 1 / fps);
        }
        EXPECT_NEAR(rig->xValue - before, 15, 0.01f) << fps << " frames a second, spread";
    }
}

TEST_F(RigTest, InvertedMovingTheMouseUpLooksUp) {
    for (bool inverted : {true, false}) {
        build();
        rig->invertY = inverted;
        frames(2);
        float before = lookUp();
        for (int i = 0; i < 10; ++i) {
            input().feedMouseMove({500, 300}, {0, 20});  // up the screen
            frames(1);
        }
        if (inverted)
            EXPECT_GT(lookUp(), before + 5) << "inverted";
        else
            EXPECT_LT(lookUp(), before - 5) << "not inverted";
    }
}

/// A box of wall at `centre`, `size` metres.
void wall(Scene& s, Vec3 centre, Vec3 size) {
    Object& w = s.create("Wall");
    w.setPosition(centre);
    w.add<BoxCollider>().size = size;
}

/// What stands on the straight line between the camera and the player's eyes, if anything.
std::string between(PhysicsWorld& physics, Vec3 camera, Vec3 eyes) {
    Vec3 d = eyes - camera;
    if (physics.checkSphere(camera, 0.01f)) return "the camera is inside a wall";
    auto hit = physics.raycast(camera, d, glm::length(d));
    return hit ? "a wall at " + std::to_string(hit->distance) + " m" : "";
}

TEST_F(RigTest, NoWallComesBetweenItAndThePlayerInAnyRoomFromAnySide) {
    // A square room around the player, walls 0.1 m thin and a ceiling, from close to roomy.
    for (float half : {0.6f, 1.2f, 2.5f}) {
        build([half](Scene& s) {
            float t = 0.1f;
            wall(s, {half + t / 2, 1.5f, 0}, {t, 3, 2 * half + 2 * t});
            wall(s, {-half - t / 2, 1.5f, 0}, {t, 3, 2 * half + 2 * t});
            wall(s, {0, 1.5f, half + t / 2}, {2 * half, 3, t});
            wall(s, {0, 1.5f, -half - t / 2}, {2 * half, 3, t});
            wall(s, {0, 2.6f + t / 2, 0}, {2 * half, t, 2 * half});
        });
        PhysicsWorld& physics = scene().system<PhysicsWorld>();
        for (float yaw : {0.0f, 45.0f, 90.0f, 170.0f, 300.0f})
            for (float height : {0.0f, 0.5f, 1.0f}) {
                rig->xValue = yaw;
                rig->yValue = height;
                frames(1);
                EXPECT_EQ(between(physics, rig->cameraPosition(), eyes()), "")
                    << "room " << 2 * half << " m, yaw " << yaw << ", height " << height;
            }
    }
}

TEST_F(RigTest, NoWallComesBetweenItAndAPlayerRunningRoundACornerOrTeleported) {
    build([](Scene& s) {
        wall(s, {2, 1.5f, 2}, {2, 3, 2});      // a pillar whose corner the player runs round
        wall(s, {0, 1.5f, 6}, {12, 3, 0.2f});  // a wall the player is put through
    });
    PhysicsWorld& physics = scene().system<PhysicsWorld>();
    player->setPosition({0, 0, 4});
    rig->xValue = 90;  // looking along +X, from the pillar's side
    frames(5);
    // At a run, 6 m/s, along the pillar's side and round its corner.
    Vec3 path[] = {{0, 0, 4}, {3.5f, 0, 4}, {3.5f, 0, 0}};
    for (int leg = 0; leg < 2; ++leg) {
        Vec3 from = path[leg], to = path[leg + 1];
        int steps = int(glm::length(to - from) / 6 * 60);
        for (int i = 1; i <= steps; ++i) {
            player->setPosition(from + (to - from) * (float(i) / float(steps)));
            frames(1);
            EXPECT_EQ(between(physics, rig->cameraPosition(), eyes()), "")
                << "leg " << leg << ", frame " << i;
        }
    }
    // Put through the wall in one go, as by a door.
    player->setPosition({0, 0, 8});
    rig->xValue = 0;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_EQ(between(physics, rig->cameraPosition(), eyes()), "") << "frame " << i << " after the jump";
    }
}

}  // namespace
}  // namespace tov::contract
