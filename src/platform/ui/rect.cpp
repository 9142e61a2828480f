/*
 * Turns short placement calls into the anchors, pivot and offsets that layout reads, and works out
 * a canvas's pixels per reference unit.
 */
#include "platform/ui/rect.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/system.h"

namespace tov {

UiRect& UiRect::stretch(float left, float right, float top, float bottom) {
    anchorMin = {0, 0}, anchorMax = {1, 1}, pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Left 30 and right 10 move the centre right by 10; y grows upwards, so a larger bottom inset
    // moves it up.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return *this;
}

UiRect& UiRect::place(Vec2 anchor, Vec2 size, Vec2 pos) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = pos;
    return *this;
}

UiRect& UiRect::topBand(float height, float top, float inset) {
    anchorMin = {0, 1}, anchorMax = {1, 1}, pivot = {0.5f, 1};
    sizeDelta = {-2 * inset, height};
    anchoredPosition = {0, -top};
    return *this;
}

float Canvas::scaleFactor() const {
    // Height left between the top and bottom insets.
    float lines = float(engine().screenSize().y) - safeInsets.z - safeInsets.w;
    return referenceHeight > 0 && lines > 0 ? lines / referenceHeight : 1.0f;
}

void Canvas::onCreate() {
    if (!object().get<UiRect>()) object().add<UiRect>();
    scene().system<UiSystem>();
}

}  // namespace tov
