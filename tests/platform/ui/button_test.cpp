// Buttons answer the mouse, a finger, keys and a gamepad alike, show hover and focus, and cannot be
// reached through something that covers them.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

// Both buttons stand on one card, Play made before Quit, and their listeners only count. A test
// can therefore tell one click from none or two, and Play's clicks from Quit's.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        Object& canvas = theme::makeCanvas(scene(), "Canvas");
        Object& card = theme::makeCard(canvas, "Card", {600, 0});
        play = &theme::makeButton(card, "Play");
        quit = &theme::makeButton(card, "Quit", theme::ButtonLook::Secondary);
        play->addListener([this] { ++plays; });
        quit->addListener([this] { ++quits; });
        frame();
    }
    Button* play;
    Button* quit;
    int plays = 0, quits = 0;
};

TEST_F(ButtonTest, AMouseClickInItsMiddleCallsItOnce) {
    click(play->object());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(quits, 0);
}

TEST_F(ButtonTest, PressingOnOneAndReleasingOnAnotherClicksNeither) {
    // Press and release are fed in separate frames with a move between them, so the button under
    // the release is not the one that took the press.
    moveMouse(middle(play->object()));
    in.feedMouseButton(0, true);
    frame();
    moveMouse(middle(quit->object()));
    in.feedMouseButton(0, false);
    frame();
    EXPECT_EQ(plays + quits, 0);
}

TEST_F(ButtonTest, AFingerTapClicksIt) {
    tap(0, middle(quit->object()));
    EXPECT_EQ(quits, 1);
}

TEST_F(ButtonTest, GamepadAndKeysMoveTheFocusAndSubmit) {
    pad("dpdown");  // nothing selected: the first control in reading order
    EXPECT_EQ(ui().selected(), play);
    EXPECT_TRUE(play->focused());
    pad("dpdown");
    EXPECT_EQ(ui().selected(), quit);
    // The pointer has not been moved in this test, so only the focus can decide that this press
    // goes to Quit.
    pad("a");
    EXPECT_EQ(quits, 1);
    key("Up");
    EXPECT_EQ(ui().selected(), play);
    key("Return");
    EXPECT_EQ(plays, 1);
}

TEST_F(ButtonTest, HoverAndFocusShowAsStatesAndMotion) {
    EXPECT_EQ(play->state(), SelectState::Normal);
    moveMouse(middle(play->object()));
    EXPECT_EQ(play->state(), SelectState::Hovered);
    frame(20);
    // The two bounds lie on either side of 1: hovering must enlarge the button and pressing must
    // shrink it. The 20 frames give the motion time to get there.
    EXPECT_GT(play->object().get<UiRect>()->visualScale, 1.02f);
    in.feedMouseButton(0, true);
    frame(20);
    EXPECT_EQ(play->state(), SelectState::Pressed);
    EXPECT_LT(play->object().get<UiRect>()->visualScale, 0.97f);
    in.feedMouseButton(0, false);
    moveMouse({5, 5});
    // The click selected it: away from the pointer it still shows the focus.
    EXPECT_EQ(play->state(), SelectState::Focused);
    frame(20);
    EXPECT_NE(play->object().get<Graphic>()->tint, Color(1, 1, 1, 1));
}

TEST_F(ButtonTest, ACoveredButtonIsNotClickable) {
    Object& canvas = theme::makeCanvas(scene(), "Over", 5);
    Object& sheet = scene().create("Sheet", &canvas);
    sheet.add<UiRect>().stretch();
    // At 0.4 alpha the button would still be seen through the sheet, yet the sheet blocks it. The
    // second half keeps the colour and changes raycastTarget alone.
    sheet.add<UiImage>().color = {0, 0, 0, 0.4f};
    frame();
    EXPECT_FALSE(ui().reachable(play->object()));
    EXPECT_EQ(ui().hitTest(middle(play->object())), &sheet);
    click(play->object());
    EXPECT_EQ(plays, 0);

    sheet.get<UiImage>()->raycastTarget = false;  // a see-through overlay lets the click through
    frame();
    EXPECT_TRUE(ui().reachable(play->object()));
    click(play->object());
    EXPECT_EQ(plays, 1);
}

TEST_F(ButtonTest, DisabledOrInAnInactiveGroupItIgnoresEverything) {
    play->interactable = false;
    click(play->object());
    // With nothing selected this press would land on Play, as the gamepad test shows, so ending on
    // Quit proves the skip.
    pad("dpdown");
    EXPECT_EQ(ui().selected(), quit);  // skipped over
    EXPECT_EQ(play->state(), SelectState::Disabled);
    // Play itself is switched on again, so from here only the group on its parent card can hold it
    // back, even against click() called from code.
    play->interactable = true;
    play->object().parent()->add<CanvasGroup>().interactable = false;
    click(play->object());
    play->click();
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(ui().findControl("Play"), nullptr);
}

TEST_F(ButtonTest, ALockedCursorAndPlayWithoutNavigationReachNothing) {
    in.setCursorLock(CursorLock::Locked);
    click(play->object());
    EXPECT_EQ(plays, 0);
    // The cursor is freed before navigation goes off, so each condition is tested alone.
    in.setCursorLock(CursorLock::None);
    ui().navigationEnabled = false;  // walking with the same keys
    key("S");
    pad("dpdown");
    key("Return");
    EXPECT_EQ(ui().selected(), nullptr);
    ui().navigationEnabled = true;
    // The same key that did nothing above now selects Play, which shows that the setting stopped
    // it.
    key("S");
    EXPECT_EQ(ui().selected(), play);
}

TEST_F(ButtonTest, SoundCuesAreAskedForOnHoverAndClick) {
    std::vector<std::string> cues;
    ui().onSound = [&](const std::string& c) { cues.push_back(c); };
    click(play->object());
    // Comparing the whole list also catches a repeated cue or a wrong order.
    EXPECT_EQ(cues, (std::vector<std::string>{"hover", "click"}));
}

}  // namespace
}  // namespace tov::testing
