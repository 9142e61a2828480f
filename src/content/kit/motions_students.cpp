// Students' and teachers' own motions: the chat poses at their spot before class, the answers to a
// greeting, fright, the knock-out and death, and the limp body carried or thrown.
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

using namespace poses;

Pose handsBehind() {
    return stand()
        .reach(kLeft, {-0.05f, 0.86f, -0.14f}, {-1, -1, 0.3f})
        .reach(kRight, {0.05f, 0.86f, -0.15f}, {1, -1, 0.3f})
        .curl(kLeft, 40)
        .curl(kRight, 40);
}

/// Listening: hands behind the back, nodding now and then, the weight moving.
Motion chatListen() {
    Pose p = handsBehind().look(2, -4, 3);
    return {.name = "ChatListen",
            .length = 6,
            .loop = true,
            .breath = 1.2f,
            .shift = 0.012f,
            .keys = {{0, p},
                     {1.6f, p},
                     {1.9f, p.look(12, -4, 3)},
                     {2.2f, p},
                     {2.5f, p.look(10, -2, 4)},
                     {2.9f, p},
                     {4.5f, p.look(0, 8, -3)},
                     {6, p}}};
}

/// Talking with the hands: each hand in turn opens out before her as she makes a point.
Motion chatTalk() {
    Pose p = stand().look(-2, 4, 0);
    Pose a = p.reach(kRight, {0.2f, 1.06f, 0.3f}, {1, -1, -0.3f})
                 .set(RHand, {-20, 0, 20})
                 .curl(kRight, 8)
                 .reach(kLeft, {-0.12f, 0.96f, 0.2f}, {-1, -1, -0.3f});
    Pose b = p.reach(kLeft, {-0.22f, 1.1f, 0.28f}, {-1, -1, -0.3f})
                 .set(LHand, {-20, 0, 20})
                 .curl(kLeft, 8)
                 .reach(kRight, {0.12f, 0.96f, 0.2f}, {1, -1, -0.3f})
                 .look(-4, -6, 3);
    Pose both = p.reach(kRight, {0.18f, 1.12f, 0.3f}).reach(kLeft, {-0.18f, 1.12f, 0.3f}).look(-6, 0, 0);
    return {.name = "ChatTalk",
            .length = 4.8f,
            .loop = true,
            .breath = 1,
            .keys = {{0, a},
                     {1.2f, b, Ease::Overshoot},
                     {2.4f, both, Ease::Overshoot},
                     {3.6f, a.look(0, 8)},
                     {4.8f, a}}};
}

/// Laughing with friends: a hand up before the mouth, the shoulders shaking.
Motion chatLaugh() {
    Pose p = stand()
                 .reach(kRight, {0.04f, 1.33f, 0.16f}, {1, -1, -0.2f})
                 .set(RHand, {0, 0, -25})
                 .curl(kRight, 30)
                 .reach(kLeft, {0.02f, 1.0f, 0.16f}, {-1, -1, 0})
                 .curl(kLeft, 30)
                 .look(-6, 10, 6);
    Pose shake = p.lean({8, 0, 0}).look(4, 10, 8);
    return {.name = "ChatLaugh",
            .length = 2.4f,
            .loop = true,
            .keys = {{0, p},
                     {0.3f, shake, Ease::Out},
                     {0.6f, p},
                     {0.9f, shake, Ease::Out},
                     {1.2f, p},
                     {1.5f, shake, Ease::Out},
                     {2.4f, p}}};
}

/// Arms crossed, the weight on one hip, the head cocked.
Motion chatCrossed() {
    Pose p = stand()
                 .hipsAt({-0.025f, -0.012f, 0}, {0, 4, -5})
                 .reach(kRight, {-0.13f, 1.06f, 0.16f}, {1, -1, 0})
                 .reach(kLeft, {0.14f, 1.04f, 0.12f}, {-1, -1, 0})
                 .set(RHand, {0, 0, -10})
                 .set(LHand, {0, 0, -10})
                 .curl(kLeft, 50)
                 .curl(kRight, 50)
                 .look(-3, -6, 8);
    return {.name = "ChatCrossed",
            .length = 5,
            .loop = true,
            .breath = 1.2f,
            .keys = {{0, p}, {2.5f, p.look(-1, 6, 6)}, {5, p}}};
}

/// Looking at her phone while the others talk.
Motion chatPhone() {
    Pose p = stand()
                 .reach(kRight, {0.06f, 1.16f, 0.26f}, {1, -1, -0.3f})
                 .reach(kLeft, {-0.02f, 1.14f, 0.25f}, {-1, -1, -0.3f})
                 .set(RHand, {0, 0, -30})
                 .set(LHand, {0, 0, -30})
                 .curl(kRight, 35)
                 .curl(kLeft, 35)
                 .look(28, 0, 4);
    return {.name = "ChatPhone",
            .length = 4,
            .loop = true,
            .breath = 1,
            .shift = 0.01f,
            .keys = {{0, p}, {2, p.look(26, 4, 2)}, {4, p}}};
}

