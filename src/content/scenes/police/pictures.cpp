// The police report's pictures, drawn as flat inked illustrations on an 800 x 500 board: the
// police at the school gate at dusk, the taped-off corridor, the still pond, the fingerprint under
// the lens, the empty evidence tray and the handcuffs under the flashing lights.
#include "content/scenes/police/police.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "content/kit/icons_svg.h"

namespace tov::police {

namespace {

// The outline colour shared by all six pictures, also used for pips, tape stripes and the dark
// edge under two-tone strokes.
constexpr const char* kInk = "#2A1F33";

// Wraps one picture's gradients and shapes into a complete SVG. Shapes cover one another in the
// order they are appended to `body`, so the order of the lines in each picture is its depth, back
// to front. Gradient ids need only be unique within one picture.
std::string board(const std::string& defs, const std::string& body) {
    return fmt::format(
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="500" viewBox="0 0 800 500">)s"
        R"s(<defs>{}</defs>{}</svg>)s",
        defs, body);
}

// A gradient from the top left corner toward (x2, y2), in fractions of the filled shape's own box;
// the defaults run it straight down. It therefore stretches to whatever shape uses it, be it the
// whole board or a strip of road.
std::string linear(const std::string& id, const char* top, const char* bottom, float x2 = 0, float y2 = 1) {
    return fmt::format(
        R"s(<linearGradient id="{}" x1="0" y1="0" x2="{}" y2="{}"><stop offset="0" stop-color="{}"/>)s"
        R"s(<stop offset="1" stop-color="{}"/></linearGradient>)s",
        id, x2, y2, top, bottom);
}

// Both stops have the same colour and only the opacity falls to 0, so the light fades out without
// a tinted or grey rim. An ellipse filled with it is transparent exactly at its edge.
std::string glow(const std::string& id, const char* colour, float opacity) {
    return fmt::format(R"s(<radialGradient id="{}"><stop offset="0" stop-color="{}" stop-opacity="{}"/>)s"
                       R"s(<stop offset="1" stop-color="{}" stop-opacity="0"/></radialGradient>)s",
                       id, colour, opacity, colour);
}

/// A yellow evidence tent with its number drawn as pips (the pictures carry no writing).
std::string marker(float x, float y, int pips) {
    // (x, y) is the left foot of the tent, not its middle: the peak is at (x + 18, y - 34) and the
    // right foot at x + 36.
    std::string s = fmt::format(
        R"s(<path d="M{} {} l18 -34 l18 34 z" fill="#F4C430" stroke="{}" stroke-width="3" stroke-linejoin="round"/>)s",
        x, y, kInk);
    // Three pips are the most that fit. At their height the tent spans about x + 6 to x + 30, and
    // three of them fill x + 9 to x + 27; a fourth would stick out of the side.
    for (int i = 0; i < pips; ++i)
        s += fmt::format(R"s(<circle cx="{}" cy="{}" r="3" fill="{}"/>)s", x + 12 + i * 6, y - 11, kInk);
    return s;
}

/// Diagonal stripes of police tape from (x1, y1) to (x2, y2).
std::string tape(float x1, float y1, float x2, float y2) {
    // The ink line goes down first and is 6 wider than the yellow one over it, which leaves an
    // outline 3 wide along each long side.
    std::string s = fmt::format(
        R"s(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="{}" stroke-width="30" stroke-linecap="butt"/>)s"
        R"s(<line x1="{}" y1="{}" x2="{}" y2="{}" stroke="#F6CF3A" stroke-width="24"/>)s",
        x1, y1, x2, y2, kInk, x1, y1, x2, y2);
    // Black chevrons along it.
    const int n = 14;
    // SVG turns in degrees, hence the factor. The tape from (-20, 150) to (820, 330) rises 180
    // over 840, about 12 degrees, so its stripes are turned by about 47.
    const float along = std::atan2(y2 - y1, x2 - x1) * 57.2958f;
    // Starting at 1 and stopping before n gives 13 stripes and leaves both ends bare. They divide
    // the tape evenly, so a longer tape has wider gaps, not more stripes.
    for (int i = 1; i < n; ++i) {
        float t = float(i) / n;
        float x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
        // The rectangle is placed with its middle on (x, y), the point it is turned about, so the
        // stripe stays centred on the tape at any angle.
        s += fmt::format(
            R"s(<rect x="{}" y="{}" width="14" height="24" fill="{}" transform="rotate({} {} {})"/>)s", x - 7,
            y - 12, kInk, along + 35, x, y);
    }
    return s;
}

/// A chalk outline of a student lying on the floor, one arm flung out, seen in perspective.
std::string outline(float x, float y, float scale, float angle) {
    // The transforms apply from right to left: the figure is turned first, as if on the floor, and
    // only then squashed to 0.6 of its height. The other way round it would be turned after
    // flattening and no longer lie in the floor's perspective. Dividing the stroke by the scale
    // keeps chalk lines equally thick: at scale 0.5 the width is 9 before scaling and 4.5 across
    // afterwards. The scale must not be 0.
    return fmt::format(
        R"s(<g transform="translate({} {}) scale({} {}) rotate({})" fill="#FFFFFF" fill-opacity="0.06" )s"
        R"s(stroke="#F2F2F5" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round" opacity="0.92">)s"
        R"s(<circle cx="0" cy="-100" r="19"/>)s"
        R"s(<path d="M-14 -80 C-30 -78 -44 -74 -52 -66 L-92 -24 Q-100 -12 -88 -6 L-48 -44 L-40 10 L-58 100 )s"
        R"s(Q-60 114 -44 112 L-10 30 L0 24 L12 30 L36 112 Q52 114 48 100 L40 10 L46 -40 L72 -92 Q78 -104 66 -104 )s"
        R"s(L52 -66 C44 -74 30 -78 14 -80 Z"/></g>)s",
        x, y, scale, scale * 0.6f, angle, 4.5f / scale);
}

