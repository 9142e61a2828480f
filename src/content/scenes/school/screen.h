#pragma once
// The play screen's builders, one for each part of it. addInterface calls them in the order the
// parts are drawn: the day and the player's meters along the top left, the weapons at the bottom
// right, talk, the reaction picture, and the game over's menu last, over everything.

#include <string>

#include "content/scenes/school/setup.h"
#include "platform/animation/controller.h"
#include "platform/scene/component.h"
#include "platform/text/font.h"

namespace tov {
class Localization;
}

namespace tov::school::screen {

/// The table the play screen's fixed words are kept in, one per locale.
inline constexpr const char* kTable = "PlayScreen";
/// Reference units kept clear at the screen's edges.
inline constexpr float kEdge = 40;
/// The width of the top left column.
inline constexpr float kColumn = 380;
/// On a phone the thumbs' controls hold the bottom corners; what lies there moves above them.
inline constexpr float kAboveJoystick = 430, kAboveButtons = 450;

/// The fixed words, in the chosen language.
struct Words {
    const Localization& table;
    std::string operator()(const char* key) const;
};

/// Shows whatever the rules write into the label on its object in the player's language, when the
/// play screen's table knows it; scripts still find it by its English words.
class TranslatedLabel : public Component {
public:
    std::string table = kTable;

protected:
    void onLateFrame() override;

private:
    std::string shown_;
};

/// The animated number, 0 hidden .. 1 shown, of a panel that an animator shows and hides.
inline constexpr const char* kPanelShown = "panelShown";

/// Where a panel shown by an animator comes from, in reference units.
class PanelSlide : public Component {
public:
    Vec2 from{0, 0};
};

/// An animator controller for `panel` that shows and hides it through one bool: with the bool equal
/// to `showWhen` the panel fades in sliding from `from`, otherwise it fades out toward it.
/// `startShown` makes the entry state the shown one (for a panel that is made active to open).
ControllerRef showHideMotion(Object& panel, const std::string& parameter, bool showWhen, Vec2 from,
                             bool startShown);

/// One line of the play screen's words, on one line, under `parent`.
Label& textLine(Object& parent, const std::string& name, const std::string& text, float size, Color color,
                HAlign align);

void addDay(Object& canvas, Object& column, Hud& hud, const Words& words);
void addMeters(Object& column, Hud& hud, const Words& words);
void addWeapons(Object& canvas, Object& touch, Hud& hud);
void addChat(Object& canvas, Hud& hud, bool phone);
void addTalk(Object& canvas, Hud& hud, const Words& words, bool phone);
void addReactionPicture(Object& canvas, Hud& hud, bool phone);
void addBlackScreen(Object& canvas, Hud& hud);
void addEnd(Object& canvas, Hud& hud, const Words& words);

}  // namespace tov::school::screen
