// Pointers: the mouse and every finger, each routed on its own to what lies under it.

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/system_state.h"

namespace tov {

std::vector<Ref<Component>> handlerChain(Object* hit) {
    std::vector<Ref<Component>> out;
    for (Object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->activeAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) out.emplace_back(c.get());
    return out;
}

PointerHandler* asHandler(const Ref<Component>& c) {
    Component* p = c.get();
    return p && p->activeAndEnabled() ? dynamic_cast<PointerHandler*>(p) : nullptr;
}

Object* UiSystem::hitTest(Vec2 point) const {
    for (auto it = s_->entries.rbegin(); it != s_->entries.rend(); ++it) {
        Object* o = it->object.get();
        // A panel faded out to nothing by its group is not there for pointers either.
        if (!o || !it->blocks || it->alpha <= 0.001f || !it->drawn.contains(point)) continue;
        if (it->clip.w > 0 && !it->clip.contains(point)) continue;
        Graphic* g = o->get<Graphic>();
        if (g && g->raycastTarget && g->activeAndEnabled()) return o;
    }
    return nullptr;
}

namespace {
bool contains(const std::vector<Ref<Component>>& v, const Ref<Component>& c) {
    return std::any_of(v.begin(), v.end(), [&](const Ref<Component>& x) { return x == c.get(); });
}

// Offers an event along the chain until one handler takes it.
Ref<Component> offer(const std::vector<Ref<Component>>& chain,
                     bool (PointerHandler::*call)(const PointerEvent&), const PointerEvent& e) {
    for (auto& c : chain)
        if (PointerHandler* h = asHandler(c))
            if ((h->*call)(e)) return c;
    return nullptr;
}

struct Router {
    const UiSystem& ui;
    float dragThreshold;

    PointerEvent event(const UiPointer& p, Vec2 delta) const {
        return {p.id, p.position, delta, p.pressPosition, 0};
    }

    void move(UiPointer& p, Vec2 pos) {
        Vec2 delta = pos - p.position;
        p.position = pos;
        auto now = handlerChain(ui.hitTest(pos));
        PointerEvent e = event(p, delta);
        for (auto& c : p.hovering)
            if (!contains(now, c))
                if (PointerHandler* h = asHandler(c)) h->onPointerExit(e);
        for (auto& c : now)
            if (!contains(p.hovering, c))
                if (PointerHandler* h = asHandler(c)) h->onPointerEnter(e);
        p.hovering = now;
        if (p.down) drag(p, delta);
    }

    void drag(UiPointer& p, Vec2 delta) {
        if (!p.dragChecked && glm::length(p.position - p.pressPosition) >= dragThreshold) {
            p.dragChecked = true;
            PointerEvent e = event(p, p.position - p.pressPosition);
            p.dragging = offer(p.pressChain, &PointerHandler::onBeginDrag, e);
            // The movement so far counts, so that a stick or a look panel loses none of it.
            if (PointerHandler* h = asHandler(p.dragging)) h->onDrag(e);
        } else if (PointerHandler* h = asHandler(p.dragging); h && delta != Vec2{0}) {
            h->onDrag(event(p, delta));
        }
    }

    void press(UiPointer& p) {
        p.down = true;
        p.pressPosition = p.position;
        p.dragChecked = false;
        p.dragging.reset();
        p.pressChain = handlerChain(ui.hitTest(p.position));
        p.pressed = offer(p.pressChain, &PointerHandler::onPointerDown, event(p, {0, 0}));
    }

    void release(UiPointer& p) {
        PointerEvent e = event(p, {0, 0});
        if (PointerHandler* h = asHandler(p.dragging)) h->onEndDrag(e);
        bool click =
            p.pressed && contains(p.hovering, p.pressed) && (!p.dragging || p.dragging == p.pressed.get());
        if (PointerHandler* h = asHandler(p.pressed)) {
            h->onPointerUp(e);
            if (click) h->onPointerClick(e);
        }
        p.down = false;
        p.pressed.reset();
        p.dragging.reset();
        p.pressChain.clear();
    }

    void leave(UiPointer& p) {
        for (auto& c : p.hovering)
            if (PointerHandler* h = asHandler(c)) h->onPointerExit(event(p, {0, 0}));
        p.hovering.clear();
    }
};

UiPointer& pointerFor(std::vector<UiPointer>& ps, int id, Vec2 pos) {
    for (auto& p : ps)
        if (p.id == id) return p;
    UiPointer p;
    p.id = id;
    p.position = pos;
    ps.push_back(p);
    return ps.back();
}

// The mouse: one pointer that hovers, presses with its left button and scrolls with the wheel.
void routeMouse(Router& r, Input& in, std::vector<UiPointer>& pointers, bool& focusVisible) {
    if (in.cursorLock() == CursorLock::Locked) {
        // A locked cursor turns the camera: it points at nothing and lets go of what it held.
        for (auto& p : pointers)
            if (p.id == kMousePointer) {
                r.leave(p);  // first, so that letting go is no click
                if (p.down) r.release(p);
            }
        return;
    }
    UiPointer& m = pointerFor(pointers, kMousePointer, in.mousePosition());
    r.move(m, in.mousePosition());
    if (in.mouseButtonDown(0) && !m.down) {
        r.press(m);
        focusVisible = false;
    }
    if (m.down && (in.mouseButtonUp(0) || !in.mouseButton(0))) r.release(m);
    if (float w = in.scrollWheel(); w != 0) {
        PointerEvent e{kMousePointer, m.position, {0, 0}, m.pressPosition, w};
        offer(m.hovering, &PointerHandler::onScroll, e);
    }
}

// Every finger: each its own pointer, from the frame it touches down to the one it lifts.
void routeTouches(Router& r, Input& in, std::vector<UiPointer>& pointers, bool& focusVisible) {
    std::vector<int> seen;
    for (const Touch& t : in.touches()) {
        seen.push_back(t.fingerId);
        UiPointer& p = pointerFor(pointers, t.fingerId, t.position);
        r.move(p, t.position);
        if (t.phase == TouchPhase::Began && !p.down) {
            r.press(p);
            focusVisible = false;
        }
        if (t.phase == TouchPhase::Ended) {
            if (p.down) r.release(p);
            r.leave(p);
        }
    }
    // Fingers that lifted (or vanished, as when the window lost focus) are let go and forgotten.
    auto gone = [&](UiPointer& p) {
        if (p.id == kMousePointer) return false;
        if (std::find(seen.begin(), seen.end(), p.id) != seen.end() && p.down) return false;
        if (p.down) r.release(p);
        r.leave(p);
        return true;
    };
    pointers.erase(std::remove_if(pointers.begin(), pointers.end(), gone), pointers.end());
}
}  // namespace

void UiSystem::routePointers() {
    Engine& engine = scene().engine();
    Input& in = engine.service<Input>();
    Router r{*this, std::max(4.0f, 10.0f * float(engine.screenSize().y) / 1080.0f)};
    // With touch, the mouse stands in for a finger and comes through the touches.
    if (!engine.config().touch) routeMouse(r, in, s_->pointers, s_->focusVisible);
    routeTouches(r, in, s_->pointers, s_->focusVisible);
}

}  // namespace tov
