/*
 * Builds two canvas pieces that start switched off: a full-canvas black panel, returned as its
 * object, and a countdown chip, of which the caller gets only the label whose text it will change.
 */
#include "content/kit/day_widgets.h"

#include "content/kit/icons.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme_hud.h"

namespace tov::kit {

Object& blackScreen(Object& canvas) {
    Object& o = canvas.scene().create("Black screen", &canvas);
    o.add<UiRect>().stretch();
    o.add<UiImage>().color = {0, 0, 0, 1};
    o.setActive(false);
    return o;
}

Label& policeCountdown(Object& canvas) {
    Object& holder = canvas.scene().create("Police countdown", &canvas);
    holder.add<UiRect>().place({0.5f, 1}, {440, 90}, {0, -40});
    theme::Chip chip = theme::makeChip(holder, "Countdown", icon("badge"), "Police arrive in 00:00", "", 440);
    chip.text->color = Color::hex("#C8336B");
    // It is the holder that is switched off, so showing the countdown means activating this
    // object.
    holder.setActive(false);
    return *chip.text;
}

}  // namespace tov::kit
