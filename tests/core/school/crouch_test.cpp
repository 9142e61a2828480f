// Crouching: the toggle, what refuses it and stands her up, the lift of each change, switching off.
#include <functional>

#include "player_fixture.h"

using namespace tov;
using tov::testing::PlayerFixture;

namespace {
// One condition that forbids crouching, with a way to switch it on and off. The setter receives
// the animator because shyness is an animator flag, while the others live in the global state.
struct Blocker {
    const char* name;
    std::function<void(Animator&, bool)> set;
};
const Blocker kBlockers[] = {
    {"dragging", [](Animator&, bool on) { state.ConfigGame.isPushing = on; }},
    {"carrying", [](Animator&, bool on) { state.ConfigGame.isCarry = on; }},
    {"phone camera", [](Animator&, bool on) { state.ConfigGame.isCameraFPP = on; }},
    {"shy", [](Animator& a, bool on) { a.setBool("Shy", on); }},
};

}  // namespace

TEST_F(PlayerFixture, CrouchIsRefusedAndUndoneByEveryBlocker) {
    build();
    state.ConfigGame.GlobalTimeScale = 0;  // no falling: heights are the crouch's alone
    engine->setTimeScale(0);
    // The release gets a frame of its own, so that the next call is a fresh press and toggles
    // again.
    auto pressCrouch = [&] {
        input().feedKey("C", true);
        frames(1);
        input().feedKey("C", false);
        frames(1);
    };
    for (const Blocker& b : kBlockers) {
        b.set(*animator, true);
        // Measured anew for each blocker, since every pass leaves her 0.10 higher than it found
        // her.
        float y0 = player->position().y;
        pressCrouch();
        EXPECT_FALSE(legs->isCrouch) << b.name << ": pressing does nothing";
        EXPECT_FLOAT_EQ(player->position().y, y0) << b.name;
        b.set(*animator, false);
        pressCrouch();
        ASSERT_TRUE(legs->isCrouch) << b.name;
        // No key is touched here: the blocker alone has to end the crouch.
        b.set(*animator, true);
        frames(1);
        EXPECT_FALSE(legs->isCrouch) << b.name << ": stands her up in the same frame";
        EXPECT_FALSE(animator->getBool("Crouch")) << b.name;
        // Crouching and standing up both move her upwards, 0.05 + 0.05 = 0.10; the second lift
        // does not undo the first.
        EXPECT_NEAR(player->position().y - y0, 0.10f, 1e-4f) << b.name << ": each change lifts her";
        // Cleared so that the next blocker is tested by itself.
        b.set(*animator, false);
    }
}

TEST_F(PlayerFixture, SwitchedOffSheStandsUpAndStopsWalking) {
    build();
    input().feedKey("W", true);
    input().feedKey("Left Shift", true);
    input().feedKey("C", true);
    frames(1);
    ASSERT_TRUE(legs->isCrouch);
    input().feedKey("C", false);
    frames(1);
    // The checks that follow run before any frame, so switching off must itself restore the height
    // and clear the animator flags.
    legs->setEnabled(false);
    EXPECT_FALSE(legs->isCrouch);
    EXPECT_FLOAT_EQ(player->get<CharacterController>()->height, legs->normalHeight);
    EXPECT_FALSE(animator->getBool("Crouch") || animator->getBool("Walk") || animator->getBool("Run"));
    Vec3 at = player->position();
    // W and Left Shift are still held for this half second, so any movement would mean that the
    // legs were still reading input.
    frames(30);
    EXPECT_LT(glm::length(player->position() - at), 1e-4f) << "frozen while off";
}

TEST_F(PlayerFixture, CrouchTogglesAndEachChangeLiftsByTheOffset) {
    build();
    // With the clock stopped nothing falls, so the lift is the crouch's alone.
    state.ConfigGame.GlobalTimeScale = 0;
    engine->setTimeScale(0);
    float y0 = player->position().y;
    input().feedKey("C", true);
    frames(1);
    // Fed after the frame, so the release is handled in the next one and the later press of C
    // counts as new.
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
    // The carry flag is still set from above, so this press has to be refused.
    input().feedKey("C", true);
    frames(1);
    EXPECT_FALSE(legs->isCrouch) << "no crouching while carrying";
}
