// The catalogue of the game's icons: the shapes worked out from angles, and the table from an
// icon's name to its drawing. Pictures are made once for each name and size.

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <map>

#include "content/kit/icons.h"
#include "content/kit/icons_svg.h"
#include "platform/log/log.h"

namespace tov::kit {

namespace icons {

// Draws each icon as SVG text on a 128 by 128 grid and turns it into a picture. icon() looks for a
// finished picture under its name and size, and otherwise asks iconSvg(), which walks catalogue()
// for the name, runs its drawing and has document() wrap the result. A drawing is therefore a bare
// fragment without an svg tag of its own, whether it is a constant or worked out here from angles.
// Names, their order and their drawings all come from the one table in catalogue(), so an icon
// added there is at once listed, found and drawn.
std::string document(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)svg" +
           body + "</svg>";
}

namespace {
constexpr float kPi = 3.14159265f;
// SVG's y grows downward, so angles run clockwise: around(64, 64, 42, 0) is (64, 22) and 90
// degrees gives (106, 64).
Vec2 around(float cx, float cy, float r, float degrees) {
    float a = (degrees - 90) * kPi / 180;  // 0 degrees points up
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}
// Joins the points in the order given, so callers must list them round the outline or its edges
// cross.
std::string polygon(const std::vector<Vec2>& points) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i)
        d += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", points[i].x, points[i].y);
    return d + "Z";
}
}  // namespace

// Ten points 36 degrees apart, tips at even i and inner corners at 0.45 of the radius at odd i. It
// returns a fragment, so badge() can lay it over its shield.
std::string starShape(float cx, float cy, float outer, const char* fill, float strokeWidth) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) points.push_back(around(cx, cy, i % 2 ? outer * 0.45f : outer, i * 36.0f));
    return fmt::format(
        R"svg(<path d="{}" fill="{}" stroke="#33243A" stroke-width="{}" stroke-linejoin="round"/>)svg",
        polygon(points), fill, strokeWidth);
}

std::string star() {
    // The centre sits below 64 because a star reaches less far down than up: with radius 58 its
    // top tip is at y 10 and its two feet near 115.
    return starShape(64, 68, 58, "#FFD166", 5) +
           R"svg(<ellipse cx="58" cy="46" rx="4.5" ry="9" transform="rotate(22 58 46)" fill="#FFFFFF" opacity="0.7"/>)svg";
}

std::string gear() {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        float a = i * 45.0f;  // each tooth: a wide root, a narrower top
        // The four points go by rising angle. Tooth 0 ends at 15 degrees and tooth 1 starts at 30,
        // and the straight edge between them is the gap.
        points.push_back(around(64, 64, 42, a - 15));
        points.push_back(around(64, 64, 56, a - 9));
        points.push_back(around(64, 64, 56, a + 9));
        points.push_back(around(64, 64, 42, a + 15));
    }
    return fmt::format(
               R"svg(<path d="{}" fill="#B9AFC9" stroke="#33243A" stroke-width="5" stroke-linejoin="round"/>)svg",
               polygon(points)) +
           R"svg(<circle cx="64" cy="64" r="30" fill="none" stroke="#9A8FAD" stroke-width="5"/>)svg"
           R"svg(<circle cx="64" cy="64" r="15" fill="#FFFFFF" stroke="#33243A" stroke-width="5"/>)svg";
}

// One petal is drawn straight up from the centre and turned in steps of 72 degrees. Its two tips
// lie at the full radius and the notch at 0.84 of it; the outline thins with the radius but stays
// at least 2 wide, a floor that takes over below about 23.5.
std::string blossom(float cx, float cy, float r, const char* fill) {
    std::string out;
    for (int i = 0; i < 5; ++i)  // each petal ends in the notch a cherry petal has
        out += fmt::format(
            R"svg(<path transform="rotate({0} {1} {2})" d="M{1} {2} C{3} {4} {5} {6} {7} {8} L{1} {9} L{10} {8} )svg"
            R"svg(C{11} {6} {12} {4} {1} {2} Z" fill="{13}" stroke="#33243A" stroke-width="{14}" )svg"
            R"svg(stroke-linejoin="round"/>)svg",
            i * 72, cx, cy, cx - 0.5f * r, cy - 0.3f * r, cx - 0.55f * r, cy - 0.85f * r, cx - 0.2f * r,
            cy - r, cy - 0.84f * r, cx + 0.2f * r, cx + 0.55f * r, cx + 0.5f * r, fill,
            std::max(2.0f, r * 0.085f));
    return out;
}

