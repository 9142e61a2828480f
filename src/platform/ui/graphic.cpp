/*
 * Turns pictures, panels and camera views into quads on the draw list. A graphic's paint receives
 * its pixel rect, clip, scale and group alpha in a UiPaint, works out its colour with shownColor
 * and hands its quads to UiPaint::add, which attaches the clip. UiImage::paint first widens the
 * rect by the overhang and then chooses between the filled, the sliced and the simple way of
 * drawing.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect.h"
#include "platform/ui/system.h"

namespace tov {

void UiPaint::add(Quad2D q) const {
    // Callers rely on this to discard empty or fully transparent quads, and a missing list is
    // allowed.
    if (!list || q.rect.w <= 0 || q.rect.h <= 0 || q.color.a <= 0) return;
    q.clip = clip;
    list->quads.push_back(std::move(q));
}

void Graphic::onCreate() {
    if (!object().get<UiRect>()) object().add<UiRect>();
    scene().system<UiSystem>();
}

Color Graphic::shownColor(float alpha) const {
    // The tint is multiplied in only here, so controls can change it without losing the graphic's
    // own colour.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

void UiImage::paint(const UiPaint& given) {
    UiPaint p = given;
    float o = overhang * p.scale;
    // An overhang of 4 at scale 2 moves each edge out by 8 pixels, making the rect 16 wider and 16
    // higher.
    p.rect = {p.rect.x - o, p.rect.y - o, p.rect.w + 2 * o, p.rect.h + 2 * o};
    if (mode == ImageMode::Filled) return paintFilled(p);
    // Without a loaded picture, sliced mode falls through to the plain quad below.
    if (mode == ImageMode::Sliced && image && image->width > 0) return paintSliced(p, *image);
    Quad2D q;
    q.rect = p.rect;
    if (preserveAspect && image && image->width > 0 && image->height > 0) {
        float aspect = float(image->width) / float(image->height);
        // A 200 by 100 picture in a 100 by 100 rect becomes 100 by 50, with 25 left free above and
        // below.
        float w = std::min(p.rect.w, p.rect.h * aspect), h = w / aspect;
        q.rect = {p.rect.x + (p.rect.w - w) / 2, p.rect.y + (p.rect.h - h) / 2, w, h};
    }
    q.image = image;
    q.color = shownColor(p.alpha);
    // A radius beyond half the shorter side would make opposite corners overlap.
    q.cornerRadius = std::min(cornerRadius * p.scale, std::min(q.rect.w, q.rect.h) / 2);
    q.rotation = rotation;
    p.add(std::move(q));
}

// Nine quads: corners kept at their size, edges stretched one way, the middle both ways.
void UiImage::paintSliced(const UiPaint& p, const Image& img) const {
    float k = sliceScale * p.scale;
    float l = slice.x * k, b = slice.y * k, r = slice.z * k, t = slice.w * k;
    // If the borders need more room than there is, all four shrink by the same factor, so corners
    // keep their proportions: left and right of 30 each in a rect 30 wide give 0.5. The small
    // minimum avoids dividing by zero when there are no borders.
    float shrink = std::min({1.0f, p.rect.w / std::max(l + r, 1e-3f), p.rect.h / std::max(b + t, 1e-3f)});
    l *= shrink, r *= shrink, b *= shrink, t *= shrink;
    float xs[4] = {p.rect.x, p.rect.x + l, p.rect.x + p.rect.w - r, p.rect.x + p.rect.w};
    float ys[4] = {p.rect.y, p.rect.y + b, p.rect.y + p.rect.h - t, p.rect.y + p.rect.h};
    float us[4] = {0, slice.x / img.width, 1 - slice.z / img.width, 1};
    // v runs from the picture's top, y from the screen's bottom.
    float vs[4] = {1, 1 - slice.y / img.height, slice.w / img.height, 0};
    Color c = shownColor(p.alpha);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Quad2D q;
            q.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // vs falls as j rises, so vs[j + 1] is the smaller end and the height stays positive.
            // For a picture 100 high with a bottom border of 20, the lowest row starts at 0.8 and
            // is 0.2 high.
            q.uv = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            q.image = image;
            q.color = c;
            p.add(std::move(q));
        }
}

void RawImage::paint(const UiPaint& p) {
    Quad2D q;
    q.rect = p.rect;
    q.uv = uv;
    q.renderTarget = renderTarget;
    q.color = shownColor(p.alpha);
    p.add(std::move(q));
}

}  // namespace tov
