#pragma once
// Thumb buttons answer a press the way the theme's other buttons do: while a finger holds one it
// sinks a little and its pink deepens, and it eases back when the finger lifts. Buttons that are off
// mute their label along with their plate.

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

/// Put next to a Button: while it cannot be used, its label fades to a dusty grey-pink as its plate
/// does, so that an outlined button that is off never reads as one that is chosen.
class DisabledMute : public Component {
public:
    Color mutedColor{0.78f, 0.66f, 0.72f, 1};

protected:
    void onLateFrame() override;

private:
    Color restColor_{0, 0, 0, 0};
    bool known_ = false;
};

}  // namespace tov::theme
