// Toggles, sliders, drop-down lists and text fields: their callbacks run only on a real change,
// also when the value is set from code, and each works by pointer, keys and gamepad.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

// Each callback appends to its own list, so a test sees how often it ran, with which values and in
// which order. The tests build on the starting values: toggle off, slider at 5 of 0 to 10 in whole
// numbers, first option chosen, field empty.
class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        Object& canvas = theme::makeCanvas(scene(), "Canvas");
        card = &theme::makeCard(canvas, "Card", {760, 0});
        toggle = &theme::makeToggleRow(*card, "Subtitles", false);
        slider = &theme::makeSliderRow(*card, "Volume", 0, 10, 5, true);
        dropdown = &theme::makeDropdownRow(*card, "Quality", {"Low", "Medium", "High"}, 0);
        field = &theme::makeTextField(*card, "Rival name", "Type a name");
        toggle->onValueChanged.push_back([this](bool v) { toggles.push_back(v); });
        slider->onValueChanged.push_back([this](float v) { slides.push_back(v); });
        dropdown->onValueChanged.push_back([this](int v) { picks.push_back(v); });
        field->onChanged.push_back([this](const std::string& t) { edits.push_back(t); });
        // Only the latest submitted text is kept, unlike the edits, which pile up.
        field->onSubmitText.push_back([this](const std::string& t) { submitted = t; });
        frame();
    }
    Object* card;
    Toggle* toggle;
    Slider* slider;
    Dropdown* dropdown;
    TextField* field;
    std::vector<bool> toggles;
    std::vector<float> slides;
    std::vector<int> picks;
    std::vector<std::string> edits;
    std::string submitted;
};

TEST_F(ControlsTest, SettingFromCodeCallsBackOnlyOnAChange) {
    toggle->setIsOn(false);
    toggle->setIsOn(true);
    toggle->setIsOn(true);
    // Values are rounded and clamped before they are compared with the current one. 5 is the
    // start, 7.4 becomes 7, so the 7 after it is no change, and 99 becomes 10: two callbacks from
    // four calls.
    slider->setValue(5);
    slider->setValue(7.4f);  // whole numbers: 7
    slider->setValue(7);
    slider->setValue(99);  // clamped to 10
    dropdown->setValue(0);
    dropdown->setValue(2);
    dropdown->setValue(7);  // clamped to the last option, already chosen
    field->setText("");
    field->setText("Aoi");
    field->setText("Aoi");
    EXPECT_EQ(toggles, std::vector<bool>{true});
    EXPECT_EQ(slides, (std::vector<float>{7, 10}));
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_EQ(edits, std::vector<std::string>{"Aoi"});

    toggle->setIsOnWithoutNotify(false);
    slider->setValueWithoutNotify(1);
    dropdown->setValueWithoutNotify(0);
    field->setTextWithoutNotify("");
    // One toggle, two slides, one pick and one edit were recorded above; a total still at 5 means
    // the four silent setters added nothing.
    EXPECT_EQ(toggles.size() + slides.size() + picks.size() + edits.size(), 5u);
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ControlsTest, AToggleFlipsByClickTouchAndSubmit) {
    click(toggle->object());
    tap(0, middle(toggle->object()));
    // Submit goes to whatever has the focus, so the toggle is selected first. From off, the three
    // ways give on, off, on.
    toggle->select();
    pad("a");
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, true}));
    frame(30);  // the knob has slid to the on side
    EXPECT_NEAR(toggle->knob->anchoredPosition.x, toggle->knobOnX, 0.5f);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndStepsByKeys) {
    Rect track = slider->track->screenRect();
    // A press on the track jumps straight to that point: 0.2 of the way along 0 to 10 is 2.
    moveMouse({track.x + track.w * 0.2f, track.center().y});
    in.feedMouseButton(0, true);
    frame();
    EXPECT_EQ(slider->value(), 2);
    // Dragging along carries the value; leaving the track's end pins it at the top.
    for (float t : {0.5f, 0.9f, 1.4f}) moveMouse({track.x + track.w * t, track.center().y + 30});
    in.feedMouseButton(0, false);
    frame();
    EXPECT_EQ(slider->value(), 10);
    // The drag points 0.5, 0.9 and 1.4 give 5, 9 and the pinned 10. The release adds no entry,
    // since the value stays the same.
    EXPECT_EQ(slides, (std::vector<float>{2, 5, 9, 10}));

    // Pressing the track also selected the slider, which is why the next two presses reach it.
    // Each takes off 1, from 10 to 8.
    EXPECT_EQ(ui().selected(), slider);
    pad("dpleft");
    key("Left");
    EXPECT_EQ(slider->value(), 8);
    pad("dpdown");  // up and down leave the slider
    EXPECT_EQ(ui().selected(), dropdown);
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndChoosesByKeys) {
    click(dropdown->object());
    ASSERT_TRUE(dropdown->isOpen());
    frame();
    Object* medium = ui().findControl("Medium");
    ASSERT_NE(medium, nullptr);
    EXPECT_TRUE(ui().reachable(*medium));
    // The list lies over the text field below the caption.
    EXPECT_FALSE(ui().reachable(field->object()));
    // The walk starts at the current option, Low, so two steps down reach High, index 2.
    key("Down");
    key("Down");
    key("Return");
    EXPECT_FALSE(dropdown->isOpen());
    // Passing over Medium is not a choice; only Return reports one.
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_EQ(dropdown->caption->text, "High");
    // Closing hands the focus back to the drop-down, so keys carry on from there.
    EXPECT_EQ(ui().selected(), dropdown);
}

