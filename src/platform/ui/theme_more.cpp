// Builders for fields, lists, key caps, rings and the touch controls.

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/theme.h"
#include "platform/ui/theme_parts.h"
#include "platform/ui/theme_press.h"

namespace tov::theme {

namespace {
using parts::child;
}  // namespace

TextField& makeTextField(Object& parent, const std::string& name, const std::string& placeholder,
                         float width) {
    Object& f = child(parent, name);
    f.add<UiRect>().sizeDelta = {width, controlHeight(parent) - 8};
    styleButton(f.add<UiImage>(), ButtonLook::Secondary);
    auto make = [&](const std::string& n, const std::string& text, Color color, bool italic) -> Label& {
        Object& o = child(f, n);
        o.add<UiRect>().stretch(26, 26, 6, 6);
        Label& l = o.add<Label>();
        l.text = text;
        l.color = color;
        l.italic = italic;
        l.align = HAlign::Left;
        l.wrap = false;
        l.fontSize = kBodySize;
        return l;
    };
    Label& hint = make("Placeholder", placeholder, kInkSoft, true);
    Label& text = make("Text", "", kInk, false);
    Object& caret = child(f, "Caret");
    caret.add<UiRect>().sizeDelta = {3, 40};
    auto& ci = caret.add<UiImage>();
    ci.color = kPink;
    ci.raycastTarget = false;
    TextField& tf = f.add<TextField>();
    tf.placeholder = placeholder;
    tf.placeholderLabel = &hint;
    tf.textLabel = &text;
    tf.caret = caret.get<UiRect>();
    tf.hoverColor = tf.focusColor = kPinkPale;
    return tf;
}

ScrollList& makeScrollList(Object& parent, const std::string& name, float height) {
    Object& v = child(parent, name);
    v.add<UiRect>().sizeDelta = {600, height};
    v.add<UiImage>().color = {1, 1, 1, 0};  // wheel and drag work between the items too
    ScrollList& s = v.add<ScrollList>();
    Object& c = child(v, "Content");
    c.add<UiRect>().topBand(0);
    auto& st = c.add<StackLayout>();
    st.spacing = 12;
    st.padding = {6, 6, 6, 6};
    c.add<ContentFit>();
    s.content = c.get<UiRect>();
    // The bar sits in the content's right padding, above the items.
    st.padding.y = 22;
    Object& bar = child(v, "Scroll bar");
    bar.add<UiRect>().sizeDelta = {8, 40};
    auto& bi = bar.add<UiImage>();
    bi.color = kPink.withAlpha(0.55f);
    bi.cornerRadius = 4;
    bi.raycastTarget = false;
    s.bar = bar.get<UiRect>();
    // The list's lower edge fades into the card, so that an item cut by it reads as "more below".
    Object& fade = child(v, "Fade");
    fade.add<UiRect>().anchorMin = {0, 0};
    fade.get<UiRect>()->anchorMax = {1, 0};
    fade.get<UiRect>()->pivot = {0.5f, 0};
    fade.get<UiRect>()->sizeDelta = {0, 40};
    auto& fi = fade.add<UiImage>();
    fi.image = fadeImage();
    fi.raycastTarget = false;
    return s;
}

Label& makeWorldText(Object& parent, const std::string& text, float size, bool plate) {
    Object& o = child(parent, text);
    o.add<UiRect>().sizeDelta = {600, size * 1.5f};
    Object* holder = &o;
    if (plate) {
        auto& bg = o.add<UiImage>();
        bg.color = kWhite.withAlpha(0.88f);
        bg.cornerRadius = size * 0.5f;
        bg.raycastTarget = false;
        auto& st = o.add<StackLayout>();
        st.padding = {size * 0.6f, size * 0.6f, size * 0.2f, size * 0.2f};
        auto& fit = o.add<ContentFit>();
        fit.width = true;
        holder = &child(o, "Text");
        holder->add<UiRect>();
        holder->add<ContentFit>().width = true;
    }
    Label& l = holder->add<Label>();
    l.text = text;
    l.fontSize = size;
    l.weight = FontWeight::Bold;
    l.wrap = !plate;
    l.color = plate ? kInk : kWhite;
    if (!plate) {
        l.outlineColor = kInk;
        l.outlineWidth = std::max(2.0f, size / 16);
    }
    return l;
}

Object& makeKeyCap(Object& parent, const std::string& key, float size) {
    Object& k = child(parent, "Key " + key);
    k.add<UiRect>().sizeDelta = {std::max(size, size * 0.45f * float(key.size()) + size * 0.5f), size};
    auto& img = k.add<UiImage>();
    img.image = keyCapImage();
    img.mode = ImageMode::Sliced;
    img.slice = {30, 30, 30, 30};
    img.sliceScale = size / 128;
    img.raycastTarget = false;
    Object& t = child(k, "Label");
    // The cap's top face sits a little above its middle.
    t.add<UiRect>().stretch(size * 0.12f, size * 0.12f, size * 0.08f, size * 0.16f);
    Label& l = t.add<Label>();
    l.text = key;
    l.weight = FontWeight::Bold;
    l.fontSize = size * 0.42f;
    l.color = kInk;
    l.wrap = false;
    return k;
}

UiImage& makeRing(Object& parent, const std::string& name, float size, float amount, ImagePtr shape) {
    if (!shape) shape = ringImage();
    Object& r = child(parent, name);
    r.add<UiRect>().sizeDelta = {size, size};
    auto& track = r.add<UiImage>();  // the whole ring, faint, under the part that is full
    track.image = shape;
    track.color = kWhite.withAlpha(0.55f);
    track.raycastTarget = false;
    Object& f = child(r, "Fill");
    f.add<UiRect>().stretch();
    auto& img = f.add<UiImage>();
    img.image = shape;
    img.mode = ImageMode::Filled;
    img.fillMethod = FillMethod::Radial;
    img.fillAmount = amount;
    img.color = kPink;
    img.raycastTarget = false;
    return img;
}

TouchJoystick& makeJoystick(Object& parent, Vec2 anchor, Vec2 offset) {
    Object& base = child(parent, "Joystick");
    float travel = 110;
    base.add<UiRect>().place(anchor, {2 * travel + 120, 2 * travel + 120}, offset).pivot = {0.5f, 0.5f};
    auto& bi = base.add<UiImage>();
    bi.color = kWhite.withAlpha(0.35f);
    bi.cornerRadius = travel + 60;
    Object& knob = child(base, "Knob");
    knob.add<UiRect>().sizeDelta = {130, 130};
    auto& ki = knob.add<UiImage>();
    ki.image = touchButtonImage();
    ki.color = kWhite.withAlpha(0.92f);
    ki.raycastTarget = false;
    TouchJoystick& j = base.add<TouchJoystick>();
    j.radius = travel;
    j.knob = knob.get<UiRect>();
    return j;
}

namespace {
// What a touch button says: alone, its word fills the safe inner circle (about 70 % of the button,
// clear of the rim); under an icon, a small word lies across the widest part of the lower half. A word
// too long shrinks, never broken in two, down to what still reads on a phone; the icon says the rest.
void touchLabel(Object& button, const std::string& label, bool underIcon, float size) {
    Object& t = child(button, "Label");
    if (underIcon)
        t.add<UiRect>().stretch(size * 0.13f, size * 0.13f, size * 0.56f, size * 0.16f);
    else
        t.add<UiRect>().stretch(size * 0.16f, size * 0.16f, size * 0.26f, size * 0.26f);
    Label& l = t.add<Label>();
    l.text = label;
    l.weight = FontWeight::Bold;
    l.fontSize = (underIcon ? 24 : 32) * std::clamp(size / kTouchSize, 0.9f, 1.5f);
    l.minFontSize = 18;
    l.wrap = false;
    l.color = kWhite;
    l.outlineColor = kPinkDeep;  // a hairline edge keeps white on pink crisp at small sizes
    l.outlineWidth = 1.5f;
}
}  // namespace

TouchButton& makeTouchButton(Object& parent, const std::string& button, const std::string& label, Vec2 anchor,
                             Vec2 offset, ImagePtr icon, bool grave, float size) {
    Object& o = child(parent, label);
    o.add<UiRect>().place(anchor, {size, size}, offset).pivot = {0.5f, 0.5f};
    auto& img = o.add<UiImage>();
    img.image = touchButtonImage(grave);
    img.color = kWhite;  // opaque: the world behind never shows through the word
    bool withIcon = icon != nullptr;
    if (withIcon) {
        Object& i = child(o, "Icon");
        i.add<UiRect>().stretch(size * 0.25f, size * 0.25f, size * 0.1f, size * 0.44f);
        auto& pic = i.add<UiImage>();
        pic.image = std::move(icon);
        pic.preserveAspect = true;
        pic.raycastTarget = false;
    }
    touchLabel(o, label, withIcon, size);
    TouchButton& b = o.add<TouchButton>();
    b.button = button;
    o.add<TouchPress>();
    return b;
}

}  // namespace tov::theme
