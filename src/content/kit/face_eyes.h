#pragma once
// The face picture's pieces: how each of the six faces draws its eyes, the SVG of one eye, and the
// blood after a kill. Not for use outside the face's files.

#include <string>

#include "content/kit/figure.h"

namespace tov::kit {

/// One face's eyes, millimetres on the face picture.
struct EyeStyle {
    const char* name;
    float halfWidth;     ///< from the eye's middle to each corner
    float top, bottom;   ///< the white's height above and below its corners' line
    float tilt;          ///< how much higher the outer corner sits than the inner
    float irisW, irisH;  ///< the iris's radii
    float lash;          ///< the upper lash's thickness at the outer corner
    float flick;         ///< how far the lash's flick reaches past the outer corner
    float lower;         ///< the lower lash's weight, 0 for none
    float heavyLid;      ///< share of the eye a drawn lid covers from above (a sleepy look)
    float shine;         ///< the highlights' size
};
const EyeStyle& eyeStyle(const std::string& face);
/// A face's eyes as a build draws them: girls' as they stand, boys' calmer and without the
/// lash's flick, grown-ups' with smaller irises.
EyeStyle buildEyes(const EyeStyle& girl, Build build);

/// Six-digit hex of a colour, for SVG.
std::string svgHex(Color c);
/// One eye centred at (x, y), in `style` as the look's build draws it; `s` +1 for the eye on the picture's
/// left, -1 for the other, so that lashes and highlights mirror. `id` keeps its gradients apart.
std::string eyeSvg(const FigureLook& look, const EyeStyle& style, float x, float y, float s, int id);
/// The blood of a kill on the face: flat crimson splashes with drops and drips, the same each time.
std::string bloodSvg();

}  // namespace tov::kit