TEST_F(ControlsTest, ADropdownClosesOnCancelAndOnAClickOutside) {
    int cancels = 0;
    ui().onCancel.push_back([&] { ++cancels; });
    dropdown->select();
    pad("a");
    ASSERT_TRUE(dropdown->isOpen());
    pad("b");
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(cancels, 0);  // the list took the Cancel
    click(dropdown->object());
    ASSERT_TRUE(dropdown->isOpen());
    frame();
    click(Vec2{1200, 40});
    EXPECT_FALSE(dropdown->isOpen());
    frame();
    click(middle(*ui().findControl("Quality")));
    frame();
    click(middle(*ui().findControl("Medium")));
    // A single entry also proves that closing by Cancel and by the outside click chose nothing.
    EXPECT_EQ(picks, std::vector<int>{1});
    // With no list open, the same button now gets through to the onCancel listeners.
    pad("b");
    EXPECT_EQ(cancels, 1);
}

TEST_F(ControlsTest, ATextFieldTakesWholeCodePoints) {
    click(field->object());
    ASSERT_EQ(ui().selected(), field);
    in.feedText("Kyō");
    frame();
    in.feedText("ko 桜");
    frame();
    EXPECT_EQ(field->text(), "Kyōko 桜");
    // One press removes the whole last character, though it takes three bytes in UTF-8. The next
    // three take "o", "k" and the space, from the end backwards: space, "o", "k".
    key("Backspace");
    EXPECT_EQ(field->text(), "Kyōko ");
    key("Backspace");
    key("Backspace");
    key("Backspace");
    EXPECT_EQ(field->text(), "Kyō");
    key("Backspace");
    EXPECT_EQ(field->text(), "Ky");
    // Letters that move the selection elsewhere are typed here.
    in.feedKey("S", true);
    // The key and its letter arrive in the same frame, as from a real keyboard, so the field must
    // take the letter and also keep S from moving the selection.
    in.feedText("s");
    frame();
    in.feedKey("S", false);
    frame();
    EXPECT_EQ(ui().selected(), field);
    EXPECT_EQ(field->text(), "Kys");
    key("Return");
    EXPECT_EQ(submitted, "Kys");
    EXPECT_EQ(edits.back(), "Kys");
}

TEST_F(ControlsTest, TheCaretBlinksAfterTheTextWhileTheFieldHasTheFocus) {
    frame(5);
    EXPECT_FALSE(field->caret->object().active());
    field->select();
    frame();
    ASSERT_TRUE(field->caret->object().active());
    // The caret's place in the empty field is the mark against which its shift after typing is
    // measured.
    float empty = field->caret->rect().x;
    field->setText("Kyoko");
    frame();
    float typed = field->caret->rect().x;
    EXPECT_GT(typed, empty + 40);
    // It follows the text's end: the text's ink stops just before it.
    EXPECT_LT(typed, field->textLabel->object().get<UiRect>()->rect().x +
                         field->textLabel->preferredSize().x * field->caret->scale() + 8);
    int shown = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        // An active caret adds 1, so the sum is the number of frames out of 60 in which it showed.
        // The wide bounds below allow for starting anywhere in the blink.
        shown += field->caret->object().active();
    }
    EXPECT_GT(shown, 20);  // it blinks: on about half the time
    EXPECT_LT(shown, 45);
}

TEST_F(ControlsTest, ATextFieldKeepsToItsLimitAndShowsItsPlaceholder) {
    field->characterLimit = 4;
    field->setText("Ängstlich");
    // The limit counts characters, not bytes: "Ängs" is four characters but five bytes. Text set
    // from code is cut to fit, while a letter typed into the full field is dropped.
    EXPECT_EQ(field->text(), "Ängs");
    field->select();
    in.feedText("x");
    frame();
    EXPECT_EQ(field->text(), "Ängs");
    field->setText("");
    frame();
    // The field is still selected here, so the placeholder depends on the text being empty and not
    // on the focus.
    EXPECT_TRUE(field->placeholderLabel->object().active());
    field->setText("A\nB");
    frame();
    // A line break becomes a space, which keeps the field to one line.
    EXPECT_EQ(field->text(), "A B");
    EXPECT_FALSE(field->placeholderLabel->object().active());
    // Looking through the visible texts checks what is shown, beyond the label's own active flag.
    auto texts = ui().visibleTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Type a name"), 0);
}

}  // namespace
}  // namespace tov::testing
