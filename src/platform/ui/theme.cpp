#include "platform/ui/theme.h"
#include "platform/ui/theme_parts.h"
#include "platform/ui/theme_press.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov::theme {

float controlHeight(const Object& anywhere) {
    return anywhere.scene().engine().config().touch ? kButtonHeight * kTouchGrowth : kButtonHeight;
}

namespace {
constexpr float kRowOverhang = 20;  ///< reference units the row's light reaches past its contents

using parts::child;

// A row of a settings card: the label on the left, room on the right for its control.
Object& row(Object& parent, const std::string& name, const std::string& text, float controlWidth) {
    Object& r = child(parent, name);
    r.add<UiRect>().sizeDelta = {720, controlHeight(parent)};
    Object& l = child(r, "Label");
    l.add<UiRect>().stretch(0, controlWidth + 16, 0, 0);
    Label& label = l.add<Label>();
    label.text = text;
    label.fontSize = kBodySize;
    label.align = HAlign::Left;
    label.color = kInk;
    return r;
}

// The whole row lights up softly on hover and focus instead of growing.
void washOnFocus(Selectable& s) {
    s.normalColor = {1, 1, 1, 0};
    s.hoverColor = {1, 1, 1, 0.6f};
    s.focusColor = {1, 1, 1, 1};
    s.pressedColor = {0.96f, 0.9f, 0.93f, 1};
    s.disabledColor = {1, 1, 1, 0};
    s.hoverScale = s.focusScale = 1;
    s.pressedScale = 0.99f;
}

// The row's soft light reaches a little past its label and control on both sides, so that the label
// starts, and the control ends, on the same edges as the card's heading and fields.
UiImage& rowWash(Object& r) {
    r.add<UiImage>().color = {1, 1, 1, 0};  // the whole row takes the pointer
    Object& w = child(r, "Wash");
    w.add<UiRect>().stretch(-kRowOverhang, -kRowOverhang, 0, 0);
    w.setSiblingIndex(0);
    auto& bg = w.add<UiImage>();
    bg.color = kPinkSoft;
    bg.cornerRadius = 18;
    bg.raycastTarget = false;
    return bg;
}
}  // namespace

Object& makeCanvas(Scene& scene, const std::string& name, int sortOrder) {
    Object& o = scene.create(name);
    o.add<UiRect>();
    o.add<Canvas>().sortOrder = sortOrder;
    return o;
}

Object& makeCard(Object& parent, const std::string& name, Vec2 size) {
    Object& c = child(parent, name);
    c.add<UiRect>().place({0.5f, 0.5f}, size);
    styleCard(c.add<UiImage>());
    auto& s = c.add<StackLayout>();
    s.padding = {kCardPadding, kCardPadding, kCardPadding, kCardPadding};
    s.spacing = 18;
    if (size.y <= 0) c.add<ContentFit>();
    return c;
}

Object& makeStack(Object& parent, const std::string& name, StackAxis axis, float spacing) {
    Object& c = child(parent, name);
    c.add<UiRect>().stretch();
    auto& s = c.add<StackLayout>();
    s.axis = axis;
    s.spacing = spacing;
    return c;
}

Label& makeLabel(Object& parent, const std::string& text, float size, float height) {
    Object& o = child(parent, "Text");
    o.add<UiRect>().sizeDelta = {600, height > 0 ? height : size * 1.5f};
    if (height <= 0) o.add<ContentFit>();
    Label& l = o.add<Label>();
    l.text = text;
    l.fontSize = size;
    l.color = kInk;
    l.align = HAlign::Left;
    l.valign = VAlign::Top;
    return l;
}

Label& makeHeading(Object& parent, const std::string& text, float size) {
    Object& o = child(parent, "Heading");
    o.add<UiRect>().sizeDelta = {600, size * 1.45f};
    Label& l = o.add<Label>();
    l.text = text;
    l.family = FontFamily::Heading;
    l.weight = FontWeight::Bold;
    l.fontSize = size;
    l.color = kPink;
    l.wrap = false;
    return l;
}

Button& makeButton(Object& parent, const std::string& label, ButtonLook look, Vec2 size) {
    if (size.y <= 0) size.y = controlHeight(parent);
    Object& o = child(parent, label);
    o.add<UiRect>().sizeDelta = size;
    styleButton(o.add<UiImage>(), look);
    Button& b = o.add<Button>();
    b.hoverColor = b.focusColor = look == ButtonLook::Primary ? Color{1.05f, 1.02f, 1.04f, 1} : kPinkSoft;
    // A press deepens the pink (or washes the white one pink) as the button sinks.
    b.pressedColor =
        look == ButtonLook::Primary ? Color{0.85f, 0.8f, 0.84f, 1} : Color{0.97f, 0.8f, 0.88f, 1};
    Object& t = child(o, "Label");
    t.add<UiRect>().stretch(24, 24, 6, 6);
    Label& l = t.add<Label>();
    l.text = label;
    l.weight = FontWeight::Bold;
    l.fontSize = std::min(kBodySize + 2, size.y * 0.42f);
    // Too long for one line, a label of several words takes two before it shrinks.
    l.wrap = true;
    l.color = look == ButtonLook::Primary ? kWhite : kPink;
    // Off, the outlined button's pink edge and word fade with its plate, as the pink one's do.
    if (look == ButtonLook::Secondary) {
        b.disabledColor = {0.95f, 0.93f, 0.95f, 0.55f};
        o.add<DisabledMute>();
    }
    return b;
}

