#pragma once
// Where interface objects sit: every one carries a UiRect, laid out inside its parent's rect by
// anchors, a pivot and offsets given in reference units. A Canvas at the root maps reference units
// to pixels so that everything scales with the screen's height.

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov {

class UiRect : public Component {
public:
    /// Corners of the parent's rect this rect hangs from, 0..1 (0,0: bottom left).
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    /// The point of this rect that anchoredPosition places, 0..1.
    Vec2 pivot{0.5f, 0.5f};
    /// Reference units from the anchors' point to the pivot.
    Vec2 anchoredPosition{0, 0};
    /// Reference units added to the anchors' span (the size itself when both anchors meet).
    Vec2 sizeDelta{100, 100};
    /// Drawn scale about the centre and offset, for motion; layout ignores both.
    float visualScale = 1;
    Vec2 visualOffset{0, 0};

    // Short ways to place a rect.
    /// Fills the parent, inset by reference units.
    UiRect& stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    /// A fixed size at an anchor point of the parent (and the same pivot), offset by `pos`.
    UiRect& place(Vec2 anchor, Vec2 size, Vec2 pos = {0, 0});
    /// Spans the parent's width at its top, `height` tall, `top` below the parent's top edge.
    UiRect& topBand(float height, float top = 0, float inset = 0);

    /// The laid-out rect in window pixels (before any motion).
    Rect rect() const { return rect_; }
    /// The rect as drawn, after the motion of this object and its parents.
    Rect screenRect() const { return drawn_; }
    /// Pixels per reference unit of the canvas this rect is under.
    float scale() const { return scale_; }
    /// Size in reference units, as last laid out.
    Vec2 size() const { return {rect_.w / scale_, rect_.h / scale_}; }
    /// Whether a layout pass has placed it yet.
    bool laidOut() const { return laidOut_; }

private:
    friend struct UiLayout;
    Rect rect_{0, 0, 0, 0};
    Rect drawn_{0, 0, 0, 0};
    float scale_ = 1;
    bool laidOut_ = false;
};

/// The root of a screen's interface.
class Canvas : public Component {
public:
    /// Higher draws later (on top) and is hit first.
    int sortOrder = 0;
    /// Screen lines that one reference unit per pixel stands for: at 2160 lines a 1080 canvas draws
    /// everything twice as large.
    float referenceHeight = 1080;
    /// Pixels kept clear at each edge (notches, rounded corners): left, right, top, bottom.
    Vec4 safeInsets{0, 0, 0, 0};
    /// Pixels per reference unit for the current screen.
    float scaleFactor() const;

protected:
    void onCreate() override;
};

/// Fades a subtree and switches its controls and hit testing off together. Faded to nothing
/// (alpha 0), the subtree is not hit by pointers whatever `blocksPointer` says.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Controls below can be used.
    bool interactable = true;
    /// Graphics below can be hit by a pointer.
    bool blocksPointer = true;
};

}  // namespace tov
