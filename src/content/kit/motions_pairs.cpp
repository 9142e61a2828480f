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

/// Her belly, the front of it, in her own frame: where the knife goes in.
constexpr Vec3 kWound{0, 0.03f, 0.1f};

Motion knifeVictim() {
    // Grabbed by the shoulder, then doubled over the blade: the hips thrown back, the chest folding
    // forward round the wound, both hands going to it, the head dropping; then a stagger back off the
    // knife, a step with the right foot, and down.
    Pose grabbed = startled().look(-4, 0, -4);
    Pose hunched = stand()
                       .hipsAt({0.03f, -0.07f, -0.15f}, {18, 0, 3})
                       .set(Spine, {5, 0, -6})
                       .set(Chest, {8, 8, -10})
                       .look(14, 22, -10)
                       .reach(kLeft, {-0.1f, 0.98f, 0.19f}, {-1, -0.6f, 0})
                       .reach(kRight, {0.1f, 0.96f, 0.2f}, {1, -0.6f, 0})
                       .set(LHand, {-20, 0, 0})
                       .set(RHand, {-20, 0, 0})
                       .curl(kLeft, 55)
                       .curl(kRight, 55);
    Pose deeper = hunched.hipsAt({0.03f, -0.09f, -0.16f}, {21, 0, 3}).look(20, 24, -8);
    Pose offKnife = deeper.hipsAt({0.02f, -0.1f, -0.16f}, {16, -6, 4})
                        .feet({-0.1f, 0.075f, -0.02f}, {0.12f, 0.075f, -0.3f});
    Pose stepping = deeper.hipsAt({0.01f, -0.09f, -0.12f}, {15, -3, 2})
                        .feet({-0.1f, 0.075f, 0.0f}, {0.11f, 0.16f, -0.16f}, 0, 20);
    Pose knees = kneeling()
                     .lean({34, 0, 6})
                     .look(20)
                     .reach(kLeft, {-0.06f, 0.66f, 0.2f})
                     .reach(kRight, {0.06f, 0.64f, 0.2f});
    return {.name = kKnifeDeathClip,
            .length = 2.8f,
            .keys = {{0, stand()},
                     {0.3f, grabbed, Ease::Out},
                     {kStabAt, hunched, Ease::Out},
                     {0.85f, deeper},
                     {1.05f, stepping},
                     {1.2f, offKnife},
                     // The knees give where the stagger left her feet.
                     {1.5f, sinking().feet({-0.1f, 0.075f, -0.02f}, {0.12f, 0.075f, -0.3f})},
                     {1.68f, knees, Ease::Out},
                     {2.25f, lyingOnSide(), Ease::Out},
                     {2.8f, lyingOnSide()}}};
}

/// The knife hand placed so that the blade runs `along` with its point `in` metres past `at`.
Pose knifeIn(const Pose& p, Vec3 at, Vec3 along, float in) {
    Vec3 dir = normalized(along);
    Vec3 edge = normalized(Vec3{0, -1, 0} - dir * dir.y);  // the edge down, square to the blade
    // The grip is a knife's length behind the point, the wrist above the fist (weapons.h).
    constexpr float kPoint = 0.275f;
    Vec3 grip = at + dir * (in - kPoint);
    Vec3 wrist = grip - edge * 0.062f - dir * 0.012f;
    return p.reach(kRight, wrist, {0.8f, -1, -0.6f}).aim(kRight, dir, edge).curl(kRight, 92);
}

