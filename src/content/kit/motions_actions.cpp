// The player's whole-body actions: sitting at her desk, laughing, the knock-out swing, the rooftop
// push, the throw into the sea and the game over. Each is a short table of key poses with a wind-up
// before the effort and a follow-through after it.
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

using namespace poses;

Motion sit() {
    Pose p = seated();
    return {.name = "Sit",
            .length = 4,
            .loop = true,
            .breath = 1.2f,
            .keys = {{0, p}, {2, p.look(6, -6, 2)}, {4, p}}};
}

/// Laughing: a hand to the mouth, the other across the belly, shoulders shaking, the head thrown back.
Motion laugh() {
    Pose p = stand()
                 .reach(kRight, {0.04f, 1.33f, 0.16f}, {1, -1, -0.2f})
                 .set(RHand, {0, 0, -25})
                 .curl(kRight, 30)
                 .reach(kLeft, {0.04f, 1.0f, 0.16f}, {-1, -1, 0})
                 .curl(kLeft, 30)
                 .look(-10, 0, 4);
    Pose shake = p.lean({6, 0, 0}).look(-4, 0, 6);
    Pose back = p.lean({-6, 0, 0}).look(-16, 0, 2);
    return {.name = "Laugh",
            .length = 2,
            .loop = true,
            .keys = {{0, p},
                     {0.2f, shake, Ease::Out},
                     {0.4f, back},
                     {0.6f, shake, Ease::Out},
                     {0.8f, back},
                     {1.0f, shake, Ease::Out},
                     {1.3f, back},
                     {1.6f, shake},
                     {2, p}}};
}

/// The knock-out swing with a heavy weapon over the right shoulder: drawn further back, brought down
/// across the front in both hands, carried through and lifted back to the shoulder. One second.
Motion guitarAttack() {
    Pose rest = haftHeld(stand().arm(kLeft, {-6, 0, 8}, 24, {0, 0, 0}, 30), {0.15f, 1.12f, 0.18f},
                         {-0.06f, 0.7f, -0.7f}, {1, 0, 0});
    Pose back = haftHeld(stand().lean({-6, 28, -6}).look(-4, -20).hipsAt({0.02f, -0.02f, -0.02f}, {0, 12, 0}),
                         {0.22f, 1.45f, -0.02f}, {-0.1f, 0.45f, -1}, {1, 0.3f, 0}, -0.12f);
    back = back.reach(kLeft, {0.1f, 1.42f, 0.06f}, {-1, -0.5f, -0.2f})
               .aim(kLeft, {-0.1f, 0.45f, -1}, {1, 0.3f, 0})
               .curl(kLeft, 90);
    Pose lunge = stand()
                     .hipsAt({-0.03f, -0.07f, 0.06f}, {8, -14, 0})
                     .feet({-0.1f, 0.075f, 0.24f}, {0.1f, 0.075f, -0.1f});
    Pose hit = haftHeld(lunge.lean({24, -30, 0}).look(10, 20), {0.04f, 1.08f, 0.42f}, {-0.25f, 0.05f, 1},
                        {0, -1, 0}, 0.13f);
    Pose through = haftHeld(lunge.lean({20, -40, 0}).look(12, 24), {-0.18f, 0.82f, 0.34f},
                            {-0.7f, -0.45f, 0.5f}, {0, -1, 0}, 0.13f);
    return {.name = "GuitarAttack",
            .length = 1,
            .keys = {{0, rest, Ease::Anticipate},
                     {0.3f, back, Ease::In},
                     {0.42f, hit, Ease::Out},
                     {0.55f, through},
                     {1, rest}}};
}

