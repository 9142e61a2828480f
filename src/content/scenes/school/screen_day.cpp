// The day on the play screen: the period with the clock and the day's name in the top left corner,
// the police countdown in the top right one, and the black screen the day's cuts go through.
#include "content/kit/icons.h"
#include "content/scenes/school/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"

namespace tov::school::screen {

Label& textLine(Object& parent, const std::string& name, const std::string& text, float size, Color color,
                HAlign align) {
    Object& o = parent.scene().create(name, &parent);
    o.add<UiRect>();
    Label& l = o.add<Label>();
    l.text = text;
    l.fontSize = size;
    l.color = color;
    l.align = align;
    l.wrap = false;
    return l;
}

void addDay(Object& canvas, Object& column, Hud& hud, const Words& words) {
    // A white chip: the clock's icon and the period in bold, and under them the day's name (shown
    // when a school day begins) with the time on its right in pink.
    theme::Chip chip = theme::makeChip(column, "Period", kit::icon("clock"), "", "", kColumn);
    chip.root->get<UiRect>()->sizeDelta = {kColumn, theme::kChipHeight + 18};
    chip.text->object().get<UiRect>()->stretch(80, 24, 8, 46);
    chip.text->text = words("Before Class");
    chip.text->object().add<TranslatedLabel>();
    hud.periodLabel = chip.text;

    Label& clock = textLine(*chip.root, "Clock", "", 24, theme::kPinkInk, HAlign::Right);
    clock.object().get<UiRect>()->stretch(kColumn - 130, 24, 48, 12);
    clock.weight = FontWeight::Bold;
    clock.text = "7:00AM";
    hud.clockLabel = &clock;

    Label& day = textLine(*chip.root, "Day", "", 23, theme::kInkMid, HAlign::Left);
    day.object().get<UiRect>()->stretch(80, 140, 48, 12);
    day.object().setActive(false);
    hud.dayLabel = &day;

    // The countdown: crimson words on a white card, away from the middle and from the banner.
    Object& countdown = canvas.scene().create("Countdown", &canvas);
    countdown.add<UiRect>().place({1, 1}, {460, 76}, {-kEdge, -kEdge}).pivot = {1, 1};
    theme::styleCard(countdown.add<UiImage>());
    countdown.get<UiImage>()->raycastTarget = false;
    Label& count = textLine(countdown, "Countdown Text", "", 30, Color::hex("#B3122E"), HAlign::Center);
    count.object().get<UiRect>()->stretch(20, 20, 8, 8);
    count.weight = FontWeight::Bold;
    countdown.setActive(false);
    hud.countdown = &countdown;
    hud.countdownLabel = &count;
}

void addBlackScreen(Object& canvas, Hud& hud) {
    Object& black = canvas.scene().create("Black Screen", &canvas);
    black.add<UiRect>().stretch(-8, -8, -8, -8);  // past the safe insets too: nothing peeks round it
    auto& img = black.add<UiImage>();
    img.color = {0, 0, 0, 1};
    black.setActive(false);
    hud.blackScreen = &black;
}

}  // namespace tov::school::screen
