// Toggles and sliders.

#include "platform/ui/controls.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/rect.h"

namespace tov {

void Toggle::setIsOnWithoutNotify(bool on) { on_ = on; }

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // The new value is stored before anyone is told, and the list is copied so that a callback may
    // add or remove listeners without upsetting the loop.
    auto calls = onValueChanged;
    for (auto& f : calls)
        if (f) f(on_);
}

bool Toggle::onPointerClick(const PointerEvent& e) {
    if (!isInteractable()) return false;
    // Clicks share the path of key and gamepad submits, so both play the sound and switch the
    // value.
    onSubmit();
    return true;
}

void Toggle::onSubmit() {
    if (!isInteractable()) return;
    playSound(sound);
    toggle();
}

void Toggle::animate(float dt) {
    Selectable::animate(dt);
    float want = on_ ? 1.0f : 0.0f;
    // A negative knobT_ jumps straight to its place, so a new toggle does not slide in. After that
    // it closes a share of the gap that depends on dt, about 26% in a 60th of a second, which
    // keeps the speed the same at any frame rate.
    knobT_ = knobT_ < 0 ? want : knobT_ + (want - knobT_) * (1 - std::exp(-dt * 18));
    if (UiRect* k = knob.get()) k->anchoredPosition.x = knobOffX + (knobOnX - knobOffX) * knobT_;
    if (UiImage* t = track.get()) t->color = lerp(offColor, onColor, knobT_);
}

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) { value_ = clampValue(v); }

void Slider::setValue(float v) {
    float next = clampValue(v);
    // Compared after clamping, so pushing further past an end calls nobody.
    if (next == value_) return;
    value_ = next;
    auto calls = onValueChanged;
    for (auto& f : calls)
        if (f) f(value_);
}

float Slider::normalized() const { return inverseLerp(minValue, maxValue, value_); }

bool Slider::onMove(MoveDirection dir) {
    if (dir != MoveDirection::Left && dir != MoveDirection::Right) return false;
    float s = step > 0 ? step : wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
    float before = value_;
    setValue(value_ + (dir == MoveDirection::Right ? s : -s));
    // At the end of the range nothing moves and no sound plays, but the move still counts as
    // taken.
    if (value_ != before) playSound(sound);
    return true;
}

void Slider::setFromPointer(Vec2 position) {
    UiRect* r = track ? track.get() : object().get<UiRect>();
    if (!r) return;
    Rect box = r->screenRect();
    // With the track at x 100 and 200 wide, a pointer at 150 gives 0.25, or 2.5 on a range of 0 to
    // 10. Positions off the track stop at its ends, and a track without width gives 0 instead of a
    // division by zero.
    float t = box.w > 0 ? clamp01((position.x - box.x) / box.w) : 0;
    setValue(minValue + (maxValue - minValue) * t);
}

bool Slider::onPointerDown(const PointerEvent& e) {
    if (!Selectable::onPointerDown(e)) return false;
    setFromPointer(e.position);
    return true;
}

bool Slider::onDrag(const PointerEvent& e) {
    // Asked again on each drag, so a slider disabled while held stops following the pointer.
    if (!isInteractable()) return false;
    setFromPointer(e.position);
    return true;
}

void Slider::animate(float dt) {
    // The base goes first, because the scales set at the end must replace whatever it left.
    Selectable::animate(dt);
    float t = normalized();
    if (UiRect* f = fill.get()) {
        f->anchorMin = {0, 0}, f->anchorMax = {t, 1};
        f->sizeDelta = {0, 0}, f->anchoredPosition = {0, 0};
    }
    if (UiRect* h = handle.get()) {
        h->anchorMin = {t, 0.5f}, h->anchorMax = {t, 0.5f};
        h->anchoredPosition = {0, 0};
    }
    // The handle grows instead of the whole slider, so the track stays put under the finger.
    if (auto* r = object().get<UiRect>()) r->visualScale = 1;
    if (UiRect* h = handle.get()) h->visualScale = state() == SelectState::Normal ? 1.0f : 1.15f;
}

}  // namespace tov
