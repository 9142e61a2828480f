// The theme's pieces as a player sees them: every state of a button draws differently from its
// resting look; words too long for a control shrink or wrap inside it instead of running out; the
// pieces of the play screen keep their parts inside their plates; bars and slots show their value.
#include <cmath>

#include "platform/ui/motion.h"
#include "platform/ui/raster.h"
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class ThemePieces : public UiTest {
protected:
    ThemePieces() : canvas(theme::makeCanvas(scene(), "Canvas")) {}
    // The picture drawn inside `area` (pixels), as one long row of colours.
    std::vector<Color> drawn(const Rect& area) {
        frame(20);
        Image shot = rasterize(ui().drawList(), engine.screenSize(), {0.5f, 0.7f, 0.9f, 1});
        std::vector<Color> out;
        int h = engine.screenSize().y;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) out.push_back(shot.at(x, h - 1 - y));
        return out;
    }
    static float difference(const std::vector<Color>& a, const std::vector<Color>& b) {
        float sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        return sum / float(a.size());
    }
    // The label shows its whole text and lies inside `box`.
    static void expectLabelInside(const Label& l, const Rect& box) {
        Rect r = l.object().get<UiRect>()->rect();
        EXPECT_FALSE(l.overflowing()) << l.text;
        EXPECT_GE(r.x, box.x - 0.5f) << l.text;
        EXPECT_LE(r.x + r.w, box.x + box.w + 0.5f) << l.text;
        EXPECT_GE(r.y, box.y - 0.5f) << l.text;
        EXPECT_LE(r.y + r.h, box.y + box.h + 0.5f) << l.text;
    }
    // Every label under `control` lies inside it and shows its whole text.
    static void expectTextInside(const Object& control) {
        for (Label* l : control.getAllInChildren<Label>())
            expectLabelInside(*l, control.get<UiRect>()->rect());
    }
    Object& canvas;
};

TEST_F(ThemePieces, EveryStateOfAButtonLooksDifferentFromItsRest) {
    for (auto look : {theme::ButtonLook::Primary, theme::ButtonLook::Secondary}) {
        SCOPED_TRACE(look == theme::ButtonLook::Primary ? "primary" : "secondary");
        Button& b = theme::makeButton(canvas, "Play", look, {300, 0});
        frame();
        Rect r = b.object().get<UiRect>()->rect();
        Rect area{r.x - 12, r.y - 12, r.w + 24, r.h + 24};  // room for the hover's growth
        moveMouse({2, 2});
        auto rest = drawn(area);
        moveMouse(r.center());
        auto hovered = drawn(area);
        in.feedMouseButton(0, true);
        auto pressed = drawn(area);
        // The press answers with motion too: the button sinks below its resting size.
        EXPECT_LT(b.object().get<UiRect>()->screenRect().w, r.w - 4);
        in.feedMouseButton(0, false);
        moveMouse({2, 2});
        ui().setSelected(nullptr);
        EXPECT_LT(difference(rest, drawn(area)), 0.002f) << "it comes back to rest";
        ui().setSelected(&b);
        auto chosen = drawn(area);
        ui().setSelected(nullptr);
        b.interactable = false;
        auto disabled = drawn(area);
        EXPECT_GT(difference(rest, hovered), 0.01f);
        EXPECT_GT(difference(rest, pressed), 0.01f);
        EXPECT_GT(difference(hovered, pressed), 0.01f);
        EXPECT_GT(difference(rest, disabled), 0.01f);
        EXPECT_GT(difference(chosen, disabled), 0.01f) << "off must not read as chosen";
        EXPECT_GT(difference(pressed, disabled), 0.01f) << "off must not read as pressed";
        if (look == theme::ButtonLook::Secondary) {  // its pink word fades with its edge
            Color word = b.label()->color;
            EXPECT_LT(word.r - word.g, theme::kPink.r - theme::kPink.g - 0.3f)
                << "the word keeps its full pink";
        }
        b.object().destroy();
        frame();
    }
}

TEST_F(ThemePieces, WordsTooLongForAControlShrinkOrWrapInsideIt) {
    Object& column = theme::makeStack(canvas, "Column", StackAxis::Vertical, 20);
    column.get<UiRect>()->place({0.5f, 0.5f}, {900, 1000});
    column.get<StackLayout>()->expandCross = false;
    std::vector<Object*> controls;
    for (const char* w : {"Configurações", "Einstellungen", "Impostazioni avanzate della grafica"})
        controls.push_back(&theme::makeButton(column, w, theme::ButtonLook::Primary, {240, 0}).object());
    controls.push_back(
        &theme::makeToggleRow(column, "Untertitel in allen Zwischensequenzen anzeigen", true).object());
    controls.push_back(theme::makeChip(column, "Period", nullptr, "Depois das aulas, no pátio da escola",
                                       "Segunda-feira, semana 1, primavera", 360)
                           .root);
    controls.push_back(
        theme::makePrompt(column, nullptr, "Conversar com a presidente do conselho", 0.5f, 300).root);
    controls.push_back(
        theme::makeObjectiveCard(column, "Aufgabe",
                                 "Finde heraus, wen Aoi nach dem Unterricht auf dem Dach trifft.", 420)
            .root);
    for (IVec2 size : {IVec2{960, 720}, IVec2{3840, 2160}}) {
        engine.setScreenSize(size);
        frame(3);
        for (Object* c : controls) expectTextInside(*c);
    }
    // A word that does not fit is drawn smaller, not cut.
    Label* longest = controls[2]->getInChildren<Label>();
    EXPECT_LT(longest->shownFontSize(), longest->fontSize * float(engine.screenSize().y) / 1080);
}

