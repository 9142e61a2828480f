// The corner picture of a student's reaction camera, and the game over's menu: retry the day or go
// back to the main menu. While the menu shows, the cursor is free and a gamepad's selection rests
// on one of its buttons.
#include "content/scenes/school/screen.h"
#include "core/senpai/game_over.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system.h"
#include "platform/ui/theme.h"

namespace tov::school::screen {

namespace {

/// On the game over's menu: frees the cursor when it shows and keeps a gamepad's selection on it.
class GameOverMenu : public Component {
public:
    Ref<Button> first;

protected:
    void onEnable() override {
        input().setCursorLock(CursorLock::None);
        input().setCursorVisible(true);
        auto& ui = scene().system<UiSystem>();
        ui.navigationEnabled = true;
        ui.firstSelected = first.get();
        ui.setSelected(first.get());
        shown_ = 0;
    }
    void onFrame() override {
        // Whatever cleared the selection, a pad always has a button to press.
        auto& ui = scene().system<UiSystem>();
        Selectable* now = ui.selected();
        const Object* o = now ? &now->object() : nullptr;
        while (o && o != &object()) o = o->parent();
        if (!o) ui.setSelected(first.get());
    }
    void onLateFrame() override {
        // It rises a little and fades in once shown.
        shown_ = std::min(1.0f, shown_ + time().realDelta / 0.3f);
        float ease = 1 - (1 - shown_) * (1 - shown_);
        if (auto* g = object().get<CanvasGroup>()) g->alpha = ease;
        if (auto* r = object().get<UiRect>()) r->visualOffset.y = -50 * (1 - ease);
    }

private:
    float shown_ = 0;
};

}  // namespace

void addReactionPicture(Object& canvas, Hud& hud, bool phone) {
    // A square photo of her face on a white card in the top right corner, under where the countdown
    // shows (the camera draws a square picture). A phone's weapon slots hold the right edge under
    // the countdown, so there it sits beside the countdown.
    Object& card = canvas.scene().create("Reaction Camera", &canvas);
    const float side = phone ? 250 : 300;
    Vec2 at = phone ? Vec2{-kEdge - 460 - 24, -kEdge} : Vec2{-kEdge, -kEdge - 96};
    card.add<UiRect>().place({1, 1}, {side, side}, at).pivot = {1, 1};
    theme::styleCard(card.add<UiImage>());
    card.get<UiImage>()->raycastTarget = false;
    Object& view = canvas.scene().create("Picture", &card);
    view.add<UiRect>().stretch(12, 12, 12, 12);
    auto& raw = view.add<RawImage>();
    raw.renderTarget = kReactionTarget;
    raw.raycastTarget = false;
    card.setActive(false);
    hud.reactionPicture = &card;
}

void addEnd(Object& canvas, Hud& hud, const Words& say) {
    // On the right, a little below the middle: the camera holds her in the middle of the picture
    // as she sinks to her knees, and the feed keeps the lower left.
    Object& card = theme::makeCard(canvas, "Game Over Menu", {480, 0});
    card.get<UiRect>()->place({1, 0.5f}, {480, 0}, {-kEdge - 60, -40}).pivot = {1, 0.5f};
    auto& stack = *card.get<StackLayout>();
    stack.crossAlign = StackAlign::Center;
    stack.expandCross = false;
    theme::makeHeading(card, say("Game Over"), 52).align = HAlign::Center;
    Scene* scene = &canvas.scene();
    Button& retry = theme::makeButton(card, say("Retry"), theme::ButtonLook::Primary, {400, 0});
    retry.object().setName("Retry");
    if (Label* l = retry.label()) l->englishText = "Retry";
    retry.addListener([scene] {
        if (auto* end = scene->findFirst<GameOver>()) end->ResetDay();
    });
    Button& menu = theme::makeButton(card, say("Main menu"), theme::ButtonLook::Secondary, {400, 0});
    menu.object().setName("Main menu");
    if (Label* l = menu.label()) l->englishText = "Main menu";
    menu.addListener([scene] {
        if (auto* end = scene->findFirst<GameOver>()) end->GoToMainMenu();
    });
    card.add<GameOverMenu>().first = &retry;
    card.add<CanvasGroup>();
    card.setActive(false);
    hud.gameOverMenu = &card;
}

}  // namespace tov::school::screen
