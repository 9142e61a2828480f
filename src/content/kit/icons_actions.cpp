// The marks of the actions on a phone's touch buttons that no weapon or sign already shows: a
// figure crouched low, and a box held up in both hands.

#include "content/kit/icons_svg.h"

namespace tov::kit::icons {

// A girl on her heels seen from the side, back bent, one arm on her knee: the pose the crouch button
// puts Kyoko in. Limbs are thick strokes laid over wider ink ones, so that they carry one outline.
#define CROUCH_LIMBS "M54 56 L74 84 M74 84 L44 88 L46 112 L30 112 M58 60 L42 82"

const char* const kCrouch =
    R"svg(<path d=")svg" CROUCH_LIMBS R"svg(" fill="none" stroke="#33243A" stroke-width="24"
 stroke-linecap="round" stroke-linejoin="round"/>
<path d=")svg" CROUCH_LIMBS R"svg(" fill="none" stroke="#8FB8FF" stroke-width="14" stroke-linecap="round"
 stroke-linejoin="round"/>
<path d="M58 60 L42 82" fill="none" stroke="#FFE6D8" stroke-width="12" stroke-linecap="round"/>
<circle cx="48" cy="36" r="17" fill="#FFE6D8" stroke="#33243A" stroke-width="5"/>
<path d="M32 32 Q36 16 52 18 Q66 20 66 38 Q62 30 54 28 Q42 26 32 32 Z" fill="#5B4A7A" stroke="#33243A"
 stroke-width="4" stroke-linejoin="round"/>
<path d="M14 120 L114 120" stroke="#33243A" stroke-width="5" stroke-linecap="round" opacity="0.4"/>)svg";

// A cardboard box, taped across, lifted between two hands.
const char* const kCarry =
    R"svg(<g stroke="#33243A" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
<path d="M22 44 L64 28 L106 44 L106 96 L64 112 L22 96 Z" fill="#E8B37A"/>
<path d="M22 44 L64 60 L106 44 M64 60 L64 112" fill="none"/>
<path d="M43 36 L85 52 L85 66" fill="none" stroke="#C98A4B" stroke-width="6"/>
<rect x="6" y="62" width="22" height="30" rx="10" fill="#FFE6D8"/>
<rect x="100" y="62" width="22" height="30" rx="10" fill="#FFE6D8"/>
</g>)svg";

}  // namespace tov::kit::icons
