// The two-person kills. Both clips of a pair are written about one origin: the player stands at it
// facing +Z, the victim kKnifeKillDistance (or kChainsawKillDistance) ahead of her, facing back.
// The player's hands are placed where the victim's body is at the moment they meet, worked out from
// the victim's own table, so the two meet however either is changed.
#include "content/kit/motions.h"
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

using namespace poses;

/// A point of the victim's figure at `seconds` of its motion, in the player's space.
Vec3 victimPoint(const Motion& victim, float seconds, float apart, Bone bone, Vec3 offset) {
    Placed b = placeOf(poseAt(victim, seconds), bone);
    Vec3 p = b.at + b.turn * offset;
    return {-p.x, p.y, apart - p.z};  // turned half round and set `apart` ahead
}

constexpr float kStabAt = 0.5f;  // seconds into the knife kill

Motion knifeVictim() {
    // Folding round the blow, the hips thrown back so that her head stays clear of the player's.
    Pose hunched = stand()
                       .hipsAt({0, -0.06f, -0.1f}, {12, 0, 0})
                       .lean({14, 0, 0})
                       .look(14)
                       .reach(kLeft, {-0.05f, 1.02f, 0.2f}, {-1, -1, 0.2f})
                       .reach(kRight, {0.05f, 1.0f, 0.21f}, {1, -1, 0.2f})
                       .curl(kLeft, 50)
                       .curl(kRight, 50);
    Pose stagger = hunched.hipsAt({0.02f, -0.1f, -0.14f}, {14, -6, 4})
                       .feet({-0.1f, 0.075f, -0.02f}, {0.12f, 0.075f, -0.3f});
    Pose knees = kneeling()
                     .lean({34, 0, 6})
                     .look(20)
                     .reach(kLeft, {-0.04f, 0.7f, 0.2f})
                     .reach(kRight, {0.04f, 0.68f, 0.2f});
    return {.name = kKnifeDeathClip,
            .length = 2.8f,
            .keys = {{0, stand()},
                     {0.35f, startled(), Ease::Out},
                     {kStabAt, hunched, Ease::Out},
                     {1.0f, stagger},
                     {1.4f, sinking()},
                     {1.58f, knees, Ease::Out},
                     {2.2f, lyingOnSide(), Ease::Out},
                     {2.8f, lyingOnSide()}}};
}

Motion knifePlayer() {
    Motion victim = knifeVictim();
    float apart = kKnifeKillDistance;
    // The fist lands just short of the chest so that the blade, beyond it, is in.
    Vec3 chest = victimPoint(victim, kStabAt, apart, Chest, {0, -0.02f, 0.11f});
    Vec3 shoulder = victimPoint(victim, kStabAt, apart, RShoulder, {0, 0, 0.05f});
    Pose drawn = stand()
                     .hipsAt({0.02f, -0.04f, 0.02f}, {0, 10, 0})
                     .lean({4, 16, 0})
                     .look(4, -12)
                     .reach(kRight, {0.2f, 0.96f, -0.1f}, {1, -0.4f, -1})
                     .reach(kLeft, shoulder + Vec3{0, 0, -0.05f}, {-1, -1, 0})
                     .set(RHand, {-20, 0, 0})
                     .curl(kRight, 92)
                     .curl(kLeft, 60);
    Pose stab = stand()
                    .hipsAt({0, -0.06f, 0.1f}, {4, -8, 0})
                    .feet({-0.1f, 0.075f, 0.26f}, {0.1f, 0.075f, -0.1f}, 0, 10)
                    .lean({12, -12, 0})
                    .look(4, 6)
                    .reach(kRight, chest - Vec3{0, 0, 0.17f}, {1, -1, -0.4f})
                    .reach(kLeft, shoulder, {-1, -1, 0})
                    .set(RHand, {-70, 0, 0})
                    .curl(kRight, 92)
                    .curl(kLeft, 60);
    Pose pull = stand()
                    .hipsAt({0, -0.03f, 0.02f}, {0, 4, 0})
                    .lean({2, 6, 0})
                    .look(10)
                    .reach(kRight, {0.18f, 0.98f, 0.16f}, {1, -1, -0.4f})
                    .curl(kRight, 92);
    return {.name = kKnifeKillClip,
            .length = 2.2f,
            .keys = {{0, stand(), Ease::Smooth},
                     {0.3f, drawn, Ease::In},
                     {kStabAt, stab, Ease::Out},
                     {0.85f, stab.lean({14, -10, 0})},
                     {1.3f, pull},
                     {2.2f, pull.arm(kRight, {-2, 0, 6}, 14, {0, 0, 0}, 92)}},
            .events = {{kStabAt, kStabEvent}}};
}