TEST_F(ThemePieces, TheDialogueBoxAndChatKeepLongLinesInsideTheirPlates) {
    std::string line =
        "Du kommst jeden Tag so früh zur Schule, Kyoko. Wartest du auf jemanden? Ich habe dich gestern am "
        "Tor "
        "gesehen, und vorgestern auch, und am Tag davor.";
    theme::DialogueBox d = theme::makeDialogueBox(canvas, "Senpai", line);
    Object& feed = theme::makeStack(canvas, "Feed", StackAxis::Vertical, 10);
    feed.get<UiRect>()->place({0, 1}, {420, 0}, {40, -40});
    theme::ChatLine shortLine = theme::makeChatLine(feed, "Aoi", "Hi!", theme::kPink, 420);
    theme::ChatLine longLine = theme::makeChatLine(feed, "Ren", line, theme::kPink, 420);
    for (IVec2 size : {IVec2{960, 720}, IVec2{5040, 2160}}) {
        engine.setScreenSize(size);
        frame(3);
        // The line inside the card, the name inside its plate, which rides on the card's left.
        Rect card = d.root->get<UiRect>()->rect(), plate = d.name->object().parent()->get<UiRect>()->rect();
        expectLabelInside(*d.line, card);
        expectLabelInside(*d.name, plate);
        expectTextInside(*longLine.root);
        EXPECT_GT(plate.x, card.x);
        EXPECT_LT(plate.x + plate.w, card.x + card.w / 2);
        // A chat line grows with its message rather than cutting it.
        EXPECT_GT(longLine.root->get<UiRect>()->rect().h, 2.5f * shortLine.root->get<UiRect>()->rect().h);
    }
}

TEST_F(ThemePieces, TheDialogueBoxRisesInAndFadesAway) {
    theme::DialogueBox d = theme::makeDialogueBox(canvas, "Aoi", "Hello.");
    frame();
    Rect rest = d.root->get<UiRect>()->screenRect();
    d.motion->hide();
    frame(30);  // half a second of real time
    EXPECT_FALSE(d.root->activeSelf());
    d.motion->show();
    frame(2);
    // On its way in it is faint and below where it rests...
    EXPECT_LT(d.root->get<CanvasGroup>()->alpha, 0.5f);
    EXPECT_LT(d.root->get<UiRect>()->screenRect().y, rest.y - 1);
    frame(30);
    // ...and then it settles there.
    EXPECT_FLOAT_EQ(d.root->get<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(d.root->get<UiRect>()->screenRect().y, rest.y, 0.5f);
}

TEST_F(ThemePieces, AThumbButtonSinksWhileHeldAndComesBack) {
    TouchButton& b = theme::makeTouchButton(canvas, "Interact", "Talk", {1, 0}, {-150, 150});
    frame();
    Vec2 at = b.object().get<UiRect>()->rect().center();
    in.feedTouch(1, at, TouchPhase::Began);
    frame(15);
    EXPECT_TRUE(b.held());
    EXPECT_LT(b.object().get<UiRect>()->visualScale, 0.93f);
    EXPECT_NE(b.object().get<UiImage>()->tint, Color(1, 1, 1, 1));
    in.feedTouch(1, at, TouchPhase::Ended);
    frame(30);
    EXPECT_NEAR(b.object().get<UiRect>()->visualScale, 1, 0.01f);
}

TEST_F(ThemePieces, BarsAndSlotsShowTheirValue) {
    theme::ProgressBar bar = theme::makeProgressBar(canvas, "Bar", {400, 20}, 0.25f);
    frame();
    Rect track = bar.root->get<UiRect>()->rect();
    EXPECT_NEAR(bar.fill->rect().w, track.w * 0.25f, 1);
    for (float amount : {-1.0f, 0.0f, 1.0f, 3.0f}) {
        bar.set(amount);
        frame();
        EXPECT_NEAR(bar.fill->rect().w, track.w * clamp01(amount), 1) << amount;
    }
    theme::SlotCross cross = theme::makeSlotCross(canvas, "Weapons", {nullptr, nullptr, nullptr, nullptr}, 2);
    frame();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cross.slots[size_t(i)]->get<UiRect>()->visualScale > 1, i == 2) << i;
    // The four slots lie apart from one another.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) {
            Rect a = cross.slots[i]->get<UiRect>()->rect(), b = cross.slots[j]->get<UiRect>()->rect();
            float gap = glm::length(a.center() - b.center());
            EXPECT_GT(gap, a.w * 1.05f) << i << " and " << j;
        }
}

}  // namespace
}  // namespace tov::testing
