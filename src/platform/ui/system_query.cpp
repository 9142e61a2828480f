// What scripts and tests read off the interface: texts that show, controls and where they are.

#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system_state.h"

namespace tov {

namespace {
// The part of an entry that shows: inside its scroll lists and the screen.
Rect shownRect(const UiEntry& e, IVec2 screen) {
    Rect r = intersectClip(e.drawn, Rect{0, 0, float(screen.x), float(screen.y)});
    if (e.clip.w > 0) r = intersectClip(r, e.clip);
    return r.w < 0.5f || r.h < 0.5f ? Rect{0, 0, 0, 0} : r;
}

// The text a control shows: its first label with any text.
std::string labelOf(const Object& o) {
    for (Label* l : o.getAllInChildren<Label>())
        if (!l->text.empty() && l->activeAndEnabled()) return l->text;
    return {};
}

bool named(const Object& o, const std::string& name) {
    if (o.name() == name) return true;
    for (Label* l : o.getAllInChildren<Label>())
        if (l->activeAndEnabled() && (l->text == name || l->englishText == name)) return true;
    return false;
}
}  // namespace

std::vector<std::string> UiSystem::visibleTexts(float brighterThan) const {
    std::vector<std::string> out;
    IVec2 screen = scene().engine().screenSize();
    for (auto& e : s_->entries) {
        Object* o = e.object.get();
        if (!o || e.alpha <= 0.01f) continue;
        Label* l = o->get<Label>();
        if (!l || !l->activeAndEnabled() || l->color.a <= 0.01f) continue;
        if (brighterThan > 0 && e.alpha * l->color.a * l->tint.a <= brighterThan) continue;
        std::string shown = l->shownText();
        if (!shown.empty() && shownRect(e, screen).w > 0) out.push_back(shown);
    }
    return out;
}

std::vector<UiControl> UiSystem::controls() const {
    std::vector<UiControl> out;
    IVec2 screen = scene().engine().screenSize();
    for (auto& e : s_->entries) {
        Object* o = e.object.get();
        if (!o || e.alpha <= 0.01f || !e.interactable) continue;
        // A usable Selectable, or another pointer handler on the object itself (a touch button).
        bool usable = false, other = false;
        for (auto& c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!c->activeAndEnabled() || !h || !h->isControl()) continue;
            if (auto* s = dynamic_cast<Selectable*>(c.get()))
                usable = usable || s->isInteractable();
            else
                other = true;
        }
        if (!usable && !other) continue;
        Rect r = shownRect(e, screen);
        if (r.w > 0) out.push_back({o, r, labelOf(*o)});
    }
    return out;
}

Object* UiSystem::findControl(const std::string& name) const {
    auto all = controls();
    // The topmost first, so that a dialog's "Close" wins over one beneath it.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (named(*it->object, name)) return it->object;
    return nullptr;
}

Rect UiSystem::controlRect(const Object& control) const {
    const UiEntry* e = s_->entry(control);
    return e ? shownRect(*e, scene().engine().screenSize()) : Rect{0, 0, 0, 0};
}

bool UiSystem::reachable(const Object& control) const {
    Rect r = controlRect(control);
    if (r.w <= 0) return false;
    for (Object* o = hitTest(r.center()); o; o = o->parent())
        if (o == &control) return true;
    return false;
}

}  // namespace tov