// ---- the chainsaw --------------------------------------------------------------------------

/// The saw's bar points ahead of the left hand; this far in is where its teeth meet the victim.
Pose sawAt(Vec3 rightHand, Vec3 leftHand, Turn lean) {
    return twoHanded()
        .lean(lean)
        .reach(kRight, rightHand, {1, -0.4f, -1})
        .reach(kLeft, leftHand, {-1, -1, -0.2f});
}

Motion sawThrustPlayer() {
    Pose hold = twoHanded();
    Pose in = sawAt({0.16f, 0.98f, 0.34f}, {0.04f, 1.02f, 0.56f}, {14, -6, 0})
                  .hipsAt({0, -0.07f, 0.1f}, {4, 0, 0})
                  .feet({-0.1f, 0.075f, 0.24f}, {0.11f, 0.075f, -0.14f});
    Pose shake = in.lean({16, -3, 2}).hipsAt({0.01f, -0.08f, 0.11f}, {5, 2, 0});
    std::vector<Key> keys{{0, hold}, {0.6f, hold.lean({-4, 6, 0}), Ease::Anticipate}, {0.9f, in, Ease::Out}};
    for (float t = 1.05f; t < 3.1f; t += 0.24f) keys.push_back({t, shake}), keys.push_back({t + 0.12f, in});
    keys.push_back({3.6f, hold.lean({2, 0, 0})});
    keys.push_back({4.5f, hold});
    return {.name = "ChainsawKill1", .length = 4.5f, .keys = keys};
}

Motion sawThrustVictim() {
    Pose jolt = stand()
                    .hipsAt({0, -0.08f, -0.06f}, {12, 0, 0})
                    .lean({24, 0, 0})
                    .look(-10)
                    .reach(kLeft, {-0.12f, 1.0f, 0.3f})
                    .reach(kRight, {0.12f, 1.0f, 0.3f})
                    .curl(kLeft, 10)
                    .curl(kRight, 10);
    Pose shake = jolt.lean({20, 4, -4}).look(-16, 6, 6);
    std::vector<Key> keys{{0, stand()}, {0.6f, startled(), Ease::Out}, {0.9f, jolt, Ease::Out}};
    for (float t = 1.05f; t < 3.1f; t += 0.24f) keys.push_back({t, shake}), keys.push_back({t + 0.12f, jolt});
    keys.push_back({3.4f, sinking(), Ease::In});
    keys.push_back({3.8f, sittingOnFloor(), Ease::Out});
    keys.push_back({4.2f, lyingOnBack(), Ease::Out});
    keys.push_back({4.5f, lyingOnBack()});
    return {.name = "ChainsawKill1", .length = 4.5f, .keys = keys};
}

/// The sweep: drawn back to her right, the bar still pointing ahead, then swung across the victim's
/// middle from right to left and carried through.
Motion sawSweepPlayer() {
    Pose hold = twoHanded();
    Pose wind =
        sawAt({0.3f, 0.98f, 0.04f}, {0.3f, 1.0f, 0.3f}, {4, 30, 0}).hipsAt({0.02f, -0.04f, 0}, {0, 16, 0});
    Pose cut = sawAt({0.02f, 1.0f, 0.26f}, {-0.04f, 1.02f, 0.52f}, {12, -10, 0})
                   .hipsAt({-0.01f, -0.07f, 0.08f}, {4, -6, 0})
                   .feet({-0.12f, 0.075f, 0.22f}, {0.1f, 0.075f, -0.1f});
    Pose through = sawAt({-0.22f, 1.0f, 0.2f}, {-0.36f, 1.02f, 0.42f}, {12, -36, 0})
                       .hipsAt({-0.02f, -0.07f, 0.06f}, {4, -16, 0})
                       .feet({-0.12f, 0.075f, 0.22f}, {0.1f, 0.075f, -0.1f});
    return {.name = "ChainsawKill2",
            .length = 2.8f,
            .keys = {{0, hold},
                     {0.6f, wind, Ease::Anticipate},
                     {1.0f, cut},
                     {1.3f, through, Ease::Out},
                     {1.7f, through.lean({14, -40, 0})},
                     {2.8f, hold}}};
}

