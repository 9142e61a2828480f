// The marks of the heads-up display and the menus: hearts, the mind, money, the phone and its
// camera, and the small signs for yes, no, locked, seen and onward.

#include "content/kit/icons_svg.h"

namespace tov::kit::icons {

// Holds icon drawings as constant SVG fragments on a 128 by 128 grid, without an svg tag: the
// catalogue maps names to them and adds the tag when one is drawn. Later shapes cover earlier
// ones, so the order inside a string matters: ink and body first, then details, with white glints
// mostly last. Coordinates are absolute, so moving a shape means moving its glint and details too.
// The heart's outline is a macro because string literals join only when they stand side by side,
// which a pointer constant could not do.
#define HEART_PATH                                                                                     \
    "M64 114 C20 82 8 58 8 40 C8 22 22 12 36 12 C48 12 58 20 64 30 C70 20 80 12 92 12 C106 12 120 22 " \
    "120 40 C120 58 108 82 64 114 Z"

// The broken heart does not use HEART_PATH but repeats its curves in two halves, so a change to
// this outline has to be made there by hand as well.
const char* const kHeart =
    R"svg(<path d=")svg" HEART_PATH R"svg(" fill="#F0568F" stroke="#33243A" stroke-width="5"
 stroke-linejoin="round"/>
<ellipse cx="36" cy="38" rx="13" ry="8" transform="rotate(-30 36 38)" fill="#FFFFFF" opacity="0.65"/>)svg";

// The two halves part along a jagged crack and lean away from each other.
const char* const kBrokenHeart =
    R"svg(<g transform="translate(64 64) scale(0.9) translate(-64 -60)" stroke="#33243A" stroke-width="5" stroke-linejoin="round"
 fill="#C97A96">
<path transform="translate(-3 0) rotate(-6 64 114)" d="M64 30 L56 50 L68 66 L56 84 L64 114
 C20 82 8 58 8 40 C8 22 22 12 36 12 C48 12 58 20 64 30 Z"/>
<path transform="translate(3 0) rotate(6 64 114)" d="M64 30 C70 20 80 12 92 12 C106 12 120 22 120 40
 C120 58 108 82 64 114 L56 84 L68 66 L56 50 Z"/>
</g>
<ellipse cx="36" cy="42" rx="10" ry="6" transform="rotate(-38 36 42)" fill="#FFFFFF" opacity="0.5"/>)svg";

// A soft pink mind: lobes outlined once as a whole (ink discs under pink ones), then its folds.
const char* const kSanity = R"svg(<g fill="#33243A">
<circle cx="42" cy="54" r="29"/><circle cx="70" cy="40" r="31"/><circle cx="92" cy="60" r="27"/>
<circle cx="58" cy="78" r="27"/><circle cx="86" cy="82" r="25"/><circle cx="38" cy="78" r="23"/></g>
<g fill="#F7B7D2"><circle cx="42" cy="54" r="24"/><circle cx="70" cy="40" r="26"/>
<circle cx="92" cy="60" r="22"/><circle cx="58" cy="78" r="22"/><circle cx="86" cy="82" r="20"/>
<circle cx="38" cy="78" r="18"/></g>
<path d="M64 18 Q58 36 66 50 Q74 66 64 80 Q58 92 66 104" fill="none" stroke="#D9789F" stroke-width="4.5"
 stroke-linecap="round"/>
<path d="M30 56 Q40 48 48 58 M82 40 Q90 48 100 44 M78 72 Q88 66 96 76 M40 84 Q48 78 54 88"
 fill="none" stroke="#D9789F" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="52" cy="32" rx="10" ry="6" transform="rotate(-25 52 32)" fill="#FFFFFF" opacity="0.6"/>)svg";

// The coin's disc, radius 54 with a stroke of 5, reaches 56.5 from the middle and leaves 7.5 units
// free at each edge. Pause, clock, check and cross use the same disc, so they look equal in size
// side by side.
const char* const kYen =
    R"svg(<circle cx="64" cy="64" r="54" fill="#FFD166" stroke="#33243A" stroke-width="5"/>
