#pragma once
// A window onto a longer column of content: it clips what lies outside, and scrolls by wheel, drag,
// and by keys or gamepad as the selection moves through its items.

#include "platform/scene/component.h"
#include "platform/ui/events.h"

namespace tov {

class UiRect;

class ScrollList : public Component, public PointerHandler {
public:
    /// The column that moves; it hangs from the viewport's top and is usually sized by a ContentFit.
    Ref<UiRect> content;
    /// Reference units per wheel notch.
    float wheelStep = 90;
    /// Reference units kept between a selected item and the viewport's edge.
    float margin = 12;
    /// How quickly the shown position follows the wanted one, per second.
    float smoothing = 18;
    /// A thin bar along the right edge that shows where in the list the view is (optional); it is
    /// sized and moved here, and hidden when everything fits.
    Ref<UiRect> bar;

    /// Reference units the content is moved up by (0: its top shows).
    float position() const { return target_; }
    void setPosition(float offset);
    /// The furthest it can scroll, reference units.
    float maxPosition() const;
    /// Scrolls just enough that the object's rect lies inside the viewport.
    void scrollIntoView(const Object& item);
    /// Jumps the shown position to the wanted one (no easing).
    void snap() { shown_ = target_; }

    bool onScroll(const PointerEvent& e) override;
    bool onPointerDown(const PointerEvent& e) override { return false; }
    bool onBeginDrag(const PointerEvent& e) override;
    bool onDrag(const PointerEvent& e) override;
    bool onEndDrag(const PointerEvent& e) override { return true; }
    bool isControl() const override { return false; }
    /// Moves the content toward the wanted position; the interface calls it before layout.
    void animate(float dt);

protected:
    void onCreate() override;

private:
    float target_ = 0, shown_ = 0;
    Ref<Object> pending_;
    UiRect* viewport() const;
    void resolvePending();
    void placeBar();
};

}  // namespace tov
