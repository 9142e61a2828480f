#pragma once
// The widgets that usable things float over themselves: the hold prompt (the key's picture, what
// a hold does and a ring that the hold fills) and the small triangle shown a little farther off.
// Scenes hand these to every weapon, student, body part and sink as their templates.

#include <string>

#include "core/names.h"
#include "platform/image/image.h"
#include "platform/scene/scene.h"

namespace tov {
class Label;
class Slider;
class UiImage;
}  // namespace tov

namespace tov::kit {

/// Keeps a prompt's pill in step with what the rules write into it: the ring round the key shows
/// the fill slider, and the pill is as wide as its action's text.
class PromptPill : public Component {
public:
    Ref<Slider> slider;
    Ref<UiImage> ring;
    Ref<Label> action;
    float maxTextWidth = 400;  ///< reference units; a longer action shrinks inside it

protected:
    void onLateFrame() override;

private:
    std::string fitted_ = "\x01";  // the action's text the pill was last fitted to
};

/// The hold prompt. Its key picture names `button` for the hub that dresses every button icon for
/// the device in use (tagged "PromptBackground"); `key` is what it shows until then. Its first
/// label is the action, its slider the hold's progress.
Template floatingPrompt(const std::string& button = names::kInteract, ImagePtr key = nullptr);

/// The triangle marker: a small pink arrow pointing down at the thing.
Template floatingMarker();

}  // namespace tov::kit