/// The rooftop push: a step in, the hands drawn to the chest, a lunge that shoves both arms out.
Motion pushOff() {
    Pose rest = stand();
    Pose gather = stand()
                      .hipsAt({0, -0.05f, -0.03f}, {0, 0, 0})
                      .lean({-4, 0, 0})
                      .reach(kLeft, {-0.1f, 1.15f, 0.18f})
                      .reach(kRight, {0.1f, 1.15f, 0.18f})
                      .curl(kLeft, 10)
                      .curl(kRight, 10);
    Pose shove = stand()
                     .hipsAt({0, -0.07f, 0.16f}, {6, 0, 0})
                     .feet({-0.1f, 0.075f, 0.4f}, {0.1f, 0.1f, -0.16f}, 0, 24)
                     .set(RToe, {-24, 0, 0})
                     .lean({16, 0, 0})
                     .look(-10)
                     .reach(kLeft, {-0.12f, 1.22f, 0.66f}, {-1, -0.5f, -0.3f})
                     .reach(kRight, {0.12f, 1.22f, 0.66f}, {1, -0.5f, -0.3f})
                     .curl(kLeft, 5)
                     .curl(kRight, 5);
    return {.name = "PushOff",
            .length = 1.4f,
            .keys = {{0, rest},
                     {0.25f, gather, Ease::In},
                     {0.4f, shove, Ease::Out},
                     {0.8f, shove.lean({12, 0, 0})},
                     {1.4f, rest}}};
}

/// The throw into the sea: the body gathered low at her right, heaved up and out, the arms following.
Motion throwing() {
    Pose low = stand()
                   .hipsAt({0.03f, -0.12f, -0.04f}, {10, 10, 0})
                   .feet({-0.12f, 0.075f, 0.16f}, {0.13f, 0.075f, -0.1f})
                   .lean({24, 26, 0})
                   .reach(kLeft, {0.1f, 0.78f, 0.32f})
                   .reach(kRight, {0.3f, 0.74f, 0.16f})
                   .curl(kLeft, 60)
                   .curl(kRight, 60);
    Pose heave = low.hipsAt({-0.01f, -0.02f, 0.08f}, {-4, -10, 0})
                     .lean({-10, -16, 0})
                     .look(-14)
                     .reach(kLeft, {-0.06f, 1.5f, 0.42f})
                     .reach(kRight, {0.12f, 1.55f, 0.4f})
                     .curl(kLeft, 10)
                     .curl(kRight, 10);
    Pose after =
        heave.lean({10, -8, 0}).look(6).reach(kLeft, {-0.1f, 1.2f, 0.5f}).reach(kRight, {0.14f, 1.2f, 0.5f});
    return {.name = "Throwing",
            .length = 1.8f,
            .keys = {{0, stand()},
                     {0.45f, low, Ease::Anticipate},
                     {0.8f, heave, Ease::Out},
                     {1.1f, after},
                     {1.8f, stand()}}};
}

/// "It's not what it looks like": drawn back, hands up with the palms out, the head shaking.
Motion gameOverPose() {
    Pose p = startled()
                 .reach(kLeft, {-0.16f, 1.28f, 0.3f}, {-1, -1, 0})
                 .reach(kRight, {0.16f, 1.3f, 0.3f}, {1, -1, 0})
                 .set(LHand, {-60, 0, 0})
                 .set(RHand, {-60, 0, 0})
                 .curl(kLeft, 5)
                 .curl(kRight, 5);
    return {.name = "GameOverPose",
            .length = 2,
            .loop = true,
            .breath = 2,
            .keys = {{0, p.look(-4, -10)},
                     {0.5f, p.look(-4, 10)},
                     {1, p.look(-4, -10)},
                     {1.5f, p.look(0, 8)},
                     {2, p.look(-4, -10)}}};
}

/// The game over's fall: the knees give, she sinks to the floor and hides her face in her hands.
Motion gameOverFall() {
    Pose sag = stand().hipsAt({0, -0.12f, 0}, {0, 0, 0}).lean({12, 0, 0}).look(20).arms({-10, 0, 6}, 20);
    Pose down = kneeling()
                    .lean({30, 0, 0})
                    .look(30)
                    .reach(kLeft, {-0.05f, 0.9f, 0.3f}, {-1, -1, 0})
                    .reach(kRight, {0.05f, 0.9f, 0.3f}, {1, -1, 0})
                    .curl(kLeft, 15)
                    .curl(kRight, 15);
    Pose sob = down.lean({36, 0, 4}).look(34, 0, -4);
    return {.name = "GameOverFall",
            .length = 4,
            .keys = {{0, stand()}, {0.4f, sag, Ease::In}, {0.9f, down, Ease::Out}, {2.4f, sob}, {4, down}}};
}