Motion sawSweepVictim() {
    Pose hit = startled().hipsAt({0.04f, -0.08f, -0.05f}, {6, 30, -8}).lean({14, 24, -10}).look(10, 20, -10);
    return {.name = "ChainsawKill2",
            .length = 2.8f,
            .keys = {{0, stand()},
                     {0.5f, startled(), Ease::Out},
                     {1.0f, hit, Ease::Out},
                     {1.38f, sinking()},
                     {1.56f, kneeling().lean({20, 20, -16}).look(20, 0, -14), Ease::In},
                     {2.3f, lyingOnSide(), Ease::Out},
                     {2.8f, lyingOnSide()}}};
}

Motion sawOverheadPlayer() {
    Pose hold = twoHanded();
    Pose high = sawAt({0.14f, 1.62f, 0.06f}, {0.06f, 1.72f, 0.26f}, {-10, 0, 0}).look(-16);
    Pose down = sawAt({0.12f, 1.08f, 0.34f}, {0.04f, 1.0f, 0.56f}, {22, 0, 0})
                    .hipsAt({0, -0.1f, 0.08f}, {6, 0, 0})
                    .feet({-0.1f, 0.075f, 0.22f}, {0.11f, 0.075f, -0.14f})
                    .look(12);
    Pose press = down.lean({26, 2, 2});
    std::vector<Key> keys{{0, hold}, {0.9f, high, Ease::Anticipate}, {1.3f, down, Ease::In}};
    for (float t = 1.5f; t < 2.9f; t += 0.26f) keys.push_back({t, press}), keys.push_back({t + 0.13f, down});
    keys.push_back({3.4f, hold.lean({4, 0, 0})});
    keys.push_back({4.1f, hold});
    return {.name = "ChainsawKill3", .length = 4.1f, .keys = keys};
}

Motion sawOverheadVictim() {
    Pose cower = kneeling()
                     .lean({24, 0, 0})
                     .look(20)
                     .reach(kLeft, {-0.02f, 1.12f, 0.2f}, {-1, 0.2f, 0})
                     .reach(kRight, {0.02f, 1.14f, 0.2f}, {1, 0.2f, 0})
                     .curl(kLeft, 20)
                     .curl(kRight, 20);
    Pose hit = cower.lean({34, 0, 6}).look(30, 0, 10);
    std::vector<Key> keys{{0, stand()},
                          {0.4f, startled(), Ease::Out},
                          {0.76f, sinking()},
                          {0.95f, cower, Ease::Out},
                          {1.3f, hit, Ease::Out}};
    for (float t = 1.5f; t < 2.9f; t += 0.26f)
        keys.push_back({t, hit.look(24, 6, 4)}), keys.push_back({t + 0.13f, hit});
    keys.push_back({3.5f, lyingOnSide(), Ease::In});
    keys.push_back({4.1f, lyingOnSide()});
    return {.name = "ChainsawKill3", .length = 4.1f, .keys = keys};
}

}  // namespace

void addPairMotions(ClipTable& out) {
    add(out, knifePlayer());
    // The "Kill" switch lays the same stab over the arms; the clip player's clip has the event.
    Motion stab = knifePlayer();
    stab.name = "Kill";
    stab.events.clear();
    add(out, stab);
    add(out, knifeVictim());
    // Both sides of a chainsaw kill share the state's name; the victim's are kept under "Victim".
    for (const Motion& m : {sawThrustPlayer(), sawSweepPlayer(), sawOverheadPlayer()}) add(out, m);
    for (Motion m : {sawThrustVictim(), sawSweepVictim(), sawOverheadVictim()}) {
        m.name += "Victim";
        add(out, m);
    }
}

}  // namespace tov::kit
