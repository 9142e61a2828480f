#include "platform/ui/motion.h"

#include "platform/scene/object.h"
#include "platform/ui/rect.h"

namespace tov {

void PanelMotion::onCreate() {
    if (!object().get<CanvasGroup>()) object().add<CanvasGroup>();
    if (!object().get<UiRect>()) object().add<UiRect>();
}

void PanelMotion::show() {
    if (object().activeSelf() && target_ == 1) return;
    if (!object().activeSelf()) t_ = 0;
    target_ = 1;
    object().setActive(true);
    apply();
}

void PanelMotion::hide() {
    if (!object().activeSelf()) return;
    target_ = 0;
}

void PanelMotion::onLateFrame() {
    float step = duration > 0 ? time().realDelta / duration : 1;
    t_ = moveTowards(t_, target_, step);
    apply();
    if (t_ <= 0 && target_ <= 0) {
        if (onHidden) onHidden();
        object().setActive(false);
    }
}

// Eased out on the way in and in on the way out, so the panel settles softly.
void PanelMotion::apply() {
    float e = smoothStep(t_);
    if (auto* g = object().get<CanvasGroup>()) {
        g->alpha = e;
        // A panel on its way out takes no more presses.
        g->interactable = target_ > 0.5f;
    }
    if (auto* r = object().get<UiRect>()) r->visualOffset = slideFrom * (1 - e);
}

}  // namespace tov
