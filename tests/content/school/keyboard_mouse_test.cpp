// Keyboard and mouse in the school: W walks where the camera looks, Left Shift runs, C crouches and
// stands again, and the mouse turns the camera 0.15 degrees a pixel, looking up when moved up.
#include "core/player/vyn_controller.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "school_fixture.h"

namespace tov::testing {
namespace {

TEST_F(SchoolTest, KyokoStandsOnTheAvenueWhenTheDayBegins) {
    open(false);
    // Cast half a metre to her side, so that it meets the paving and not her own capsule. From 2
    // above her feet, a length of 5 reaches 3 below them, enough to find the ground even if she
    // floats or has sunk.
    auto ground = scene->system<PhysicsWorld>().raycast(player->position() + Vec3(0.5f, 2, 0), -kUp, 5);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(player->position().y, ground->point.y, 0.05f) << "her feet are on the paving";
    auto* body = player->get<CharacterController>();
    ASSERT_NE(body, nullptr);
    // This one comes straight down from above her head and must meet the capsule first.
    auto top = scene->system<PhysicsWorld>().raycast(player->position() + Vec3(0, 3, 0), -kUp, 5);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->object(), player);
    // Her position is at her feet and the capsule's centre is given relative to it, so the top is
    // the centre plus half the height: with a centre at 0.8 and a height of 1.6, it would be 1.6
    // above the ground.
    EXPECT_NEAR(top->point.y, player->position().y + body->center.y + body->height / 2, 0.05f)
        << "her capsule is the one her legs asked for";
}

TEST_F(SchoolTest, WWalksWhereTheCameraLooks) {
    open(false);
    Vec3 ahead = glm::normalize(flat(camera->forward()));
    key(SDLK_w, true);
    play(10);  // she turns to the heading and gets going
    // Sixty frames are one second, so the distance covered reads directly as metres per second.
    Vec3 walked = walkFor(60);
    EXPECT_NEAR(glm::length(walked), 1.5f, 0.1f) << "walking speed, m/s";
    // The dot product of two unit vectors is the cosine of the angle between them; 0.98 allows
    // about 11 degrees.
    EXPECT_GT(glm::dot(glm::normalize(walked), ahead), 0.98f) << "W goes where the camera looks";
    key(SDLK_w, false);
    play(5);
    EXPECT_LT(glm::length(walkFor(30)), 0.01f) << "she stops when W is let go";
}

TEST_F(SchoolTest, LeftShiftRuns) {
    open(false);
    key(SDLK_w, true);
    key(SDLK_LSHIFT, true);
    play(10);
    EXPECT_NEAR(glm::length(walkFor(60)), 6.0f, 0.3f) << "running speed, m/s";
    key(SDLK_LSHIFT, false);
    // W is still held, so letting go of Shift must slow her to a walk and not stop her.
    play(5);
    EXPECT_NEAR(glm::length(walkFor(60)), 1.5f, 0.1f) << "walking again once Shift is let go";
}

TEST_F(SchoolTest, CCrouchesAndStandsAgain) {
    open(false);
    auto* body = player->get<CharacterController>();
    auto* legs = player->get<VynController>();
    ASSERT_NE(body, nullptr);
    // Read before the first crouch, as the height she has to return to.
    float standing = body->height;
    // Each pass is a full press and release. The check comes after the release, so a crouch that
    // lasted only while the key was down would fail the first pass.
    for (bool crouched : {true, false}) {
        key(SDLK_c, true);
        play(2);
        key(SDLK_c, false);
        play(2);
        EXPECT_EQ(legs->isCrouch, crouched);
        EXPECT_FLOAT_EQ(body->height, crouched ? legs->crouchHeight : standing);
    }
    // Crouched, Shift does not make her run.
    key(SDLK_c, true);
    play(2);
    key(SDLK_c, false);
    key(SDLK_w, true);
    key(SDLK_LSHIFT, true);
    play(10);
    EXPECT_TRUE(legs->isCrouch);
    EXPECT_NEAR(glm::length(walkFor(60)), 1.5f, 0.1f);
}

TEST_F(SchoolTest, TheMouseTurnsTheCamera) {
    open(false);
    float yaw = cameraYaw();
    Vec3 at = player->position();
    // The 600 pixels are spread over 30 frames, as a hand would move the mouse, and the frames
    // after them let the camera settle before it is measured.
    for (int i = 0; i < 30; ++i) {
        mouseMove(20, 0);
        play();
    }
    play(5);
    EXPECT_NEAR(deltaAngle(yaw, cameraYaw()), 30 * 20 * 0.15f, 1.5f)
        << "600 pixels right turn 90 degrees right";
    EXPECT_LT(glm::length(flat(player->position() - at)), 0.01f) << "turning does not walk";

    float pitch = cameraPitch();
    for (int i = 0; i < 20; ++i) {
        mouseMove(0, -10);  // up, as SDL counts
        play();
    }
    play(10);
    // Looking up makes the pitch smaller. At 0.15 degrees a pixel, 200 pixels would be 30 degrees,
    // but only the direction is tested here, with a small margin.
    EXPECT_LT(deltaAngle(pitch, cameraPitch()), -2) << "moving the mouse up looks up";
}

}  // namespace
}  // namespace tov::testing
