// The things Kyoko can carry, drawn for the weapon slots: each tool lies on a diagonal from the
// bottom left to the top right, so that four of them read alike in a cross of slots.

#include "content/kit/icons_svg.h"

namespace tov::kit::icons {

// A kitchen knife: a pale steel blade with a glint along its spine, a dark wooden handle.
const char* const kKnife = R"svg(<g transform="rotate(-45 64 64)" stroke="#33243A" stroke-width="5"
 stroke-linejoin="round" stroke-linecap="round">
<path d="M46 50 L104 50 Q124 52 134 62 Q108 80 46 80 Z" fill="#EEF1F7"/>
<path d="M54 58 L108 58" stroke="#FFFFFF" stroke-width="4" fill="none"/>
<rect x="-4" y="52" width="50" height="26" rx="10" fill="#8A5A44"/>
<rect x="40" y="48" width="10" height="34" rx="4" fill="#B9AFC9"/>
<circle cx="10" cy="65" r="3" fill="#F4EBDD" stroke="none"/><circle cx="28" cy="65" r="3" fill="#F4EBDD" stroke="none"/>
</g>)svg";

// A chainsaw: an orange motor with its loop handle, a long grey bar ringed by the chain.
const char* const kChainsaw = R"svg(<g transform="rotate(-30 64 64)" stroke="#33243A" stroke-width="5"
 stroke-linejoin="round" stroke-linecap="round">
<rect x="52" y="56" width="70" height="24" rx="12" fill="#D9DCE6"/>
<rect x="52" y="56" width="70" height="24" rx="12" fill="none" stroke="#7D7388" stroke-width="3"
 stroke-dasharray="5 4"/>
<path d="M14 48 L14 36 Q14 24 26 24 L42 24 Q52 24 52 36 L52 48" fill="none" stroke-width="13"/>
<path d="M14 48 L14 36 Q14 24 26 24 L42 24 Q52 24 52 36 L52 48" fill="none" stroke="#5B4A7A"
 stroke-width="4"/>
<rect x="6" y="44" width="52" height="46" rx="14" fill="#F2A65A"/>
<rect x="14" y="52" width="20" height="10" rx="5" fill="#FFFFFF" stroke="none" opacity="0.6"/>
<rect x="18" y="70" width="28" height="8" rx="4" fill="#33243A" stroke="none"/>
</g>)svg";

// An acoustic guitar: a warm body of two rounded halves, a sound hole, the neck and its head.
const char* const kGuitar =
    R"svg(<g transform="rotate(40 64 64)" stroke-linejoin="round" stroke-linecap="round">
<rect x="58" y="4" width="12" height="60" rx="3" fill="#7A4E3A" stroke="#33243A" stroke-width="5"/>
<rect x="53" y="0" width="22" height="16" rx="5" fill="#5A3A2C" stroke="#33243A" stroke-width="5"/>
<circle cx="64" cy="76" r="22" fill="#33243A"/><circle cx="64" cy="102" r="27" fill="#33243A"/>
<circle cx="64" cy="76" r="17" fill="#F2A65A"/><circle cx="64" cy="102" r="22" fill="#F2A65A"/>
<rect x="52" y="72" width="24" height="20" fill="#F2A65A"/>
<circle cx="64" cy="86" r="9" fill="#5A3A2C"/>
<rect x="54" y="106" width="20" height="6" rx="3" fill="#5A3A2C"/>
<path d="M60 16 L60 106 M68 16 L68 106" stroke="#FFFFFF" stroke-width="1.5" opacity="0.8"/>
</g>)svg";

// A wood axe: a long handle and a steel head with a bright edge.
const char* const kAxe = R"svg(<g transform="rotate(-40 64 64)" stroke="#33243A" stroke-width="5"
 stroke-linejoin="round" stroke-linecap="round">
<rect x="8" y="58" width="108" height="14" rx="7" fill="#C9965F"/>
<path d="M84 58 L84 34 Q100 22 118 26 Q112 50 118 76 Q100 80 84 72 Z" fill="#D9DCE6"/>
<path d="M112 32 Q107 51 112 70" stroke="#FFFFFF" stroke-width="4" fill="none"/>
</g>)svg";

// A garden shovel: a T grip, a wooden shaft and a rounded steel blade.
const char* const kShovel = R"svg(<g transform="rotate(-45 64 64)" stroke="#33243A" stroke-width="5"
 stroke-linejoin="round" stroke-linecap="round">
<rect x="4" y="50" width="12" height="30" rx="6" fill="#7A4E3A"/>
<rect x="14" y="59" width="64" height="12" rx="6" fill="#C9965F"/>
<path d="M74 50 L98 46 Q124 48 124 65 Q124 82 98 84 L74 80 Z" fill="#C5CBD8"/>
<path d="M84 56 L104 54" stroke="#FFFFFF" stroke-width="4" fill="none"/>
</g>)svg";

// An open hand in a pale skin tone: the slot that holds nothing. The palm is filled over the fingers'
// roots and outlined only round its sides, so the fingers grow out of it.
const char* const kHand =
    R"svg(<g stroke="#33243A" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"
 fill="#FFE6D8">
<rect x="34" y="26" width="14" height="50" rx="7"/><rect x="50" y="16" width="14" height="58" rx="7"/>
<rect x="66" y="20" width="14" height="56" rx="7"/><rect x="82" y="30" width="13" height="48" rx="6.5"/>
<rect x="12" y="60" width="14" height="38" rx="7" transform="rotate(-40 19 79)"/>
<path d="M32 64 L96 64 L96 88 Q96 116 66 116 Q40 116 32 96 Z" stroke="none"/>
<path d="M32 70 L32 96 Q40 116 66 116 Q96 116 96 88 L96 70" fill="none"/>
<path d="M48 94 Q62 100 78 94" fill="none" stroke="#E8B9A6" stroke-width="4"/>
</g>)svg";

}  // namespace tov::kit::icons
