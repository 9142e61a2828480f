// What a script reads off the screen: the texts that can be seen, controls by their English label
// or name, where they are and whether anything covers them.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class QueryTest : public UiTest {
protected:
    QueryTest() {
        Object& canvas = theme::makeCanvas(scene(), "Canvas");
        card = &theme::makeCard(canvas, "Main", {600, 0});
        theme::makeHeading(*card, "Tovrin");
        play = &theme::makeButton(*card, "Jogar");
        play->label()->englishText = "Play";
        quit = &theme::makeButton(*card, "Quit");
        quit->object().setName("Quit button");
        Object& hidden = theme::makeCard(canvas, "Hidden", {300, 0});
        theme::makeLabel(hidden, "Secret ending");
        hidden.add<CanvasGroup>().alpha = 0;
        frame();
    }
    Object* card;
    Button* play;
    Button* quit;
};

TEST_F(QueryTest, VisibleTextsAreWhatThePlayerCanRead) {
    auto texts = ui().visibleTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{"Tovrin", "Jogar", "Quit"}));
    quit->object().setActive(false);
    frame();
    EXPECT_EQ(ui().visibleTexts(), (std::vector<std::string>{"Tovrin", "Jogar"}));
    // Moved off the screen, it is not read either.
    card->get<UiRect>()->anchoredPosition = {5000, 0};
    frame();
    EXPECT_TRUE(ui().visibleTexts().empty());
}

TEST_F(QueryTest, ADimmedTextIsReadButNotAsBright) {
    // A prompt that cannot be acted on is drawn at a third, by its tint or its group's alpha.
    Label* heading = card->getInChildren<Label>();
    ASSERT_NE(heading, nullptr);
    heading->tint = {1, 1, 1, 1.0f / 3};
    card->add<CanvasGroup>().alpha = 0.9f;
    frame();
    EXPECT_EQ(ui().visibleTexts(), (std::vector<std::string>{"Tovrin", "Jogar", "Quit"}));
    EXPECT_EQ(ui().visibleTexts(0.6f), (std::vector<std::string>{"Jogar", "Quit"}));
    heading->tint = {1, 1, 1, 1};
    card->get<CanvasGroup>()->alpha = 0.5f;
    frame();
    EXPECT_TRUE(ui().visibleTexts(0.6f).empty()) << "a faded group dims every text in it";
}

TEST_F(QueryTest, ControlsAreFoundByLabelEnglishLabelOrName) {
    EXPECT_EQ(ui().findControl("Play"), &play->object());
    EXPECT_EQ(ui().findControl("Jogar"), &play->object());
    EXPECT_EQ(ui().findControl("Quit button"), &quit->object());
    EXPECT_EQ(ui().findControl("Quit"), &quit->object());
    EXPECT_EQ(ui().findControl("Tovrin"), nullptr);  // a heading is no control
    EXPECT_EQ(ui().findControl("Nothing"), nullptr);
    Rect r = ui().controlRect(play->object());
    EXPECT_GT(r.w, 100);
    EXPECT_EQ(ui().hitTest(r.center()), &play->object());
    EXPECT_TRUE(ui().reachable(play->object()));
    EXPECT_EQ(ui().hitTest({2, 2}), nullptr);
}

TEST_F(QueryTest, TheTopmostOfTwoSameNamedControlsIsFound) {
    Object& over = theme::makeCanvas(scene(), "Dialog", 10);
    Button& close = theme::makeButton(over, "Quit");
    close.object().get<UiRect>()->anchoredPosition = {0, -300};
    frame();
    EXPECT_EQ(ui().findControl("Quit"), &close.object());
}

TEST_F(QueryTest, ATypewriterShowsWholeCodePointsWhereTheWholeTextWillLie) {
    Object& box = scene().create("Subtitle", card);
    box.add<UiRect>().sizeDelta = {500, 200};
    Label& l = box.add<Label>();
    l.text = "Senpai é muito gentil com todos os alunos da escola";
    l.align = HAlign::Left;
    l.valign = VAlign::Middle;
    l.fontSize = 40;
    frame();
    float fullSize = l.shownFontSize();
    ImagePtr whole = ui().drawList().quads.back().image;
    l.visibleCodePoints = 9;  // "Senpai é " : the é is one code point of two bytes
    frame();
    auto texts = ui().visibleTexts();
    EXPECT_EQ(texts.back(), "Senpai é ");
    EXPECT_EQ(l.shownFontSize(), fullSize);
    const ImagePtr& part = ui().drawList().quads.back().image;
    ASSERT_EQ(part->height, whole->height);
    // The shown part is drawn exactly as the same part of the whole picture: same place, same size.
    int differ = 0, inked = 0;
    for (int y = 0; y < part->height; ++y)
        for (int x = 0; x < part->width; ++x) {
            if (part->at(x, y).a > 0.5f) ++inked;
            if (part->at(x, y).a > 0.5f && whole->at(x, y).a < 0.5f) ++differ;
        }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(differ, 0);
}

TEST_F(QueryTest, TheDrawListIsBuiltWithoutAWindow) {
    const DrawList2D& list = ui().drawList();
    ASSERT_FALSE(list.quads.empty());
    int texts = 0;
    for (auto& q : list.quads) {
        EXPECT_GE(q.rect.x, 0);
        EXPECT_LE(q.rect.x + q.rect.w, 1280);
        if (q.image && q.image->width > 0 && q.color == Color(1, 1, 1, 1)) ++texts;
    }
    EXPECT_GE(texts, 3);
}

}  // namespace
}  // namespace tov::testing
