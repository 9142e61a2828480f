// The pieces of talk and of prompts: the prompt with its hold ring, a line of the chat feed and the
// dialogue box with its name plate.

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/motion.h"
#include "platform/ui/theme.h"
#include "platform/ui/theme_parts.h"

namespace tov::theme {

namespace {
using parts::child;

using parts::text;

// Sizes a rect to its content's width and leaves its height as set.
void fitWidth(Object& o) {
    auto& f = o.add<ContentFit>();
    f.width = true;
    f.height = false;
}

UiImage& image(Object& o, ImagePtr picture) {
    auto& i = o.add<UiImage>();
    i.image = std::move(picture);
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}
// The speaker's name on a pink plate that rides over the card's top edge, as wide as the name.
Label& namePlate(Object& card, const std::string& speaker) {
    Object& plate = child(card, "Name plate");
    UiRect& pr = plate.add<UiRect>();
    pr.anchorMin = pr.anchorMax = {0, 1};
    pr.pivot = {0, 0.5f};
    pr.anchoredPosition = {44, 0};
    pr.sizeDelta = {0, 64};
    styleButton(plate.add<UiImage>(), ButtonLook::Primary);
    auto& ps = plate.add<StackLayout>();
    ps.axis = StackAxis::Horizontal;
    ps.padding = {34, 34, 9, 1};  // the heading face sits a little high, so the name is nudged down
    ps.expandCross = false;
    fitWidth(plate);
    Object& n = child(plate, "Name");
    n.add<UiRect>().sizeDelta = {0, 56};
    fitWidth(n);
    Label& name = text(n, speaker, 32, kWhite);
    name.family = FontFamily::Heading;
    name.weight = FontWeight::Bold;
    return name;
}
}  // namespace

void Prompt::setAction(const std::string& s) const {
    if (!action) return;
    action->text = s;
    action->object().get<UiRect>()->sizeDelta.x = std::min(action->preferredSize(0).x, maxTextWidth);
}

Prompt makePrompt(Object& parent, ImagePtr key, const std::string& action, float hold, float maxTextWidth,
                  bool squareKey) {
    Prompt p;
    p.maxTextWidth = maxTextWidth;
    p.root = &child(parent, "Prompt");
    p.root->add<UiRect>().sizeDelta = {0, 88};
    styleCard(p.root->add<UiImage>());
    p.root->get<UiImage>()->raycastTarget = false;
    auto& st = p.root->add<StackLayout>();
    st.axis = StackAxis::Horizontal;
    st.padding = {14, 34, 8, 8};
    st.spacing = 14;
    st.expandCross = false;
    fitWidth(*p.root);
    Object& k = child(*p.root, "Key");
    k.add<UiRect>().sizeDelta = {72, 72};
    Object& pic = child(k, "Picture");
    float inset = hold < 0 ? 4 : 11;  // inside the ring when there is one
    pic.add<UiRect>().stretch(inset, inset, inset, inset);
    p.key = &image(pic, std::move(key));
    if (hold >= 0) {
        p.ring = &makeRing(k, "Hold", 72, hold, squareKey ? capRingImage() : nullptr);
        p.ring->object().parent()->get<UiRect>()->stretch();
        p.ring->object().parent()->get<UiImage>()->color = kTrack;
        p.ring->object().parent()->setSiblingIndex(0);
    }
    Object& a = child(*p.root, "Action");
    a.add<UiRect>().sizeDelta = {0, 60};
    p.action = &text(a, action, 32, kInk);
    p.action->weight = FontWeight::Bold;
    p.setAction(action);
    return p;
}

ChatLine makeChatLine(Object& parent, const std::string& speaker, const std::string& s, Color nameColor,
                      float width) {
    ChatLine c;
    c.root = &child(parent, "Chat " + speaker);
    c.root->add<UiRect>().sizeDelta = {width, 0};
    // A solid card like the others, so that busy scenery never shows through the words.
    auto& plate = c.root->add<UiImage>();
    styleCard(plate);
    plate.raycastTarget = false;
    auto& st = c.root->add<StackLayout>();
    st.padding = {20, 20, 10, 12};
    st.spacing = 0;
    c.root->add<ContentFit>();
    c.motion = &c.root->add<PanelMotion>();
    c.motion->slideFrom = {-60, 0};
    Object& n = child(*c.root, "Name");
    n.add<UiRect>().sizeDelta = {width - 40, 28};
    c.name = &text(n, speaker, 22, nameColor);
    c.name->weight = FontWeight::Bold;
    Object& t = child(*c.root, "Message");
    t.add<UiRect>().sizeDelta = {width - 40, 36};
    t.add<ContentFit>();
    c.text = &text(t, s, 27, kInk);
    c.text->wrap = true;
    c.text->valign = VAlign::Top;
    return c;
}

DialogueBox makeDialogueBox(Object& parent, const std::string& speaker, const std::string& line,
                            float width) {
    DialogueBox d;
    d.root = &child(parent, "Dialogue");
    d.root->add<UiRect>().place({0.5f, 0}, {width, 236}, {0, 40});
    UiImage& card = d.root->add<UiImage>();
    styleCard(card);
    card.image = edgedCardImage();
    d.motion = &d.root->add<PanelMotion>();
    d.motion->slideFrom = {0, -80};
    Object& l = child(*d.root, "Line");
    l.add<UiRect>().stretch(60, 60, 56, 40);
    d.line = &text(l, line, 36, kInk);
    d.line->wrap = true;
    d.line->valign = VAlign::Top;
    d.line->lineSpacing = 1.1f;
    d.name = &namePlate(*d.root, speaker);
    d.next = &child(*d.root, "Next");
    d.next->add<UiRect>().place({1, 0}, {34, 28}, {-40, 22});
    image(*d.next, nextMarkImage());
    return d;
}

}  // namespace tov::theme
