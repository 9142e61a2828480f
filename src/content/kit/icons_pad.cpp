// A gamepad's buttons as players know them: round face buttons, wide shoulder buttons, triggers
// with a curved top, sticks seen from above, the cross of the d-pad and the two small middle
// buttons; and a mouse with the button that is meant picked out in pink.

#include <fmt/format.h>

#include "content/kit/icons_pad.h"

namespace tov::kit::icons {

namespace {
// Builds the pictures of gamepad buttons and of the mouse as whole SVG documents on a 96 by 96
// grid: each starts with kOpen and closes the tag itself, so none goes through the catalogue's
// document(). padShapeSvg() picks the builder for a button, and the builder lays down a shadow,
// then the face, then shine or marks. Arrows are drawn here as paths, but letters are not:
// padIcon() stamps them on the finished picture. Both sides ask arrowTurn() which of the two a
// label is, so that it appears once.
const char* const kOpen =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)svg";
// Attributes only, to be placed inside a tag. Each gamepad builder draws its outline with them
// first, 4 to 6 units lower, so that the rim shows below the face.
const char* const kShadow = R"svg(fill="#2A2030" opacity="0.3")svg";

std::string round(const char* fill, const std::string& text) {
    // "↑" gives 270 and is drawn; "A" gives -1 and leaves the face blank for its letter.
    int turn = arrowTurn(text);
    return fmt::format(
        R"svg({0}<circle cx="48" cy="52" r="40" {1}/>)svg"
        R"svg(<circle cx="48" cy="46" r="40" fill="{2}" stroke="#33243A" stroke-width="3"/>)svg"
        R"svg(<ellipse cx="48" cy="26" rx="24" ry="9" fill="#FFFFFF" opacity="0.35"/>{3}</svg>)svg",
        kOpen, kShadow, fill, turn < 0 ? "" : arrowPath(48, 46, turn, "#FFFFFF"));
}

// A wide rounded bar for the bumpers.
std::string shoulder(const char* fill) {
    return fmt::format(
        R"svg({0}<rect x="4" y="30" width="88" height="48" rx="20" {1}/>)svg"
        R"svg(<rect x="4" y="24" width="88" height="48" rx="20" fill="{2}" stroke="#33243A" stroke-width="3"/>)svg"
        R"svg(<rect x="14" y="30" width="68" height="10" rx="5" fill="#FFFFFF" opacity="0.4"/></svg>)svg",
        kOpen, kShadow, fill);
}

// A trigger: taller, with a rounded top and a flatter foot.
std::string trigger(const char* fill) {
    // Shared by shadow and face so that they cannot differ. The foot dips to y 87, and the shadow,
    // 5 lower, to 92, still inside the grid.
    const char* d = "M14 84 L14 40 Q14 10 48 10 Q82 10 82 40 L82 84 Q48 90 14 84 Z";
    return fmt::format(
        R"svg({0}<path transform="translate(0 5)" d="{1}" {2}/>)svg"
        R"svg(<path d="{1}" fill="{3}" stroke="#33243A" stroke-width="3" stroke-linejoin="round"/>)svg"
        R"svg(<ellipse cx="48" cy="24" rx="22" ry="7" fill="#FFFFFF" opacity="0.4"/></svg>)svg",
        kOpen, d, kShadow, fill);
}

// A stick from above: a grippy ring round a dished top.
std::string stick(const char* fill) {
    // `fill` colours just the inner top; the ring round it is fixed. The dashes lie on the top's
    // ink edge and look like grip marks.
    return fmt::format(
        R"svg({0}<circle cx="48" cy="52" r="42" {1}/>)svg"
        R"svg(<circle cx="48" cy="46" r="42" fill="#7D7388" stroke="#33243A" stroke-width="3"/>)svg"
        R"svg(<circle cx="48" cy="46" r="32" fill="{2}" stroke="#33243A" stroke-width="3"/>)svg"
        R"svg(<circle cx="48" cy="46" r="32" fill="none" stroke="#FFFFFF" stroke-width="3" )svg"
        R"svg(stroke-dasharray="4 6" opacity="0.5"/></svg>)svg",
        kOpen, kShadow, fill);
}

std::string dpad(const char* fill) {
    const char* d = "M36 8 L60 8 L60 36 L88 36 L88 60 L60 60 L60 88 L36 88 L36 60 L8 60 L8 36 L36 36 Z";
    // The arrows sit 26 from the centre at 48. At size 11 each is 22 across on an arm 24 wide, so
    // a larger one would spill over.
    return fmt::format(
        R"svg({0}<path transform="translate(0 4)" d="{1}" {2}/>)svg"
        R"svg(<path d="{1}" fill="{3}" stroke="#33243A" stroke-width="3" stroke-linejoin="round"/>)svg"
        R"svg(<circle cx="48" cy="48" r="7" fill="#33243A" opacity="0.25"/>{4}{5}{6}{7}</svg>)svg",
        kOpen, d, kShadow, fill, arrowPath(48, 22, 270, "#FFFFFF", 11), arrowPath(48, 74, 90, "#FFFFFF", 11),
        arrowPath(22, 48, 180, "#FFFFFF", 11), arrowPath(74, 48, 0, "#FFFFFF", 11));
}

// The small middle buttons: a pill with three lines (Start) or two squares (Select).
std::string middle(const char* fill, bool start) {
    // In the Select mark the filled square comes second and covers a corner of the open one, which
    // makes them look stacked.
    const char* mark =
        start ? R"svg(<path d="M34 38 L62 38 M34 48 L62 48 M34 58 L62 58" stroke="#FFFFFF" )svg"
                R"svg(stroke-width="5" stroke-linecap="round"/>)svg"
              : R"svg(<rect x="32" y="34" width="20" height="16" rx="3" fill="none" stroke="#FFFFFF" )svg"
                R"svg(stroke-width="4"/><rect x="44" y="44" width="20" height="16" rx="3" )svg"
                R"svg(fill="#FFFFFF"/>)svg";
    return fmt::format(
        R"svg({0}<rect x="8" y="24" width="80" height="56" rx="28" {1}/>)svg"
        R"svg(<rect x="8" y="18" width="80" height="56" rx="28" fill="{2}" stroke="#33243A" stroke-width="3"/>)svg"
        R"svg({3}</svg>)svg",
        kOpen, kShadow, fill, mark);
}
}  // namespace