std::string schoolAtDusk() {
    // The ids given here are the names the fills below refer to by url; a fill naming an id that
    // isn't defined here would lose its gradient.
    std::string defs = linear("sky", "#3B2A5C", "#F29A76") + glow("red", "#FF3B4E", 0.85f) +
                       glow("blue", "#3B7BFF", 0.85f) + linear("road", "#4A4158", "#2E2838");
    std::string b;
    // The "s" in the raw string marks is needed: a url reference followed by a quote contains the
    // very pair of characters that would end an undelimited raw string.
    b += R"s(<rect width="800" height="500" fill="url(#sky)"/>)s";
    b += R"s(<circle cx="640" cy="120" r="46" fill="#FFD9A8" opacity="0.9"/>)s";
    // The school: a long block with a clock tower, windows lit here and there.
    b += fmt::format(
        R"s(<rect x="60" y="170" width="560" height="170" fill="#E9DCCB" stroke="{}" stroke-width="5"/>)s",
        kInk);
    b += fmt::format(
        R"s(<rect x="290" y="110" width="100" height="70" fill="#E9DCCB" stroke="{}" stroke-width="5"/>)s",
        kInk);
    b += fmt::format(R"s(<circle cx="340" cy="142" r="20" fill="#FFF6E8" stroke="{}" stroke-width="4"/>)s",
                     kInk);
    b += fmt::format(R"s(<path d="M340 142 v-13 M340 142 h10" stroke="{}" stroke-width="3"/>)s", kInk);
    // Drawn after the clock tower so that it covers the tower's lower part, which then seems to
    // rise from behind the roof. It reaches 10 past the walls on either side.
    b += fmt::format(
        R"s(<path d="M50 172 h580 l-20 -18 h-540 z" fill="#8E5B73" stroke="{}" stroke-width="5"/>)s", kInk);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 9; ++col) {
            // Counts the windows through both rows and lights every fourth. That gives columns 1
            // and 5 above but 0, 4 and 8 below, so the lit ones don't line up.
            const bool lit = (row * 9 + col) % 4 == 1;
            b += fmt::format(
                R"s(<rect x="{}" y="{}" width="40" height="44" fill="{}" stroke="{}" stroke-width="3"/>)s",
                84 + col * 60, 190 + row * 70, lit ? "#FFE39A" : "#5C6E94", kInk);
        }
    // The gate and its wall.
    b += fmt::format(
        R"s(<rect x="0" y="330" width="800" height="26" fill="#B9A9B8" stroke="{}" stroke-width="4"/>)s",
        kInk);
    // Starts at 356, exactly where the wall above ends (330 + 26), and fills the board down to its
    // edge.
    b += R"s(<rect x="0" y="356" width="800" height="144" fill="url(#road)"/>)s";
    b +=
        R"s(<path d="M0 430 H800" stroke="#F4EDE0" stroke-width="6" stroke-dasharray="40 30" opacity="0.7"/>)s";
    // The car, nose to the left, its light bar flashing.
    b += R"s(<ellipse cx="250" cy="300" rx="190" ry="130" fill="url(#red)"/>)s";
    // Both glows come before the car, so they light the scene behind it and leave its paint clear.
    // Red lies to the left and blue to the right, matching the halves of the light bar.
    b += R"s(<ellipse cx="560" cy="300" rx="190" ry="130" fill="url(#blue)"/>)s";
    b += R"s(<ellipse cx="410" cy="452" rx="230" ry="16" fill="#000" opacity="0.35"/>)s";
    b += fmt::format(
        R"s(<path d="M190 440 L196 386 Q204 364 232 360 L300 358 L344 310 Q352 302 368 302 L520 302 )s"
        R"s(Q540 302 550 316 L586 360 L626 364 Q648 368 650 392 L652 440 Z" fill="#F7F5F2" )s"
        R"s(stroke="{}" stroke-width="5" stroke-linejoin="round"/>)s",
        kInk);
    // Repeats the lower corners of the body path above, (190, 440) and 650 at the right; a change
    // to the body's outline has to be carried over here.
    b += fmt::format(R"s(<path d="M196 404 H650 V440 H190 Z" fill="#22263A" stroke="{}" stroke-width="5"/>)s",
                     kInk);
    b += fmt::format(
        R"s(<path d="M358 318 L380 318 L380 356 L316 356 Z M394 318 L452 318 L452 356 L394 356 Z )s"
        R"s(M466 318 L528 318 Q536 318 540 326 L562 356 L466 356 Z" fill="#9EC3E6" stroke="{}" )s"
        R"s(stroke-width="4"/>)s",
        kInk);
    b += fmt::format(
        R"s(<rect x="406" y="286" width="34" height="16" rx="4" fill="#FF3B4E" stroke="{}" stroke-width="3"/>)s",
        kInk);
    // Begins at 440, where the red half ends (406 + 34), so the two read as one bar.
    b += fmt::format(
        R"s(<rect x="440" y="286" width="34" height="16" rx="4" fill="#3B7BFF" stroke="{}" stroke-width="3"/>)s",
        kInk);
    b += R"s(<circle cx="350" cy="376" r="10" fill="#FFF" opacity="0.25"/>)s";
    b += kit::icons::starShape(300, 384, 13, "#F4C430", 3);
    // The wheels are centred on the car's lower edge at 440 and drawn after the body, so they
    // cover it above that line and stand 30 below it.
    for (float x : {270.0f, 560.0f})
        b += fmt::format(R"s(<circle cx="{}" cy="440" r="30" fill="#2B2533" stroke="{}" stroke-width="5"/>)s"
                         R"s(<circle cx="{}" cy="440" r="12" fill="#A9A3B5"/>)s",
                         x, kInk, x);
    b += R"s(<ellipse cx="205" cy="392" rx="10" ry="8" fill="#FFF2B0"/>)s";
    return board(defs, b);
}

