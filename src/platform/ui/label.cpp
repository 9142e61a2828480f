#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace tov {

bool Label::TextKey::update(const std::string& t, const Numbers& n) {
    if (set && numbers == n && text == t) return true;
    set = true;
    text = t;
    numbers = n;
    return false;
}

TextStyle Label::style(float pixelsPerUnit) const {
    TextStyle st;
    st.family = family;
    st.weight = weight;
    st.italic = italic;
    st.size = fontSize * pixelsPerUnit;
    st.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    st.lineSpacing = lineSpacing;
    st.align = align;
    st.valign = valign;
    st.outlineColor = outlineColor;
    st.outlineWidth = outlineWidth > 0 ? std::max(1.0f, outlineWidth * pixelsPerUnit) : 0;
    return st;
}

Vec2 Label::preferredSize(float width) const {
    auto* r = object().get<UiRect>();
    float k = r && r->laidOut() ? r->scale() : 1.0f;
    TextStyle st = style(k);
    st.wrapWidth = width > 0 ? width * k : 0;
    // Layout asks every frame; the answer changes only with the text, its look or the width.
    if (preferredKey_.update(
            text, {st.size, st.wrapWidth, 0, st.outlineWidth, lineSpacing, int(family), int(weight), italic}))
        return preferred_;
    Vec2 px = engine().service<Fonts>().measure(text, st);
    // A pixel to spare, so that the fitted rect never trims the last glyph by rounding.
    preferred_ = text.empty() ? Vec2{0, 0} : (px + Vec2{1, 1}) / k;
    return preferred_;
}

std::string Label::shownText() const {
    return visibleCodePoints >= 0 ? utf8text::prefix(text, visibleCodePoints) : text;
}

void Label::paint(const UiPaint& p) {
    auto* r = object().get<UiRect>();
    if (text.empty() || !r) return;
    Fonts& fonts = engine().service<Fonts>();
    // The picture is made at the laid-out size; motion only scales the quad, so a button's bounce
    // does not render the text anew every frame.
    Rect lay = r->rect();
    float k = r->scale();
    Vec2 box{std::round(lay.w), std::round(lay.h)};
    if (box.x < 1 || box.y < 1) return;
    TextStyle st = style(k);
    st.wrapWidth = wrap ? box.x : 0;
    st.box = box;
    if (!fitKey_.update(
            text, {st.size, box.x, box.y, st.outlineWidth, lineSpacing, int(family), int(weight), italic})) {
        fitPixels_ = autoShrink ? fonts.fitSize(text, st, box, minFontSize * k) : st.size;
        TextStyle at = st;
        at.size = fitPixels_;
        TextLayout l = fonts.layout(text, at);
        overflowing_ = l.size.x > box.x + 0.5f || l.size.y > box.y + 0.5f;
        shownSize_ = fitPixels_ / k;
    }
    st.size = fitPixels_;
    ImagePtr img = fonts.render(text, st);
    if (visibleCodePoints >= 0 && visibleCodePoints < utf8text::length(text)) {
        // Break the whole text into its lines, then show a part of them, unwrapped.
        TextLayout whole = fonts.layout(text, st);
        std::string joined;
        for (size_t i = 0; i < whole.lines.size(); ++i) joined += (i ? "\n" : "") + whole.lines[i];
        std::string part = utf8text::prefix(joined, visibleCodePoints);
        // As many lines as the whole, so that a middle or bottom alignment does not drift.
        auto breaks = std::count(part.begin(), part.end(), '\n');
        part.append(whole.lines.size() - 1 - size_t(breaks), '\n');
        st.wrapWidth = 0;
        img = fonts.render(part, st);
    }
    if (!img || img->width == 0) return;
    Quad2D q;
    float m = p.rect.w / std::max(lay.w, 1e-3f);  // the motion's scale
    Vec2 c = p.rect.center();
    q.rect = {c.x - img->width * m / 2, c.y - img->height * m / 2, img->width * m, img->height * m};
    if (m == 1.0f) q.rect.x = std::round(q.rect.x), q.rect.y = std::round(q.rect.y);
    q.image = img;
    q.color = {1, 1, 1, p.alpha};
    p.add(std::move(q));
}

}  // namespace tov