Toggle& makeToggleRow(Object& parent, const std::string& label, bool on) {
    Object& r = row(parent, label, label, 104);
    UiImage& wash = rowWash(r);
    Object& sw = child(r, "Switch");
    sw.add<UiRect>().place({1, 0.5f}, {96, 52}, {0, 0}).pivot = {1, 0.5f};
    auto& track = sw.add<UiImage>();
    track.cornerRadius = 26;
    track.raycastTarget = false;
    Object& knob = child(sw, "Knob");
    knob.add<UiRect>().place({0.5f, 0.5f}, {60, 60});
    auto& k = knob.add<UiImage>();
    k.image = knobImage();
    k.raycastTarget = false;
    Toggle& t = r.add<Toggle>();
    washOnFocus(t);
    t.targetGraphic = &wash;
    t.knob = knob.get<UiRect>();
    t.knobOffX = -22, t.knobOnX = 22;
    t.track = &track;
    t.offColor = kTrack;
    t.onColor = kPink;
    t.setIsOnWithoutNotify(on);
    return t;
}

Slider& makeSliderRow(Object& parent, const std::string& label, float min, float max, float value,
                      bool wholeNumbers) {
    Object& r = row(parent, label + " row", label, 380);
    Object& s = child(r, label);
    s.add<UiRect>().place({1, 0.5f}, {380, controlHeight(parent)}, {0, 0}).pivot = {1, 0.5f};
    s.add<UiImage>().color = {1, 1, 1, 0};  // the whole height takes the finger
    Object& track = child(s, "Track");
    auto& tr = track.add<UiRect>();  // a thin bar across the middle, whatever the row's height
    tr.anchorMin = {0, 0.5f}, tr.anchorMax = {1, 0.5f};
    tr.sizeDelta = {-56, 14};
    auto& ti = track.add<UiImage>();
    ti.color = kTrack;
    ti.cornerRadius = 7;
    ti.raycastTarget = false;
    Object& fill = child(track, "Fill");
    fill.add<UiRect>();
    auto& fi = fill.add<UiImage>();
    fi.color = kPink;
    fi.cornerRadius = 7;
    fi.raycastTarget = false;
    Object& handle = child(track, "Handle");
    handle.add<UiRect>().sizeDelta = {56, 56};
    auto& hi = handle.add<UiImage>();
    hi.image = sliderHandleImage();
    hi.raycastTarget = false;
    Slider& sl = s.add<Slider>();
    sl.minValue = min, sl.maxValue = max, sl.wholeNumbers = wholeNumbers;
    sl.setValueWithoutNotify(value);
    sl.track = track.get<UiRect>(), sl.fill = fill.get<UiRect>(), sl.handle = handle.get<UiRect>();
    sl.targetGraphic = &hi;
    return sl;
}

Dropdown& makeDropdownRow(Object& parent, const std::string& label, const std::vector<std::string>& options,
                          int value) {
    Object& r = row(parent, label + " row", label, 380);
    Object& d = child(r, label);
    d.add<UiRect>().place({1, 0.5f}, {380, controlHeight(parent) - 16}, {0, 0}).pivot = {1, 0.5f};
    styleButton(d.add<UiImage>(), ButtonLook::Secondary);
    Object& cap = child(d, "Caption");
    cap.add<UiRect>().stretch(24, 64, 4, 4);
    Label& c = cap.add<Label>();
    c.align = HAlign::Left;
    c.wrap = false;
    c.color = kInk;
    c.fontSize = kBodySize - 2;
    Object& arrow = child(d, "Arrow");
    arrow.add<UiRect>().place({1, 0.5f}, {34, 34}, {-22, 0}).pivot = {1, 0.5f};
    auto& a = arrow.add<UiImage>();
    a.image = dropdownArrowImage();
    a.raycastTarget = false;
    Dropdown& dd = d.add<Dropdown>();
    dd.options = options;
    dd.setValueWithoutNotify(value);
    dd.caption = &c;
    dd.hoverColor = dd.focusColor = kPinkSoft;
    dd.hoverScale = dd.focusScale = 1.02f;
    if (dd.value() < int(options.size())) c.text = options[size_t(dd.value())];
    return dd;
}

}  // namespace tov::theme
