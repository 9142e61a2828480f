#pragma once
// The theme's pieces for the play screen and for talk: chips and meters for the edges of the
// screen, a progress bar, a cross of four slots, an objective card, a prompt with a ring that fills
// while its key is held, a line of the chat feed and the dialogue box. They take their pictures
// (icons, key caps) from the caller, so that the game decides what they show.
//
//     auto period = theme::makeChip(hud, "Period", clockIcon, "Lunch Time", "Monday");
//     period.root->get<UiRect>()->place({0, 1}, period.root->get<UiRect>()->sizeDelta, {40, -40});

#include <array>
#include <string>

#include "platform/image/image.h"
#include "platform/math/math.h"

namespace tov {
class Object;
class Label;
class PanelMotion;
class UiImage;
class UiRect;
}  // namespace tov

namespace tov::theme {

/// Reference units: the height of a chip on the edge of the play screen.
inline constexpr float kChipHeight = 72;

/// A white plate with an icon and a short text, and under it (when given) a smaller detail line.
/// Texts too long for it shrink rather than leave it.
struct Chip {
    Object* root = nullptr;
    UiImage* icon = nullptr;
    Label* text = nullptr;
    Label* detail = nullptr;
};
Chip makeChip(Object& parent, const std::string& name, ImagePtr icon, const std::string& text,
              const std::string& detail = "", float width = 360);

/// A bar filling from the left over a pale track; `set` moves it.
struct ProgressBar {
    Object* root = nullptr;
    UiRect* fill = nullptr;
    UiImage* fillImage = nullptr;
    void set(float amount) const;
};
ProgressBar makeProgressBar(Object& parent, const std::string& name, Vec2 size, float amount,
                            Color fill = {0.941f, 0.337f, 0.561f, 1});

/// A chip whose text is a caption over a bar: reputation, sanity.
struct Meter {
    Chip chip;
    ProgressBar bar;
};
Meter makeMeter(Object& parent, const std::string& name, ImagePtr icon, const std::string& caption,
                float amount, Color fill, float width = 360);

/// Four round slots in a cross (up, right, down, left), the chosen one larger and ringed in pink.
struct SlotCross {
    Object* root = nullptr;
    std::array<Object*, 4> slots{};
    std::array<UiImage*, 4> icons{};
    void choose(int index) const;
};
SlotCross makeSlotCross(Object& parent, const std::string& name, const std::array<ImagePtr, 4>& icons,
                        int chosen = 0, float slot = 96);

/// A card with a small pink heading over the task in ink; it grows with the task's lines. It slides
/// in from the right edge and fades when shown or hidden through `motion`.
struct ObjectiveCard {
    Object* root = nullptr;
    PanelMotion* motion = nullptr;
    Label* heading = nullptr;
    Label* text = nullptr;
};
ObjectiveCard makeObjectiveCard(Object& parent, const std::string& heading, const std::string& text,
                                float width = 420);

/// A key picture inside a ring, then what the key does, on a white pill over the world. `hold` in
/// 0..1 fills the ring while the key is held; below 0 there is no ring. The pill is as wide as the
/// action's text up to `maxTextWidth` reference units; a longer text shrinks inside that. A square
/// `key` (a keyboard's cap, not a round pad button) gets a ring that follows its outline, so that its
/// corners never cross the ring.
struct Prompt {
    Object* root = nullptr;
    UiImage* key = nullptr;
    UiImage* ring = nullptr;
    Label* action = nullptr;
    float maxTextWidth = 0;
    /// Shows another action, resizing the pill to it.
    void setAction(const std::string& text) const;
};
Prompt makePrompt(Object& parent, ImagePtr key, const std::string& action, float hold = -1,
                  float maxTextWidth = 400, bool squareKey = false);

/// One message of the chat feed: the speaker's name in their colour above the message, on a soft
/// plate that grows with the message's lines; it slides in from the left through `motion`.
struct ChatLine {
    Object* root = nullptr;
    PanelMotion* motion = nullptr;
    Label* name = nullptr;
    Label* text = nullptr;
};
ChatLine makeChatLine(Object& parent, const std::string& speaker, const std::string& text, Color nameColor,
                      float width = 520);

/// The dialogue box: a wide card at the bottom middle of the screen with the line in it, the
/// speaker's name on a pink plate over its top edge and a small mark that asks for the next line.
/// `line` shows a typewriter's count through Label::visibleCodePoints. It rises and fades in and
/// out through `motion`.
struct DialogueBox {
    Object* root = nullptr;
    PanelMotion* motion = nullptr;
    Label* name = nullptr;
    Label* line = nullptr;
    Object* next = nullptr;
};
DialogueBox makeDialogueBox(Object& parent, const std::string& speaker, const std::string& line,
                            float width = 1320);

}  // namespace tov::theme
