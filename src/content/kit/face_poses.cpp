// The poses of the face's blend shapes: what the brows, lids and mouth do in each expression.
// Lids are measured as shares of the eye's height, brows and mouth in millimetres.
#include "content/kit/face_parts.h"

namespace tov::kit {
namespace {

FacePose brows(float inner, float mid, float outer, float knit) {
    FacePose p;
    p.browInner = inner, p.browMid = mid, p.browOuter = outer, p.browKnit = knit;
    return p;
}
FacePose& lids(FacePose& p, std::array<float, 3> upper, std::array<float, 3> lower) {
    for (int i = 0; i < 3; ++i) p.upper[i] = upper[size_t(i)], p.lower[i] = lower[size_t(i)];
    return p;
}
FacePose& mouth(FacePose& p, float corners, float wider, float open, float upperLip = 0, float arch = 0) {
    p.corners = corners, p.wider = wider, p.open = open, p.upperLip = upperLip, p.arch = arch;
    return p;
}

std::vector<FacePose> makePoses() {
    std::vector<FacePose> poses(kFaceShapeCount);
    // Surprised: brows high and round, eyes wide open, a small round mouth.
    mouth(lids(poses[Surprised] = brows(7, 8, 5, 0), {0, 0, 0}, {0, 0, 0}), -0.6f, -3.2f, 6, 0.8f);
    // Cold fury: brows low and level; hard, flat upper lids hiding the top of the iris, the lower
    // ones raised a little to narrow the eyes; a small, flat, tight mouth.
    mouth(lids(poses[ColdFury] = brows(-5, -5.5f, -3.5f, 1.6f), {0.44f, 0.46f, 0.44f}, {0.1f, 0.18f, 0.1f}),
          -0.9f, -3.4f, 0, 0, 0);
    // Serious: brows drawn down and in toward the nose, steady lids a little lowered, the mouth a
    // straight closed line.
    mouth(lids(poses[Serious] = brows(-5.5f, -3, -1, 3), {0.18f, 0.18f, 0.16f}, {0.08f, 0.1f, 0.08f}), -0.8f,
          -1.8f, 0, 0, 0);
    // Angry: brows in a steep V, nearly straight from the knit inner ends up to the outer ones; lids
    // slanting down toward the nose; a mouth open in a frown.
    mouth(lids(poses[Angry] = brows(-13, -5, 8, 4.5f), {0.5f, 0.3f, 0.1f}, {0.08f, 0.12f, 0.06f}), -2.8f,
          0.5f, 3.5f, 0.6f, 0.9f);
    // Laughing: the eyes shut in happy arches (the lids meet high in the middle), brows up, the
    // mouth wide open.
    mouth(lids(poses[Laughing] = brows(3, 3.5f, 1.5f, 0), {0.62f, 0.3f, 0.62f}, {0.42f, 0.74f, 0.42f}), 3.2f,
          3, 9, 0.6f);
    // Sad: inner ends of the brows raised, outer lids drooping, the mouth shut with its corners down.
    mouth(lids(poses[Sad] = brows(7, 1.5f, -4, 1.8f), {0.14f, 0.3f, 0.5f}, {0.06f, 0.12f, 0.06f}), -3.4f,
          -1.8f, 0, 0, 1.3f);
    // Afraid: inner brows raised high and drawn hard together, the eyes wide open all round so the
    // white shows past the iris, the mouth open in a tense gap pulled wide and flat with its corners
    // down (where surprise is a round one and sadness keeps the mouth shut).
    mouth(lids(poses[Afraid] = brows(13, 6.5f, -2, 5), {0, 0, 0}, {0, 0, 0}), -4, 4.5f, 5.5f, 0.6f, -2);
    // Smiling: cheeks push the lower lids up, the corners of the mouth rise, the lips part a little.
    mouth(lids(poses[Smiling] = brows(1.2f, 1.5f, 0.8f, 0), {0.06f, 0.06f, 0.08f}, {0.22f, 0.36f, 0.22f}), 3,
          2, 1.6f);
    // Blink: the upper lids down to the lower lash, a little past it so no white shows.
    lids(poses[kBlinkShapeIndex], {1.03f, 1.03f, 1.03f}, {0, 0, 0});
    // Talk: the mouth open, a little narrower.
    mouth(poses[kTalkShapeIndex], 0, -1.5f, 5.5f, 0.8f);
    return poses;
}

}  // namespace

const FacePose& neutralPose() {
    static const FacePose neutral{};
    return neutral;
}

const FacePose& shapePose(int shape) {
    static const std::vector<FacePose> poses = makePoses();
    return poses[size_t(std::clamp(shape, 0, kFaceShapeCount - 1))];
}

}  // namespace tov::kit
