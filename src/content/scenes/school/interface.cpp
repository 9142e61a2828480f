// The play screen's interface: the touch controls of a phone, the look panel, and the banner.
#include <cmath>

#include "content/kit/icons.h"
#include "content/scenes/school/setup.h"
#include "core/camera/camera_parts.h"
#include "core/notices/notices.h"
#include "platform/animation/animator.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"
#include "platform/ui/touch.h"

namespace tov::school {

namespace {

Object& lookPanel(Object& parent) {
    Object& panel = parent.scene().create("Look Panel", &parent);
    // The right half of the screen turns the camera under a finger.
    panel.add<UiRect>().anchorMin = {0.45f, 0};
    panel.get<UiRect>()->anchorMax = {1, 1};
    panel.get<UiRect>()->sizeDelta = {0, 0};
    auto& img = panel.add<UiImage>();
    img.color = {1, 1, 1, 0.001f};  // invisible, but it catches the finger
    panel.add<TouchField>();
    return panel;
}

ControllerRef bannerMotion() {
    // Slides in from above, rests, slides back: the banner's whole life is this clip.
    auto clip = std::make_shared<Clip>("NoticeSlide", 3.5f, false);
    auto& slide = clip->curve("", [](Object& o, float y) {
        if (auto* r = o.get<UiRect>()) r->visualOffset.y = y;
    });
    slide.key(0, 160, Ease::Overshoot).key(0.45f, 0).key(3.0f, 0, Ease::Anticipate).key(3.5f, 160);
    auto c = std::make_shared<AnimatorController>("Notice");
    c->addLayer("Base").addState("Slide", clip);
    return c;
}

Object& banner(Object& canvas) {
    Object& card = theme::makeCard(canvas, "Notice", {760, 96});
    card.get<UiRect>()->place({0.5f, 1}, {760, 96}, {0, -90});
    Object& textHolder = canvas.scene().create("Notice Text", &card);
    textHolder.add<UiRect>().stretch(24, 24, 12, 12);
    auto& label = textHolder.add<Label>();
    label.fontSize = 30;
    label.color = theme::kInk;
    textHolder.setSiblingIndex(0);
    card.add<Animator>().setController(bannerMotion());
    return card;
}

// The right thumb's cluster: the button used most (Interact) where the thumb rests, the other three
// on an arc round it, a little apart from it and from one another. Each shows what it does; the one
// that kills sits at the arc's low end, rimmed in crimson.
void touchButtons(Object& touch) {
    struct Place {
        const char *button, *label, *icon;
        float degrees;
    };
    const Place arc[] = {
        {"Crouch", "Crouch", "crouch", 90}, {"Y", "Carry", "carry", 145}, {"Kill", "Kill", "knife", 200}};
    const Vec2 rest{-175, 165};  // the thumb's rest, from the bottom right corner
    theme::makeTouchButton(touch, "Interact", "Interact", {1, 0}, rest, kit::icon("hand", 128));
    const float reach = 178, toRadians = 3.14159265f / 180;
    for (const Place& p : arc) {
        Vec2 at = rest + Vec2{std::cos(p.degrees * toRadians), std::sin(p.degrees * toRadians)} * reach;
        // Smaller than the main one, still thumb-sized.
        theme::makeTouchButton(touch, p.button, p.label, {1, 0}, at, kit::icon(p.icon, 128),
                               std::string(p.button) == "Kill", theme::kTouchSize * 0.8f);
    }
}

}  // namespace

Hud addInterface(Scene& s) {
    Hud hud;
    Object& canvas = theme::makeCanvas(s, "Interface");
    hud.canvas = &canvas;
    Object& touch = s.create("Touch Controls", &canvas);
    touch.add<UiRect>().stretch();
    hud.lookPanel = &lookPanel(touch);
    hud.joystick = &theme::makeJoystick(touch).object();
    touchButtons(touch);
    hud.touchControls = &touch;
    hud.banner = &banner(canvas);
    auto& notice = canvas.add<NoticePush>();
    notice.PushObject = hud.banner;
    return hud;
}

}  // namespace tov::school
