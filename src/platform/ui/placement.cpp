/*
 * Anchors the rect to its parent's bottom left corner, so that the pixel distance from there,
 * divided by the scale, is its anchoredPosition.
 */
#include "platform/ui/placement.h"

#include "platform/scene/object.h"

namespace tov {

void placeAtScreen(UiRect& rect, Vec2 screen) {
    Object* parent = rect.object().parent();
    UiRect* frame = parent ? parent->get<UiRect>() : nullptr;
    Rect p = frame ? frame->rect() : Rect{0, 0, 0, 0};
    float scale = rect.scale() > 0 ? rect.scale() : 1;
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = (screen - Vec2{p.x, p.y}) / scale;
}

}  // namespace tov
