/*
 * Scrolls a content rect inside the list's own rect, with a wanted offset (target_) and a drawn
 * one (shown_), both in reference units. Wheel, drag and scrollIntoView() set the first within its
 * limits; animate() eases the second after it, then positions the content and the bar.
 */
#include "platform/ui/scroll.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/rect.h"
#include "platform/ui/system.h"

namespace tov {

void ScrollList::onCreate() {
    if (!object().get<UiRect>()) object().add<UiRect>();
    scene().system<UiSystem>();
}

UiRect* ScrollList::viewport() const { return object().get<UiRect>(); }

float ScrollList::maxPosition() const {
    UiRect* v = viewport();
    UiRect* c = content.get();
    if (!v || !c || !c->laidOut()) return 0;
    return std::max(0.0f, c->size().y - v->size().y);
}

void ScrollList::setPosition(float offset) { target_ = std::clamp(offset, 0.0f, maxPosition()); }

void ScrollList::scrollIntoView(const Object& item) {
    pending_ = const_cast<Object*>(&item);
    resolvePending();
}

// Needs the item laid out; until it is, the wish waits for the next frame.
void ScrollList::resolvePending() {
    Object* item = pending_.get();
    UiRect* v = viewport();
    auto* r = item ? item->get<UiRect>() : nullptr;
    // An item that is gone or has no rect drops the wish instead of keeping it waiting.
    if (!item || !v || !r) return pending_.reset();
    if (!r->laidOut() || !v->laidOut() || !content || !content->laidOut()) return;
    pending_.reset();
    float k = std::max(v->scale(), 1e-3f);
    Rect view = v->rect(), it = r->rect();
    // Where the item would be with the content at rest (position 0), in reference units from the top.
    float top = (view.y + view.h - (it.y + it.h)) / k + shown_;
    float bottom = top + it.h / k;
    float want = target_;
    if (top - margin < want) want = top - margin;
    // Moves no further than needed: with a view of 300, a margin of 10 and an item at 400 to 460,
    // position 0 becomes 170. An item too tall for the view ends up showing its bottom.
    if (bottom + margin > want + view.h / k) want = bottom + margin - view.h / k;
    setPosition(want);
}

bool ScrollList::onScroll(const PointerEvent& e) {
    if (maxPosition() <= 0) return false;
    setPosition(target_ - e.scroll * wheelStep);
    return true;
}

bool ScrollList::onBeginDrag(const PointerEvent& e) {
    // Only a mostly vertical drag scrolls; a sideways one may belong to a slider inside.
    return maxPosition() > 0 && std::abs(e.delta.y) >= std::abs(e.delta.x);
}

bool ScrollList::onDrag(const PointerEvent& e) {
    UiRect* v = viewport();
    float k = v ? std::max(v->scale(), 1e-3f) : 1.0f;
    setPosition(target_ + e.delta.y / k);
    shown_ = target_;  // a finger moves the list directly
    return true;
}

void ScrollList::animate(float dt) {
    resolvePending();
    target_ = std::clamp(target_, 0.0f, maxPosition());
    // The exponential makes the easing independent of frame rate: two half steps leave the same
    // remainder as one whole step.
    shown_ += (target_ - shown_) * (1 - std::exp(-dt * smoothing));
    if (std::abs(target_ - shown_) < 0.05f) shown_ = target_;
    if (UiRect* c = content.get()) {
        c->anchorMin = {0, 1}, c->anchorMax = {1, 1}, c->pivot = {0.5f, 1};
        c->anchoredPosition = {0, shown_};
    }
    placeBar();
}

void ScrollList::placeBar() {
    UiRect* b = bar.get();
    UiRect* v = viewport();
    if (!b || !v) return;
    float most = maxPosition(), view = v->size().y;
    b->object().setActive(most > 0);
    if (most <= 0) return;
    // The bar is to the view as the view is to the content: view 300 and most 600 give 100,
    // leaving 200 to travel.
    float length = std::max(view * view / (view + most), 24.0f);
    b->anchorMin = b->anchorMax = b->pivot = {1, 1};
    b->sizeDelta.y = length;
    b->anchoredPosition = {0, -(view - length) * clamp01(shown_ / most)};
}

}  // namespace tov
