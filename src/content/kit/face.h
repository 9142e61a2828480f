#pragma once
// The face picture: an SVG drawn in code and laid on the front of the head by a flat projection.
// Its units are millimetres on the head: x from the left edge (the head's middle at kFaceCenterX),
// y down from the top (the eye line at kFaceEyeLine). A white square in its top left corner is where
// everything that is not face takes its colour, so one texture serves the whole figure.

#include <string>
#include <vector>

#include "content/kit/skeleton.h"
#include "platform/image/image.h"
#include "platform/render/mesh.h"

namespace tov::kit {

struct FigureLook;

inline constexpr float kFaceSize = 260;     ///< millimetres the picture spans, each way
inline constexpr float kFaceCenterX = 130;  ///< millimetres
inline constexpr float kFaceEyeLine = 122;  ///< millimetres from the top
/// Where the white corner lies, as a texture coordinate.
inline const Vec2 kPlainUv{6 / kFaceSize, 6 / kFaceSize};

/// The SVG text of a figure's face: eyes, nose and blush on its skin, in the look's face style as
/// its build draws it;
/// `blood` 0 is clean, 1 spattered (the player's face after a kill).
std::string faceSvg(const FigureLook& look, int blood = 0);
/// The face drawn `pixels` square. Made once per look's face colours, style and build, and shared.
/// It holds its pixels packed until wanted: `ensurePixels()` before reading them.
ImagePtr faceImage(const FigureLook& look, int pixels = 512, int blood = 0);
/// Draws the clean face pictures of many looks at once, side by side on the processor's cores, so
/// that building them as figures afterwards finds every picture ready. Before a crowd is built.
void prepareFaces(const std::vector<const FigureLook*>& looks, int pixels = 512);

/// The expressions, by the index of their blend shape on the "Face" mesh; weights 0..1 mix.
/// The blink follows them.
enum Expression : int {
    Surprised,
    ColdFury,
    Serious,
    Angry,
    Laughing,
    Sad,
    Afraid,
    Smiling,
    ExpressionCount
};
inline constexpr int kBlinkShapeIndex = ExpressionCount;
/// The blend shapes' names, in index order (the expressions, then "Blink"), and "Talk" after
/// them: the mouth open, which a figure's voice moves.
const char* expressionName(int shape);
inline constexpr int kTalkShapeIndex = ExpressionCount + 1;

/// The head, face, lids, brows and mouth of a figure of this build: one skinned mesh (on the
/// skeleton of the build at its standard height, bound to the "Head" bone and the neck) with
/// every blend shape above. Built once per build and level of detail, and shared.
MeshPtr headMesh(Build build, int level);

}  // namespace tov::kit
