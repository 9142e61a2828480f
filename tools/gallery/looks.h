#pragma once
// The figure looks shown on the sheets: the player, then students that show each build, hair
// style, and the skirt or trousers each build wears.

#include <vector>

#include "content/kit/figure.h"

namespace tov::gallery {

std::vector<kit::FigureLook> galleryLooks();
/// The height of the middle of a look's head above its soles, metres.
inline float headHeight(const kit::FigureLook& look) { return look.height * 0.915f; }

}  // namespace tov::gallery
