/*
 * Turns fingers on the screen into named axes, named buttons and a per-frame look movement. A
 * control takes one finger at a press and keeps its id in pointer_; a drag or lift handled here
 * with another id changes nothing. The stick and the button write to the input at once, while the
 * look panel gathers movement for frameDelta().
 */
#include "platform/ui/touch.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/rect.h"

namespace tov {

namespace {
// The header writes this value as a bare -2, so the two must change together.
constexpr int kNoPointer = -2;
}

void TouchJoystick::setValue(Vec2 v) {
    value_ = v;
    input().setTouchAxis(horizontalAxis, v.x);
    input().setTouchAxis(verticalAxis, v.y);
    if (UiRect* k = knob.get()) k->anchoredPosition = v * radius;
}

bool TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (pointer_ != kNoPointer) return false;  // a second finger on the stick is ignored
    pointer_ = e.pointerId;
    auto* r = object().get<UiRect>();
    centre_ = r ? r->screenRect().center() : e.position;
    onDrag(e);
    return true;
}

bool TouchJoystick::onDrag(const PointerEvent& e) {
    if (e.pointerId != pointer_) return false;
    auto* r = object().get<UiRect>();
    float px = radius * (r ? r->scale() : 1.0f);
    Vec2 v = px > 0 ? (e.position - centre_) / px : Vec2{0};
    float len = glm::length(v);
    // A finger past the rim keeps its direction and counts as a full push. With a dead zone of
    // 0.12, a length of 0.5 becomes 0.38 / 0.88, about 0.43, and the knob is drawn from that value
    // too.
    if (len > 1) v /= len, len = 1;
    // Past the dead zone the stick rises from zero, so that a small push is a slow walk.
    Vec2 shown = len < deadZone ? Vec2{0} : v / len * ((len - deadZone) / (1 - deadZone));
    setValue(shown);
    return true;
}

bool TouchJoystick::onPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return false;
    pointer_ = kNoPointer;
    setValue({0, 0});
    return true;
}

void TouchJoystick::onDisable() {
    if (pointer_ != kNoPointer || value_ != Vec2{0}) setValue({0, 0});
    pointer_ = kNoPointer;
}

bool TouchButton::onPointerDown(const PointerEvent& e) {
    // A second finger is accepted but not recorded, so its lift releases nothing.
    if (pointer_ != kNoPointer) return true;
    pointer_ = e.pointerId;
    input().setTouchButton(button, true);
    return true;
}

bool TouchButton::onPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return false;
    pointer_ = kNoPointer;
    input().setTouchButton(button, false);
    return true;
}

void TouchButton::onDisable() {
    if (pointer_ != kNoPointer) input().setTouchButton(button, false);
    pointer_ = kNoPointer;
}

bool LookPanel::onPointerDown(const PointerEvent& e) {
    if (pointer_ != kNoPointer) return false;
    pointer_ = e.pointerId;
    onLookStart(e.pointerId, e.position);
    return true;
}

bool LookPanel::onDrag(const PointerEvent& e) {
    if (e.pointerId != pointer_) return false;
    // The first drag of a new frame drops the old sum; later ones add to it.
    if (frame_ != time().frame) gathering_ = {0, 0}, frame_ = time().frame;
    gathering_ += e.delta;
    return true;
}

bool LookPanel::onPointerUp(const PointerEvent& e) {
    if (e.pointerId != pointer_) return false;
    pointer_ = kNoPointer;
    onLookEnd(e.pointerId, e.position);
    return true;
}

Vec2 LookPanel::frameDelta() const { return frame_ == time().frame ? gathering_ : Vec2{0}; }

void LookPanel::onDisable() { pointer_ = kNoPointer; }

}  // namespace tov
