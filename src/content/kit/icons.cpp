#include "content/kit/icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/text/font.h"

namespace tov::kit {

namespace {

constexpr int kSize = 96;

// Lays `top` over `base`, centred, with straight alpha.
void stamp(Image& base, const Image& top, Vec2 offset = {0, 0}) {
    int ox = (base.width - top.width) / 2 + int(offset.x),
        oy = (base.height - top.height) / 2 + int(offset.y);
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            Color t = top.at(x, y), b = base.at(x + ox, y + oy);
            float a = t.a + b.a * (1 - t.a);
            if (a <= 0) continue;
            auto mixc = [&](float tc, float bc) { return (tc * t.a + bc * b.a * (1 - t.a)) / a; };
            base.set(x + ox, y + oy, {mixc(t.r, b.r), mixc(t.g, b.g), mixc(t.b, b.b), a});
        }
    base.touch();
}

ImagePtr withText(Engine& engine, const std::string& svg, const std::string& text, Color ink, float size,
                  float rise) {
    ImagePtr img = svgImage(svg, kSize);
    if (!img || text.empty()) return img;
    TextStyle style;
    style.family = FontFamily::Heading;
    style.weight = FontWeight::Bold;
    style.size = size;
    style.color = ink;
    if (ImagePtr label = engine.service<Fonts>().render(text, style)) stamp(*img, *label, {0, -rise});
    return img;
}

// An arrow drawn as a path, since the interface's fonts have no arrow glyphs. `turn` in degrees.
std::string arrow(float cx, float cy, int turn, const char* fill) {
    return fmt::format(R"svg(<path transform="rotate({2} {0} {1})" fill="{3}" )svg"
                       R"svg(d="M{4} {1} L{5} {6} L{5} {7} L{8} {7} L{8} {9} L{5} {9} L{5} {10} Z"/>)svg",
                       cx, cy, turn, fill, cx + 20, cx - 2, cy - 20, cy - 7, cx - 20, cy + 7, cy + 20);
}

int arrowTurn(const std::string& key) {
    if (key == "→") return 0;
    if (key == "↓") return 90;
    if (key == "←") return 180;
    if (key == "↑") return 270;
    return -1;
}

std::string capSvg(int width, const std::string& key) {
    int turn = arrowTurn(key);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="96" viewBox="0 0 {0} 96">)"
        R"(<rect x="4" y="10" width="{1}" height="82" rx="16" fill="#C9B9C9"/>)"
        R"(<rect x="4" y="4" width="{1}" height="80" rx="16" fill="#FFFFFF" stroke="#33243A" stroke-width="3"/>)"
        R"(<rect x="12" y="10" width="{2}" height="18" rx="9" fill="#FCEFF4"/>{3}</svg>)",
        width, width - 8, width - 24, turn < 0 ? "" : arrow(float(width) / 2, 46, turn, "#33243A"));
}

std::string padSvg(const char* fill, const std::string& text) {
    int turn = arrowTurn(text);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
        R"(<circle cx="48" cy="52" r="40" fill="#2A2030" opacity="0.35"/>)"
        R"(<circle cx="48" cy="46" r="40" fill="{0}" stroke="#33243A" stroke-width="3"/>)"
        R"(<ellipse cx="48" cy="26" rx="24" ry="9" fill="#FFFFFF" opacity="0.35"/>{1}</svg>)",
        fill, turn < 0 ? "" : arrow(48, 46, turn, "#FFFFFF"));
}

}  // namespace

ImagePtr keyIcon(Engine& engine, const std::string& key) {
    static std::map<std::string, ImagePtr> made;
    if (auto it = made.find(key); it != made.end()) return it->second;
    // The cap grows with its name, so "Space" or "Shift" sit inside it with room either side.
    TextStyle style;
    style.family = FontFamily::Heading;
    style.weight = FontWeight::Bold;
    style.size = 44;
    float textWidth = arrowTurn(key) < 0 ? engine.service<Fonts>().measure(key, style).x : 0;
    int width = std::max(96, int(textWidth) + 44);
    std::string text = arrowTurn(key) < 0 ? key : "";
    ImagePtr img = withText(engine, capSvg(width, key), text, Color::hex("#33243A"), 44, 2);
    made[key] = img;
    return img;
}

ImagePtr padIcon(Engine& engine, PadButton b) {
    static std::map<PadButton, ImagePtr> made;
    if (auto it = made.find(b); it != made.end()) return it->second;
    struct Look {
        const char* fill;
        const char* text;
    };
    static const std::map<PadButton, Look> looks = {
        {PadButton::A, {"#7CCB7A", "A"}},    {PadButton::B, {"#F07C7C", "B"}},
        {PadButton::X, {"#76A9F0", "X"}},    {PadButton::Y, {"#F2CF62", "Y"}},
        {PadButton::RB, {"#B9AFC9", "RB"}},  {PadButton::LB, {"#B9AFC9", "LB"}},
        {PadButton::Up, {"#B9AFC9", "↑"}},   {PadButton::Down, {"#B9AFC9", "↓"}},
        {PadButton::Left, {"#B9AFC9", "←"}}, {PadButton::Right, {"#B9AFC9", "→"}},
    };
    const Look& l = looks.at(b);
    std::string text = arrowTurn(l.text) < 0 ? l.text : "";
    ImagePtr img = withText(engine, padSvg(l.fill, l.text), text, {1, 1, 1, 1}, text.size() > 1 ? 34 : 46, 4);
    made[b] = img;
    return img;
}

}  // namespace tov::kit