Motion knifePlayer() {
    Motion victim = knifeVictim();
    float apart = kKnifeKillDistance;
    Vec3 wound = victimPoint(victim, kStabAt, apart, Spine, kWound);
    Vec3 woundLater = victimPoint(victim, 0.85f, apart, Spine, kWound);
    Vec3 shoulder = victimPoint(victim, 0.3f, apart, RShoulder, {0, 0.02f, -0.03f});
    Vec3 shoulderAtStab = victimPoint(victim, kStabAt, apart, RShoulder, {0, 0.02f, -0.03f});
    // An underhand thrust into the belly: the fist low, the blade rising into her.
    const Vec3 thrust{-0.06f, 0.42f, 1};
    // Drawn back low at her right hip, the body coiled away, the left hand seizing the shoulder.
    Pose drawn = stand()
                     .hipsAt({0.02f, -0.05f, 0.06f}, {0, 14, 0})
                     .feet({-0.1f, 0.075f, 0.2f}, {0.1f, 0.075f, -0.06f}, 0, 6)
                     .lean({8, 18, 0})
                     .look(10, -14)
                     .reach(kLeft, shoulder, {-1, -0.6f, -0.4f})
                     .curl(kLeft, 70);
    drawn = drawn.reach(kRight, {0.24f, 0.88f, -0.12f}, {1, -0.2f, -1})
                .aim(kRight, {0, 0.3f, 1})
                .curl(kRight, 92);
    Pose stepping = stand()
                        .hipsAt({0.01f, -0.03f, 0.03f}, {0, 8, 0})
                        .feet({-0.1f, 0.13f, 0.1f}, {0.1f, 0.075f, -0.04f}, 10, 4)
                        .lean({4, 10, 0})
                        .look(6, -8)
                        .reach(kLeft, shoulder + Vec3{0.02f, 0.02f, -0.1f}, {-1, -0.6f, -0.4f})
                        .curl(kLeft, 40);
    stepping = stepping.reach(kRight, {0.22f, 0.9f, -0.06f}, {1, -0.2f, -1})
                   .aim(kRight, {0, 0.3f, 1})
                   .curl(kRight, 92);
    // The thrust: hips and shoulder driven into it, the left hand pulling her onto the blade.
    Pose stab = stand()
                    .hipsAt({-0.04f, -0.07f, 0.07f}, {4, -10, -2})
                    .feet({-0.1f, 0.075f, 0.2f}, {0.1f, 0.075f, -0.1f}, 0, 10)
                    .lean({8, -14, -12})
                    .look(20, 18, -10)
                    .reach(kLeft, shoulderAtStab, {-1, -0.6f, -0.4f})
                    .curl(kLeft, 75);
    stab = knifeIn(stab, wound, thrust, 0.12f);
    Pose deeper = knifeIn(stab.lean({10, -16, -13}).hipsAt({-0.04f, -0.08f, 0.08f}, {5, -12, -2}), woundLater,
                          thrust + Vec3{0, 0.1f, 0}, 0.15f);
    // Pulled out and back, the blade held low before her.
    Pose pull = stand()
                    .hipsAt({0, -0.03f, 0.03f}, {0, 6, 0})
                    .feet({-0.1f, 0.075f, 0.2f}, {0.1f, 0.075f, -0.1f}, 0, 6)
                    .lean({4, 6, 0})
                    .look(14)
                    .arm(kLeft, {-10, 0, 8}, 30, {0, 0, 0}, 30);
    pull = pull.reach(kRight, {0.2f, 0.92f, 0.14f}, {1, -1, -0.4f})
               .aim(kRight, {0.1f, -0.2f, 1})
               .curl(kRight, 92);
    Pose after = stand().look(16).arm(kLeft, {-4, 0, 6}, 20, {0, 0, 0}, 30);
    after = after.reach(kRight, {0.2f, 0.86f, 0.08f}, {1, -1, -0.2f})
                .aim(kRight, {0.15f, -0.6f, 1})
                .curl(kRight, 92);
    return {.name = kKnifeKillClip,
            .length = 2.2f,
            .keys = {{0, stand().curl(kRight, 92), Ease::Smooth},
                     {0.14f, stepping},
                     {0.32f, drawn, Ease::In},
                     {kStabAt, stab, Ease::Out},
                     {0.85f, deeper},
                     {1.1f, pull, Ease::Out},
                     {1.6f, pull.look(20)},
                     {2.2f, after}},
            .events = {{kStabAt, kStabEvent}}};
}

// ---- the chainsaw --------------------------------------------------------------------------

/// The saw in both hands, the right fist at `rightHand`, pointing at `toward`, on a body leaning
/// `lean` whose hips and feet `base` has set.
Pose sawAt(const Pose& base, Vec3 rightHand, Vec3 toward, Turn lean, Vec3 elbow = Vec3{1, -0.4f, -1}) {
    return sawHeld(base.lean(lean), rightHand, toward - rightHand, elbow);
}

