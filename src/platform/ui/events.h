#pragma once
// Pointer events as the interface hands them to components. Any component may implement
// PointerHandler; the interface finds it on the object under the pointer or on one of its parents.

#include "platform/math/math.h"

namespace tov {

/// The mouse is pointer -1; each finger is its touch id.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
    int pointerId = kMousePointer;
    Vec2 position{0};       ///< pixels from the bottom left
    Vec2 delta{0};          ///< pixels since the last event of this pointer
    Vec2 pressPosition{0};  ///< where it went down
    float scroll = 0;       ///< wheel notches, positive away from the player
};

enum class MoveDirection { Left, Right, Up, Down };

/// Each call returns whether it took the event; one that does not lets it go on to the parents
/// (enter and exit go to every handler under the pointer regardless).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool onPointerEnter(const PointerEvent&) { return false; }
    virtual bool onPointerExit(const PointerEvent&) { return false; }
    virtual bool onPointerDown(const PointerEvent&) { return false; }
    /// Goes to whichever took the down, wherever the pointer is now.
    virtual bool onPointerUp(const PointerEvent&) { return false; }
    /// Up over the same handler that took the down, without a drag taken by another.
    virtual bool onPointerClick(const PointerEvent&) { return false; }
    virtual bool onBeginDrag(const PointerEvent&) { return false; }
    /// Goes to whichever took the begin, wherever the pointer is now.
    virtual bool onDrag(const PointerEvent&) { return false; }
    virtual bool onEndDrag(const PointerEvent&) { return false; }
    virtual bool onScroll(const PointerEvent&) { return false; }
    /// Whether scripts and the selection count it as a control; a region that only passes
    /// drags and wheels on (a scrolling list, a look panel) says no.
    virtual bool isControl() const { return true; }
};

}  // namespace tov
