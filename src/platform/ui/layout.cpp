/*
 * Walks a canvas's tree from the root down, turning anchors, pivots and reference units into pixel
 * rects, and appends an entry for each active object, parents before children. canvas() builds the
 * first frame and place() recurses: it fits a rect to its content, computes it from the parent's
 * rect, then lets a stack rewrite the children's anchors before they are visited. Each level
 * changes its own copy of the frame, so siblings do not affect each other. Motion goes only into
 * the drawn rects, which leaves the layout still while something animates.
 */
#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/scroll.h"

namespace tov {

// How drawn positions follow layout ones: p' = k p + b (uniform scale and offset from motion).
struct UiLayout::Xf {
    float k = 1;
    Vec2 b{0};
    Vec2 apply(Vec2 p) const { return k * p + b; }
    Rect apply(const Rect& r) const { return {k * r.x + b.x, k * r.y + b.y, k * r.w, k * r.h}; }
};

// What a parent passes down to its children.
struct UiLayout::Frame {
    float scale = 1;
    Xf xf;
    Rect clip{0, 0, 0, 0};
    float alpha = 1;
    bool interactable = true, blocks = true;
    int depth = 0;
};

Rect intersectClip(const Rect& a, const Rect& b) {
    if (a.w <= 0) return b;
    if (b.w <= 0) return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // An empty overlap keeps a tiny positive width so that it still reads as "clipped away".
    return {x0, y0, std::max(x1 - x0, 1e-4f), std::max(y1 - y0, 0.0f)};
}

namespace {
int axisOf(StackAxis a) { return a == StackAxis::Vertical ? 1 : 0; }
float alignShare(StackAlign a) { return a == StackAlign::Start ? 0 : a == StackAlign::Center ? 0.5f : 1; }

// A child's length along `axis` as a stack counts it.
float lengthOf(const UiRect& c, int axis) {
    // A fitted child is measured afresh, because the parent's stack runs before the child's own
    // fit() and its sizeDelta may still hold the last pass's size. Through preferred() this
    // recurses into nested stacks.
    auto* fit = c.object().get<ContentFit>();
    bool fits = fit && (axis == 0 ? fit->width : fit->height);
    return fits ? UiLayout::preferred(c)[axis] : c.sizeDelta[axis];
}

std::vector<UiRect*> stackChildren(const Object& o) {
    std::vector<UiRect*> out;
    for (Object* ch : o.children())
        if (ch->activeSelf())
            if (auto* r = ch->get<UiRect>()) out.push_back(r);
    return out;
}
}  // namespace

Vec2 UiLayout::preferred(const UiRect& r) {
    if (auto* s = r.object().get<StackLayout>()) {
        int main = axisOf(s->axis), cross = 1 - main;
        Vec2 pad{s->padding.x + s->padding.y, s->padding.z + s->padding.w};
        Vec2 out = pad;
        auto kids = stackChildren(r.object());
        for (size_t i = 0; i < kids.size(); ++i) {
            out[main] += lengthOf(*kids[i], main) + (i ? s->spacing : 0);
            // stack() overwrites a stretched child's cross sizeDelta with minus the padding, which
            // says nothing about its content, so it counts as 0 here unless the stack itself is
            // fitted.
            float c = s->expandCross && !r.object().get<ContentFit>() ? 0 : lengthOf(*kids[i], cross);
            out[cross] = std::max(out[cross], pad[cross] + c);
        }
        return out;
    }
    if (auto* l = r.object().get<Label>()) {
        float width = r.laidOut() ? r.size().x : r.sizeDelta.x;
        auto* fit = r.object().get<ContentFit>();
        // Width 0 means unwrapped. A label whose width is fitted must be measured that way, or its
        // width would depend on itself.
        return l->preferredSize(l->wrap && !(fit && fit->width) ? width : 0);
    }
    return r.sizeDelta;
}

void UiLayout::fit(UiRect& r) {
    auto* f = r.object().get<ContentFit>();
    if (!f) return;
    Vec2 p = preferred(r);
    // Only where the anchors meet is sizeDelta the size itself; between spread anchors it would be
    // added to the parent's span.
    if (f->width && r.anchorMin.x == r.anchorMax.x) r.sizeDelta.x = p.x;
    if (f->height && r.anchorMin.y == r.anchorMax.y) r.sizeDelta.y = p.y;
}

void UiLayout::stack(UiRect& r) {
    auto* s = r.object().get<StackLayout>();
    if (!s) return;
    int main = axisOf(s->axis), cross = 1 - main;
    auto kids = stackChildren(r.object());
    // Padding along each axis: before and after (x: left, right; y: top, bottom).
    Vec2 before{s->padding.x, s->padding.z}, after{s->padding.y, s->padding.w};
    float total = 0;
    for (size_t i = 0; i < kids.size(); ++i) total += lengthOf(*kids[i], main) + (i ? s->spacing : 0);
    float room = r.size()[main] - before[main] - after[main];
    // With 320 units of height, 10 of padding at both ends, children of 40 and 60 and spacing 16,
    // total is 116 and room 300. Centred, the first child starts at 10 + 184 / 2 = 102 and the
    // second at 158.
    float cursor = before[main] + (room - total) * alignShare(s->mainAlign);
    for (UiRect* c : kids) {
        float len = lengthOf(*c, main);
        // Vertical stacks run down from the top; horizontal ones right from the left.
        float start = main == 1 ? 1.0f : 0.0f, sign = main == 1 ? -1.0f : 1.0f;
        c->anchorMin[main] = c->anchorMax[main] = start;
        c->pivot[main] = start;
        c->anchoredPosition[main] = sign * cursor;
        c->sizeDelta[main] = len;
        // y grows upwards, so across a row the low side is the bottom padding, held in `after`.
        float lo = cross == 1 ? after[cross] : before[cross], hi = cross == 1 ? before[cross] : after[cross];
        if (s->expandCross) {
            c->anchorMin[cross] = 0, c->anchorMax[cross] = 1, c->pivot[cross] = 0.5f;
            c->sizeDelta[cross] = -(lo + hi);
            // Left 30 and right 10 give a width 40 less than the parent's and a centre moved right
            // by 10.
            c->anchoredPosition[cross] = (lo - hi) / 2;
        } else {
            float a = alignShare(s->crossAlign);
            if (cross == 1) a = 1 - a;  // Start is the top across a row
            c->anchorMin[cross] = c->anchorMax[cross] = c->pivot[cross] = a;
            c->anchoredPosition[cross] = lo * (1 - a) - hi * a;
        }
        cursor += len + s->spacing;
    }
}

void UiLayout::place(Object& o, const Rect& parent, const Frame& f, std::vector<UiEntry>& out) {
    if (!o.active()) return;
    Frame mine = f;
    Rect rect = parent;
    if (UiRect* r = o.get<UiRect>()) {
        fit(*r);
        Vec2 pmin = parent.min(), psize{parent.w, parent.h};
        Vec2 amin = pmin + psize * r->anchorMin, amax = pmin + psize * r->anchorMax;
        // Insets larger than the parent would give a negative size; it stops at zero.
        Vec2 size = glm::max(amax - amin + r->sizeDelta * f.scale, Vec2{0});
        Vec2 pivotAt = glm::mix(amin, amax, r->pivot) + r->anchoredPosition * f.scale;
        rect = {pivotAt.x - size.x * r->pivot.x, pivotAt.y - size.y * r->pivot.y, size.x, size.y};
        r->rect_ = rect;
        r->scale_ = f.scale;
        r->laidOut_ = true;
        // Its own motion: scale about its drawn centre, then offset.
        Vec2 c = f.xf.apply(rect.center());
        mine.xf.k = f.xf.k * r->visualScale;
        // This is visualScale * (parent(p) - c) + c + offset, written out as k p + b. With no
        // parent motion, centre 100 and scale 2, b is -100, so a point at 110 is drawn at 120.
        mine.xf.b = r->visualScale * (f.xf.b - c) + c + r->visualOffset * f.scale * f.xf.k;
        r->drawn_ = mine.xf.apply(rect);
        // Needs rect_ and scale_ from above, since it reads size(), and must come before the
        // children are placed from what it writes.
        stack(*r);
    }
    if (auto* g = o.get<CanvasGroup>()) {
        mine.alpha *= g->alpha;
        mine.interactable = mine.interactable && g->interactable;
        mine.blocks = mine.blocks && g->blocksPointer;
    }
    Rect drawn = mine.xf.apply(rect);
    out.push_back(
        {&o, drawn, f.clip, mine.alpha, f.scale * mine.xf.k, mine.interactable, mine.blocks, f.depth});
    // The list's own entry keeps the outer clip; only its descendants are cut to its drawn rect.
    if (o.get<ScrollList>()) mine.clip = intersectClip(f.clip, drawn);
    mine.depth = f.depth + 1;
    for (Object* ch : o.children()) place(*ch, rect, mine, out);
}

void UiLayout::canvas(Object& root, IVec2 screen, std::vector<UiEntry>& out) {
    auto* c = root.get<Canvas>();
    if (!c || !root.active()) return;
    Vec4 in = c->safeInsets;
    Rect full{in.x, in.w, float(screen.x) - in.x - in.y, float(screen.y) - in.z - in.w};
    UiRect* r = root.get<UiRect>();
    if (r) {
        // The canvas fills the screen whatever its own rect says.
        r->anchorMin = {0, 0}, r->anchorMax = {1, 1}, r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {0, 0}, r->sizeDelta = {0, 0};
    }
    Frame f;
    f.scale = c->scaleFactor();
    place(root, full, f, out);
}

}  // namespace tov
