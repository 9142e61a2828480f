// Kyoko's legs and camera: speeds, crouching, dragging, the frozen clock, touch, sensitivity.
#include "core/camera/camera_parts.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

using namespace tov;
using tov::testing::GameFixture;

namespace {

ControllerRef legsController() {
    auto c = std::make_shared<AnimatorController>("Legs");
    for (const char* b : {"Walk", "Run", "Crouch", "Shy"}) c->addBool(b);
    c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return c;
}

struct PlayerFixture : GameFixture {
    VynController* legs = nullptr;
    Object* player = nullptr;
    Object* camera = nullptr;
    Animator* animator = nullptr;

    void build(bool touch = false) {
        open(
            "School",
            [&](Scene& s) {
                Object& ground = s.create("Ground");
                ground.add<BoxCollider>().size = {200, 1, 200};
                ground.setPosition({0, -0.5f, 0});
                camera = &s.create("Camera");
                camera->setTag(names::kMainCamera);
                player = &s.create("Player");
                player->setTag(names::kPlayer);
                animator = &player->add<Animator>();
                animator->setController(legsController());
                legs = &player->add<VynController>();
                legs->cam = camera;
            },
            touch);
        state.ConfigGame.GlobalTimeScale = 1;
        frames(30);  // settles on the ground
    }
    Vec3 walkFor(float seconds) {
        Vec3 from = player->position();
        frames(int(seconds * 60));
        return player->position() - from;
    }
};

}  // namespace

TEST_F(PlayerFixture, DiagonalAndTinyInputsWalkAtFullSpeed) {
    build();
    struct Case {
        float x, y;
    } cases[] = {{0, 1}, {0.7f, 0.7f}, {0.15f, 0.2f}};  // the last just past the stick's dead zone
    input().feedGamepadAdded(1);
    for (const Case& c : cases) {
        input().feedGamepadAxis(1, "leftx", c.x);
        input().feedGamepadAxis(1, "lefty", -c.y);  // SDL's stick is positive downward
        frames(2);
        Vec3 d = walkFor(1);
        EXPECT_NEAR(glm::length(flat(d)), legs->WalkSpeed, 0.12f) << c.x << "," << c.y;
    }
}

TEST_F(PlayerFixture, RunningOnDesktopNeedsTheRunButton) {
    build();
    input().feedKey("W", true);
    input().feedKey("Left Shift", true);
    frames(2);
    EXPECT_NEAR(glm::length(flat(walkFor(1))), legs->RunSpeed, 0.3f);
    EXPECT_TRUE(animator->getBool("Run"));
    input().feedKey("Left Shift", false);
    frames(2);
    EXPECT_NEAR(glm::length(flat(walkFor(1))), legs->WalkSpeed, 0.12f);
}

TEST_F(PlayerFixture, CrouchTogglesAndEachChangeLiftsByTheOffset) {
    build();
    // With the clock stopped nothing falls, so the lift is the crouch's alone.
    state.ConfigGame.GlobalTimeScale = 0;
    engine->setTimeScale(0);
    float y0 = player->position().y;
    input().feedKey("C", true);
    frames(1);
    input().feedKey("C", false);
    EXPECT_TRUE(legs->isCrouch);
    EXPECT_TRUE(animator->getBool("Crouch"));
    EXPECT_NEAR(player->position().y - y0, 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(player->get<CharacterController>()->height, legs->crouchHeight);
    state.ConfigGame.isCarry = true;  // starting a carry stands her up in the same frame
    frames(1);
    EXPECT_NEAR(player->position().y - y0, 0.10f, 1e-4f) << "standing up lifts her again";
    EXPECT_FALSE(legs->isCrouch);
    EXPECT_FLOAT_EQ(player->get<CharacterController>()->height, legs->normalHeight);
    input().feedKey("C", true);
    frames(1);
    EXPECT_FALSE(legs->isCrouch) << "no crouching while carrying";
}

TEST_F(PlayerFixture, DraggingWalksBackwardsAtOneMetreASecond) {
    build();
    state.ConfigGame.isPushing = true;
    input().feedKey("W", true);
    frames(30);
    Vec3 d = walkFor(1);
    EXPECT_NEAR(glm::length(flat(d)), 1.0f, 0.1f);
    EXPECT_GT(d.z, 0.9f) << "moves along the input";
    EXPECT_LT(player->forward().z, -0.9f) << "but faces away from it";
}

TEST_F(PlayerFixture, AStoppedClockFreezesHerButTheBoolsFollowTheInput) {
    build();
    state.ConfigGame.GlobalTimeScale = 0;
    engine->setTimeScale(0);
    input().feedKey("W", true);
    Vec3 d = walkFor(1);
    EXPECT_LT(glm::length(d), 1e-4f);
    EXPECT_TRUE(animator->getBool("Walk"));
}

TEST_F(PlayerFixture, SensitivityAboveTheLimitIsReplacedAndStored) {
    struct Case {
        float stored, expected;
    } cases[] = {{0.5f, 0.06f}, {0.2f, 0.2f}, {0.1f, 0.1f}};
    for (const Case& c : cases) {
        open("School", [&](Scene& s) { s.create("Rig").add<CineTouch>(); });
        prefs().setFloat(names::kPrefSensitivityMobile, c.stored);
        engine->loadSceneNow("School");
        frames(1);
        EXPECT_FLOAT_EQ(state.CineTouch.SensitivityMobileX, c.expected);
        EXPECT_FLOAT_EQ(prefs().getFloat(names::kPrefSensitivityMobile), c.expected);
    }
}
