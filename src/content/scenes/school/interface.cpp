// The play screen: the canvas and its parts, the touch controls of a phone, the look panel and the
// banner. The parts themselves are built in the screen_*.cpp files.
#include <cmath>

#include "content/kit/icons.h"
#include "content/scenes/school/screen.h"
#include "core/camera/camera_parts.h"
#include "core/notices/notices.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "platform/animation/animator.h"
#include "platform/animation/properties.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"
#include "platform/ui/touch.h"

namespace tov::school {

namespace screen {

std::string Words::operator()(const char* key) const { return table.get(kTable, key); }

void TranslatedLabel::onLateFrame() {
    auto* label = object().get<Label>();
    if (!label || label->text == shown_) return;
    // The rules wrote something new (in English): show it in the player's language.
    const auto& words = engine().service<Localization>();
    std::string source = label->text;
    shown_ = words.has(table, source) ? words.get(table, source) : source;
    label->text = shown_;
    label->englishText = source;
}

ControllerRef showHideMotion(Object& panel, const std::string& parameter, bool showWhen, Vec2 from,
                             bool startShown) {
    // One number, 0 hidden .. 1 shown, which every such panel's clips share by name: the alpha of
    // the panel's group, and the slide through its drawn offset, so that layout never moves.
    auto& properties = panel.scene().engine().service<AnimatedProperties>();
    if (!properties.has(kPanelShown))
        properties.add(kPanelShown, [](Object& o, float t) {
            if (auto* g = o.get<CanvasGroup>()) g->alpha = t;
            auto* slide = o.get<PanelSlide>();
            if (auto* r = o.get<UiRect>(); r && slide) r->visualOffset = slide->from * (1 - t);
        });
    if (!panel.get<CanvasGroup>()) panel.add<CanvasGroup>();
    panel.add<PanelSlide>().from = from;
    const std::string name = panel.name();
    auto clip = [&](const char* clipName, float length, float t0, float t1) {
        auto c = std::make_shared<Clip>(name + clipName, length, false);
        c->curve("", kPanelShown).key(0, t0, Ease::Smooth).key(length, t1);
        return c;
    };
    auto c = std::make_shared<AnimatorController>(name);
    c->addBool(parameter, false);
    Layer& base = c->addLayer("Base");
    base.addState("Hidden", clip("Hidden", 0.05f, 0, 0));
    base.addState("In", clip("In", 0.25f, 0, 1));
    base.addState("Out", clip("Out", 0.3f, 1, 0));
    base.entry = startShown ? "In" : "Hidden";
    Check show = showWhen ? Check::True : Check::False, hide = showWhen ? Check::False : Check::True;
    base.addTransition("Hidden", "In", 0).when(parameter, show);
    base.addTransition("In", "Out", 0).when(parameter, hide);
    base.addTransition("Out", "In", 0).when(parameter, show);
    return c;
}

}  // namespace screen

namespace {

/// The world's prompts and markers step aside while a talk fills the screen: the close-up and its
/// choices are what she looks at, and a dimmed "Talk to ..." floating over a face reads as a fault.
class WidgetsAsideInTalks : public Component {
public:
    Ref<Object> layer;

protected:
    void onFrame() override {
        if (!layer) return;
        if (state.ConfigGame.isNpcTalking && layer->activeSelf()) {
            layer->setActive(false);
            hidden_ = true;
        } else if (!state.ConfigGame.isNpcTalking && hidden_) {
            hidden_ = false;
            // The game over keeps the screen clear of play: what it hid stays hidden.
            auto* over = scene().findFirst<GameOver>();
            if (!state.ConfigGame.isGameOver && !(over && over->isGameOver)) layer->setActive(true);
        }
    }

private:
    bool hidden_ = false;  // the layer was put aside by a talk, not by the game over
};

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

// The right thumb's cluster: the button used most (Interact) where the thumb rests, the others on
// an arc round it, a little apart from it and from one another. Each shows what it does; the one
// that kills sits at the arc's low end, rimmed in crimson. Laughing, which only calms her, lies
// beyond the arc, out of the way of the thumb's sweep.
void touchButtons(Object& touch, const screen::Words& words) {
    struct Place {
        const char *button, *label, *icon;
        float degrees, reach, size;
    };
    const float small = theme::kTouchSize * 0.8f;
    const Place arc[] = {{"Crouch", "Crouch", "crouch", 90, 178, small},
                         {"Y", "Carry", "carry", 145, 178, small},
                         {"Kill", "Kill", "knife", 200, 178, small},
                         {"RB", "Laugh", "sanity", 160, 330, theme::kTouchSize * 0.7f}};
    const Vec2 rest{-175, 165};  // the thumb's rest, from the bottom right corner
    theme::makeTouchButton(touch, "Interact", words("Interact"), {1, 0}, rest, kit::icon("hand", 128))
        .object()
        .setName("Interact");
    const float toRadians = 3.14159265f / 180;
    for (const Place& p : arc) {
        Vec2 at = rest + Vec2{std::cos(p.degrees * toRadians), std::sin(p.degrees * toRadians)} * p.reach;
        theme::makeTouchButton(touch, p.button, words(p.label), {1, 0}, at, kit::icon(p.icon, 128),
                               std::string(p.button) == "Kill", p.size)
            .object()
            .setName(p.label);
    }
}

}  // namespace

Hud addInterface(Scene& s) {
    Hud hud;
    const bool phone = s.engine().config().touch;
    screen::Words words{s.engine().service<Localization>()};
    Object& canvas = theme::makeCanvas(s, "Interface");
    hud.canvas = &canvas;

    // First of all, the layer where the things of the world put their prompts and markers.
    Object& widgets = s.create("Widgets", &canvas);
    widgets.add<UiRect>().stretch();
    hud.widgetLayer = &widgets;
    canvas.add<WidgetsAsideInTalks>().layer = &widgets;

    Object& column = theme::makeStack(canvas, "Top left", StackAxis::Vertical, 12);
    column.get<UiRect>()->place({0, 1}, {screen::kColumn, 0}, {screen::kEdge, -screen::kEdge}).pivot = {0, 1};
    column.add<ContentFit>();
    column.get<StackLayout>()->expandCross = false;
    column.get<StackLayout>()->crossAlign = StackAlign::Start;
    screen::addDay(canvas, column, hud, words);
    screen::addMeters(column, hud, words);

    Object& touch = s.create("Touch Controls", &canvas);
    touch.add<UiRect>().stretch();
    hud.lookPanel = &lookPanel(touch);
    hud.joystick = &theme::makeJoystick(touch).object();
    touchButtons(touch, words);
    hud.touchControls = &touch;

    screen::addWeapons(canvas, touch, hud);
    // A phone has its own copy of the weapons above the thumb's buttons: the desktop's, which slides
    // in when the day opens, would lie over them.
    if (phone && hud.weaponSelection) hud.weaponSelection->object().setActive(false);
    screen::addChat(canvas, hud, phone);
    screen::addTalk(canvas, hud, words, phone);
    screen::addReactionPicture(canvas, hud, phone);

    hud.banner = &banner(canvas);
    auto& notice = canvas.add<NoticePush>();
    notice.PushObject = hud.banner;

    screen::addBlackScreen(canvas, hud);
    screen::addEnd(canvas, hud, words);
    // The game over clears the screen of play but keeps the feed, where its lines are said.
    hud.playInterface = {hud.widgetLayer,    &column,
                         hud.touchControls,  hud.weaponSelection ? &hud.weaponSelection->object() : nullptr,
                         hud.talkChoices,    hud.countdown,
                         hud.reactionPicture};
    if (Object* box = canvas.find("Talk line")) hud.playInterface.push_back(box);
    return hud;
}

}  // namespace tov::school
