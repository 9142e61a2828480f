// The wordmark is drawn as strokes with round ends, the way a rounded geometric face is built:
// each letter is a few lines and arcs, stroked three times (a wide white edge, an ink outline,
// the pink body) and given a thin gloss along its top.

#include "content/kit/logo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/kit/icons_svg.h"

namespace tov::kit {

namespace {
constexpr float kWidth = 640, kHeight = 240;

// The letters' centre lines: x-height from 100 to 180, the T's bar at 52.
const char* const kLetters =
    "M28 56 L128 56 M78 56 L78 180 "                             // T
    "M190 100 A40 40 0 1 1 189.9 100 "                           // o
    "M252 102 L287 178 L322 102 "                                // v
    "M360 180 L360 102 M360 140 Q362 102 402 102 "               // r
    "M440 118 L440 180 "                                         // i
    "M482 180 L482 102 M482 138 A38 38 0 0 1 558 138 L558 180";  // n

std::string strokes(const char* colour, float width, const char* extra = "") {
    return fmt::format(
        R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" )svg"
        R"svg(stroke-linejoin="round" {}/>)svg",
        kLetters, colour, width, extra);
}

// A four-pointed glint, as light catches an edge.
std::string glint(float cx, float cy, float r) {
    return fmt::format(
        R"svg(<path d="M{0} {1} Q{0} {2} {3} {2} Q{0} {2} {0} {4} Q{0} {2} {5} {2} Q{0} {2} {0} {1} Z" )svg"
        R"svg(fill="#FFFFFF" stroke="#33243A" stroke-width="3" stroke-linejoin="round"/>)svg",
        cx, cy - r, cy, cx + r * 0.7f, cy + r, cx - r * 0.7f);
}

// The blossom that dots the i, its heart a drop of crimson.
std::string blossomDot(float cx, float cy) {
    return fmt::format(R"svg(<circle cx="{0}" cy="{1}" r="30" fill="#FFFFFF"/>)svg", cx, cy) +
           icons::blossom(cx, cy, 28, "#F9C1D4") +
           fmt::format(
               R"svg(<circle cx="{0}" cy="{1}" r="7" fill="#B3122E" stroke="#33243A" stroke-width="2.5"/>)svg",
               cx, cy);
}

ImagePtr cached(std::map<int, ImagePtr>& made, int size, const std::string& svg) {
    if (auto it = made.find(size); it != made.end()) return it->second;
    return made[size] = svgImage(svg, size);
}
}  // namespace

float logoAspect() { return kWidth / kHeight; }

std::string logoSvg() {
    // A soft shadow under the sticker edge lifts the word off a bright sky.
    std::string body = strokes("#33243A", 58, R"svg(opacity="0.18" transform="translate(0 8)")svg") +
                       strokes("#FFFFFF", 58) + strokes("#33243A", 40) + strokes("#F0568F", 26) +
                       strokes("#F98DB5", 10, R"svg(transform="translate(-3 -4)")svg") +
                       strokes("#F0568F", 12, R"svg(transform="translate(1 2)")svg") + blossomDot(440, 64) +
                       glint(132, 34, 22);
    // The letters' drawn extent, outline, glint and blossom included, runs from x -1 to 587 and y 12
    // to 217: moved so that it sits in the middle of its picture, clear of every edge.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<g transform="translate(27 5)">{2}</g></svg>)svg",
        kWidth, kHeight, body);
}

ImagePtr logoImage(int height) {
    static std::map<int, ImagePtr> made;
    return cached(made, height, logoSvg());
}

namespace {
// The app icon drawn for the size it is shown at: below 128 px the glint is dropped and the blossom
// becomes a solid shape without outlines, at 32 px it goes too, and the frame's stroke is kept to
// whole pixels (2 px at 32) so that it stays a crisp line.
std::string appIconAt(int size) {
    const char* t = "M40 56 L116 56 M78 56 L78 146";
    auto stroke = [&](const char* colour, float w) {
        return fmt::format(
            R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round"/>)svg", t,
            colour, w);
    };
    float perPixel = 192.0f / float(std::max(size, 1));
    float frame =
        size >= 128 ? 6 : std::max(6.0f, std::round(6 / perPixel) * perPixel + (size <= 32 ? perPixel : 0));
    std::string marks;
    if (size >= 128)
        marks = blossomDot(138, 136) + glint(126, 36, 20);
    else if (size > 32)
        for (int k = 0; k < 5; ++k) {  // five round petals, no outline to blur
            float a = 6.2832f * float(k) / 5 - 1.5708f;
            marks += fmt::format(R"svg(<circle cx="{}" cy="{}" r="15" fill="#FFFFFF"/>)svg",
                                 138 + 17 * std::cos(a), 136 + 17 * std::sin(a));
        }
    if (size < 128 && size > 32) marks += R"svg(<circle cx="138" cy="136" r="11" fill="#E0457E"/>)svg";
    return fmt::format(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192">)svg"
               R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)svg"
               R"svg(<stop offset="0" stop-color="#FDE3EC"/><stop offset="1" stop-color="#F9C1D4"/>)svg"
               R"svg(</linearGradient></defs>)svg"
               R"svg(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="44" fill="url(#g)" stroke="#33243A" stroke-width="{2}"/>)svg",
               3 + frame / 2, 186 - frame, frame) +
           stroke("#33243A", size >= 128 ? 46 : 50) + stroke("#F0568F", 30) + marks + "</svg>";
}
}  // namespace

std::string appIconSvg() { return appIconAt(512); }

ImagePtr appIconImage(int size) {
    static std::map<int, ImagePtr> made;
    return cached(made, size, appIconAt(size));
}

}  // namespace tov::kit