// The arrow is laid out pointing right and turned clockwise about its own centre, so `turn` never
// shifts it. `s` is half its length and half its height: at (48, 46) with s 10 the tip is at x 58,
// the tail at 38 and the head spans y 36 to 56.
std::string arrowPath(float cx, float cy, int turn, const char* fill, float s) {
    return fmt::format(R"svg(<path transform="rotate({2} {0} {1})" fill="{3}" )svg"
                       R"svg(d="M{4} {1} L{5} {6} L{5} {7} L{8} {7} L{8} {9} L{5} {9} L{5} {10} Z"/>)svg",
                       cx, cy, turn, fill, cx + s, cx - s * 0.1f, cy - s, cy - s * 0.35f, cx - s,
                       cy + s * 0.35f, cy + s);
}

// Degrees clockwise from right. 0 is a real answer, so callers must test for below 0 and not for
// zero. The whole text has to be the arrow: "→ " with a space gives -1.
int arrowTurn(const std::string& key) {
    if (key == "→") return 0;
    if (key == "↓") return 90;
    if (key == "←") return 180;
    if (key == "↑") return 270;
    return -1;
}

std::string padShapeSvg(PadButton b, const char* fill, const std::string& text) {
    switch (b) {
        case PadButton::RB:
        case PadButton::LB:
            return shoulder(fill);
        case PadButton::RT:
        case PadButton::LT:
            return trigger(fill);
        case PadButton::LeftStick:
        case PadButton::RightStick:
            // The passed `fill` is ignored here; sticks keep this paler top.
            return stick("#E4DEEC");
        case PadButton::DPad:
            return dpad(fill);
        case PadButton::Start:
            return middle(fill, true);
        case PadButton::Select:
            return middle(fill, false);
        default:
            // Face buttons and the four directions end here, and so would any button added to
            // PadButton without a case. No other shape uses `text`.
            return round(fill, text);
    }
}

std::string mouseSvg(MouseButton button) {
    const char* pink = "#F0568F";
    const char* left = button == MouseButton::Left ? pink : "#FFFFFF";
    const char* right = button == MouseButton::Right ? pink : "#FFFFFF";
    // Middle and Wheel both turn the wheel pink; the arrows added for Wheel are what tells them
    // apart.
    bool wheel = button == MouseButton::Middle || button == MouseButton::Wheel;
    std::string marks;
    if (button == MouseButton::Wheel)
        marks = arrowPath(88, 16, 270, "#F0568F", 8) + arrowPath(88, 40, 90, "#F0568F", 8);
    // Body, two buttons, then the wheel, which covers the gap between the buttons. The arrows at x
    // 88 with size 8 fill 80 to 96, the strip between the mouse and the picture's edge.
    return fmt::format(
        R"svg({0}<path d="M18 40 L18 64 Q18 92 48 92 Q78 92 78 64 L78 40 Z" fill="#FFFFFF" stroke="#33243A" )svg"
        R"svg(stroke-width="3" stroke-linejoin="round"/>)svg"
        R"svg(<path d="M18 40 L18 34 Q18 6 46 4 L46 40 Z" fill="{1}" stroke="#33243A" stroke-width="3" stroke-linejoin="round"/>)svg"
        R"svg(<path d="M78 40 L78 34 Q78 6 50 4 L50 40 Z" fill="{2}" stroke="#33243A" stroke-width="3" stroke-linejoin="round"/>)svg"
        R"svg(<rect x="42" y="14" width="12" height="22" rx="6" fill="{3}" stroke="#33243A" stroke-width="3"/>{4}</svg>)svg",
        kOpen, left, right, wheel ? pink : "#E4DEEC", marks);
}

}  // namespace tov::kit::icons