<circle cx="64" cy="64" r="43" fill="none" stroke="#E9A93A" stroke-width="4"/>
<path d="M44 34 L64 62 L84 34 M64 62 L64 96 M46 68 L82 68 M46 82 L82 82" fill="none" stroke="#A8701A"
 stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 48 Q38 26 60 20" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>)svg";

// The facets carry no stroke, as the group sets only the join. The lower triangle is first filled
// whole, then its right half is covered in a darker green, which leaves the left half as the lit
// side; swapped, the dark side would vanish.
const char* const kEmerald = R"svg(<g stroke-linejoin="round">
<path d="M38 18 L90 18 L116 48 L64 114 L12 48 Z" fill="#3FBF8A" stroke="#33243A" stroke-width="5"/>
<path d="M44 26 L84 26 L98 46 L30 46 Z" fill="#8FE3B8"/>
<path d="M30 50 L98 50 L64 104 Z" fill="#2FA877"/>
<path d="M64 50 L64 104 L98 50 Z" fill="#23956A"/>
<path d="M48 30 L60 30" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/></g>)svg";

// The group hands its ink outline to every shape inside it, so the two white glints stand outside
// to stay without one. The hump runs down to y 46 and the body, drawn after it, starts at 38 and
// hides the hump's lower edge.
const char* const kCamera = R"svg(<g stroke="#33243A" stroke-width="5" stroke-linejoin="round">
<rect x="38" y="24" width="38" height="22" rx="6" fill="#F0568F"/>
<rect x="10" y="38" width="108" height="74" rx="16" fill="#F0568F"/>
<circle cx="64" cy="76" r="28" fill="#FFFFFF"/><circle cx="64" cy="76" r="17" fill="#5B4A7A"/>
<rect x="92" y="48" width="16" height="11" rx="3" fill="#FFF3B0"/></g>
<circle cx="58" cy="70" r="5" fill="#FFFFFF"/>
<rect x="20" y="46" width="24" height="8" rx="4" fill="#FFFFFF" opacity="0.5"/>)svg";

// The small heart is a path of its own, not HEART_PATH, and starts below the two message bars, the
// lower of which ends at y 46.
const char* const kPhone =
    R"svg(<rect x="32" y="8" width="64" height="112" rx="16" fill="#F0568F" stroke="#33243A"
 stroke-width="5"/>
<rect x="40" y="20" width="48" height="84" rx="7" fill="#CFE9FA"/>
<rect x="56" y="12" width="16" height="4" rx="2" fill="#33243A"/>
<rect x="54" y="109" width="20" height="5" rx="2.5" fill="#FFFFFF"/>
<path d="M64 76 C52 68 50 62 50 58 C50 52 58 50 64 56 C70 50 78 52 78 58 C78 62 76 68 64 76 Z"
 fill="#F0568F"/>
<rect x="46" y="30" width="36" height="6" rx="3" fill="#FFFFFF"/><rect x="46" y="40" width="24" height="6" rx="3"
 fill="#FFFFFF"/>)svg";

// The bars mirror each other about x 64: with a width of 16, one at 42 needs the other at 128 - 16
// - 42 = 70.
const char* const kPause =
    R"svg(<circle cx="64" cy="64" r="54" fill="#FFFFFF" stroke="#33243A" stroke-width="5"/>
<rect x="42" y="36" width="16" height="56" rx="7" fill="#F0568F"/>
<rect x="70" y="36" width="16" height="56" rx="7" fill="#F0568F"/>)svg";

// The hour marks are 6 thick and start at 61, which centres them on 64. The hub comes last to
// cover the joint of the two hands.
const char* const kClock =
    R"svg(<circle cx="64" cy="64" r="54" fill="#FFFFFF" stroke="#33243A" stroke-width="5"/>
