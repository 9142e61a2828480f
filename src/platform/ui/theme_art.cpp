// The theme's pictures. Cards and buttons are drawn here from a distance to a rounded box, because
// their shadows need a blur that the vector reader cannot do; the small icons are vector drawings.

#include <cmath>

#include "platform/ui/theme.h"

namespace tov::theme {

namespace {
// Signed distance from p to a box of half size `half` with rounded corners of radius r.
float roundBox(Vec2 p, Vec2 half, float r) {
    // The distance is negative inside, zero on the outline and positive outside, in pixels. Moving
    // q in by r makes the corner arcs fall out of the length term, while the min term covers
    // points inside. For a 192 pixel plate with margin 28, `half` is 68; with r 44 the centre
    // gives q = -24, so 0 - 24 - 44 = -68, its true depth.
    Vec2 q = glm::abs(p) - half + Vec2{r};
    return glm::length(glm::max(q, Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// The recipe for one baked picture. The callers fill it by position, so the order of the fields
// matters. `blur` must be above zero because plate() divides by it.
struct Plate {
    int size;          // pixels, square
    float margin;      // pixels kept for the shadow on each side
    float radius;      // of the corners
    Color fill, edge;  // edge drawn inside the outline, `edgeWidth` wide
    float edgeWidth = 0;
    Color shadow;
    float blur;  // pixels the shadow spreads
    float drop;  // pixels the shadow sits lower
};

// Lays `top` over `under` with straight alpha: the colours are weighted by their coverage and then
// divided by the total, so the result is not premultiplied. White at alpha 0.5 over a shadow at
// 0.22 gives 0.5 + 0.22 * 0.5 = 0.61. Where both are clear it returns early, since the division
// would be by zero.
Color over(Color top, Color under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

ImagePtr plate(const Plate& p) {
    auto img = std::make_shared<Image>(p.size, p.size);
    // The margin comes off both sides, so a 192 pixel picture with margin 28 holds a box 136
    // pixels across.
    Vec2 half{p.size / 2.0f - p.margin};
    for (int y = 0; y < p.size; ++y)
        for (int x = 0; x < p.size; ++x) {
            // Samples the pixel's centre, measured from the middle of the picture with y pointing
            // up, while image rows run downwards.
            Vec2 at{x + 0.5f - p.size / 2.0f, p.size / 2.0f - (y + 0.5f)};
            float d = roundBox(at, half, p.radius);
            // Adding the drop to the sample point moves the shadow's box down by that much,
            // because y points up here.
            float ds = roundBox(at + Vec2{0, p.drop}, half, p.radius);
            // The shadow fades across the shifted outline: full strength `blur` pixels inside it,
            // nothing `blur` pixels outside.
            Color shadow = p.shadow.withAlpha(p.shadow.a * (1 - smoothStep((ds + p.blur) / (2 * p.blur))));
            Color body = p.fill;
            // The edge colour gives way to the fill across one pixel of depth. With an edge 6
            // wide, a point 5.5 pixels deep is still all edge and one 6.5 deep is all fill.
            if (p.edgeWidth > 0) body = lerp(p.edge, p.fill, clamp01(-d - p.edgeWidth + 0.5f));
            // Smooths the outline over one pixel: full cover half a pixel inside, none half a
            // pixel outside.
            body.a *= clamp01(0.5f - d);
            img->set(x, y, over(body, shadow));
        }
    img->touch();
    return img;
}

// Fills the slot on the first call and hands out the same picture afterwards. The slots are
// function statics, so every user shares one Image and a change to its pixels would show
// everywhere. A `make` that returns null leaves the slot empty, and the next call tries again.
ImagePtr once(ImagePtr& slot, const std::function<ImagePtr()>& make) {
    if (!slot) slot = make();
    return slot;
}
}  // namespace

// Pixels of the baked pictures; they are drawn at half size, so they stay sharp on 2160 lines.
inline constexpr float kPlateMargin = 28, kPlateRadius = 44;

ImagePtr cardImage() {
    static ImagePtr img;
    return once(img, [] {
        return plate({192, kPlateMargin, kPlateRadius, kWhite, kWhite, 0, kInk.withAlpha(0.22f), 22, 8});
    });
}

ImagePtr edgedCardImage() {
    static ImagePtr img;
    return once(img, [] {
        // Same size, margin and radius as cardImage(), so this picture can replace it on an image
        // set up by styleCard() without new slice values.
        return plate({192, kPlateMargin, kPlateRadius, kWhite, Color::hex("#F9C1D4"), 9,
                      kInk.withAlpha(0.22f), 22, 8});
    });
}

ImagePtr buttonImage(ButtonLook look) {
    // One slot for each look; sharing one would give both looks whichever picture was asked for
    // first.
    static ImagePtr primary, secondary;
    if (look == ButtonLook::Primary)
        return once(primary, [] {
            return plate(
                {192, kPlateMargin, kPlateRadius, kPink, kPink, 0, kPinkDeep.withAlpha(0.35f), 16, 6});
        });
    return once(secondary, [] {
        return plate({192, kPlateMargin, kPlateRadius, kWhite, kPink, 6, kInk.withAlpha(0.18f), 16, 6});
    });
}

ImagePtr knobImage() {
    static ImagePtr img;
    return once(img, [] {
        // The shadow's centre sits 3 lower than the disc's, so more of it shows below. The disc is
        // 48 of the picture's 64 units: on the 60 unit knob of makeToggleRow() it is 45 across,
        // inside a switch 52 high.
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs><radialGradient id="s" gradientUnits="userSpaceOnUse" cx="32" cy="35" r="30">
    <stop offset="0.7" stop-color="#33243A" stop-opacity="0.25"/>
    <stop offset="1" stop-color="#33243A" stop-opacity="0"/></radialGradient></defs>
  <circle cx="32" cy="35" r="30" fill="url(#s)"/>
  <circle cx="32" cy="32" r="24" fill="#FFFFFF"/>
  <circle cx="32" cy="32" r="22.5" fill="none" stroke="#F9C1D4" stroke-width="2"/>
</svg>)svg",
            128);
    });
}

ImagePtr sliderHandleImage() {
    static ImagePtr img;
    return once(img, [] {
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <defs><radialGradient id="s" gradientUnits="userSpaceOnUse" cx="32" cy="35" r="30">
    <stop offset="0.7" stop-color="#C23A6E" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#C23A6E" stop-opacity="0"/></radialGradient></defs>
  <circle cx="32" cy="35" r="30" fill="url(#s)"/>
  <circle cx="32" cy="32" r="24" fill="#FFFFFF"/>
  <circle cx="32" cy="32" r="14" fill="#F0568F"/>
</svg>)svg",
            128);
    });
}

ImagePtr dropdownArrowImage() {
    static ImagePtr img;
    return once(img, [] {
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <path d="M7 12 L16 21 L25 12" fill="none" stroke="#F0568F" stroke-width="4.5"
        stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg",
            64);
    });
}

