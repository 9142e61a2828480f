// Text fields: typed UTF-8, whole code points at a time.

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect.h"

namespace tov {

std::string TextField::limited(const std::string& utf8) const {
    std::string clean = utf8text::sanitize(utf8);
    // A line of its own: breaks would leave the field's single line.
    for (char& c : clean)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return characterLimit > 0 ? utf8text::prefix(clean, characterLimit) : clean;
}

void TextField::setTextWithoutNotify(const std::string& utf8) { text_ = limited(utf8); }

void TextField::setText(const std::string& utf8) {
    std::string next = limited(utf8);
    if (next == text_) return;
    text_ = next;
    auto calls = onChanged;
    for (auto& f : calls)
        if (f) f(text_);
}

bool TextField::onPointerClick(const PointerEvent& e) {
    if (!isInteractable()) return false;
    select();
    return true;
}

void TextField::whileSelected() {
    Input& in = input();
    std::string typed = in.typedText();
    std::string next = text_;
    if (!typed.empty()) next += typed;
    if (in.keyDown("Backspace")) next = utf8text::dropLast(next);
    if (next != text_) {
        playSound(sound);
        setText(next);
        blink_ = 0;
    }
}

void TextField::onSubmit() {
    if (!isInteractable()) return;
    auto calls = onSubmitText;
    for (auto& f : calls)
        if (f) f(text_);
}

void TextField::animate(float dt) {
    Selectable::animate(dt);
    if (auto* r = object().get<UiRect>()) r->visualScale = 1;  // a field stays still while typed in
    Label* t = textLabel.get();
    if (t) t->text = text_;
    if (Label* p = placeholderLabel.get()) p->object().setActive(text_.empty());
    UiRect* c = caret.get();
    if (!c) return;
    blink_ += dt;
    bool show = focused() && std::fmod(blink_, 1.0f) < 0.55f;
    c->object().setActive(show);
    if (!show || !t) return;
    // The caret follows the end of the text; a text too long for the field shows its end.
    auto* tr = t->object().get<UiRect>();
    float room = tr ? tr->size().x : 0;
    float width = text_.empty() ? 0 : t->preferredSize(0).x;
    t->align = width > room ? HAlign::Right : HAlign::Left;
    t->autoShrink = false;
    t->wrap = false;
    c->anchorMin = c->anchorMax = {0, 0.5f};
    c->pivot = {0, 0.5f};
    float left = tr ? (tr->rect().x - object().get<UiRect>()->rect().x) / std::max(tr->scale(), 1e-3f) : 0;
    c->anchoredPosition.x = left + std::min(width, room) + 2;
}

}  // namespace tov
