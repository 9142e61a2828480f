/*
 * Builds the templates of two floating widgets and keeps the prompt's pill matched to its state.
 * The prompt's builder makes the themed pill, adds a slider that takes no input, and hands slider,
 * ring and action label to a PromptPill. From then on PromptPill reads the slider and label late
 * in each frame and writes the ring and the pill's width.
 */
#include "content/kit/prompt_widgets.h"

#include <algorithm>

#include "core/config/config_game.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"
#include "platform/ui/theme_hud.h"

namespace tov::kit {

void PromptPill::onLateFrame() {
    // Done before the early return below, so the ring keeps moving while the text stays the same.
    if (slider && ring) ring->fillAmount = slider->normalized();
    if (!action || action->text == fitted_) return;
    // fitted_ starts as a control character, so even an empty first text counts as a change and
    // gets fitted.
    fitted_ = action->text;
    // With a maxTextWidth of 400, a text that prefers 250 gets 250 and one that prefers 520 gets
    // 400.
    if (auto* rect = action->object().get<UiRect>())
        rect->sizeDelta.x = std::min(action->preferredSize(0).x, maxTextWidth);
}

Template floatingPrompt(const std::string& button, ImagePtr key) {
    return {"Prompt", [button, key](Object& root) {
                // Centred on the thing's screen point, the pill a little above it.
                root.add<UiRect>().sizeDelta = {10, 10};
                theme::Prompt p = theme::makePrompt(root, key, "", 0, 560);
                auto* pill = p.root->get<UiRect>();
                pill->anchorMin = pill->anchorMax = {0.5f, 0.5f};
                pill->pivot = {0.5f, 0};
                Object& keyPicture = p.key->object();
                keyPicture.setTag(names::kPromptBackground);
                keyPicture.add<CheckPromptButton>()._inputButtonName = button;
                Object& fill = root.scene().create("Fill", &root);
                // The slider's object has no size; it only holds the value that PromptPill copies
                // to the ring.
                fill.add<UiRect>().sizeDelta = {0, 0};
                auto& slider = fill.add<Slider>();
                slider.interactable = false;
                auto& pillKeeper = root.add<PromptPill>();
                pillKeeper.slider = &slider;
                pillKeeper.ring = p.ring;
                pillKeeper.action = p.action;
                pillKeeper.maxTextWidth = p.maxTextWidth;
            }};
}

Template floatingMarker() {
    return {"Triangle", [](Object& root) {
                root.add<UiRect>().sizeDelta = {40, 32};
                auto& image = root.add<UiImage>();
                // Static, so the picture is made for the first marker and shared by later ones.
                static const ImagePtr arrow = svgImage(
                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 28 22'>"
                    "<path d='M2 2 H26 L14 20 Z' fill='#F0568F' stroke='#FFFFFF' "
                    "stroke-width='2.5' stroke-linejoin='round'/></svg>",
                    44);
                image.image = arrow;
                image.preserveAspect = true;
                image.raycastTarget = false;
            }};
}

}  // namespace tov::kit
