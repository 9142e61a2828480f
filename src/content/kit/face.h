#pragma once
// The face picture: an SVG drawn in code and laid on the front of the head by a flat projection.
// Its units are millimetres on the head: x from the left edge (the head's middle at kFaceCenterX),
// y down from the top (the eye line at kFaceEyeLine). A white square in its top left corner is where
// everything that is not face takes its colour, so one texture serves the whole figure.

#include <string>

#include "platform/image/image.h"

namespace tov::kit {

struct FigureLook;

inline constexpr float kFaceSize = 260;     ///< millimetres the picture spans, each way
inline constexpr float kFaceCenterX = 130;  ///< millimetres
inline constexpr float kFaceEyeLine = 122;  ///< millimetres from the top
/// Where the white corner lies, as a texture coordinate.
inline const Vec2 kPlainUv{6 / kFaceSize, 6 / kFaceSize};

/// The SVG text of a figure's face: eyes, brows, nose, mouth and blush on its skin.
std::string faceSvg(const FigureLook& look);
/// The face drawn `pixels` square.
ImagePtr faceImage(const FigureLook& look, int pixels = 512);

}  // namespace tov::kit
