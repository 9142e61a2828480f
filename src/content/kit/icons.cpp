#include "content/kit/icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content/kit/icons_pad.h"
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
                  float rise, FontFamily family = FontFamily::Heading) {
    ImagePtr img = svgImage(svg, kSize);
    if (!img || text.empty()) return img;
    TextStyle style;
    style.family = family;
    style.weight = FontWeight::Bold;
    style.size = size;
    style.color = ink;
    if (ImagePtr label = engine.service<Fonts>().render(text, style)) stamp(*img, *label, {0, -rise});
    return img;
}

std::string capSvg(int width, const std::string& key) {
    int turn = icons::arrowTurn(key);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="96" viewBox="0 0 {0} 96">)"
        R"(<rect x="4" y="10" width="{1}" height="82" rx="16" fill="#C9B9C9"/>)"
        R"(<rect x="4" y="4" width="{1}" height="80" rx="16" fill="#FFFFFF" stroke="#33243A" stroke-width="3"/>)"
        R"(<rect x="14" y="9" width="{2}" height="10" rx="5" fill="#FCEFF4"/>{3}</svg>)",
        width, width - 8, width - 28,
        turn < 0 ? "" : icons::arrowPath(float(width) / 2, 46, turn, "#33243A"));
}

}  // namespace

ImagePtr keyIcon(Engine& engine, const std::string& key) {
    static std::map<std::string, ImagePtr> made;
    if (auto it = made.find(key); it != made.end()) return it->second;
    // The cap grows in width with its name, never its name in size, so "Space" or "Shift" sit inside
    // it with room either side; the label is about half the cap's height, clear of its sheen, and
    // in the same bold body face as the caps the menus draw.
    TextStyle style;
    style.family = FontFamily::Body;
    style.weight = FontWeight::Bold;
    style.size = 40;
    float textWidth = icons::arrowTurn(key) < 0 ? engine.service<Fonts>().measure(key, style).x : 0;
    int width = std::max(96, int(textWidth) + 64);
    std::string text = icons::arrowTurn(key) < 0 ? key : "";
    ImagePtr img =
        withText(engine, capSvg(width, key), text, Color::hex("#33243A"), 40, -1, FontFamily::Body);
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
    // The face buttons wear the colours players know them by; the rest are a soft grey-violet.
    static const std::map<PadButton, Look> looks = {
        {PadButton::A, {"#7CCB7A", "A"}},         {PadButton::B, {"#F07C7C", "B"}},
        {PadButton::X, {"#76A9F0", "X"}},         {PadButton::Y, {"#F2CF62", "Y"}},
        {PadButton::RB, {"#B9AFC9", "RB"}},       {PadButton::LB, {"#B9AFC9", "LB"}},
        {PadButton::Up, {"#B9AFC9", "↑"}},        {PadButton::Down, {"#B9AFC9", "↓"}},
        {PadButton::Left, {"#B9AFC9", "←"}},      {PadButton::Right, {"#B9AFC9", "→"}},
        {PadButton::RT, {"#B9AFC9", "RT"}},       {PadButton::LT, {"#B9AFC9", "LT"}},
        {PadButton::LeftStick, {"#B9AFC9", "L"}}, {PadButton::RightStick, {"#B9AFC9", "R"}},
        {PadButton::DPad, {"#B9AFC9", ""}},       {PadButton::Start, {"#B9AFC9", ""}},
        {PadButton::Select, {"#B9AFC9", ""}},
    };
    const Look& l = looks.at(b);
    std::string svg = icons::padShapeSvg(b, l.fill, l.text);
    std::string text = icons::arrowTurn(l.text) < 0 ? l.text : "";
    bool shoulder = b == PadButton::RB || b == PadButton::LB || b == PadButton::RT || b == PadButton::LT;
    float rise = b == PadButton::RT || b == PadButton::LT ? -2 : 4;
    // Letters in a deep tone of their own button's colour: white on these pale fills fades away at
    // the size of a prompt, and the yellow's Y is lost altogether.
    static const std::map<PadButton, const char*> faceInk = {{PadButton::A, "#1F5A1E"},
                                                             {PadButton::B, "#7A1F24"},
                                                             {PadButton::X, "#1B3F7A"},
                                                             {PadButton::Y, "#6B4A00"}};
    Color ink = faceInk.count(b) ? Color::hex(faceInk.at(b))
                : shoulder || b == PadButton::LeftStick || b == PadButton::RightStick ? Color::hex("#33243A")
                                                                                      : Color{1, 1, 1, 1};
    ImagePtr img = withText(engine, svg, text, ink, text.size() > 1 ? 34 : 46, rise);
    made[b] = img;
    return img;
}

ImagePtr mouseIcon(MouseButton button) {
    static std::map<MouseButton, ImagePtr> made;
    if (auto it = made.find(button); it != made.end()) return it->second;
    ImagePtr img = svgImage(icons::mouseSvg(button), kSize);
    made[button] = img;
    return img;
}

}  // namespace tov::kit
