#pragma once
// Panels that slide and fade in and out, so every screen opens and closes the same soft way.
// Put it next to a panel's UiRect; show() and hide() ease the panel's group alpha and its drawn
// offset over real time (menus move while the game is paused). A hidden panel is made inactive.

#include <functional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov {

class PanelMotion : public Component {
public:
    /// Seconds a show or a hide takes.
    float duration = 0.22f;
    /// Reference units the panel comes from when shown (and goes to when hidden).
    Vec2 slideFrom{0, -60};
    /// Called once a hide has ended, just before the panel is made inactive.
    std::function<void()> onHidden;

    /// Activates the panel and eases it in from transparent; does nothing if already showing.
    void show();
    /// Eases it out, then makes it inactive.
    void hide();
    /// Shown, or on the way in.
    bool showing() const { return target_ > 0.5f; }
    /// 0 hidden .. 1 fully shown, as drawn now.
    float amount() const { return t_; }

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    float t_ = 1, target_ = 1;
    void apply();
};

}  // namespace tov
