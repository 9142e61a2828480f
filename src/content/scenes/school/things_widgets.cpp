// The two floating widgets of everything usable: the hold prompt (a white pill with the button to
// hold, what it does, and a pink bar that fills while held) and the triangle over a thing in reach.
#include "content/scenes/school/setup.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"

namespace tov::school {

namespace {

/// A small downward triangle, white with a pink rim, that points at the thing.
ImagePtr triangleImage() {
    static ImagePtr picture;
    if (picture) return picture;
    const int n = 48;
    picture = std::make_shared<Image>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Image rows run top to bottom: the point is at the bottom row's middle.
            float v = float(y) / float(n - 1);  // 0 top, 1 the point
            float half = 0.5f * (1 - v);        // the triangle's half width at this row
            float d = std::abs(float(x) / float(n - 1) - 0.5f);
            if (d > half || v < 0.04f) continue;
            bool rim = d > half - 0.09f || v < 0.13f;
            picture->set(x, y, rim ? theme::kPink : Color{1, 1, 1, 1});
        }
    return picture;
}

}  // namespace

Template promptWidget(const char* button) {
    return {"Prompt", [button](Object& root) {
                Scene& s = root.scene();
                auto& rect = root.add<UiRect>();
                rect.sizeDelta = {250, 58};
                auto& pill = root.add<UiImage>();
                theme::styleCard(pill);
                pill.cornerRadius = 29;
                // The button to hold: the manager's icons follow the keyboard or the pad.
                Object& icon = s.create("Button", &root);
                icon.setTag(names::kPromptBackground);
                icon.add<UiRect>().place({0, 0.5f}, {42, 42}, {29, 2});
                icon.add<UiImage>();
                icon.add<CheckPromptButton>()._inputButtonName = button;
                Object& text = s.create("Text", &root);
                text.add<UiRect>().stretch(58, 14, 6, 16);
                auto& label = text.add<Label>();
                label.fontSize = 22;
                label.color = theme::kInk;
                label.align = HAlign::Left;
                // The hold's progress along the pill's foot.
                Object& bar = s.create("Fill", &root);
                bar.add<UiRect>().place({0.5f, 0}, {170, 7}, {24, 9});
                auto& track = bar.add<UiImage>();
                track.color = theme::kPinkSoft;
                track.cornerRadius = 3.5f;
                Object& fill = s.create("Fill Bar", &bar);
                auto& fillRect = fill.add<UiRect>();
                fillRect.anchorMin = {0, 0};
                fillRect.anchorMax = {0, 1};
                fillRect.sizeDelta = {0, 0};
                fillRect.pivot = {0, 0.5f};
                auto& fillImage = fill.add<UiImage>();
                fillImage.color = theme::kPink;
                fillImage.cornerRadius = 3.5f;
                auto& slider = bar.add<Slider>();
                slider.fill = &fillRect;
                slider.interactable = false;
            }};
}

Template promptMarker() {
    return {"Triangle", [](Object& root) {
                root.add<UiRect>().sizeDelta = {26, 26};
                root.add<UiImage>().image = triangleImage();
            }};
}

}  // namespace tov::school
