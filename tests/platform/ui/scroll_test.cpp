// Scrolling lists: what lies outside the viewport is neither seen, hit nor read; wheel, drag and
// the moving selection bring items into view.
#include "ui_fixture.h"

namespace tov::testing {
namespace {

class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        engine.setScreenSize({1920, 1080});
        Object& canvas = theme::makeCanvas(scene(), "Canvas");
        list = &theme::makeScrollList(canvas, "Photos", 300);
        list->content->get<StackLayout>()->spacing = 0;
        list->content->get<StackLayout>()->padding = {0, 0, 0, 0};
        for (int i = 0; i < 12; ++i) {
            Button& b = theme::makeButton(list->content->object(), "Photo " + std::to_string(i),
                                          theme::ButtonLook::Secondary, {0, 100});
            items.push_back(&b);
        }
        frame(2);
    }
    bool shown(int i) {
        auto t = ui().visibleTexts();
        return std::find(t.begin(), t.end(), "Photo " + std::to_string(i)) != t.end();
    }
    ScrollList* list;
    std::vector<Button*> items;
};

TEST_F(ScrollTest, ItemsOutsideTheViewportAreClippedAway) {
    EXPECT_TRUE(shown(0) && shown(2));
    EXPECT_FALSE(shown(3));
    EXPECT_FALSE(shown(11));
    EXPECT_EQ(ui().findControl("Photo 5"), nullptr);
    EXPECT_EQ(ui().controlRect(items[5]->object()).w, 0);
    // An item cut by the edge is hit only inside the viewport; what is drawn of it is clipped too.
    Rect view = list->object().get<UiRect>()->rect();
    Rect item3 = items[3]->object().get<UiRect>()->rect();
    EXPECT_LT(item3.y + item3.h, view.y + 1);
    EXPECT_NE(ui().hitTest({view.center().x, view.y - 5}), &items[3]->object());
    for (auto& q : ui().drawList().quads)
        if (q.clip.w > 0) EXPECT_EQ(q.clip, view);
    EXPECT_DOUBLE_EQ(list->maxPosition(), 12 * 100 - 300);
    // The bar is a quarter of the view, at its top.
    ASSERT_TRUE(list->bar);
    EXPECT_TRUE(list->bar->object().active());
    EXPECT_FLOAT_EQ(list->bar->rect().h, 300 * 300 / 1200.0f);
    EXPECT_FLOAT_EQ(list->bar->rect().y + list->bar->rect().h, view.y + view.h);
}

TEST_F(ScrollTest, TheWheelAndADragScroll) {
    moveMouse(list->object().get<UiRect>()->rect().center());
    in.feedWheel(-2);  // toward the player: further down the list
    frame(40);
    EXPECT_FLOAT_EQ(list->position(), 2 * list->wheelStep);
    in.feedWheel(50);
    frame(40);
    EXPECT_FLOAT_EQ(list->position(), 0);

    // A finger pushing up moves the list with it, and lifting it there clicks nothing.
    int clicks = 0;
    items[1]->addListener([&] { ++clicks; });
    Vec2 start = middle(items[1]->object());
    in.feedTouch(0, start, TouchPhase::Began);
    frame();
    for (int i = 1; i <= 10; ++i) {
        in.feedTouch(0, start + Vec2{0, 25.0f * i}, TouchPhase::Moved);
        frame();
    }
    in.feedTouch(0, start + Vec2{0, 250}, TouchPhase::Ended);
    frame(2);
    EXPECT_NEAR(list->position(), 250, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shown(4));
    EXPECT_FALSE(shown(0));
}

TEST_F(ScrollTest, MovingTheSelectionScrollsItIntoView) {
    items[0]->select();
    for (int i = 0; i < 7; ++i) pad("dpdown");
    EXPECT_EQ(ui().selected(), items[7]);
    frame(40);
    EXPECT_TRUE(shown(7));
    EXPECT_TRUE(ui().reachable(items[7]->object()));
    Rect view = list->object().get<UiRect>()->rect();
    Rect seven = items[7]->object().get<UiRect>()->rect();
    EXPECT_GE(seven.y, view.y - 0.5f);
    EXPECT_LE(seven.y + seven.h, view.y + view.h + 0.5f);
    // Straight to the last item from code.
    items[11]->select();
    frame(40);
    EXPECT_FLOAT_EQ(list->position(), list->maxPosition());
    EXPECT_TRUE(shown(11));
    EXPECT_NEAR(list->bar->rect().y, view.y, 0.01f);  // the bar has reached the bottom
}

}  // namespace
}  // namespace tov::testing
