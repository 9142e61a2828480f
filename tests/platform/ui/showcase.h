/*
 * Builds two complete screens in a scene from the theme's widgets, to be laid out at many sizes.
 * Each builder makes a canvas first, hangs stacks, cards and widgets beneath it, and returns that
 * canvas. The menu leaves positions to its stacks, which follow the order of creation, while the
 * play screen mostly places its pieces by anchor and offset. No frame is run here, so the caller
 * runs one before reading rects.
 */
#pragma once
// Two screens that hold every kind of widget, built the way the game's menus are: a settings menu
// with a list beside it, and a play screen with the touch controls and text over the world.

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/theme.h"

namespace tov::testing {

inline Object& buildMenu(Scene& scene) {
    using namespace theme;
    Object& canvas = makeCanvas(scene, "Menu");
    // The two cards side by side, centred together, whatever the screen's width.
    Object& pair = makeStack(canvas, "Cards", StackAxis::Horizontal, 60);
    pair.get<StackLayout>()->expandCross = false;
    pair.get<StackLayout>()->mainAlign = StackAlign::Center;
    // 720 + 60 + 520 makes 1300 units. A 4:3 screen is 1440 units wide at the reference height of
    // 1080, so the pair leaves 70 on either side; wider cards or spacing eat into that.
    Object& card = makeCard(pair, "Settings", {720, 0});
    makeHeading(card, "Settings");
    makeToggleRow(card, "Subtitles", true);
    makeToggleRow(card, "Invert camera", false);
    makeSliderRow(card, "Volume", 0, 10, 7, true);
    makeDropdownRow(card, "Quality", {"Low", "Medium", "High"}, 2);
    makeTextField(card, "Rival name", "Type a name", 640);
    Object& buttons = makeStack(card, "Buttons", StackAxis::Horizontal, 24);
    buttons.get<UiRect>()->sizeDelta = {0, controlHeight(canvas)};
    buttons.get<StackLayout>()->expandCross = false;
    buttons.get<StackLayout>()->mainAlign = StackAlign::Center;
    makeButton(buttons, "Back", ButtonLook::Secondary, {300, 0});
    makeButton(buttons, "Play", ButtonLook::Primary, {300, 0});

    Object& side = makeCard(pair, "Chapters", {520, 0});
    makeHeading(side, "Chapters", 48);
    // Ten buttons of 72 units need at least 720, more than the 420 asked for here, so part of the
    // list lies outside the viewport and must be scrolled to.
    ScrollList& list = makeScrollList(side, "Chapter list", 420);
    const char* names[] = {"Monday",   "Tuesday", "Wednesday", "Thursday", "Friday",
                           "Saturday", "Sunday",  "Festival",  "Exams",    "Graduation"};
    for (const char* n : names)
        makeButton(*list.content->object().parent()->find("Content"), n, ButtonLook::Secondary, {0, 72});
    Label& hint = makeLabel(side, "Choose a day to replay it from the morning bell.", 28);
    hint.color = kInkSoft;
    return canvas;
}

inline Object& buildPlayScreen(Scene& scene) {
    using namespace theme;
    Object& canvas = makeCanvas(scene, "Play screen");
    Object& top = scene.create("Period", &canvas);
    top.add<UiRect>().place({0.5f, 1}, {900, 90}, {0, -30}).pivot = {0.5f, 1};
    Label& period = top.add<Label>();
    period.text = "Monday, Lunch Time";
    period.family = FontFamily::Heading;
    period.weight = FontWeight::Bold;
    period.fontSize = 54;
    period.color = kWhite;
    period.outlineColor = kInk;
    period.outlineWidth = 3;

    Object& keys = makeStack(canvas, "Prompt", StackAxis::Horizontal, 14);
    keys.get<UiRect>()->place({0.5f, 0}, {520, 72}, {0, 60}).pivot = {0.5f, 0};
    keys.get<StackLayout>()->expandCross = false;
    keys.get<StackLayout>()->mainAlign = StackAlign::Center;
    makeKeyCap(keys, "E", 64);
    Label& what = makeLabel(keys, "Talk to Aoi", 34, 72);
    what.object().get<UiRect>()->sizeDelta.x = 300;
    what.valign = VAlign::Middle;
    what.color = kWhite;
    what.outlineColor = kInk;
    what.outlineWidth = 2.5f;

    Label& note = makeWorldText(canvas, "Aoi saw you", 36, true);
    // The rect to place is that of the label's parent, as with the ring below; moving the label
    // itself would shift it within that parent.
    note.object().parent()->get<UiRect>()->place({0.5f, 0.5f}, {0, 0}, {0, 160});

    UiImage& ring = makeRing(canvas, "Sanity", 120, 0.65f);
    ring.object().parent()->get<UiRect>()->place({1, 1}, {120, 120}, {-40, -40}).pivot = {1, 1};

    Object& cam = scene.create("Phone camera", &canvas);
    // The ring ends 40 + 120 = 160 below the top, so an offset of 190 leaves 30 units between it
    // and this picture.
    cam.add<UiRect>().place({1, 1}, {320, 200}, {-40, -190}).pivot = {1, 1};
    cam.add<RawImage>().renderTarget = 0;

    Object& look = scene.create("Look", &canvas);
    // Leaves the left 700 units free for the joystick.
    look.add<UiRect>().stretch(700, 0, 0, 0);
    look.add<UiImage>().color = {1, 1, 1, 0};
    look.add<LookPanel>();
    makeJoystick(canvas, {0, 0}, {230, 230});
    makeTouchButton(canvas, "Interact", "Talk", {1, 0}, {-150, 340});
    // Run and Crouch are 200 units apart across, Interact and Crouch 200 up and down; buttons
    // larger than that would need wider offsets to stay apart.
    makeTouchButton(canvas, "Run", "Run", {1, 0}, {-350, 170});
    makeTouchButton(canvas, "Crouch", "Crouch", {1, 0}, {-150, 140});
    return canvas;
}

}  // namespace tov::testing