std::string flower() {
    std::string out = blossom(64, 66, 56, "#F9C1D4");
    out += R"svg(<circle cx="64" cy="66" r="12" fill="#F0568F" stroke="#33243A" stroke-width="4"/>)svg";
    for (int i = 0; i < 5; ++i) {
        // The extra 36 degrees puts each dot between two petals. At radius 22 a dot covers 18 to
        // 26, clear of the centre disc, which ends at 14 with its outline.
        Vec2 p = around(64, 66, 22, i * 72.0f + 36);
        out += fmt::format(R"svg(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="#FFD166"/>)svg", p.x, p.y);
    }
    return out;
}

std::string badge() {
    return R"svg(<path d="M64 8 L110 24 Q110 86 64 120 Q18 86 18 24 Z" fill="#2F3A66" stroke="#33243A" )svg"
           R"svg(stroke-width="5" stroke-linejoin="round"/>)svg"
           R"svg(<path d="M64 18 L100 31 Q100 80 64 108 Q28 80 28 31 Z" fill="none" stroke="#FFD166" )svg"
           R"svg(stroke-width="4" stroke-linejoin="round"/>)svg" +
           starShape(64, 62, 26, "#FFD166", 3.5f);
}

}  // namespace icons

namespace {
using Draw = std::function<std::string()>;
// Lets constant drawings share a table with computed ones. The lambda keeps the pointer and not
// the text, so `body` must outlive the table, as a string literal does.
Draw fixed(const char* body) {
    return [body] { return std::string(body); };
}

const std::vector<std::pair<std::string, Draw>>& catalogue() {
    using namespace icons;
    static const std::vector<std::pair<std::string, Draw>> list = {
        {"knife", fixed(kKnife)},
        {"chainsaw", fixed(kChainsaw)},
        {"guitar", fixed(kGuitar)},
        {"axe", fixed(kAxe)},
        {"shovel", fixed(kShovel)},
        {"hand", fixed(kHand)},
        {"heart", fixed(kHeart)},
        {"broken heart", fixed(kBrokenHeart)},
        {"star", star},
        {"sanity", fixed(kSanity)},
        {"yen", fixed(kYen)},
        {"emerald", fixed(kEmerald)},
        {"camera", fixed(kCamera)},
        {"phone", fixed(kPhone)},
        {"gear", gear},
        {"pause", fixed(kPause)},
        {"flower", flower},
        {"clock", fixed(kClock)},
        {"eye", fixed(kEye)},
        {"badge", badge},
        {"lock", fixed(kLock)},
        {"check", fixed(kCheck)},
        {"cross", fixed(kCross)},
        {"arrow", fixed(kArrow)},
        {"tap", fixed(kTap)},
        {"crouch", fixed(kCrouch)},
        {"carry", fixed(kCarry)},
    };
    return list;
}
}  // namespace

const std::vector<std::string>& iconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, draw] : catalogue()) n.push_back(name);
        return n;
    }();
    return names;
}

std::string iconSvg(const std::string& name) {
    // The first match wins, so a second entry with the same name would never be drawn.
    for (auto& [n, draw] : catalogue())
        if (n == name) return icons::document(draw());
    return "";
}

ImagePtr icon(const std::string& name, int size) {
    static std::map<std::pair<std::string, int>, ImagePtr> made;
    // Size is part of the key: "yen" at 64 and at 128 are two pictures, while a repeated request
    // gets the same one back.
    if (auto it = made.find({name, size}); it != made.end()) return it->second;
    std::string svg = iconSvg(name);
    // Empty can only mean an unknown name, since document() puts its tags round even an empty
    // drawing. Nothing is stored for it, so each further request logs again.
    if (svg.empty()) {
        log::error("no icon is called '{}'", name);
        return nullptr;
    }
    ImagePtr img = svgImage(svg, size);
    made[{name, size}] = img;
    return img;
}

}  // namespace tov::kit
