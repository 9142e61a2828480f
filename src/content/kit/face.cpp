#include "content/kit/face.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "content/kit/figure.h"
#include "content/kit/wardrobe.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

std::string hex(Color c) {
    auto b = [](float v) { return int(std::lround(clamp01(v) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
}

/// One eye centred at (x, y); `s` is +1 for the eye on the picture's left (the figure's right) and
/// -1 for the other, so that each lash is heaviest at its outer corner and the highlights mirror.
std::string eye(const FigureLook& l, float x, float y, float s, int id) {
    std::string out;
    Color iris = l.eyes, deep = shade(l.eyes, 0.45f), light = lerp(l.eyes, Color{1, 1, 1}, 0.45f);
    // The white: rounded above, flatter below.
    out += fmt::format(R"s(<path d="M {} {} C {} {} {} {} {} {} C {} {} {} {} {} {} Z" fill="#FFFFFF"/>)s",
                       x - 17 * s, y - 4, x - 14 * s, y - 20, x + 14 * s, y - 20, x + 18 * s, y - 5,
                       x + 15 * s, y + 16, x - 13 * s, y + 16, x - 17 * s, y - 4);
    // The iris, dark at its top and bright below, with a pupil and a ring of deeper colour.
    out += fmt::format(
        R"s(<linearGradient id="iris{}" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)s"
        R"s(<stop offset="0" stop-color="{}"/><stop offset="0.55" stop-color="{}"/>)s"
        R"s(<stop offset="1" stop-color="{}"/></linearGradient>)s",
        id, y - 14, y + 15, hex(deep), hex(iris), hex(light));
    out += fmt::format(
        R"s(<ellipse cx="{}" cy="{}" rx="12.5" ry="15.5" fill="url(#iris{})" stroke="{}" stroke-width="1.2"/>)s",
        x + 1 * s, y + 1, id, hex(shade(deep, 0.7f)));
    out += fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="5.5" ry="7.5" fill="{}"/>)s", x + 1 * s, y + 1,
                       hex(shade(deep, 0.5f)));
    // Two highlights: a large one high on the outer side, a small one low on the inner.
    out +=
        fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="4.6" ry="5.4" fill="#FFFFFF"/>)s", x - 4.5f * s, y - 6);
    out += fmt::format(R"s(<circle cx="{}" cy="{}" r="2.2" fill="#FFFFFF" fill-opacity="0.9"/>)s", x + 6 * s,
                       y + 8);
    // The heavy upper lash, thickest at the outer corner with a small flick, and a thin lower one.
    std::string ink = hex(shade(l.hairColor, 0.6f));
    out += fmt::format(
        R"s(<path d="M {} {} C {} {} {} {} {} {} L {} {} L {} {} C {} {} {} {} {} {} Z" fill="{}"/>)s",
        x + 16 * s, y - 6, x + 12 * s, y - 21, x - 13 * s, y - 22, x - 19 * s, y - 7, x - 23 * s, y - 4,
        x - 19 * s, y - 2, x - 13 * s, y - 17, x + 11 * s, y - 16, x + 16 * s, y - 6, ink);
    out += fmt::format(
        R"s(<path d="M {} {} Q {} {} {} {}" stroke="{}" stroke-width="1.1" fill="none" stroke-linecap="round"/>)s",
        x - 9 * s, y + 16.5f, x, y + 18, x + 9 * s, y + 15.5f, ink);
    // A thin brow, arched, well above.
    out += fmt::format(
        R"s(<path d="M {} {} Q {} {} {} {}" stroke="{}" stroke-width="2" fill="none" stroke-linecap="round"/>)s",
        x + 13 * s, y - 29, x - 2 * s, y - 36, x - 17 * s, y - 30, hex(shade(l.hairColor, 0.9f)));
    return out;
}

/// Drops of blood across a cheek and the brow, for a face after a kill.
std::string spatter() {
    const float drops[][3] = {{84, 150, 6}, {96, 162, 3.5f}, {74, 170, 4}, {70, 138, 2.5f},
                              {150, 86, 3}, {160, 92, 5},    {170, 80, 2}, {104, 176, 2}};
    std::string out;
    for (const auto& d : drops)
        out += fmt::format(R"s(<circle cx="{}" cy="{}" r="{}" fill="#9E1020" fill-opacity="0.85"/>)s", d[0],
                           d[1], d[2]);
    return out;
}

}  // namespace

const char* expressionName(int shape) {
    static const char* const names[] = {"Surprised", "ColdFury", "Serious", "Angry", "Laughing",
                                        "Sad",       "Afraid",   "Smiling", "Blink", "Talk"};
    if (shape < 0 || shape >= int(std::size(names))) return "";
    return names[shape];
}

std::string faceSvg(const FigureLook& l, int blood) {
    const float cx = kFaceCenterX, ey = kFaceEyeLine;
    if (std::find(faceStyles().begin(), faceStyles().end(), l.face) == faceStyles().end())
        log::error("face: no style named '{}'", l.face);
    std::string svg = fmt::format(
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)s"
        R"s(<rect x="0" y="0" width="{0}" height="{0}" fill="{1}"/><rect x="0" y="0" width="12" height="12" fill="#FFFFFF"/>)s",
        kFaceSize, hex(l.skin));
    // Blush: soft ovals below the eyes.
    for (int side = -1; side <= 1; side += 2) {
        float bx = cx + float(side) * 46;
        svg += fmt::format(
            R"s(<radialGradient id="blush{}" gradientUnits="userSpaceOnUse" cx="{}" cy="{}" r="15">)s"
            R"s(<stop offset="0" stop-color="{}" stop-opacity="0.55"/>)s"
            R"s(<stop offset="1" stop-color="{}" stop-opacity="0"/></radialGradient>)s",
            side + 1, bx, ey + 28, hex(l.blush), hex(l.blush));
        svg += fmt::format(R"s(<ellipse cx="{}" cy="{}" rx="17" ry="9" fill="url(#blush{})"/>)s", bx, ey + 28,
                           side + 1);
    }
    svg += eye(l, cx - 37, ey, 1, 0);
    svg += eye(l, cx + 37, ey, -1, 1);
    // A hint of a nose and a small mouth.
    Color line = shade(l.skin, 0.72f);
    svg += fmt::format(
        R"s(<path d="M {} {} q 1.5 3 -0.5 4" stroke="{}" stroke-width="1.4" fill="none" stroke-linecap="round"/>)s",
        cx + 0.5f, ey + 37, hex(line));
    svg += fmt::format(
        R"s(<path d="M {} {} Q {} {} {} {}" stroke="{}" stroke-width="1.8" fill="none" stroke-linecap="round"/>)s",
        cx - 7, ey + 56, cx, ey + 60, cx + 7, ey + 56, hex(Color::hex("#B0505E")));
    if (blood > 0) svg += spatter();
    return svg + "</svg>";
}

ImagePtr faceImage(const FigureLook& look, int pixels, int blood) {
    // Figures with the same face colours and style share one picture.
    static std::mutex lock;
    static std::map<std::string, ImagePtr> cache;
    std::string key = fmt::format("{} {} {} {} {} {} {}", hex(look.skin), hex(look.blush), hex(look.eyes),
                                  hex(look.hairColor), look.face, pixels, blood);
    std::lock_guard<std::mutex> hold(lock);
    ImagePtr& image = cache[key];
    if (!image) image = svgImage(faceSvg(look, blood), pixels);
    return image;
}

}  // namespace tov::kit
