// Chips, meters, the progress bar, the cross of slots and the objective card: the pieces that lie
// along the edges of the play screen.

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/motion.h"
#include "platform/ui/theme.h"
#include "platform/ui/theme_parts.h"

namespace tov::theme {

namespace {
using parts::child;

using parts::text;

// Adds an icon that keeps its proportions and lets the pointer through. Its rect is left as
// created, so the caller must place or stretch it.
UiImage& picture(Object& parent, const std::string& name, ImagePtr image) {
    Object& o = child(parent, name);
    o.add<UiRect>();
    UiImage& i = o.add<UiImage>();
    i.image = std::move(image);
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}
}  // namespace

Chip makeChip(Object& parent, const std::string& name, ImagePtr icon, const std::string& s,
              const std::string& detail, float width) {
    Chip c;
    c.root = &child(parent, name);
    // A second line needs 18 units more height; the text's bottom inset then grows from 10 to 44
    // to leave room for it.
    float height = detail.empty() ? kChipHeight : kChipHeight + 18;
    c.root->add<UiRect>().sizeDelta = {width, height};
    styleCard(c.root->add<UiImage>());
    c.root->get<UiImage>()->raycastTarget = false;
    c.icon = &picture(*c.root, "Icon", std::move(icon));
    // The icon ends at 14 + 54 = 68, which leaves a gap of 12 before the text's left inset of 80.
    c.icon->object().get<UiRect>()->place({0, 0.5f}, {54, 54}, {14, 0});
    Object& t = child(*c.root, "Text");
    t.add<UiRect>().stretch(80, 24, 10, detail.empty() ? 10 : 44);
    c.text = &text(t, s, 30, kInk);
    c.text->weight = FontWeight::Bold;
    // `detail` is assigned only here, so a chip made without detail text, such as a meter's, has
    // no such label to write to.
    if (!detail.empty()) {
        Object& d = child(*c.root, "Detail");
        d.add<UiRect>().stretch(80, 24, 48, 12);
        c.detail = &text(d, detail, 23, kInkMid);
    }
    return c;
}

// Moves the fill's right anchor, so its length follows the bar's width without being computed:
// 0.25 on a bar 200 wide gives 50. Amounts outside 0 to 1 are clamped, and a bar without a fill is
// left alone.
void ProgressBar::set(float amount) const {
    if (fill) fill->anchorMax.x = clamp01(amount);
}

ProgressBar makeProgressBar(Object& parent, const std::string& name, Vec2 size, float amount, Color fill) {
    ProgressBar b;
    b.root = &child(parent, name);
    b.root->add<UiRect>().sizeDelta = size;
    auto& track = b.root->add<UiImage>();
    track.color = kTrack;
    track.cornerRadius = size.y / 2;
    track.raycastTarget = false;
    Object& f = child(*b.root, "Fill");
    b.fill = &f.add<UiRect>();
    // With a zero `sizeDelta` the anchors alone decide the fill's size. Any other width here would
    // be added to the bar at every amount.
    b.fill->anchorMin = {0, 0}, b.fill->anchorMax = {1, 1}, b.fill->sizeDelta = {0, 0};
    b.fillImage = &f.add<UiImage>();
    b.fillImage->color = fill;
    b.fillImage->cornerRadius = size.y / 2;
    b.fillImage->raycastTarget = false;
    b.set(amount);
    return b;
}

Meter makeMeter(Object& parent, const std::string& name, ImagePtr icon, const std::string& caption,
                float amount, Color fill, float width) {
    Meter m;
    m.chip = makeChip(parent, name, std::move(icon), caption, "", width);
    // Insets the caption again to clear the bar, whose top lies 16 + 16 = 32 units above the
    // chip's bottom edge.
    m.chip.text->object().get<UiRect>()->stretch(80, 24, 8, 34);
    m.chip.text->fontSize = 24;
    // The width of 0 is replaced below, but the height matters now, as it sets the corner radius
    // of track and fill.
    m.bar = makeProgressBar(*m.chip.root, "Bar", {0, 16}, amount, fill);
    UiRect& r = *m.bar.root->get<UiRect>();
    r.anchorMin = {0, 0}, r.anchorMax = {1, 0}, r.pivot = {0.5f, 0};
    // The bar runs from 80, level with the caption, to 26 short of the right edge. On a chip 300
    // wide it is 194 long; its centre moves 27 right of the middle to 177, so it spans 80 to 274.
    r.sizeDelta = {-(80 + 26), 16};
    r.anchoredPosition = {(80 - 26) / 2.0f, 16};
    return m;
}

// Restyles all four slots each time, so the earlier choice is cleared without being remembered. An
// index outside 0 to 3, such as -1, leaves none chosen.
void SlotCross::choose(int index) const {
    for (int i = 0; i < 4; ++i) {
        if (!slots[size_t(i)]) continue;
        bool on = i == index;
        slots[size_t(i)]->get<UiRect>()->visualScale = on ? 1.12f : 1;
        // The ring and plate are looked up by the names slotAt() gives them, so both places must
        // change together.
        if (auto* ring = slots[size_t(i)]->find("Ring"))
            ring->get<UiImage>()->color = on ? kPink : kPink.withAlpha(0);
        if (auto* plate = slots[size_t(i)]->find("Plate"))
            plate->get<UiImage>()->color = on ? kPinkPale : kWhite.withAlpha(0.9f);
    }
}

namespace {
// A flat disc filling its parent, for the slots' plates and their shadows.
UiImage& disc(Object& parent, const std::string& name, Color color, float radius, Vec2 drop = {0, 0}) {
    // Opposite insets shift the disc without resizing it: a drop of {0, -5} takes 5 off the top
    // and adds 5 below.
    Object& o = child(parent, name);
    o.add<UiRect>().stretch(-drop.x, drop.x, -drop.y, drop.y);
    auto& i = o.add<UiImage>();
    i.color = color, i.cornerRadius = radius, i.raycastTarget = false;
    return i;
}

// One round slot: a soft shadow, a white plate, the ring that marks the chosen one, the icon.
Object& slotAt(Object& cross, const char* name, Vec2 at, float slot, ImagePtr icon, UiImage*& iconOut) {
    // The parts are created from back to front, so the shadow must come first and the icon last.
    Object& s = child(cross, name);
    s.add<UiRect>().place({0.5f, 0.5f}, {slot, slot}, at);
    disc(s, "Shadow", kInk.withAlpha(0.18f), slot / 2, {0, -5});
    disc(s, "Plate", kWhite.withAlpha(0.94f), slot / 2);
    picture(s, "Ring", ringImage()).object().get<UiRect>()->stretch(-3, -3, -3, -3);
    iconOut = &picture(s, "Icon", std::move(icon));
    float inset = slot * 0.12f;
    iconOut->object().get<UiRect>()->stretch(inset, inset, inset, inset);
    return s;
}
}  // namespace

SlotCross makeSlotCross(Object& parent, const std::string& name, const std::array<ImagePtr, 4>& icons,
                        int chosen, float slot) {
    SlotCross x;
    x.root = &child(parent, name);
    // With a slot of 100 the centres lie 80 from the middle and neighbours about 113 apart. A
    // chosen slot grows to a radius of 56, and 56 + 50 = 106 still leaves a gap.
    float reach = slot * 0.8f;  // slots touch neither their neighbours nor the middle's gap
    float whole = 2 * reach + slot * 1.15f;
    x.root->add<UiRect>().sizeDelta = {whole, whole};
    // `places`, `names`, `icons` and the index for choose() share one order, clockwise from the
    // top: 0 is up, 1 right, 2 down, 3 left.
    const Vec2 places[4] = {{0, reach}, {reach, 0}, {0, -reach}, {-reach, 0}};
    const char* names[4] = {"Up", "Right", "Down", "Left"};
    for (size_t i = 0; i < 4; ++i)
        x.slots[i] = &slotAt(*x.root, names[i], places[i], slot, icons[i], x.icons[i]);
    // Must follow the loop, because choose() skips slots that are not set yet.
    x.choose(chosen);
    return x;
}

ObjectiveCard makeObjectiveCard(Object& parent, const std::string& heading, const std::string& s,
                                float width) {
    ObjectiveCard c;
    c.root = &child(parent, "Objective");
    // The height starts at 0 and comes from the stacked children through ContentFit below.
    c.root->add<UiRect>().sizeDelta = {width, 0};
    styleCard(c.root->add<UiImage>());
    c.root->get<UiImage>()->raycastTarget = false;
    auto& st = c.root->add<StackLayout>();
    st.padding = {26, 26, 18, 22};
    st.spacing = 2;
    c.root->add<ContentFit>();
    c.motion = &c.root->add<PanelMotion>();
    c.motion->slideFrom = {80, 0};
    Object& h = child(*c.root, "Heading");
    // The 52 is the card's left and right padding, 26 each; the task line uses the same width.
    h.add<UiRect>().sizeDelta = {width - 52, 34};
    c.heading = &text(h, heading, 24, kPinkInk);  // small: the deeper pink keeps it readable
    c.heading->family = FontFamily::Heading;
    c.heading->weight = FontWeight::Bold;
    Object& t = child(*c.root, "Task");
    t.add<UiRect>().sizeDelta = {width - 52, 40};
    // The task fits its own height to its wrapped text, so a longer task makes the card taller,
    // while the heading stays at 34.
    t.add<ContentFit>();
    c.text = &text(t, s, 28, kInk);
    c.text->wrap = true;
    c.text->valign = VAlign::Top;
    return c;
}

}  // namespace tov::theme
