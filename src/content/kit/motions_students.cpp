// Students' own motions: the chat poses at their spot before class, the answers to a greeting or a
// compliment, and fright.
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

/// Frightened: cowering away from what she saw. The weight goes back onto the rear foot, the knees
/// give a little, the shoulders come up round the neck and the head ducks between them; the elbows
/// are pinned to her sides and the fists held up before her mouth. All of her trembles, fast and small.
Motion scared(const std::string& name) {
    Pose cower = stand()
                     .hipsAt({0, -0.06f, -0.07f}, {-6, 0, 0})
                     .feet({-0.1f, 0.075f, 0.06f}, {0.12f, 0.075f, -0.16f}, 0, 0)
                     .set(Spine, {-4, 0, 0})
                     .set(Chest, {14, 0, 0})
                     .set(LShoulder, {0, 0, 14})
                     .set(RShoulder, {0, 0, 14})
                     .look(10, -12, 4)
                     .reach(kLeft, {-0.05f, 1.2f, 0.16f}, {-0.35f, -1, 0.1f})
                     .reach(kRight, {0.04f, 1.23f, 0.17f}, {0.35f, -1, 0.1f})
                     .set(LHand, {-30, 0, 0})
                     .set(RHand, {-30, 0, 0})
                     .curl(kLeft, 70)
                     .curl(kRight, 70);
    // The tremble: a shiver through the shoulders and head several times a second, and once in
    // each cycle a flinch that draws her further in and glances aside.
    auto shiver = [](const Pose& p, float side) {
        return p.add(Chest, {0, 1.5f * side, -1.5f * side})
            .add(Head, {side, -3 * side, 2 * side})
            .add(side > 0 ? LShoulder : RShoulder, {0, 0, 2.5f});
    };
    Pose flinch = cower.hipsAt({0, -0.08f, -0.09f}, {-8, 0, 0})
                      .add(Chest, {6, 0, 0})
                      .add(LShoulder, {0, 0, 5})
                      .add(RShoulder, {0, 0, 5})
                      .look(16, 18, -6);
    std::vector<Key> keys{{0, cower}};
    for (int i = 1; i < 24; ++i) {
        float t = 0.1f * float(i);
        keys.push_back({t, shiver(t >= 1.0f && t < 1.5f ? flinch : cower, i % 2 ? 1.0f : -1.0f)});
    }
    keys.push_back({2.4f, cower});
    return {.name = name, .length = 2.4f, .loop = true, .breath = 3, .keys = keys};
}

}  // namespace

void addStudentMotions(ClipTable& out) {
    for (const Motion& m : {chatListen(), chatTalk(), chatLaugh(), chatCrossed(), chatPhone(), answerHi(),
                            answerCompliment(), scared("Scared")})
        add(out, m);
}

}  // namespace tov::kit
