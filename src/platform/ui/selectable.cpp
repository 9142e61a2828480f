/*
 * Turns the pointer and selection calls a control receives into a visible state, and lets a button
 * run its callbacks. Pointer events only adjust the two counters and the scene's selection; the
 * state is worked out from them on request, so nothing has to be kept in step. UiSystem calls the
 * easing in its Late phase, just before layout, which moves tint and scale toward that state.
 */
#include "platform/ui/selectable.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"
#include "platform/ui/system.h"

namespace tov {

void Selectable::onCreate() {
    if (!object().get<UiRect>()) object().add<UiRect>();
    ui();
}

void Selectable::onDisable() { hovers_ = presses_ = 0; }

UiSystem& Selectable::ui() const { return scene().system<UiSystem>(); }

void Selectable::playSound(const std::string& cue) const {
    auto& hook = ui().onSound;
    if (hook && !cue.empty()) hook(cue);
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

bool Selectable::isInteractable() const {
    if (!interactable || !activeAndEnabled()) return false;
    // The walk starts at the control's own object, so one CanvasGroup there or on any ancestor is
    // enough to disable it.
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* g = o->get<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

bool Selectable::focused() const { return ui().selected() == this; }

SelectState Selectable::state() const {
    // The order decides which look wins: a press also selects the control, so a pressed, hovered
    // and focused one must show Pressed.
    if (!isInteractable()) return SelectState::Disabled;
    if (pressed()) return SelectState::Pressed;
    if (hovered()) return SelectState::Hovered;
    if (focused()) return SelectState::Focused;
    return SelectState::Normal;
}

void Selectable::select() { ui().setSelected(this); }

bool Selectable::onPointerEnter(const PointerEvent& e) {
    // Counts pointers, since the mouse and each finger enter separately. It counts while not
    // interactable too, so the hover look appears once the control becomes usable.
    ++hovers_;
    if (isInteractable() && hovers_ == 1) playSound("hover");
    return true;
}

bool Selectable::onPointerExit(const PointerEvent& e) {
    hovers_ = std::max(0, hovers_ - 1);
    return true;
}

bool Selectable::onPointerDown(const PointerEvent& e) {
    // Refusing the press lets the router offer it to the next handler up the tree.
    if (!isInteractable()) return false;
    ++presses_;
    select();
    return true;
}

bool Selectable::onPointerUp(const PointerEvent& e) {
    // Clamped because onDisable may have zeroed the count while a pointer was still down.
    presses_ = std::max(0, presses_ - 1);
    return true;
}

void Selectable::animate(float dt) {
    Color wantColor = normalColor;
    float wantScale = 1;
    switch (state()) {
        case SelectState::Disabled:
            wantColor = disabledColor;
            break;
        case SelectState::Pressed:
            wantColor = pressedColor, wantScale = pressedScale;
            break;
        case SelectState::Hovered:
            wantColor = hoverColor, wantScale = hoverScale;
            break;
        case SelectState::Focused:
            wantColor = focusColor, wantScale = focusScale;
            break;
        case SelectState::Normal:
            break;
    }
    // About a tenth of a second to settle: quick enough to feel direct, slow enough to be seen.
    float t = 1 - std::exp(-dt * 22);
    shownColor_ = lerp(shownColor_, wantColor, t);
    shownScale_ = lerp(shownScale_, wantScale, t);
    if (Graphic* g = graphic()) g->tint = shownColor_;
    if (auto* r = object().get<UiRect>()) r->visualScale = shownScale_;
}

void Button::click() {
    if (!isInteractable()) return;
    playSound(sound);
    auto calls = onClick;  // a callback may change the list
    for (auto& f : calls)
        if (f) f();
}

Label* Button::label() const { return object().getInChildren<Label>(); }

bool Button::onPointerClick(const PointerEvent& e) {
    if (!isInteractable()) return false;
    click();
    return true;
}

}  // namespace tov