ImagePtr keyCapImage() {
    static ImagePtr img;
    return once(img, [] {
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="4" y="6" width="56" height="54" rx="12" fill="#C9B6C6"/>
  <rect x="4" y="4" width="56" height="50" rx="12" fill="#FFFFFF" stroke="#33243A" stroke-width="3"/>
  <rect x="10" y="9" width="44" height="8" rx="4" fill="#FCE4ED"/>
</svg>)svg",
            128);
    });
}

ImagePtr ringImage() {
    static ImagePtr img;
    return once(img, [] {
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <circle cx="32" cy="32" r="26" fill="none" stroke="#FFFFFF" stroke-width="9"/>
</svg>)svg",
            128);
    });
}

ImagePtr fadeImage() {
    static ImagePtr img;
    return once(img, [] {
        auto fade = std::make_shared<Image>(4, 64);
        for (int y = 0; y < 64; ++y) {
            // Dividing by 63, the last row, makes the top row fully clear and the bottom row fully
            // solid. A third of the way down, at row 21, the eased alpha is about 0.26. Rows are
            // uniform, so a few columns are enough.
            float t = float(y) / 63;  // eased, so that the fade has no visible start
            for (int x = 0; x < 4; ++x) fade->set(x, y, kWhite.withAlpha(t * t * (3 - 2 * t)));
        }
        return fade;
    });
}

ImagePtr capRingImage() {
    static ImagePtr img;
    return once(img, [] {
        // The square spans 4 to 60 both ways, which takes in the key cap's face and the darker lip
        // under it. The 6 wide stroke reaches from 1 to 63, so it stays inside the picture.
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="4" y="4" width="56" height="56" rx="15" fill="none" stroke="#FFFFFF" stroke-width="6"/>
</svg>)svg",
            128);
    });
}

ImagePtr nextMarkImage() {
    static ImagePtr img;
    return once(img, [] {
        return svgImage(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="32" viewBox="0 0 40 32">
  <path d="M6 8 L34 8 L20 26 Z" fill="#F0568F" stroke="#C23A6E" stroke-width="3" stroke-linejoin="round"/>
</svg>)svg",
            64);
    });
}

ImagePtr touchButtonImage(bool grave) {
    // The sheen is a thin crescent along the top rim, clear of the icon and the word.
    static ImagePtr plain, crimson;
    // The drawing stops inside the rim's stroke attribute so that colour and width can be joined
    // in. The stroke straddles the radius of 56: a width of 9 reaches out to 60.5, still within
    // the half size of 64.
    auto draw = [](const char* rim, int width) {
        return svgImage(
            std::string(
                R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <circle cx="64" cy="69" r="56" fill="#33243A" opacity="0.22"/>
  <circle cx="64" cy="64" r="56" fill="#F0568F"/>
  <path d="M30 30 Q64 4 98 30 Q64 16 30 30 Z" fill="#FFFFFF" opacity="0.35"/>
  <circle cx="64" cy="64" r="56" fill="none" stroke=")svg") +
                rim + "\" stroke-width=\"" + std::to_string(width) + "\"/>\n</svg>",
            256);
    };
    return grave ? once(crimson, [&] { return draw("#B3173D", 9); })
                 : once(plain, [&] { return draw("#FFFFFF", 6); });
}

void styleCard(UiImage& image) {
    image.image = cardImage();
    image.mode = ImageMode::Sliced;
    // The border takes in the shadow margin and the whole corner, 28 + 44 = 72 pixels, so neither
    // is stretched. That leaves 192 - 144 = 48 pixels in the middle to stretch.
    float border = kPlateMargin + kPlateRadius;
    image.slice = {border, border, border, border};
    image.sliceScale = 0.5f;
    // The margin at the same half scale, 14 units, lets the shadow spill outside the rect while
    // the drawn outline lies on the rect's edge. It has to change together with `sliceScale`.
    image.overhang = kPlateMargin * 0.5f;
    image.color = kWhite;
}

void styleButton(UiImage& image, ButtonLook look) {
    // The slicing set for cards suits the buttons because their plates share size, margin and
    // radius. The picture must be replaced afterwards, since styleCard() puts the card's own in.
    styleCard(image);
    image.image = buttonImage(look);
}

}  // namespace tov::theme