/// Answering a greeting: the left hand waves back.
Motion answerHi() {
    Pose up = stand().look(-3, -8, 6).reach(kLeft, {-0.24f, 1.5f, 0.12f}, {-1, -0.6f, 0.1f}).curl(kLeft, 5);
    Pose out = up.reach(kLeft, {-0.33f, 1.46f, 0.1f});
    return {.name = "AnswerHi",
            .length = 2,
            .loop = true,
            .breath = 1,
            .keys = {{0, up}, {0.25f, out}, {0.5f, up}, {0.75f, out}, {1, up}, {2, up}}};
}

/// Answering a compliment: bashful, hands behind the back, a sway from side to side.
Motion answerCompliment() {
    Pose p = handsBehind().look(10, -10, 12).lean({2, 0, 0});
    return {.name = "AnswerCompliment",
            .length = 3,
            .loop = true,
            .breath = 1,
            .keys = {{0, p.hipsAt({-0.02f, -0.01f, 0}, {0, 6, -4})},
                     {1.5f, p.hipsAt({0.02f, -0.01f, 0}, {0, -6, 4}).look(10, 6, -10)},
                     {3, p.hipsAt({-0.02f, -0.01f, 0}, {0, 6, -4})}}};
}

/// Frightened: drawn back, hands up, trembling.
Motion scared(const std::string& name) {
    Pose p = startled();
    Pose shiver = p.lean({-8, 2, 2}).look(-6, 4, 2);
    return {
        .name = name,
        .length = 1.2f,
        .loop = true,
        .breath = 3,
        .keys = {{0, p}, {0.15f, shiver}, {0.3f, p}, {0.45f, shiver}, {0.6f, p}, {0.9f, shiver}, {1.2f, p}}};
}

/// Knocked out: the head snaps aside, the knees go, she drops onto her side.
Motion knockedOut() {
    Pose snap = stand().look(-10, 30, 24).lean({-6, 10, 8}).arms({-10, 0, 30}, 20, {0, 0, 0}, 10);
    return {.name = "KnockedOut",
            .length = 1.4f,
            .keys = {{0, stand(), Ease::Out},
                     {0.15f, snap},
                     {0.42f, sinking().look(20, 10, 20)},
                     {0.6f, kneeling().lean({20, 14, 20}).look(30, 0, 20), Ease::In},
                     {1.0f, lyingOnSide(), Ease::Out},
                     {1.4f, lyingOnSide()}}};
}

/// Dying where she stands: hands to the chest, the knees give, she falls and lies still.
Motion dead() {
    Pose clutch = stand()
                      .hipsAt({0, -0.06f, -0.02f}, {6, 0, 0})
                      .lean({20, 0, 0})
                      .look(16)
                      .reach(kLeft, {-0.03f, 1.14f, 0.18f})
                      .reach(kRight, {0.03f, 1.16f, 0.18f})
                      .curl(kLeft, 60)
                      .curl(kRight, 60);
    return {.name = "Dead",
            .length = 2.4f,
            .keys = {{0, stand()},
                     {0.35f, clutch, Ease::Out},
                     {0.78f, sinking()},
                     {0.96f, kneeling().lean({34, 0, 0}).look(24), Ease::In},
                     {1.7f, lyingFaceDown(), Ease::Out},
                     {2.4f, lyingFaceDown()}}};
}

/// A body over someone's shoulder: folded at the hips, which stay where they were, the head and arms
/// hanging down one side and the legs down the other.
Pose limpOverShoulder() {
    Pose p = stand()
                 .freeLeg(kLeft, {-150, 0, 4}, 30, 30)
                 .freeLeg(kRight, {-145, 0, -4}, 40, 30)
                 .lean({20, 0, 0})
                 .look(30)
                 .arms({-140, 0, 10}, 15, {0, 0, 0}, 25);
    return p.whole({150, 0, 0});
}

Motion carried() {
    Pose p = limpOverShoulder();
    return {.name = "Carried",
            .length = 1.2f,
            .loop = true,
            .keys = {{0, p}, {0.6f, p.look(34, 4, 4).lean({24, 0, 2})}, {1.2f, p}}};
}

/// Thrown into the sea: limp, tumbling over as she goes.
Motion thrown() {
    Pose p = limpOverShoulder();
    return {.name = "Thrown",
            .length = 1.8f,
            .keys = {
                {0, p}, {0.8f, p.whole({-70, 0, 20}), Ease::In}, {1.8f, lyingFaceDown().whole({-20, 0, 0})}}};
}

/// The teacher down on one knee beside a body, reaching to it.
Motion kneelByBody() {
    Pose p = kneelingOnOne();
    return {.name = "KneelByBody",
            .length = 4,
            .loop = true,
            .breath = 1.4f,
            .keys = {{0, p}, {2, p.look(16, -8).reach(kRight, {0.1f, 0.3f, 0.46f})}, {4, p}}};
}

}  // namespace

void addStudentMotions(ClipTable& out) {
    for (const Motion& m :
         {chatListen(), chatTalk(), chatLaugh(), chatCrossed(), chatPhone(), answerHi(), answerCompliment(),
          scared("Scared"), knockedOut(), dead(), carried(), thrown(), kneelByBody()})
        add(out, m);
}

}  // namespace tov::kit
