#pragma once
// The game's one look: rounded white and pink cards with soft shadows, ink text in the body face,
// headings in the heading face, drawn icons and key caps. The builders put whole controls together
// so that a menu reads as a list of what it holds:
//
//     Object& canvas = theme::makeCanvas(scene, "Pause");
//     Object& card = theme::makeCard(canvas, "Card", {640, 0});
//     theme::makeHeading(card, "Paused");
//     theme::makeButton(card, "Resume").addListener([&] { resume(); });
//     theme::makeToggleRow(card, "Subtitles", prefs.subtitles);

#include <string>
#include <vector>

#include "platform/image/image.h"
#include "platform/math/math.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll.h"
#include "platform/ui/theme_hud.h"
#include "platform/ui/touch.h"

namespace tov::theme {

inline const Color kPink{0.941f, 0.337f, 0.561f, 1};      // #F0568F
inline const Color kPinkDeep{0.8f, 0.231f, 0.439f, 1};    // pressed pink
inline const Color kPinkInk{0.784f, 0.2f, 0.42f, 1};      // #C8336B: pink for small text, 4.5:1 on white
inline const Color kPinkSoft{0.992f, 0.871f, 0.914f, 1};  // hover and focus wash
inline const Color kPinkPale{0.996f, 0.941f, 0.961f, 1};  // a chosen row
inline const Color kInk{0.2f, 0.141f, 0.227f, 1};         // #33243A
inline const Color kInkSoft{0.49f, 0.42f, 0.52f, 1};      // hints, placeholders
inline const Color kInkMid{0.38f, 0.31f, 0.41f, 1};       // small detail lines that must still read
inline const Color kWhite{1, 1, 1, 1};
inline const Color kTrack{0.91f, 0.87f, 0.9f, 1};  // an empty slider or an off switch

// Sizes in reference units (a 1080-line screen).
inline constexpr float kButtonHeight = 84;
inline constexpr float kRowHeight = 84;
/// How much taller buttons and rows grow in touch mode, so that a thumb finds them.
inline constexpr float kTouchGrowth = 1.3f;
inline constexpr float kBodySize = 32;
inline constexpr float kHeadingSize = 58;
inline constexpr float kCardPadding = 40;
inline constexpr float kTouchSize = 170;

enum class ButtonLook { Primary, Secondary };

// Pictures, made once and shared.
/// A white rounded card with a soft shadow, to be drawn sliced with the card's overhang.
ImagePtr cardImage();
/// The same card inside a soft blossom-pink edge: for talk, where the card is the scene's focus.
ImagePtr edgedCardImage();
/// A pink (or white, pink-edged) rounded button with a soft shadow.
ImagePtr buttonImage(ButtonLook look);
ImagePtr knobImage();
ImagePtr sliderHandleImage();
ImagePtr dropdownArrowImage();
ImagePtr keyCapImage();
/// A white ring, tinted by its image's colour, for progress shown with a radial fill.
ImagePtr ringImage();
/// The same for a key cap: a rounded square that follows the cap's outline.
ImagePtr capRingImage();
/// White from clear at the top to solid at the bottom: the soft lower edge of a list in a card.
ImagePtr fadeImage();
/// A round pink thumb button with a white edge and a soft shadow, for the touch controls.
/// A round, opaque pink touch button; `grave` rims it in crimson.
ImagePtr touchButtonImage(bool grave = false);
/// A small pink triangle pointing down: the dialogue box's "there is more".
ImagePtr nextMarkImage();

// Styling of parts the builders (and the platform's own list) make.
void styleCard(UiImage& image);
void styleButton(UiImage& image, ButtonLook look);

/// The height of buttons and rows on this game's screens: taller in touch mode.
float controlHeight(const Object& anywhere);

// Builders. Each object is named after its English label so that scripts find it. A size with a
// height of 0 takes controlHeight().
Object& makeCanvas(Scene& scene, const std::string& name, int sortOrder = 0);
/// A card that stacks what is put in it, top to bottom, and grows to fit (height 0: fit).
Object& makeCard(Object& parent, const std::string& name, Vec2 size);
/// A bare column (or row) that stacks its children.
Object& makeStack(Object& parent, const std::string& name, StackAxis axis = StackAxis::Vertical,
                  float spacing = 16);
Label& makeLabel(Object& parent, const std::string& text, float size = kBodySize, float height = 0);
Label& makeHeading(Object& parent, const std::string& text, float size = kHeadingSize);
Button& makeButton(Object& parent, const std::string& label, ButtonLook look = ButtonLook::Primary,
                   Vec2 size = {420, 0});
Toggle& makeToggleRow(Object& parent, const std::string& label, bool on);
Slider& makeSliderRow(Object& parent, const std::string& label, float min, float max, float value,
                      bool wholeNumbers = false);
Dropdown& makeDropdownRow(Object& parent, const std::string& label, const std::vector<std::string>& options,
                          int value);
TextField& makeTextField(Object& parent, const std::string& name, const std::string& placeholder,
                         float width = 520);
/// A list `height` tall whose content stacks its items; put items under `list.content`.
ScrollList& makeScrollList(Object& parent, const std::string& name, float height);
/// Text over the world: white with an ink outline, or (with `plate`) ink on a soft white plate
/// that grows with the text. `height` 0 fits the text.
Label& makeWorldText(Object& parent, const std::string& text, float size = 40, bool plate = false);
/// A drawn key with its name on it ("E", "Esc", "A").
Object& makeKeyCap(Object& parent, const std::string& key, float size = 64);
/// A progress ring: a faint whole ring under a radial fill; returns the fill. `shape` is the ring's
/// picture (the round ring when null).
UiImage& makeRing(Object& parent, const std::string& name, float size, float amount,
                  ImagePtr shape = nullptr);

// Touch controls, thumb-sized, placed by anchor.
TouchJoystick& makeJoystick(Object& parent, Vec2 anchor = {0, 0}, Vec2 offset = {230, 230});
/// A round pink button for `button`: the `icon` (when given) with a small `label` under it, or the
/// label alone. A `grave` button (one that kills) has a crimson rim, so that it is never pressed for
/// another. `size` is its diameter in reference units.
TouchButton& makeTouchButton(Object& parent, const std::string& button, const std::string& label, Vec2 anchor,
                             Vec2 offset, ImagePtr icon = nullptr, bool grave = false,
                             float size = kTouchSize);

}  // namespace tov::theme