Motion sawThrustPlayer() {
    Pose hold = twoHanded();
    Pose lunge =
        stand().hipsAt({0, -0.07f, 0.1f}, {4, 0, 0}).feet({-0.1f, 0.075f, 0.24f}, {0.11f, 0.075f, -0.14f});
    Pose in = sawAt(lunge, {0.16f, 0.98f, 0.34f}, {0.0f, 1.0f, 0.9f}, {14, -6, 0});
    Pose shake = sawAt(lunge.hipsAt({0.01f, -0.08f, 0.11f}, {5, 2, 0}), {0.16f, 0.97f, 0.36f},
                       {0.0f, 0.98f, 0.9f}, {16, -3, 2});
    Pose back = sawHeld(stand().lean({-4, 6, 0}), {0.17f, 0.94f, 0.12f}, {-0.3f, -0.05f, 1});
    std::vector<Key> keys{{0, hold}, {0.6f, back, Ease::Anticipate}, {0.9f, in, Ease::Out}};
    for (float t = 1.05f; t < 3.1f; t += 0.24f) keys.push_back({t, shake}), keys.push_back({t + 0.12f, in});
    keys.push_back({3.6f, sawHeld(stand().lean({8, -8, 0}), {0.17f, 0.92f, 0.16f}, {-0.35f, -0.12f, 1})});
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
    Pose wind = sawAt(stand().hipsAt({0.02f, -0.04f, 0}, {0, 16, 0}), {0.3f, 0.98f, 0.04f},
                      {0.4f, 1.0f, 0.7f}, {4, 30, 0});
    Pose lunge = stand().feet({-0.12f, 0.075f, 0.22f}, {0.1f, 0.075f, -0.1f});
    Pose cut = sawAt(lunge.hipsAt({-0.01f, -0.07f, 0.08f}, {4, -6, 0}), {0.02f, 1.0f, 0.26f},
                     {-0.12f, 1.02f, 0.9f}, {12, -10, 0});
    Pose through = sawAt(lunge.hipsAt({-0.02f, -0.07f, 0.06f}, {4, -16, 0}), {-0.22f, 1.0f, 0.2f},
                         {-0.75f, 1.02f, 0.6f}, {12, -36, 0});
    Pose carried = sawAt(lunge.hipsAt({-0.02f, -0.07f, 0.06f}, {4, -16, 0}), {-0.24f, 0.98f, 0.14f},
                         {-0.85f, 0.98f, 0.4f}, {14, -40, 0});
    return {.name = "ChainsawKill2",
            .length = 2.8f,
            .keys = {{0, hold},
                     {0.6f, wind, Ease::Anticipate},
                     {1.0f, cut},
                     {1.3f, through, Ease::Out},
                     {1.7f, carried},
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
    Pose high =
        sawAt(stand().look(-16), {0.14f, 1.62f, 0.06f}, {0.0f, 1.95f, 0.5f}, {-10, 0, 0}, {1, 0.4f, -0.6f});
    Pose lunge =
        stand().hipsAt({0, -0.1f, 0.08f}, {6, 0, 0}).feet({-0.1f, 0.075f, 0.22f}, {0.11f, 0.075f, -0.14f});
    Pose down = sawAt(lunge.look(12), {0.12f, 1.04f, 0.34f}, {0.02f, 0.86f, 0.9f}, {22, 0, 0});
    Pose press = sawAt(lunge.look(14), {0.12f, 1.0f, 0.36f}, {0.02f, 0.8f, 0.9f}, {26, 2, 2});
    std::vector<Key> keys{{0, hold}, {0.9f, high, Ease::Anticipate}, {1.3f, down, Ease::In}};
    for (float t = 1.5f; t < 2.9f; t += 0.26f) keys.push_back({t, press}), keys.push_back({t + 0.13f, down});
    keys.push_back({3.4f, sawHeld(stand().lean({10, -8, 0}), {0.17f, 0.92f, 0.16f}, {-0.35f, -0.12f, 1})});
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
