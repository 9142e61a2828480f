#include "platform/ui/theme_press.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/touch.h"

namespace tov::theme {

void TouchPress::onLateFrame() {
    auto* button = object().get<TouchButton>();
    float want = button && button->held() ? 1.0f : 0.0f;
    // The same tenth of a second to settle as the other buttons: real time, so it answers in a pause.
    t_ = lerp(t_, want, 1 - std::exp(-time().realDelta * 22));
    if (auto* r = object().get<UiRect>()) r->visualScale = lerp(1, pressedScale, t_);
    if (auto* g = object().get<UiImage>()) g->tint = lerp(Color{1, 1, 1, 1}, pressedTint, t_);
}

void DisabledMute::onLateFrame() {
    auto* button = object().get<Button>();
    Label* label = button ? button->label() : nullptr;
    if (!label) return;
    bool off = button->state() == SelectState::Disabled;
    if (!known_ || (!off && label->color != mutedColor)) restColor_ = label->color, known_ = true;
    label->color = off ? mutedColor : restColor_;
}

}  // namespace tov::theme
