// The player's meters in the top left column: reputation (a face for its stage, the number, a bar
// and a warning that shows during talks when it is too low to be followed) and sanity.
#include <fmt/format.h>

#include "content/kit/icons.h"
#include "content/scenes/school/screen.h"
#include "platform/image/image.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"

namespace tov::school::screen {

namespace {

/// A round face for a stage of the reputation: 0 frowning on dusty rose, 1 plain on gold, 2 beaming
/// on pink.
ImagePtr stageFace(int stage) {
    const char* fills[] = {"#C76D86", "#F2B84B", "#F0568F"};
    const char* mouths[] = {"M38 76 Q50 64 62 76", "M38 72 L62 72", "M34 64 Q50 84 66 64"};
    std::string blush = stage == 2
                            ? R"(<ellipse cx="28" cy="62" rx="7" ry="4" fill="#FFFFFF" opacity="0.45"/>)"
                              R"(<ellipse cx="72" cy="62" rx="7" ry="4" fill="#FFFFFF" opacity="0.45"/>)"
                            : "";
    return svgImage(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
                                R"(viewBox="0 0 100 100"><circle cx="50" cy="50" r="46" fill="{}" )"
                                R"(stroke="#FFFFFF" stroke-width="4"/>{})"
                                R"(<ellipse cx="36" cy="44" rx="5" ry="7" fill="#33243A"/>)"
                                R"(<ellipse cx="64" cy="44" rx="5" ry="7" fill="#33243A"/>)"
                                R"(<path d="{}" fill="none" stroke="#33243A" stroke-width="5" )"
                                R"(stroke-linecap="round"/></svg>)",
                                fills[stage], blush, mouths[stage]),
                    128);
}

}  // namespace

void addMeters(Object& column, Hud& hud, const Words& say) {
    for (int i = 0; i < 3; ++i) hud.reputationStages[i] = stageFace(i);
    theme::Meter rep = theme::makeMeter(column, "Reputation", hud.reputationStages[1], say("Reputation"),
                                        0.5f, Color::hex("#F2B84B"), kColumn);
    rep.chip.text->object().get<UiRect>()->stretch(80, 90, 8, 34);
    hud.reputationStage = rep.chip.icon;
    Label& number = textLine(*rep.chip.root, "Reputation Number", "0", 26, theme::kInk, HAlign::Right);
    number.weight = FontWeight::Bold;
    number.object().get<UiRect>()->stretch(kColumn - 90, 24, 8, 34);
    hud.reputationLabel = &number;
    // The bar is the slider's fill: the rules move the value, a player never drags it.
    auto& slider = rep.bar.root->add<Slider>();
    slider.interactable = false;
    slider.minValue = -100, slider.maxValue = 100;
    slider.wholeNumbers = true;
    slider.fill = rep.bar.fill;
    slider.setValueWithoutNotify(0);
    hud.reputationSlider = &slider;

    // Under the meter, only while a talk is open and no one would follow her.
    Object& warning = column.scene().create("Reputation Warning", &column);
    warning.add<UiRect>().sizeDelta = {kColumn, 48};
    auto& plate = warning.add<UiImage>();
    plate.color = Color::hex("#B3122E");
    plate.cornerRadius = 24;
    plate.raycastTarget = false;
    Label& text = textLine(warning, "Text", say("Reputation too low"), 24, theme::kWhite, HAlign::Center);
    text.weight = FontWeight::Bold;
    text.object().get<UiRect>()->stretch(18, 18, 4, 4);
    warning.setActive(false);
    hud.reputationWarning = &warning;

    theme::Chip sanity = theme::makeChip(column, "Sanity", kit::icon("sanity"), say("Sanity"), "", kColumn);
    sanity.text->object().get<UiRect>()->stretch(80, 110, 10, 10);
    Label& percent =
        textLine(*sanity.root, "Sanity Percent", "100%", 30, Color::hex("#7A5CC2"), HAlign::Right);
    percent.weight = FontWeight::Bold;
    percent.object().get<UiRect>()->stretch(kColumn - 110, 24, 10, 10);
    hud.sanityLabel = &percent;
}

}  // namespace tov::school::screen
