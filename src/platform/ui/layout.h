#pragma once
// Layout helpers so menus are short to write: stacks that place their children in a column or a
// row, and fitting that sizes a rect to its content.

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov {

enum class StackAxis { Vertical, Horizontal };
enum class StackAlign { Start, Center, End };

/// Places the active children one after another: top to bottom, or left to right.
class StackLayout : public Component {
public:
    StackAxis axis = StackAxis::Vertical;
    /// Reference units between children.
    float spacing = 16;
    /// Reference units kept clear inside the edges: left, right, top, bottom.
    Vec4 padding{0, 0, 0, 0};
    /// Where the run of children sits along the axis.
    StackAlign mainAlign = StackAlign::Start;
    /// Children across the axis: stretched to the full width (or height) when set, else aligned.
    bool expandCross = true;
    StackAlign crossAlign = StackAlign::Center;
};

/// Sizes the rect to what its children (through a StackLayout) or its label need.
class ContentFit : public Component {
public:
    bool width = false, height = true;
};

}  // namespace tov
