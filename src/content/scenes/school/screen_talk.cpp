// Talking on the play screen: the chat feed in the bottom left corner, where every reaction in the
// school is said, and a conversation's parts: the four choices laid out as the keys that make them
// (Hi up, Compliment left, Follow right, Bye down), the time left to choose under them, and the
// dialogue box with the button that hurries the line along.
#include "content/kit/icons.h"
#include "content/scenes/school/screen.h"
#include "platform/animation/animator.h"
#include "platform/image/image.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/motion.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"
#include "platform/ui/touch.h"

namespace tov::school::screen {

namespace {

constexpr float kChatWidth = 420;

/// A new line of the feed slides in from the left edge and fades up, in real time.
class SlideIn : public Component {
protected:
    void onLateFrame() override {
        t_ = std::min(1.0f, t_ + float(time().realDelta) / 0.25f);
        float ease = 1 - (1 - t_) * (1 - t_);
        if (auto* r = object().get<UiRect>()) r->visualOffset.x = -80 * (1 - ease);
        if (auto* g = object().get<CanvasGroup>()) g->alpha = ease;
    }

private:
    float t_ = 0;
};

Template chatLine() {
    return {"Chat line", [](Object& root) {
                root.add<UiRect>().sizeDelta = {kChatWidth, 0};
                auto& plate = root.add<UiImage>();
                theme::styleCard(plate);
                plate.raycastTarget = false;
                auto& stack = root.add<StackLayout>();
                stack.padding = {22, 22, 12, 14};
                root.add<ContentFit>();
                auto& group = root.add<CanvasGroup>();
                group.alpha = 0;
                root.add<SlideIn>();
                Object& message = root.scene().create("Message", &root);
                message.add<UiRect>().sizeDelta = {kChatWidth - 44, 34};
                message.add<ContentFit>();
                auto& label = message.add<Label>();
                label.fontSize = 26;
                label.color = theme::kInk;
                label.wrap = true;
                label.align = HAlign::Left;
                label.valign = VAlign::Top;
            }};
}

/// Shows the dialogue box while a line is being said or the choices are open, and hides it once
/// neither has been so for a moment (the pause between her line and the answer keeps it up).
class DialogueShow : public Component {
public:
    Ref<PanelMotion> box;
    Ref<Label> line;
    Ref<Object> choices;

protected:
    void onLateFrame() override {
        if (!box) return;
        bool busy = (line && !line->text.empty()) || (choices && choices->active());
        quiet_ = busy ? 0 : quiet_ + float(time().realDelta);
        bool up = box->object().activeSelf() && box->showing();
        if (busy && !up) box->show();
        if (!busy && quiet_ > 0.6f && up) box->hide();
    }

private:
    float quiet_ = 10;
};

/// The skip mark: two pink arrows pointing on.
ImagePtr skipPicture() {
    return svgImage(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        R"(<rect x="4" y="4" width="92" height="92" rx="22" fill="#FFFFFF" stroke="#F0568F" )"
        R"(stroke-width="5"/><path d="M26 30 L50 50 L26 70 Z M52 30 L76 50 L52 70 Z" )"
        R"(fill="#F0568F" stroke="#F0568F" stroke-width="4" stroke-linejoin="round"/></svg>)",
        128);
}

// One choice: the key that makes it, then what it says on an ink pill. The key is the choice's first
// picture, which the school's manager dresses for the device in use; the pill's label is its first
// text, which shows "Stop Following" while a student follows. On a phone a tap presses the key.
Object& choice(Object& panel, const char* name, const std::string& text, const char* button, Vec2 at,
               float height) {
    const float width = 270;
    Object& c = panel.scene().create(name, &panel);
    c.add<UiRect>().place({0.5f, 0.5f}, {width, height}, at);
    Object& key = panel.scene().create("Key", &c);
    key.add<UiRect>().place({0, 0.5f}, {height - 8, height - 8}, {0, 0});
    auto& cap = key.add<UiImage>();
    cap.preserveAspect = true;
    Object& pill = panel.scene().create("Plate", &c);
    pill.add<UiRect>().stretch(height + 2, 0, 4, 4);
    auto& plate = pill.add<UiImage>();
    plate.color = theme::kInk.withAlpha(0.88f);
    plate.cornerRadius = (height - 8) / 2;
    Object& l = panel.scene().create("Label", &pill);
    l.add<UiRect>().stretch(18, 18, 4, 4);
    auto& label = l.add<Label>();
    label.text = text;
    label.englishText = name;
    label.fontSize = 28;
    label.weight = FontWeight::Bold;
    label.color = theme::kWhite;
    label.wrap = false;
    l.add<TranslatedLabel>();
    c.add<TouchButton>().button = button;
    return c;
}

}  // namespace

void addChat(Object& canvas, Hud& hud, bool phone) {
    // Newest last, growing up from the bottom left corner; on a phone, where the joystick holds
    // that corner, down from the top beside the meters.
    Object& feed = theme::makeStack(canvas, "Chat", StackAxis::Vertical, 10);
    if (phone)
        feed.get<UiRect>()->place({0, 1}, {kChatWidth, 0}, {kEdge + kColumn + 30, -kEdge});
    else
        feed.get<UiRect>()->place({0, 0}, {kChatWidth, 0}, {kEdge, kEdge});
    feed.add<ContentFit>();
    feed.get<StackLayout>()->expandCross = false;
    hud.chatPanel = &feed;
    hud.chatLine = chatLine();
}

void addTalk(Object& canvas, Hud& hud, const Words& say, bool phone) {
    // The choices, right of the middle where the student's face is framed; on a phone clear of the
    // weapon slots above the right thumb.
    const float height = phone ? 88 : 72, reach = phone ? 130 : 112;
    Object& panel = canvas.scene().create("Talk Choices", &canvas);
    panel.add<UiRect>().place({1, 0.5f}, {560, 2 * reach + height + 60}, {phone ? -470.0f : -kEdge, 60});
    panel.add<CanvasGroup>();
    choice(panel, "Hi", say("Hi"), "Y", {0, reach}, height);
    choice(panel, "Compliment", say("Compliment"), "Interact", {-140, 0}, height);
    choice(panel, "Follow", say("Follow"), "Kill", {140, 0}, height);
    choice(panel, "Bye", say("Bye"), "A", {0, -reach}, height);

    Object& bar = canvas.scene().create("Time", &panel);
    bar.add<UiRect>().place({0.5f, 0}, {360, 14}, {0, 0});
    auto& track = bar.add<UiImage>();
    track.color = theme::kTrack;
    track.cornerRadius = 7;
    track.raycastTarget = false;
    Object& fill = canvas.scene().create("Fill", &bar);
    fill.add<UiRect>();
    auto& f = fill.add<UiImage>();
    f.color = theme::kPink;
    f.cornerRadius = 7;
    f.raycastTarget = false;
    auto& slider = bar.add<Slider>();
    slider.interactable = false;
    slider.fill = fill.get<UiRect>();
    slider.setValueWithoutNotify(1);
    hud.talkTime = &slider;

    panel.add<Animator>().setController(showHideMotion(panel, "Close", false, {90, 0}, true));
    panel.setActive(false);
    hud.talkChoices = &panel;

    // The dialogue box, from the chat feed's right to the right edge (the weapon display, which
    // shares that corner, does not show while she talks); on a phone between the thumbs.
    theme::DialogueBox box = theme::makeDialogueBox(canvas, "", "", 1000);
    box.root->setName("Talk line");
    UiRect& r = *box.root->get<UiRect>();
    r.anchorMin = {0, 0}, r.anchorMax = {1, 0}, r.pivot = {0.5f, 0};
    float left = phone ? 500 : kEdge + kChatWidth + 30, right = phone ? 640 : kEdge;
    r.sizeDelta = {-(left + right), 200};
    r.anchoredPosition = {(left - right) / 2, phone ? 30.0f : kEdge};
    if (Object* plate = box.root->find("Name plate")) plate->setActive(false);
    box.next->setActive(false);
    box.line->object().get<UiRect>()->stretch(44, 130, 30, 30);
    box.line->fontSize = 34;
    box.line->text.clear();
    hud.talkLine = box.line;

    Object& skip = canvas.scene().create("Skip", box.root);
    skip.add<UiRect>().place({1, 0.5f}, {84, 84}, {-30, 0});
    auto& pic = skip.add<UiImage>();
    pic.image = phone ? kit::icon("tap") : kit::keyIcon(canvas.scene().engine(), "E");
    pic.preserveAspect = true;
    if (phone) skip.add<TouchButton>().button = "Interact";
    hud.talkSkip = &pic;
    hud.talkSkipPicture = skipPicture();
    box.root->setActive(false);

    auto& show = canvas.add<DialogueShow>();
    show.box = box.motion;
    show.line = box.line;
    show.choices = &panel;
}

}  // namespace tov::school::screen
