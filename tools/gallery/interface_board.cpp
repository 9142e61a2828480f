// interface.png: every piece of the theme in its states, built by the theme's own builders and
// drawn as the game draws them: buttons normal, hovered, pressed and disabled; toggles, a slider, an
// open drop-down list, text fields, a scrolling list; the play screen's chips, meters, slots,
// objective, prompts and chat; text over the world; and the dialogue box. The longest words of the
// six languages sit in the same controls, to show that they fit.
#include <vector>

#include "content/kit/icons.h"
#include "interface_shots.h"
#include "platform/scene/object.h"
#include "platform/ui/system.h"
#include "platform/ui/theme.h"

namespace tov::gallery {

namespace {
using namespace theme;

// Callers give `x` and `y` from the canvas's top left with y counted downwards, and the minus sign
// turns that into the rect's upward axis. The three cards leave 40 units between them: Buttons
// runs from 40 to 760, Settings from 800 to 1560, and Lists starts at 1600. Widening one means
// moving its neighbours.
Object& card(Object& canvas, const std::string& name, float x, float y, float width) {
    Object& c = makeCard(canvas, name, {width, 0});
    c.get<UiRect>()->place({0, 1}, {width, 0}, {x, -y});
    makeHeading(c, name, 44).align = HAlign::Left;
    return c;
}

// A `width` of 0 leaves the label as makeLabel sized it. A fixed width serves as a column: the
// four state names all take 130, so the buttons after them line up from row to row.
Label& note(Object& parent, const std::string& text, float width = 0) {
    Label& l = makeLabel(parent, text, 22, 30);
    l.color = kInkSoft;
    l.weight = FontWeight::Bold;
    if (width > 0) l.object().get<UiRect>()->sizeDelta.x = width;
    l.valign = VAlign::Middle;
    return l;
}

// Only the height is set here. With expandCross off, the stack does not stretch its children
// across the row, so the 20 unit progress bars keep their size in a row of 24.
Object& row(Object& parent, const std::string& name, float height) {
    Object& r = makeStack(parent, name, StackAxis::Horizontal, 18);
    r.get<UiRect>()->sizeDelta = {0, height};
    r.get<StackLayout>()->expandCross = false;
    return r;
}

// Hover and press come from pointer events, so here the buttons are only noted in `st` for
// boardStates to act on; the disabled look is a plain property and is set at once.
void buttons(Object& canvas, States& st) {
    Object& c = card(canvas, "Buttons", 40, 40, 720);
    const char* states[] = {"Normal", "Hovered", "Pressed", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        Object& r = row(c, states[i], controlHeight(c));
        // The name and two buttons need 130 + 18 + 240 + 18 + 240 = 646 units, which fits the
        // card's 720.
        note(r, states[i], 130);
        Button& a = makeButton(r, "Play", ButtonLook::Primary, {240, 0});
        Button& b = makeButton(r, "Back", ButtonLook::Secondary, {240, 0});
        // These tests go by position in `states`, so reordering the names means changing the
        // numbers too.
        if (i == 1) st.hovered = {&a, &b};
        if (i == 2) st.pressed = {&a, &b};
        if (i == 3) a.interactable = b.interactable = false;
    }
    note(c, "The longest words of the six languages, in the same 240 wide buttons:");
    Object& r1 = row(c, "Long words", controlHeight(c));
    for (const char* w : {"Configurações", "Einstellungen"}) makeButton(r1, w, ButtonLook::Primary, {240, 0});
    Object& r2 = row(c, "Long words 2", controlHeight(c));
    for (const char* w : {"Configuración", "Impostazioni"})
        makeButton(r2, w, ButtonLook::Secondary, {240, 0});
    note(c, "Too long for a button, a label takes two lines or shrinks:");
    Object& r3 = row(c, "Too long", controlHeight(c));
    makeButton(r3, "Paramètres avancés", ButtonLook::Primary, {240, 0});
    // The same word fits a 240 wide button in the row above; at 150 it has to give way.
    makeButton(r3, "Einstellungen", ButtonLook::Secondary, {150, 0});
}

void settings(Object& canvas, States& st) {
    Object& c = card(canvas, "Settings", 800, 40, 760);
    makeToggleRow(c, "Subtitles", true);
    makeToggleRow(c, "Untertitel in Zwischensequenzen anzeigen", false);
    makeSliderRow(c, "Music volume", 0, 10, 7, true);
    makeSliderRow(c, "Sensibilidade da câmera", 0, 1, 0.3f);
    makeTextField(c, "Empty field", "Type a name", 680);
    TextField& filled = makeTextField(c, "Filled field", "Type a name", 680);
    // Filled without notifying, so that no change handler runs for text nobody typed.
    filled.setTextWithoutNotify("Kyoko Tsubaki");
    // Open, the list lies over what is below it, as it does in a menu; last, so that it hides no
    // other control of the card.
    st.open = &makeDropdownRow(c, "Qualité graphique", {"Basse", "Moyenne", "Haute", "Très haute"}, 2);
    // Noted only; boardStates gives it the focus once the board stands.
    st.focused = &filled;
}

void lists(Object& canvas) {
    Object& c = card(canvas, "Lists and keys", 1600, 40, 760);
    ScrollList& list = makeScrollList(c, "Days", 250);
    // The buttons must go into the object that scrolls, found by its name among the children of
    // the content's parent. The lookup depends on that name, and its result is used without a
    // test.
    Object& content = *list.content->object().parent()->find("Content");
    // Seven buttons of 64 come to 448 units before any gaps, more than the list's 250, so there is
    // something to scroll.
    for (const char* d : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        makeButton(content, d, ButtonLook::Secondary, {0, 64});
    note(c, "Key caps, drawn by the theme:");
    Object& keys = row(c, "Keys", 72);
    for (const char* k : {"E", "Esc", "Space", "Shift"}) makeKeyCap(keys, k, 64);
    note(c, "Progress: empty, partly, full");
    Object& bars = row(c, "Bars", 24);
    // Three bars and two gaps take 3 * 210 + 2 * 18 = 666 units of the card's 760.
    for (float a : {0.0f, 0.45f, 1.0f}) makeProgressBar(bars, "Bar", {210, 20}, a);
}
// Places a piece with its top left corner `x`, `y` reference units from the canvas's top left.
void put(Object& piece, float x, float y) {
    // The piece's present size is read back and kept, so any change of width has to be made before
    // this call.
    UiRect& r = *piece.get<UiRect>();
    r.place({0, 1}, r.sizeDelta, {x, -y});
}

void caption(Object& canvas, const std::string& text, float x, float y) {
    Label& l = makeWorldText(canvas, text, 26, false);
    l.weight = FontWeight::Bold;
    l.align = HAlign::Left;
    l.object().get<UiRect>()->place({0, 1}, {560, 36}, {x, -y});
}

// Everything in this band hangs from `top`, with captions 50 units above their pieces; moving
// `top` moves the band, except for the world text, whose heights are written out.
void playPieces(Object& canvas) {
    Engine& engine = canvas.scene().engine();
    const float top = 1100;
    caption(canvas, "Chips and meters", 40, top - 50);
    Object& col = makeStack(canvas, "Chips", StackAxis::Vertical, 12);
    col.get<UiRect>()->place({0, 1}, {380, 420}, {40, -top});
    makeChip(col, "Period", kit::icon("clock"), "Lunch Time", "Monday, week 1", 380);
    makeMeter(col, "Reputation", kit::icon("star"), "Reputation", 0.62f, Color::hex("#F2B84B"), 380);
    makeMeter(col, "Sanity", kit::icon("sanity"), "Sanity", 0.3f, Color::hex("#A98BE0"), 380);
    makeChip(col, "Long period", kit::icon("clock"), "Depois das aulas", "Segunda-feira, semana 1", 380);
    caption(canvas, "Weapon slots", 470, top - 50);
    put(*makeSlotCross(canvas, "Weapons",
                       {kit::icon("knife"), kit::icon("guitar"), kit::icon("hand"), kit::icon("chainsaw")}, 0)
             .root,
        460, top);
    caption(canvas, "Objective and balances", 780, top - 50);
    put(*makeObjectiveCard(canvas, "Objective", "Find out who Aoi meets on the roof after class.", 400).root,
        780, top);
    put(*makeChip(canvas, "Yen", kit::icon("yen"), "12,400", "", 220).root, 780, top + 200);
    // 1016 is the yen chip's left edge, its width and a gap: 780 + 220 + 16.
    put(*makeChip(canvas, "Emeralds", kit::icon("emerald"), "3", "", 150).root, 1016, top + 200);
    caption(canvas, "Prompts: press, and hold", 1200, top - 50);
    put(*makePrompt(canvas, kit::keyIcon(engine, "E"), "Talk to Aoi").root, 1200, top);
    // The extra number makes this a prompt to hold, here 0.6 of the way; the mouse prompt below is
    // at 0, not yet begun, and the one above leaves it out.
    put(*makePrompt(canvas, kit::padIcon(engine, kit::PadButton::X), "Tragen", 0.6f).root, 1200, top + 100);
    put(*makePrompt(canvas, kit::mouseIcon(kit::MouseButton::Left), "Tirar uma foto", 0.0f).root, 1200,
        top + 200);
    caption(canvas, "Chat feed", 1680, top - 50);
    Object& feed = makeStack(canvas, "Feed", StackAxis::Vertical, 10);
    feed.get<UiRect>()->place({0, 1}, {460, 300}, {1680, -top});
    makeChatLine(feed, "Aoi", "Did anyone see my notebook?", kPinkInk, 460);
    makeChatLine(feed, "Ren", "Meet me at the gate after class, okay? Don't be late this time.",
                 Color::hex("#3A68B0"), 460);
    caption(canvas, "Text over the world: outline, plate", 40, 1560);
    Label& outlined = makeWorldText(canvas, "Aoi saw you!", 40);
    outlined.align = HAlign::Left;
    // Set before `put`, which places the label with whatever width it has by then.
    outlined.object().get<UiRect>()->sizeDelta.x = 300;
    put(outlined.object(), 40, 1610);
    // With a plate, it is the label's parent that is placed, so that plate and text move together.
    put(*makeWorldText(canvas, "Sie hat dich gesehen", 34, true).object().parent(), 360, 1610);
}

void dialogue(Object& canvas) {
    DialogueBox d = makeDialogueBox(canvas, "Aoi",
                                    "You always eat lunch on the roof, don't you? I saw you there yesterday, "
                                    "watching the gate as if you were waiting for someone.",
                                    1320);
    // Anchored to the bottom right, 40 units in from both edges. On the 2800 by 1720 board the box
    // covers x 1440 to 2760 and y 1444 to 1680 from the top, right of where the world text starts.
    d.root->get<UiRect>()->place({1, 0}, {1320, 236}, {-40, 40});
}
}  // namespace

void buildBoard(Scene& scene, States& st) {
    Object& canvas = makeCanvas(scene, "Board");
    // Equal to the picture's height in interfaceBoard, so one reference unit is one pixel and the
    // positions above can be read off the image. Change the two together.
    canvas.get<Canvas>()->referenceHeight = 1720;
    buttons(canvas, st);
    settings(canvas, st);
    lists(canvas);
    playPieces(canvas);
    dialogue(canvas);
}

// Runs on the finished board and sends the controls the same calls a pointer would, so the theme's
// own reactions are what gets drawn.
void boardStates(Scene& scene, const States& st) {
    PointerEvent e;
    for (Button* b : st.hovered) b->onPointerEnter(e);
    // A press is an enter followed by a down, as with a real pointer. No up or exit follows, so
    // the buttons are still held when the picture is taken.
    for (Button* b : st.pressed) {
        b->onPointerEnter(e);
        b->onPointerDown(e);
    }
    if (st.focused) st.focused->select();
    if (st.open) st.open->open();
}

}  // namespace tov::gallery
