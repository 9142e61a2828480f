// The selection of keys and gamepads moves to the nearest control in the pushed direction, repeats
// while held, keeps inside an open dialog, and hands Cancel to the screen.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

// A keypad: three rows of three, plus a wide button under the middle column.
class NavigationTest : public UiTest {
protected:
    NavigationTest() {
        engine.setScreenSize({1920, 1080});
        Object& canvas = theme::makeCanvas(scene(), "Canvas");
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                std::string name = std::string(1, char('1' + row * 3 + col));
                Button& b = theme::makeButton(canvas, name, theme::ButtonLook::Secondary, {160, 100});
                b.object().get<UiRect>()->anchoredPosition = {(col - 1) * 200.0f, (1 - row) * 140.0f};
                keys[name] = &b;
            }
        Button& ok = theme::makeButton(canvas, "OK", theme::ButtonLook::Primary, {560, 100});
        ok.object().get<UiRect>()->anchoredPosition = {0, -300};
        keys["OK"] = &ok;
        frame();
    }
    std::map<std::string, Button*> keys;
};

TEST_F(NavigationTest, EachDirectionGoesToTheNearestControlThatWay) {
    struct Case {
        const char* from;
        MoveDirection dir;
        const char* to;
    };
    const Case cases[] = {
        {"5", MoveDirection::Up, "2"},    {"5", MoveDirection::Down, "8"}, {"5", MoveDirection::Left, "4"},
        {"5", MoveDirection::Right, "6"}, {"1", MoveDirection::Left, "1"}, {"3", MoveDirection::Up, "3"},
        {"7", MoveDirection::Down, "OK"}, {"OK", MoveDirection::Up, "8"},  {"9", MoveDirection::Left, "8"},
    };
    for (const Case& c : cases) {
        keys[c.from]->select();
        ui().moveSelection(c.dir);
        EXPECT_EQ(ui().selected(), keys[c.to]) << c.from << " " << int(c.dir);
    }
}

TEST_F(NavigationTest, StickArrowsAndDpadAllMoveItAndAHeldPushRepeats) {
    keys["1"]->select();
    in.feedGamepadAxis(0, "leftx", 1);
    frame();
    EXPECT_EQ(ui().selected(), keys["2"]);
    frame(10);  // held, but not yet long enough to repeat
    EXPECT_EQ(ui().selected(), keys["2"]);
    frame(20);
    EXPECT_EQ(ui().selected(), keys["3"]);
    in.feedGamepadAxis(0, "leftx", 0);
    frame();
    key("Down");
    EXPECT_EQ(ui().selected(), keys["6"]);
    pad("dpleft");
    EXPECT_EQ(ui().selected(), keys["5"]);
    key("S");  // the move keys too, when nothing is being typed
    EXPECT_EQ(ui().selected(), keys["8"]);
}

TEST_F(NavigationTest, AModalSubtreeKeepsTheSelectionAndTakesCancel) {
    Object& canvas = *scene().find("Canvas");
    Object& dialog = theme::makeCard(canvas, "Dialog", {500, 0});
    dialog.get<UiRect>()->anchoredPosition = {600, 0};
    Button& yes = theme::makeButton(dialog, "Yes");
    Button& no = theme::makeButton(dialog, "No");
    int screenCancels = 0, dialogCancels = 0;
    ui().onCancel.push_back([&] { ++screenCancels; });
    ui().setModal(&dialog, [&] { ++dialogCancels; });
    frame();
    pad("dpdown");
    EXPECT_EQ(ui().selected(), &yes);
    pad("dpleft");  // the keypad lies that way, outside the dialog
    EXPECT_EQ(ui().selected(), &yes);
    pad("dpdown");
    EXPECT_EQ(ui().selected(), &no);
    key("Escape");
    EXPECT_EQ(dialogCancels, 1);
    ui().setModal(nullptr);
    key("Escape");
    EXPECT_EQ(screenCancels, 1);
}

TEST_F(NavigationTest, ASelectionThatDisappearsIsDropped) {
    keys["5"]->select();
    keys["5"]->object().setActive(false);
    frame();
    EXPECT_EQ(ui().selected(), nullptr);
    ui().firstSelected = keys["9"];
    pad("dpup");
    EXPECT_EQ(ui().selected(), keys["9"]);
}

}  // namespace
}  // namespace tov::testing
