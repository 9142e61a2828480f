#pragma once
// Thumb buttons answer a press the way the theme's other buttons do: while a finger holds one it
// sinks a little and its pink deepens, and it eases back when the finger lifts.

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov::theme {

/// Put next to a TouchButton and its picture.
class TouchPress : public Component {
public:
    float pressedScale = 0.9f;
    Color pressedTint{0.86f, 0.78f, 0.83f, 1};
    /// 0 at rest .. 1 fully pressed, as drawn now.
    float amount() const { return t_; }

protected:
    void onLateFrame() override;

private:
    float t_ = 0;
};

}  // namespace tov::theme