std::string tapedCorridor() {
    std::string defs = linear("wall", "#CFE0E8", "#9FB5C4") + linear("floor", "#8C7A6B", "#5B4B40") +
                       glow("lamp", "#FFF4D6", 0.5f);
    std::string b;
    b += R"s(<rect width="800" height="500" fill="url(#wall)"/>)s";
    // A corridor running away: the far wall, the side walls, the floor in perspective.
    b += R"s(<path d="M0 500 L300 250 L500 250 L800 500 Z" fill="url(#floor)"/>)s";
    // The far wall's corners, x 300 and 500 by y 130 and 250, are the points to which the floor
    // and both side walls run. Moving this rectangle means moving those paths and the divisions by
    // 300 below.
    b += fmt::format(
        R"s(<rect x="300" y="130" width="200" height="120" fill="#B8CCD8" stroke="{}" stroke-width="4"/>)s",
        kInk);
    b += fmt::format(
        R"s(<rect x="370" y="168" width="60" height="82" fill="#6E5A50" stroke="{}" stroke-width="4"/>)s",
        kInk);
    b += fmt::format(
        R"s(<path d="M0 0 L300 130 L300 250 L0 500 Z" fill="#B6CAD6" stroke="{}" stroke-width="4"/>)s", kInk);
    b += fmt::format(
        R"s(<path d="M800 0 L500 130 L500 250 L800 500 Z" fill="#A9BECB" stroke="{}" stroke-width="4"/>)s",
        kInk);
    // Lockers down the left wall, windows down the right.
    for (int i = 0; i < 5; ++i) {
        // The five lockers run from x 20 to 272, short of the wall's far end at 300.
        float x0 = 20 + i * 52, x1 = x0 + 44;
        // How far along the wall each edge is: 0 at the board's edge, 1 at the far wall. Top and
        // bottom close in with it, so the first locker's near edge runs from about 67 to 417 and
        // the last one's far edge only from about 160 to 258.
        float t0 = x0 / 300, t1 = x1 / 300;
        b += fmt::format(
            R"s(<path d="M{} {} L{} {} L{} {} L{} {} Z" fill="#7FA3C2" stroke="{}" stroke-width="3"/>)s", x0,
            60 + 110 * t0, x1, 60 + 110 * t1, x1, 430 - 190 * t1, x0, 430 - 190 * t0, kInk);
    }
    for (int i = 0; i < 3; ++i) {
        // The right wall is the mirror case: windows are laid from the near end leftward, so x1 is
        // smaller than x0.
        float x0 = 780 - i * 90, x1 = x0 - 64;
        // Measured from the right edge of the board, so that 0 is again near and 1 far. The
        // windows reach about 0.88.
        float t0 = (800 - x0) / 300, t1 = (800 - x1) / 300;
        b += fmt::format(
            R"s(<path d="M{} {} L{} {} L{} {} L{} {} Z" fill="#E9F4FF" stroke="{}" stroke-width="3"/>)s", x0,
            60 + 100 * t0, x1, 60 + 100 * t1, x1, 250 - 40 * t1, x0, 250 - 40 * t0, kInk);
    }
    // Laid over the walls, lockers and windows already drawn, so the light washes across them; the
    // things on the floor come later and keep their full contrast.
    b += R"s(<ellipse cx="400" cy="120" rx="240" ry="90" fill="url(#lamp)"/>)s";
    // The floor's seams, then the outlines, the markers and a dark stain.
    for (int i = 1; i < 6; ++i) {
        // The square makes the gaps widen toward the viewer: the seams fall at 258.5, 284, 326.5,
        // 386 and 462.5.
        float y = 250 + i * i * 8.5f;
        // Follows the floor's own edges, which spread from 100 either side of the middle at y 250
        // to 400 at y 500, that is 300 / 250 = 1.2 per unit. The lowest seam so runs from x 45 to
        // 755.
        float half = 100 + (y - 250) * 1.2f;
        b += fmt::format(R"s(<path d="M{} {} H{}" stroke="#4A3D35" stroke-width="2" opacity="0.6"/>)s",
                         400 - half, y, 400 + half);
    }
    // Comes before the outlines so that chalk lines are drawn over the stain, not hidden by it.
    b += R"s(<ellipse cx="470" cy="440" rx="60" ry="14" fill="#6A1420" opacity="0.55"/>)s";
    // Depth is set by hand: the nearer figure, lower on the board, has scale 0.9 and the farther
    // one 0.5. outline() doesn't work out the size from y.
    b += outline(420, 405, 0.9f, -70);
    b += outline(310, 318, 0.5f, 25);
    b += marker(560, 455, 1);
    b += marker(250, 360, 2);
    b += marker(450, 300, 3);
    // The tapes come last, in front of everything. They start and end 20 outside the board, so
    // their cut ends don't show; the second passes over the first where they cross, near (517,
    // 265).
    b += tape(-20, 150, 820, 330);
    b += tape(-20, 380, 820, 200);
    return board(defs, b);
}

std::string stillPond() {
    std::string defs = linear("night", "#1B2448", "#3C4F7D") + linear("water", "#24436B", "#0F1E36") +
                       glow("moon", "#FFF6DA", 0.6f);
    std::string b;
    b += R"s(<rect width="800" height="500" fill="url(#night)"/>)s";
    // The halo shares its centre with the disc drawn over it, so the two must be moved together.
    b += R"s(<circle cx="600" cy="90" r="80" fill="url(#moon)"/>)s";
    b += R"s(<circle cx="600" cy="90" r="34" fill="#FFF6DA"/>)s";
    // The first star spells out the pair type and the bare braces after it take theirs from that;
    // with no element naming the type, the list wouldn't compile.
    for (auto [x, y] : {std::pair{90, 60}, {200, 110}, {320, 50}, {450, 130}, {720, 170}, {140, 170}})
        b += fmt::format(R"s(<circle cx="{}" cy="{}" r="2.5" fill="#FFFFFF" opacity="0.8"/>)s", x, y);
    // The far bank with the school's fence, then the water.
    b += fmt::format(
        R"s(<path d="M0 230 Q200 205 400 222 T800 216 V260 H0 Z" fill="#1C2A22" stroke="{}" stroke-width="4"/>)s",
        kInk);
    // Posts stand every 48 from x 10, the last at 778, which carries the fence across the whole
    // board.
    for (int i = 0; i < 17; ++i)
        b += fmt::format(R"s(<rect x="{}" y="190" width="6" height="36" fill="#3A4A40"/>)s", 10 + i * 48);
    b += R"s(<rect x="0" y="196" width="800" height="5" fill="#3A4A40"/>)s";
    // Overlaps the bank, which goes down to 260, by 10. This hides the bank's inked lower edge and
    // leaves no gap between land and water.
    b += R"s(<rect x="0" y="250" width="800" height="250" fill="url(#water)"/>)s";
    // The moon's broken path on the water.
    for (int i = 0; i < 7; ++i)
        b += fmt::format(
            R"s(<rect x="{}" y="{}" width="{}" height="5" rx="2.5" fill="#FFF6DA" opacity="{}"/>)s",
            600 - 20 - i * 6, 262 + i * 18, 40 + i * 12, 0.7f - i * 0.07f);
    // Rings spreading where something went under.
    for (int i = 0; i < 4; ++i)
        b += fmt::format(
            R"s(<ellipse cx="330" cy="380" rx="{}" ry="{}" fill="none" stroke="#B8D3F0" stroke-width="{}" )s"
            R"s(opacity="{}"/>)s",
            40 + i * 48, 12 + i * 14, 4 - i * 0.6f, 0.85f - i * 0.18f);
    // A floating school bag and one indoor shoe.
    b += fmt::format(
        R"s(<g transform="rotate(-12 470 330)"><rect x="430" y="310" width="84" height="46" rx="10" )s"
        R"s(fill="#3B2A22" stroke="{}" stroke-width="4"/><path d="M446 310 Q472 284 498 310" fill="none" )s"
        R"s(stroke="{}" stroke-width="6"/><rect x="462" y="322" width="20" height="10" fill="#C9A24A"/></g>)s",
        kInk, kInk);
    // Drawn over the bag's lower part, not under it, so that the bag seems to sit in the water.
    b += R"s(<ellipse cx="472" cy="352" rx="58" ry="7" fill="#0B1526" opacity="0.6"/>)s";
    b += fmt::format(R"s(<path d="M196 434 Q200 414 226 412 L262 414 Q282 418 284 432 Q262 444 220 442 Z" )s"
                     R"s(fill="#F4F2EC" stroke="{}" stroke-width="4"/><path d="M226 414 Q236 424 262 416" )s"
                     R"s(fill="none" stroke="#E0506E" stroke-width="5"/>)s",
                     kInk);
    // Reeds at the near bank.
    for (int i = 0; i < 9; ++i) {
        // The shift repeats every 2 reeds, the lean of the tip every 3 and the height every 4.
        // Together they repeat only after 12, so no two of the nine reeds are bent, placed and cut
        // alike.
        float x = 20 + i * 22 + (i % 2) * 7;
        b += fmt::format(R"s(<path d="M{} 500 Q{} 430 {} {}" fill="none" stroke="#24382C" stroke-width="6" )s"
                         R"s(stroke-linecap="round"/>)s",
                         x, x + 8, x + 16 - (i % 3) * 12, 400 - (i % 4) * 18);
    }
    return board(defs, b);
}

std::string fingerprint() {
    std::string defs = linear("desk", "#F1E3D0", "#D9C4A8") + glow("lens", "#FFFFFF", 0.35f);
    std::string b;
    b += R"s(<rect width="800" height="500" fill="url(#desk)"/>)s";
    // A knife on the evidence sheet, its blade smeared.
    b += fmt::format(
        R"s(<rect x="70" y="60" width="430" height="380" rx="6" fill="#FFFFFF" stroke="{}" stroke-width="4" )s"
        R"s(transform="rotate(-4 285 250)"/>)s",
        kInk);
    // Turned about (285, 250), the middle of the sheet, by the same -4 degrees as the sheet
    // itself; the rules would slant against the paper if only one of them were changed.
    for (int i = 0; i < 6; ++i)
        b += fmt::format(
            R"s(<path d="M110 {} H460" stroke="#C9D6E8" stroke-width="3" transform="rotate(-4 285 250)"/>)s",
            110 + i * 55);
    // Blade, shine, smear and handle share one group, so their coordinates describe a nearly level
    // knife and a single turn tilts them all. The handle comes after the blade and covers their
    // join between x 120 and 124.
    b += fmt::format(
        R"s(<g transform="rotate(-28 300 260)"><path d="M120 246 L420 236 Q470 246 420 272 L120 270 Z" )s"
        R"s(fill="#D8DEE6" stroke="{}" stroke-width="5" stroke-linejoin="round"/>)s"
        R"s(<path d="M300 252 Q360 244 410 250" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>)s"
        R"s(<path d="M330 268 q16 10 30 2 q14 12 28 -2 l8 4" fill="#9B1C2E" opacity="0.85"/>)s"
        R"s(<rect x="20" y="238" width="104" height="42" rx="12" fill="#3B2A22" stroke="{}" stroke-width="5"/>)s"
        R"s(<path d="M44 244 v30 M66 244 v30 M88 244 v30" stroke="#5B463A" stroke-width="4"/></g>)s",
        kInk, kInk);
    // The lens over the handle, a fingerprint's whorl large inside it.
    b += fmt::format(
        R"s(<line x1="640" y1="380" x2="740" y2="470" stroke="{}" stroke-width="34" stroke-linecap="round"/>)s"
        R"s(<line x1="640" y1="380" x2="740" y2="470" stroke="#7A4A2E" stroke-width="24" stroke-linecap="round"/>)s",
        kInk);
    // The disc is opaque and drawn after the lens's handle, whose inner end at (640, 380) lies
    // just within its radius and is hidden.
    b += fmt::format(R"s(<circle cx="540" cy="270" r="150" fill="#F7FBFF" stroke="{}" stroke-width="14"/>)s",
                     kInk);
    // A lighter ring on the same circle, 6 wide within the 14 of ink, which leaves 4 of ink
    // showing on either side.
    b += R"s(<circle cx="540" cy="270" r="150" fill="none" stroke="#B9C3CF" stroke-width="6"/>)s";
    // The print: ridges round a core, each broken here and there as a real one is.
    std::string whorl;
    // The nine ridges must stay inside the lens. The largest has rx 102 and ry about 124 and is
    // centred at 282, so it ends near 406, while the rim's inner edge is at 413.
    for (int i = 0; i < 9; ++i) {
        const float rx = 10 + i * 11.5f, ry = rx * 1.22f;
        // An approximate length of the way round an ellipse, close enough because rx and ry differ
        // little. It is needed to cut the ring into equal dashes.
        const float round = 6.2832f * std::sqrt((rx * rx + ry * ry) / 2);
        // A ring gets 2, 3 or 4 breaks by turns: its length is divided by that number and the gap
        // of 9 taken off. The smallest ring is about 70 round, so 70 / 2 - 9 = 26 per dash. Round
        // ends take up 5 of each gap, leaving about 4 to see. The growing offset keeps the breaks
        // from lining up.
        whorl += fmt::format(R"s(<ellipse cx="540" cy="{}" rx="{}" ry="{}" fill="none" stroke="#B0243C" )s"
                             R"s(stroke-width="5" stroke-dasharray="{} 9" stroke-dashoffset="{}" )s"
                             R"s(stroke-linecap="round"/>)s",
                             270 + i * 1.5f, rx, ry, round / (2 + i % 3) - 9, i * 23);
    }
    b += R"s(<g opacity="0.9">)s" + whorl + "</g>";
    // Placed over the print, so that print and glass brighten together toward the middle.
    b += R"s(<circle cx="540" cy="270" r="150" fill="url(#lens)"/>)s";
    b +=
        R"s(<path d="M450 190 Q480 150 530 140" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.8"/>)s";
    return board(defs, b);
}

std::string emptyTray() {
    std::string defs = linear("table", "#3E4A63", "#27304A") + glow("spot", "#FFF4D6", 0.55f);
    std::string b;
    b += R"s(<rect width="800" height="500" fill="url(#table)"/>)s";
    b += R"s(<ellipse cx="400" cy="270" rx="380" ry="230" fill="url(#spot)"/>)s";
    // An evidence tray, empty, and a clear bag with nothing in it.
    b += fmt::format(
        R"s(<path d="M150 250 L650 250 L700 400 L100 400 Z" fill="#CFD6DF" stroke="{}" stroke-width="6" )s"
        R"s(stroke-linejoin="round"/><path d="M180 270 L620 270 L660 382 L140 382 Z" fill="#E9EEF3" )s"
        R"s(stroke="{}" stroke-width="4"/>)s",
        kInk, kInk);
    // The lines get longer toward the viewer, 310, 360 and 400, to follow the spreading sides of
    // the tray.
    b += R"s(<path d="M250 300 H560 M230 330 H590 M210 360 H610" stroke="#C4CDD8" stroke-width="3"/>)s";
    // The bag's own fill is just over half opaque, so the tray and table show through it, while
    // its top strip and label are solid.
    b += fmt::format(
        R"s(<g transform="rotate(8 560 170)"><rect x="480" y="70" width="170" height="210" rx="8" )s"
        R"s(fill="#F4FAFF" fill-opacity="0.55" stroke="{}" stroke-width="5"/><rect x="480" y="70" )s"
        R"s(width="170" height="26" fill="#E0506E" stroke="{}" stroke-width="5"/>)s"
        R"s(<rect x="500" y="120" width="120" height="46" rx="4" fill="#FFFFFF" stroke="{}" stroke-width="3"/>)s"
        R"s(<path d="M512 134 H596 M512 150 H576" stroke="#9AA7B8" stroke-width="5"/></g>)s",
        kInk, kInk, kInk);
    // A bold mark across the tray: nothing found.
    b += fmt::format(R"s(<circle cx="300" cy="180" r="92" fill="#FFFFFF" stroke="{}" stroke-width="8"/>)s",
                     kInk);
    // The ring covers radii 62 to 78 and so leaves a white margin inside the disc's ink edge,
    // which begins at 88.
    b += R"s(<circle cx="300" cy="180" r="70" fill="none" stroke="#3AA876" stroke-width="16"/>)s";
    b +=
        R"s(<path d="M258 182 L290 212 L346 150" fill="none" stroke="#3AA876" stroke-width="18" stroke-linecap="round" )s"
        R"s(stroke-linejoin="round"/>)s";
    return board(defs, b);
}

std::string handcuffs() {
    std::string defs = glow("red", "#FF3B4E", 0.9f) + glow("blue", "#3B7BFF", 0.9f) +
                       linear("dark", "#16121F", "#2A2135") + linear("steel", "#F2F5F8", "#9AA5B3");
    std::string b;
    b += R"s(<rect width="800" height="500" fill="url(#dark)"/>)s";
    // The glows go under the bars, which therefore stand dark against them.
    b += R"s(<ellipse cx="140" cy="160" rx="320" ry="240" fill="url(#red)"/>)s";
    b += R"s(<ellipse cx="660" cy="160" rx="320" ry="240" fill="url(#blue)"/>)s";
    // Bars of a cell behind.
    for (int i = 0; i < 9; ++i)
        b += fmt::format(R"s(<rect x="{}" y="0" width="16" height="500" fill="#0E0B14" opacity="0.55"/>)s",
                         40 + i * 90);
    b += R"s(<rect x="0" y="70" width="800" height="14" fill="#0E0B14" opacity="0.55"/>)s";
    // The cuffs: two rings and the chain between them.
    for (float cx : {290.0f, 510.0f}) {
        // Ink 44 wide under steel 32 wide leaves an edge of 6 both inside and outside the ring.
        // With the ink each cuff reaches 114 from its centre, so the left ends at 404 and the
        // right begins at 396; the right one, drawn second, laps over by 8.
        b += fmt::format(R"s(<circle cx="{}" cy="290" r="92" fill="none" stroke="{}" stroke-width="44"/>)s",
                         cx, kInk);
        b += fmt::format(
            R"s(<circle cx="{}" cy="290" r="92" fill="none" stroke="url(#steel)" stroke-width="32"/>)s", cx);
        // Placed relative to cx, so the light falls on the same side of both cuffs.
        b += fmt::format(
            R"s(<path d="M{} 212 A80 80 0 0 1 {} 236" fill="none" stroke="#FFFFFF" stroke-width="8" )s"
            R"s(stroke-linecap="round" opacity="0.8"/>)s",
            cx - 40, cx + 26);
    }
    // Links are 40 wide but only 24 apart, and every other one sits 6 higher. Each is finished,
    // ink then steel, before the next, so each laps over the one before and the row reads as a
    // chain.
    for (int i = 0; i < 4; ++i)
        b += fmt::format(
            R"s(<ellipse cx="{}" cy="{}" rx="20" ry="13" fill="none" stroke="{}" stroke-width="12"/>)s"
            R"s(<ellipse cx="{}" cy="{}" rx="20" ry="13" fill="none" stroke="#C9D1DB" stroke-width="6"/>)s",
            364 + i * 24, 196 - (i % 2) * 6, kInk, 364 + i * 24, 196 - (i % 2) * 6);
    // The lock blocks are centred on the cuffs at x 290 and 510 and come last, covering the tops
    // of the rings.
    b += fmt::format(
        R"s(<rect x="260" y="168" width="60" height="40" rx="8" fill="#C9D1DB" stroke="{}" stroke-width="6"/>)s"
        R"s(<rect x="480" y="168" width="60" height="40" rx="8" fill="#C9D1DB" stroke="{}" stroke-width="6"/>)s",
        kInk, kInk);
    return board(defs, b);
}

}  // namespace

// Builds the picture's text anew on each call. An index outside 0 to 5, negative ones included,
// gives an empty string, so a caller can tell that there is no such picture; a new picture needs
// its own case here.
std::string pictureSvg(int index) {
    switch (index) {
        case 0:
            return schoolAtDusk();
        case 1:
            return tapedCorridor();
        case 2:
            return stillPond();
        case 3:
            return fingerprint();
        case 4:
            return emptyTray();
        case 5:
            return handcuffs();
        default:
            return {};
    }
}

}  // namespace tov::police