/// Before the police: "it wasn't me". A half step back, the right hand waving no before her face,
/// the left pressed to her chest, the head shaking.
Motion refuse() {
    Pose p = stand()
                 .hipsAt({0, -0.02f, -0.03f}, {-3, 0, 0})
                 .feet({-0.1f, 0.075f, 0.04f}, {0.11f, 0.075f, -0.1f})
                 .lean({-6, 0, 0})
                 .reach(kLeft, {-0.02f, 1.18f, 0.17f}, {-1, -1, -0.2f})
                 .set(LHand, {0, 0, 20})
                 .curl(kLeft, 10)
                 .reach(kRight, {0.14f, 1.27f, 0.34f}, {1, -1, 0})
                 .set(RHand, {-75, 0, 0})
                 .curl(kRight, 0);
    Pose left = p.reach(kRight, {0.04f, 1.27f, 0.35f}, {1, -1, 0}).look(-2, -14, 3);
    Pose right = p.reach(kRight, {0.24f, 1.27f, 0.32f}, {1, -1, 0}).look(-2, 14, -3);
    return {.name = "Refuse",
            .length = 1.2f,
            .loop = true,
            .breath = 1.5f,
            .keys = {{0, p}, {0.2f, left}, {0.5f, right}, {0.8f, left}, {1.05f, right}, {1.2f, p}}};
}

/// Let go by the police: a cheeky V beside the right eye, the head tipped to it, the left hand on
/// her hip and the weight on one leg, with a little bounce.
Motion wink() {
    Pose p = stand()
                 .hipsAt({0.03f, -0.01f, 0}, {0, -6, 5})
                 .feet({-0.1f, 0.075f, 0.02f}, {0.12f, 0.075f, 0.05f}, 0, 0)
                 .lean({-2, 6, -4})
                 .look(-4, 10, -12)
                 .reach(kRight, {0.27f, 1.4f, 0.1f}, {1, -0.6f, -0.2f})
                 .set(RHand, {-50, 0, -10})
                 .curl(kRight, 10)
                 .reach(kLeft, {-0.2f, 0.95f, 0.02f}, {-1, 0, -0.3f})
                 .set(LHand, {0, 0, 30})
                 .curl(kLeft, 40);
    Pose up = p.hipsAt({0.03f, 0.01f, 0}, {0, -6, 5}).look(-6, 12, -15);
    return {.name = "Wink",
            .length = 1.6f,
            .loop = true,
            .breath = 1,
            .keys = {{0, p}, {0.4f, up, Ease::Out}, {0.8f, p}, {1.2f, up, Ease::Out}, {1.6f, p}}};
}

/// Arrested: down on her knees, hands held behind her back, the head hung low.
Motion down() {
    Pose p = kneeling()
                 .lean({14, 0, 0})
                 .look(32)
                 .reach(kLeft, {-0.05f, 0.5f, -0.16f}, {-1, 0.2f, -1})
                 .reach(kRight, {0.05f, 0.5f, -0.17f}, {1, 0.2f, -1})
                 .curl(kLeft, 50)
                 .curl(kRight, 50);
    Pose slump = p.lean({18, 0, 2}).look(36, 0, -4);
    return {.name = "Down", .length = 4, .loop = true, .breath = 1.2f, .keys = {{0, p}, {2, slump}, {4, p}}};
}

}  // namespace

void addPlayerActions(ClipTable& out) {
    for (const Motion& m : {sit(), laugh(), guitarAttack(), pushOff(), throwing(), gameOverPose(),
                            gameOverFall(), refuse(), wink(), down()})
        add(out, m);
}

}  // namespace tov::kit
