#pragma once
// The layout pass, shared by the interface's system: it places every rect under a canvas and
// records, in drawing order, what each object looks like on screen.

#include <vector>

#include "platform/math/math.h"
#include "platform/ui/rect.h"

namespace tov {

class Graphic;

/// One object as laid out this frame.
struct UiEntry {
    Ref<Object> object;  ///< empty once the object is destroyed
    Rect drawn;          ///< on screen, with motion
    Rect clip;           ///< what its scroll lists let show; w == 0: the whole screen
    float alpha = 1;     ///< of its canvas groups
    float scale = 1;     ///< pixels per reference unit, with motion
    bool interactable = true;
    bool blocks = true;  ///< its canvas groups let pointers hit it
    int depth = 0;
};

struct UiLayout {
    /// Lays out one canvas and appends its objects in drawing order.
    static void canvas(Object& root, IVec2 screen, std::vector<UiEntry>& out);
    /// Reference units the rect's content needs (for fitting).
    static Vec2 preferred(const UiRect& r);

private:
    struct Xf;
    struct Frame;
    static void place(Object& o, const Rect& parent, const Frame& f, std::vector<UiEntry>& out);
    static void stack(UiRect& r);
    static void fit(UiRect& r);
};

/// The overlap of two rects (a zero-width clip means no clip).
Rect intersectClip(const Rect& a, const Rect& b);

}  // namespace tov
