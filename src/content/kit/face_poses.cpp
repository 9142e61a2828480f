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
    // Every expression narrows its eyes by the same share of their height all along them (its
    // upper and lower lids add up alike at the inner corner, middle and outer corner), so a blink
    // over it (see blinkShapeWeight) brings the upper lash down onto the lower lid everywhere at
    // once: never a gap at one corner and the lash dragged past the eye at the other.
    //
    // Surprised: brows thrown high in round arches, eyes wide open, the mouth a tall round O.
    mouth(lids(poses[Surprised] = brows(9, 12, 7, -0.5f), {0, 0, 0}, {0, 0, 0}), -2.5f, 3, 20, 4.5f);
    // Cold fury: brows pulled down hard and knit at the inner ends; a flat upper lid over the top
    // of the iris and the lower lids raised beneath it in a glare; the mouth pressed into a flat,
    // slightly downturned line.
    mouth(lids(poses[ColdFury] = brows(-18, -13, -5.5f, 8), {0.2f, 0.34f, 0.2f}, {0.36f, 0.22f, 0.36f}),
          -2.6f, 3, -0.5f, 0, 1.2f);
    // Serious: brows lowered and straightened, drawn a little in; steady lids a little lowered,
    // flattened above; the mouth a firm closed line.
    mouth(lids(poses[Serious] = brows(-7, -8.5f, -5, 3), {0.14f, 0.22f, 0.14f}, {0.14f, 0.06f, 0.14f}), -1.8f,
          1.5f, -0.4f, 0, 0);
    // Angry: brows in a steep V, nearly straight from the knit inner ends up to the outer ones; lids
    // slanting down toward the nose over lower lids pushed up at the outer corners; the mouth open
    // wide in a shout, its corners down.
    mouth(lids(poses[Angry] = brows(-13, -5, 8, 4.5f), {0.42f, 0.3f, 0.12f}, {0.02f, 0.14f, 0.32f}), -4.5f,
          10, 16, 1.2f, 0.8f);
    // Laughing: the eyes shut in happy arches (the lids meet high in the middle), brows up, the
    // mouth wide open with its corners up.
    mouth(lids(poses[Laughing] = brows(4, 5, 2, 0), {0.62f, 0.3f, 0.62f}, {0.42f, 0.74f, 0.42f}), 7, 12, 22,
          0.4f);
    // Sad: inner ends of the brows raised and drawn together, the lids drooping toward the outer
    // corners, the mouth shut in a small downturned curve.
    mouth(lids(poses[Sad] = brows(8, 2, -4.5f, 2.4f), {0.08f, 0.22f, 0.42f}, {0.36f, 0.2f, 0.02f}), -7, 3,
          1.4f, 0, 3.5f);
    // Afraid: inner brows raised high and drawn hard together, the eyes wide open, the mouth open
    // in a tense gap pulled wide and flat with its corners down (where surprise is a round one and
    // sadness keeps the mouth shut).
    mouth(lids(poses[Afraid] = brows(13, 6, -3, 5.5f), {0, 0, 0}, {0, 0, 0}), -5.5f, 11, 15, 1.5f, -2.5f);
    // Smiling: cheeks push the lower lids up in the middle and the upper lids arch, so the eyes
    // curve; the corners of the mouth rise high in a wide, open smile.
    mouth(lids(poses[Smiling] = brows(2, 3, 1, 0), {0.2f, 0.08f, 0.2f}, {0.2f, 0.32f, 0.2f}), 8, 9, 5.5f);
    // Blink: the upper lids down to the lower lash, a little past it so no white shows.
    lids(poses[kBlinkShapeIndex], {1.03f, 1.03f, 1.03f}, {0, 0, 0});
    // Talk: the mouth open, a little narrower.
    mouth(poses[kTalkShapeIndex], 0, -1.5f, 13, 1.5f);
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
