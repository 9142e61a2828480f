#pragma once
// The face's moving parts: lids, brows and mouth are thin meshes lying on the head, each placed
// from a FacePose. Every blend shape is the difference between the parts placed for its pose and
// for the neutral one, so each shape on its own sits exactly on the skin. Not for use outside
// the figure kit.

#include <vector>

#include "content/kit/figure_parts.h"

namespace tov::kit {

/// Where the face's parts stand. Lengths are millimetres on the 1.6 m girl's head.
struct FacePose {
    // Each brow: its inner end, middle and outer end raised (+) or lowered, and drawn toward the
    // nose (+, a frown's knit).
    float browInner = 0, browMid = 0, browOuter = 0, browKnit = 0;
    // Each upper lid drawn down over the eye, 0 open .. 1 to the lower lash, at the eye's inner
    // corner, middle and outer corner; each lower lid pushed up by the same measure.
    float upper[3] = {0, 0, 0};
    float lower[3] = {0, 0, 0};
    // The mouth: corners raised (+) or lowered, its half width changed, its lower lip dropped
    // (open), its upper lip raised, and its middle raised (a pout or a frown's arch).
    float corners = 0, wider = 0, open = 0, upperLip = 0, arch = 0;
};

/// The neutral face, then the pose of each blend shape by index (expressions, blink, talk).
const FacePose& neutralPose();
const FacePose& shapePose(int shape);
inline constexpr int kFaceShapeCount = kTalkShapeIndex + 1;

/// A face feature's vertices for one pose: where they lie and what they look like.
struct FeaturePoint {
    Vec3 position{0};
    Vec3 normal{0, 0, 1};
    Color color{1, 1, 1, 1};
    Vec2 uv{0, 0};
};
using Feature = std::function<std::vector<FeaturePoint>(const FacePose&)>;

/// Adds a feature laid out as a grid `cols` x `rows` (rows run down, columns toward +X so that it
/// faces out of the face), at the neutral pose, and its offset for every pose in `shapes`. Bands
/// between a row and the next are left out where bit `row` of `seams` is set: a row doubled to
/// change colour there has nothing between its two copies.
void addFeature(FigureMeshBuilder& b, std::vector<BlendShape>& shapes, int cols, int rows,
                const Feature& make, uint32_t seams = 0);

/// The point of the skin at (x, y) millimetres from the head's middle at the eye line (x toward
/// the figure's right, y up), lifted `lift` millimetres off it, and the skin's normal there.
FeaturePoint onFace(const PartContext& c, float x, float y, float lift);

/// The head's measurements the face is drawn to, millimetres from the middle at the eye line.
inline constexpr float kEyeX = 41;       ///< each eye's middle, left and right
inline constexpr float kMouthY = -59;    ///< the mouth's line
inline constexpr float kMouthHalf = 10;  ///< half the closed mouth's width
inline constexpr float kNoseTipY = -38;  ///< the tip of the nose

/// Texels of the face picture that the parts take their colours from, down its right edge, beyond
/// the head's side, where no part of the head maps: the lash, the brows, the mouth's lip line,
/// and its inside from the top (0) to the tongue (1). Each part's band of one colour keeps one
/// texel, so no triangle smears the picture across itself.
Vec2 lashUv();
Vec2 browUv();
Vec2 lipUv();
Vec2 mouthUv(float along);
inline constexpr float kSwatchLeft = 232;  ///< millimetres across the picture where the swatches start

/// The normal the head's and the neck's shading lean toward at `p`: a sphere's from the head's
/// middle, turned toward the front, so that neck, jaw and face are lit alike.
Vec3 headShadeLean(const PartContext& c, Vec3 p);
/// The normal the head's skin is shaded with at a longitude and latitude (see headPoint): mostly
/// headShadeLean, with a hint of the face's relief.
Vec3 headShadeNormal(const PartContext& c, float lon, float lat);

void addLids(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes);
void addBrows(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes);
void addMouth(FigureMeshBuilder& b, const PartContext& c, std::vector<BlendShape>& shapes);

}  // namespace tov::kit