<circle cx="64" cy="64" r="45" fill="none" stroke="#F9C1D4" stroke-width="5"/>
<g fill="#33243A"><rect x="61" y="22" width="6" height="12" rx="3"/><rect x="61" y="94" width="6" height="12"
 rx="3"/><rect x="22" y="61" width="12" height="6" rx="3"/><rect x="94" y="61" width="12" height="6" rx="3"/></g>
<path d="M64 64 L64 38 M64 64 L86 76" fill="none" stroke="#33243A" stroke-width="7" stroke-linecap="round"/>
<circle cx="64" cy="64" r="7" fill="#F0568F"/>)svg";

// A quadratic curve goes only half way to its control point, so the lids reach y 37 and 92, not 8
// and 118. The iris, from 42 to 90, just fits between them; a larger one would break through.
const char* const kEye = R"svg(<path d="M8 66 Q64 8 120 66 Q64 118 8 66 Z" fill="#FFFFFF" stroke="#33243A"
 stroke-width="6" stroke-linejoin="round"/>
<circle cx="64" cy="66" r="24" fill="#F0568F"/><circle cx="64" cy="66" r="11" fill="#33243A"/>
<circle cx="73" cy="57" r="6" fill="#FFFFFF"/>
<path d="M30 36 L22 24 M52 24 L50 10 M76 24 L78 10 M98 36 L106 24" stroke="#33243A" stroke-width="6"
 stroke-linecap="round"/>)svg";

// The shackle is one path stroked twice, 17 wide in ink and then 7 in metal, which leaves an ink
// edge of 5 on each side. Both copies must stay alike. The body is drawn after them and hides
// their round ends.
const char* const kLock = R"svg(<path d="M40 60 L40 44 Q40 18 64 18 Q88 18 88 44 L88 60" fill="none"
 stroke="#33243A" stroke-width="17" stroke-linecap="round"/>
<path d="M40 60 L40 44 Q40 18 64 18 Q88 18 88 44 L88 60" fill="none" stroke="#C5CBD8" stroke-width="7"
 stroke-linecap="round"/>
<rect x="22" y="56" width="84" height="62" rx="14" fill="#FFD166" stroke="#33243A" stroke-width="5"/>
<circle cx="64" cy="82" r="9" fill="#33243A"/><rect x="60" y="84" width="8" height="18" rx="3" fill="#33243A"/>
<rect x="30" y="64" width="30" height="7" rx="3.5" fill="#FFFFFF" opacity="0.6"/>)svg";

// The tick has no ink edge and stands out by white on green alone, so a paler disc would weaken
// it.
const char* const kCheck =
    R"svg(<circle cx="64" cy="64" r="54" fill="#7CCB7A" stroke="#33243A" stroke-width="5"/>
<path d="M38 66 L56 84 L92 44" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round"
 stroke-linejoin="round"/>)svg";

// The second M lifts the pen, so both diagonals share one path and one stroke. They run from 44 to
// 84 and cross at the disc's middle.
const char* const kCross =
    R"svg(<circle cx="64" cy="64" r="54" fill="#F07C7C" stroke="#33243A" stroke-width="5"/>
<path d="M44 44 L84 84 M84 44 L44 84" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round"/>)svg";

// Points right and is symmetrical about y 64. The glint lies in the upper half of the shaft and
// ends at x 60, before the head begins at 66.
const char* const kArrow = R"svg(<path d="M14 50 L66 50 L66 22 L114 64 L66 106 L66 78 L14 78 Z" fill="#F0568F"
 stroke="#33243A" stroke-width="5" stroke-linejoin="round"/>
<path d="M22 57 L60 57" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>)svg";

// A touch on glass: a fingertip's dot and the ripples it sends out. The prompt on a phone.
const char* const kTap = R"svg(<circle cx="64" cy="64" r="48" fill="none" stroke="#F0568F" stroke-width="8"
 opacity="0.5"/>
<circle cx="64" cy="64" r="27" fill="#F0568F" stroke="#33243A" stroke-width="5"/>
<circle cx="56" cy="56" r="8" fill="#FFFFFF" opacity="0.6"/>)svg";

}  // namespace tov::kit::icons
