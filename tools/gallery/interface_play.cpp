// interface-play.png: the school's own play screen, as its builder makes it, with every part shown
// that the day can show: the meters, the countdown, the feed, the weapon display, the reaction
// picture, a conversation and the game over's menu; at 16:9 and 4:3 and on phones, in four languages.
#include "content/kit/icons.h"
#include "content/scenes/school/setup.h"
#include "interface_shots.h"
#include "platform/animation/animator.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"
#include "sheet.h"

namespace tov::gallery {

namespace {
const Color kPaper = Color::hex("#FBF6F1");

// Chooses which extra parts `fill` shows. The day, clock, reputation, sanity and chat are filled
// in for all three.
enum class Moment { Playing, Talking, GameOver };

// `phone` decides three things: which engine draws the shot, whether the choices carry pad buttons
// or keys, and whether the touch controls stay visible.
struct Shot {
    const char* label;
    IVec2 size;
    const char* locale;
    Moment moment;
    bool phone;
};

// Lines in the shot's language, as the rules would write them.
struct Lines {
    const char *day, *countdown, *chat1, *chat2, *talk;
};
// The locale must match exactly: "pt-BR" gets Portuguese, while "pt" or any code not listed here
// falls through to English.
Lines linesFor(const std::string& locale) {
    if (locale == "de")
        return {"Dienstag", "Die Polizei kommt in 01:05", "Sie hat ein Messer!", "Warum ist sie voller Blut?",
                "Hallo! Wie war dein Wochenende? Ich habe dich im Park gesehen."};
    if (locale == "pt-BR")
        return {"Terça-feira", "A polícia chega em 01:05", "Ela está com uma faca!",
                "Por que ela está suja de sangue?", "Oi! Como foi o seu fim de semana? Eu te vi no parque."};
    if (locale == "fr")
        return {"Mardi", "La police arrive dans 01:05", "Elle a un couteau !",
                "Pourquoi est-elle couverte de sang ?",
                "Salut ! C'était bien, ton week-end ? Je t'ai vue au parc."};
    return {"Tuesday", "Police arrive in 01:05", "She has a knife!", "Why is she covered in blood?",
            "Hi! How was your weekend? I saw you at the park."};
}

// Null is allowed, so a part the builder did not make is passed over.
void show(Object* o) {
    if (o) o->setActive(true);
}

// `hud` is const, yet the screen changes: its members point to objects in the scene, and those are
// written to. It must come from addInterface on the same `sc`, where the new chat lines are also
// created.
void fill(Scene& sc, const school::Hud& hud, const Shot& s) {
    Lines l = linesFor(s.locale);
    hud.dayLabel->text = l.day;
    show(&hud.dayLabel->object());
    hud.clockLabel->text = "12:35PM";
    hud.periodLabel->text = "Lunch Time";
    // The label, the slider and the stage picture are set separately and have to agree: a
    // conversation shows -60 with stage 0, the other moments 35 with stage 1.
    hud.reputationLabel->text = s.moment == Moment::Talking ? "-60" : "35";
    hud.reputationSlider->setValueWithoutNotify(s.moment == Moment::Talking ? -60 : 35);
    hud.reputationStage->image = hud.reputationStages[s.moment == Moment::Talking ? 0 : 1];
    hud.sanityLabel->text = "64%";
    for (const char* text : {l.chat1, l.chat2}) {
        // Each line is a fresh copy of the chat template placed under the panel, so the template
        // itself keeps its text.
        Object& line = sc.instantiate(hud.chatLine, Vec3{0}, kIdentity, hud.chatPanel);
        line.getInChildren<Label>(true)->text = text;
    }
    if (s.moment == Moment::Playing) {
        show(hud.countdown);
        hud.countdownLabel->text = l.countdown;
        show(hud.reactionPicture);
        // A desktop shows the display for a moment after a choice; a phone keeps its own copy.
        if (!s.phone) hud.weaponSelection->object().get<Animator>()->setBool("Show", true);
        // Both copies, the desktop's and the touch one, are filled whatever the device; the last
        // step of this method hides the touch controls on a desktop.
        hud.weaponSelection->image = hud.selectionRight;
        hud.weaponSelectionTouch->image = hud.selectionRight;
        const char* held[] = {"knife", "guitar"};
        UiImage* slots[] = {hud.weaponRight, hud.weaponBack, hud.weaponRightTouch, hud.weaponBackTouch};
        // `slots` alternates right hand and back, so `i % 2` gives the knife to slots 0 and 2 and
        // the guitar to 1 and 3, the same pair on both displays.
        for (int i = 0; i < 4; ++i) {
            slots[i]->image = kit::icon(held[i % 2]);
            slots[i]->setEnabled(true);
        }
    }
    if (s.moment == Moment::Talking) {
        show(hud.talkChoices);
        show(hud.reputationWarning);
        hud.talkTime->setValueWithoutNotify(0.6f);
        hud.talkLine->text = l.talk;
        hud.talkSkip->image = hud.talkSkipPicture;
        // The keys the school's manager dresses the choices with for the device in use.
        Engine& e = sc.engine();
        // Both arrays run up, left, right, down: W, A, D, S on the keyboard and Y, X, B, A by
        // their place on the pad. The choices' children are matched by index, so the orders must
        // stay the same.
        ImagePtr keys[] = {kit::keyIcon(e, "W"), kit::keyIcon(e, "A"), kit::keyIcon(e, "D"),
                           kit::keyIcon(e, "S")};
        ImagePtr pads[] = {kit::padIcon(e, kit::PadButton::Y), kit::padIcon(e, kit::PadButton::X),
                           kit::padIcon(e, kit::PadButton::B), kit::padIcon(e, kit::PadButton::A)};
        for (int i = 0; i < 4; ++i)
            hud.talkChoices->child(i)->getInChildren<UiImage>(true)->image = s.phone ? pads[i] : keys[i];
    }
    if (s.moment == Moment::GameOver) {
        // The playing display makes way for the menu; entries of the list may be null.
        for (Object* o : hud.playInterface)
            if (o) o->setActive(false);
        show(hud.gameOverMenu);
    }
    if (!s.phone) hud.touchControls->setActive(false);
}
}  // namespace

bool interfacePlay(Engine& engine, const std::string& dir) {
    const Shot shots[] = {{"16:9, English, playing", {1280, 720}, "en", Moment::Playing, false},
                          {"16:9, German, talking", {1280, 720}, "de", Moment::Talking, false},
                          {"4:3, French, game over", {960, 720}, "fr", Moment::GameOver, false},
                          {"4:3, Portuguese, talking", {960, 720}, "pt-BR", Moment::Talking, false},
                          {"phone 19.5:9, Portuguese, playing", {1560, 720}, "pt-BR", Moment::Playing, true},
                          {"phone 16:9, German, talking", {1280, 720}, "de", Moment::Talking, true}};
    // The left column is as wide as the widest shot, the 1560 px phone, and the right one 1280.
    // Six shots in two columns make three rows, each 720 lines and 56 for the caption. A wider
    // shot or a seventh needs a larger sheet.
    Image sheet(16 + 1560 + 16 + 1280 + 16, 90 + 3 * (720 + 56), kPaper);
    caption(engine, sheet, "The school's play screen: every part it can show", {16, 16}, 40, true);
    // One touch engine serves both phone shots; the desktop shots use the caller's.
    Engine phone(EngineConfig{.headless = true, .touch = true});
    for (size_t i = 0; i < std::size(shots); ++i) {
        const Shot& s = shots[i];
        Engine& e = s.phone ? phone : engine;
        // Taken from the engine that draws this shot, as the other one's language would not matter
        // to it. The locale is set before shootUi so that the interface is built in that language.
        auto& words = e.service<Localization>();
        words.setLocale(s.locale);
        Image back = backdrop(s.size);
        Image shot = shootUi(
            e, std::string("Play ") + s.label, s.size,
            [&](Scene& sc) {
                // Built and filled within one callback, while the scene that `hud` points into
                // exists.
                school::Hud hud = school::addInterface(sc);
                fill(sc, hud, s);
            },
            &back);
        // Put back after each shot, since `engine` belongs to the caller and is used again after
        // this sheet.
        words.setLocale("en");
        // Even indices go left, odd ones right: shot 3 lands at x 16 + 1576 = 1592, y 90 + 776 =
        // 866. The wide phone shot has index 4 and so falls in the wide column; reordering the
        // list must keep it on an even index.
        IVec2 at{16 + int(i % 2) * (1560 + 16), 90 + int(i / 2) * (720 + 56)};
        blit(sheet, shot, at);
        caption(engine, sheet, s.label, {at.x, at.y + 722}, 26);
    }
    return savePng(sheet, dir + "/interface-play.png");
}

}  // namespace tov::gallery
