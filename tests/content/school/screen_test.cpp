// The school's play screen as its builder makes it: every part the rules are handed exists and is
// where the rules expect it, its panels show and hide through the parameters the rules set, its
// words follow the chosen language, its buttons reach the rules, and nothing overlaps or runs out of
// its plate at any shape of screen, on a desktop or a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/icons.h"
#include "content/scenes/school/setup.h"
#include "core/config/config_game.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "eliminations/weapons/weapons.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/text/localization.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/system.h"
#include "platform/ui/touch.h"

namespace tov::test {
namespace {

// Opens the play screen in a headless engine whose "Play" scene holds only what
// school::addInterface builds; a test adds any rules it needs itself. Opening is left to the tests
// instead of SetUp, so one test can open several times with another device, language or size. A
// test that does so calls TearDown() and clears `errors` between openings.
class PlayScreen : public ::testing::Test {
protected:
    void open(bool phone = false, const char* locale = "en", IVec2 size = {1280, 720}) {
        // The game's state is global and outlives the engine, so each opening starts from a fresh
        // one; a flag such as isNpcFollow would otherwise carry over into the next round.
        state = {};
        engine = std::make_unique<Engine>(EngineConfig{.headless = true, .touch = phone});
        // Set before the scene loads, so that errors logged while the interface is built are
        // collected too. The sink holds `this`, which is why TearDown() must take it out before
        // the fixture goes.
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        // Chosen before the load, so the interface is built with the player's language already in
        // place.
        engine->service<Localization>().setLocale(locale);
        engine->addScene("Play", [this](Scene& s) -> LoadTask {
            // open() brings the count to 1 and a retry to 2. Each load also replaces `hud`, so its
            // pointers belong to the scene built last.
            ++loads;
            hud = school::addInterface(s);
            co_return;
        });
        // An empty scene is enough for the "Main menu" button to have somewhere to lead.
        engine->addScene("MainMenu", [](Scene&) -> LoadTask { co_return; });
        ASSERT_TRUE(engine->loadSceneNow("Play"));
        // The size is set once the scene stands; the frames that follow let the layout take it up
        // before a test measures anything.
        engine->setScreenSize(size);
        run(0.1f);
    }
    void TearDown() override {
        // The engine goes first, while the sink still listens, so an error logged during its
        // destruction also fails the test.
        engine.reset();
        log::setSink({});
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    void run(float seconds) {
        // Steps in whole frames of 1/60 s: run(0.05f) plays three, at t = 0, 1/60 and 2/60. Any
        // time above zero plays at least one.
        for (float t = 0; t < seconds; t += 1 / 60.0f) engine->frame(1 / 60.0);
    }
    Scene& scene() { return *engine->scene(); }
    // The object must carry a CanvasGroup; there is no check for null here.
    static float alpha(Object& o) { return o.get<CanvasGroup>()->alpha; }

    std::unique_ptr<Engine> engine;
    school::Hud hud;
    int loads = 0;
    std::vector<std::string> errors;
};

TEST_F(PlayScreen, EveryPartTheRulesAreHandedIsThereAndWhatWaitsIsHidden) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        open(phone);
        // Held as const void* so that objects and components of different types fit in one list. A
        // failure gives the index in reading order: "part 6" is periodLabel.
        const void* parts[] = {hud.canvas,           hud.touchControls,
                               hud.lookPanel,        hud.joystick,
                               hud.banner,           hud.widgetLayer,
                               hud.periodLabel,      hud.dayLabel,
                               hud.clockLabel,       hud.countdown,
                               hud.countdownLabel,   hud.blackScreen,
                               hud.reputationSlider, hud.reputationLabel,
                               hud.reputationStage,  hud.reputationWarning,
                               hud.sanityLabel,      hud.weaponSelection,
                               hud.weaponRight,      hud.weaponBack,
                               hud.weaponLeft,       hud.weaponSelectionTouch,
                               hud.weaponRightTouch, hud.weaponBackTouch,
                               hud.weaponLeftTouch,  hud.chatPanel,
                               hud.talkChoices,      hud.talkTime,
                               hud.talkLine,         hud.talkSkip,
                               hud.reactionPicture,  hud.gameOverMenu};
        for (size_t i = 0; i < std::size(parts); ++i) EXPECT_NE(parts[i], nullptr) << "part " << i;
        for (const ImagePtr& p :
             {hud.reputationStages[0], hud.reputationStages[1], hud.reputationStages[2], hud.selectionHand,
              hud.selectionRight, hud.selectionBack, hud.selectionLeft, hud.talkSkipPicture})
            EXPECT_NE(p, nullptr);
        // The chat line is a template to instantiate, not an object in the scene, so it is tested
        // by its truth value.
        EXPECT_TRUE(bool(hud.chatLine));

        // The prompts' layer: the canvas's first child, the whole screen, and no layout of its own.
        ASSERT_EQ(hud.canvas->child(0), hud.widgetLayer);
        // The numbers are open()'s default size; another size here needs another rectangle.
        EXPECT_EQ(hud.widgetLayer->get<UiRect>()->rect(), (Rect{0, 0, 1280, 720}));
        EXPECT_EQ(hud.widgetLayer->get<StackLayout>(), nullptr);

        for (Object* waiting : {hud.countdown, hud.blackScreen, hud.gameOverMenu, hud.talkChoices,
                                hud.reputationWarning, hud.reactionPicture, &hud.dayLabel->object()})
            EXPECT_FALSE(waiting->activeSelf()) << waiting->name();
        // The game over hides the play, never the feed it speaks in nor its own menu.
        for (Object* kept : {hud.chatPanel, hud.gameOverMenu, hud.blackScreen})
            EXPECT_EQ(std::count(hud.playInterface.begin(), hud.playInterface.end(), kept), 0)
                << kept->name();
        for (Object* hidden : hud.playInterface) EXPECT_NE(hidden, nullptr);
        // Exactly one entry: a missing one and a doubled one both fail.
        EXPECT_EQ(std::count(hud.playInterface.begin(), hud.playInterface.end(), hud.touchControls), 1);
        // Called by hand so that this pass's engine and sink are gone before the next open().
        // GoogleTest calls it once more after the test, which then finds no engine and, since the
        // errors are cleared below, nothing to report.
        TearDown();
        errors.clear();
    }
}

TEST_F(PlayScreen, ShowAndCloseMoveTheirPanels) {
    open();
    Object& weapons = hud.weaponSelection->object();
    auto* anim = weapons.get<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(alpha(weapons), 0) << "hidden until a slot is chosen";
    anim->setBool("Show", true);
    // The fade has to be finished within this time, as the alpha is compared with its end value
    // and not with a range.
    run(0.4f);
    EXPECT_FLOAT_EQ(alpha(weapons), 1);
    anim->setBool("Show", false);
    run(0.4f);
    EXPECT_FLOAT_EQ(alpha(weapons), 0);

    // The talk opens its choices by showing them, and closes them with "Close" before it hides them.
    Object& talk = *hud.talkChoices;
    talk.setActive(true);
    run(0.4f);
    EXPECT_FLOAT_EQ(alpha(talk), 1);
    talk.get<Animator>()->setBool("Close", true);
    run(0.4f);
    EXPECT_FLOAT_EQ(alpha(talk), 0);
    // Put back before the panel opens again, so the second opening starts with the same parameters
    // as the first.
    talk.get<Animator>()->setBool("Close", false);
    // No frame runs between hiding and showing, so the panel has to start afresh from the switch
    // alone.
    talk.setActive(false);
    talk.setActive(true);
    run(0.4f);
    EXPECT_FLOAT_EQ(alpha(talk), 1) << "opened again, it shows again";
}

TEST_F(PlayScreen, TheChoicesWearTheKeysOfTheDeviceAndSpeakThePlayersLanguage) {
    open(false, "de");
    Engine& e = *engine;
    auto& config = scene().create("Manager").add<ConfigGame>();
    // `keys`, `pads` and `names` share the order of the choices' children: child 2, "Follow",
    // wears D on the keyboard and B on the pad.
    ImagePtr keys[] = {kit::keyIcon(e, "W"), kit::keyIcon(e, "A"), kit::keyIcon(e, "D"),
                       kit::keyIcon(e, "S")};
    ImagePtr pads[] = {kit::padIcon(e, kit::PadButton::Y), kit::padIcon(e, kit::PadButton::X),
                       kit::padIcon(e, kit::PadButton::B), kit::padIcon(e, kit::PadButton::A)};
    config.KeyW = keys[0], config.KeyA = keys[1], config.KeyD = keys[2], config.KeyS = keys[3];
    config.KeyWController = pads[0], config.KeyAController = pads[1], config.KeyDController = pads[2],
    config.KeySController = pads[3];
    config._talkUI = hud.talkChoices;
    const char* names[] = {"Hi", "Compliment", "Follow", "Bye"};
    // The choices are still hidden during this loop, so their icons must already be right before a
    // talk opens them.
    for (bool pad : {false, true}) {
        state.ConfigGame.isController = pad;
        run(0.05f);
        for (int i = 0; i < 4; ++i) {
            Object* key = hud.talkChoices->child(i)->find("Key");
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->get<UiImage>()->image, pad ? pads[i] : keys[i]) << names[i];
        }
    }
    // Open, as a talk opens it: the words are the player's from its first frame.
    hud.talkChoices->setActive(true);
    run(0.05f);
    // Looks the label up anew at each call, so each check reads what is shown at that moment.
    auto followLabel = [&] { return hud.talkChoices->child(2)->getInChildren<Label>(true); };
    EXPECT_EQ(followLabel()->text, "Folge mir");
    // The same child changes its words with this flag; it is not swapped for another choice.
    state.ConfigGame.isNpcFollow = true;
    run(0.05f);
    EXPECT_EQ(followLabel()->text, "Nicht mehr folgen");
    EXPECT_EQ(followLabel()->englishText, "Stop Following") << "scripts still know it";

    // The rules write the period in English; the player reads it in hers.
    hud.periodLabel->text = "Lunch Time";
    // The translation replaces the English in the label's own text, so what is read back here is
    // no longer what was written.
    run(0.05f);
    EXPECT_EQ(hud.periodLabel->text, "Mittagspause");
    hud.periodLabel->text = "Going home";
    run(0.05f);
    EXPECT_EQ(hud.periodLabel->text, "Going home") << "what the table does not know is shown as it is";
}

TEST_F(PlayScreen, TheGameOversMenuFreesTheCursorHoldsTheSelectionAndReachesTheRules) {
    for (const char* button : {"Retry", "Main menu"}) {
        SCOPED_TRACE(button);
        open();
        // The buttons are to act on the rules, so the component is added by the test and given
        // three frames before the menu opens.
        scene().create("Game Over").add<GameOver>();
        run(0.05f);
        // Locked first, so that finding the cursor free later shows that the menu released it.
        engine->service<Input>().setCursorLock(CursorLock::Locked);
        hud.gameOverMenu->setActive(true);
        run(0.5f);
        EXPECT_EQ(engine->service<Input>().cursorLock(), CursorLock::None);
        auto& ui = scene().system<UiSystem>();
        ASSERT_NE(ui.selected(), nullptr);
        EXPECT_EQ(ui.selected()->object().name(), "Retry");
        // Drops the selection, as a click on empty ground might; the menu has three frames to
        // choose a button again.
        ui.setSelected(nullptr);
        run(0.05f);
        ASSERT_NE(ui.selected(), nullptr) << "a pad always has a button to press";
        Object* control = ui.findControl(button);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(ui.reachable(*control));
        // Goes straight to the component without a pointer, which is why reachable() is asked
        // first. The next test takes the pointer's way.
        control->get<Button>()->click();
        run(0.2f);
        if (std::string(button) == "Retry")
            EXPECT_EQ(loads, 2) << "the day is played again";
        else
            EXPECT_EQ(engine->scene()->name(), "MainMenu");
        TearDown();
        errors.clear();
        // Each pass counts from its own open(), so the 2 expected after a retry holds whatever the
        // order of the buttons.
        loads = 0;
    }
}

TEST_F(PlayScreen, RetryAnswersAPointerClickWhileTheMenuFadesIn) {
    open();
    scene().create("Game Over").add<GameOver>();
    run(0.05f);
    Input& in = engine->service<Input>();
    in.setCursorLock(CursorLock::Locked);
    hud.gameOverMenu->setActive(true);
    auto& ui = scene().system<UiSystem>();
    // The player's pointer rests where the button comes, and she clicks as soon as she sees it.
    Rect at{};
    // Stops at the first frame that gives the button a width, or after 30 frames, half a second.
    // If it never appears, `at` stays empty and the assertion below ends the test.
    for (int f = 0; f < 30 && at.w == 0; ++f) {
        engine->frame(1 / 60.0);
        if (Object* retry = ui.findControl("Retry")) at = ui.controlRect(*retry);
    }
    ASSERT_GT(at.w, 0);
    // Move, press and release each get a frame of their own, so that the interface sees the
    // pointer arrive before the button goes down, and sees it held before it comes up.
    in.feedMouseMove(at.center(), {0, 0});
    engine->frame(1 / 60.0);
    in.feedMouseButton(0, true);
    engine->frame(1 / 60.0);
    in.feedMouseButton(0, false);
    run(0.2f);
    EXPECT_EQ(loads, 2) << "the day is played again";
}

TEST_F(PlayScreen, APhonesSlotButtonsChooseTheirSlot) {
    open(true);
    Object& player = scene().create("Player");
    player.add<Animator>();
    auto& inventory = player.add<WeaponInventory>();
    // The inventory gets its pictures and displays before the first frame runs with it. Its `up`
    // takes the hand's picture.
    inventory.up = hud.selectionHand, inventory.right = hud.selectionRight;
    inventory.back = hud.selectionBack, inventory.left = hud.selectionLeft;
    inventory._image = hud.weaponSelection, inventory._imageMobile = hud.weaponSelectionTouch;
    inventory.rightImg = hud.weaponRight, inventory.backImg = hud.weaponBack,
    inventory.leftImg = hud.weaponLeft;
    inventory.rightImgMobile = hud.weaponRightTouch, inventory.backImgMobile = hud.weaponBackTouch;
    inventory.leftImgMobile = hud.weaponLeftTouch;
    run(0.1f);
    // Each slot differs from the one before it, so every click after the first has to change both
    // the chosen name and the picture.
    const std::pair<const char*, ImagePtr> slots[] = {{"Back", hud.selectionBack},
                                                      {"Left", hud.selectionLeft},
                                                      {"Right", hud.selectionRight},
                                                      {"Hand", hud.selectionHand}};
    Object* cross = hud.touchControls->find("Weapon Slots");
    ASSERT_NE(cross, nullptr);
    for (auto& [slot, picture] : slots) {
        Object* plate = cross->find(std::string(slot) + "/Plate");
        ASSERT_NE(plate, nullptr) << slot;
        // The height limit below comes to 720 / 65 * 7, about 77.5 pixels.
        Rect r = plate->get<UiRect>()->rect();
        // Thumb-sized: at least 7 mm on a phone that shows 720 lines over 65 mm.
        EXPECT_GE(r.h, 720 / 65.0f * 7) << slot;
        plate->get<Button>()->click();
        run(0.05f);
        EXPECT_EQ(inventory._weaponString, slot);
        EXPECT_EQ(hud.weaponSelectionTouch->image, picture) << slot;
    }
    EXPECT_FLOAT_EQ(alpha(hud.weaponSelection->object()), 0) << "a phone never flashes the desktop's display";
}

// --- Layout --------------------------------------------------------------------------------------

bool overlap(const Rect& a, const Rect& b) {
    // Pieces may run into each other by half a pixel, which absorbs rounding. With `a` spanning x
    // 0 to 100, a `b` that starts at 99.6 is still apart, while one at 99.4 overlaps if their
    // heights meet too.
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
           b.y < a.y + a.h - 0.5f;
}
bool inside(const Rect& inner, const Rect& outer) {
    // The same half pixel is allowed outward: on a screen 1280 wide, a right edge at 1280.5 passes
    // and one at 1281 does not.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}
// What a piece covers on screen: its own rect and every drawn part of it that reaches outside.
Rect covered(const Object& o) {
    Rect r = o.get<UiRect>()->rect();
    for (UiRect* part : o.getAllInChildren<UiRect>()) {
        // Hidden parts and those without a Graphic draw nothing, so they do not widen the result.
        if (!part->object().active() || !part->object().get<Graphic>()) continue;
        Rect p = part->rect();
        // Grows the box to hold both: a piece from x 0 to 100 with a part from 90 to 130 becomes 0
        // to 130. The result is one rectangle, so empty space between parts counts as covered.
        float x0 = std::min(r.x, p.x), y0 = std::min(r.y, p.y);
        float x1 = std::max(r.x + r.w, p.x + p.w), y1 = std::max(r.y + r.h, p.y + p.h);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

// `phone` turns on touch in the engine and also decides which pieces the layout test expects to
// see.
struct Screen {
    const char* name;
    IVec2 size;
    bool phone;
};
const Screen kScreens[] = {{"720p 4:3", {960, 720}, false},   {"720p 16:9", {1280, 720}, false},
                           {"720p 21:9", {1680, 720}, false}, {"2160p 16:9", {3840, 2160}, false},
                           {"phone 16:9", {1280, 720}, true}, {"phone 19.5:9", {1560, 720}, true},
                           {"phone 21:9", {1680, 720}, true}};
// The longest of the rules' own texts that these parts show.
const char* kLongLine =
    "I think it's best if I don't do that. Maybe another time, when you have cleaned yourself up a bit.";

// The parameter is the locale, so each language passes or fails as a test of its own, while the
// screens and the two states are looped over inside it.
class PlayScreenLayout : public PlayScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayScreenLayout, NothingOverlapsLeavesTheScreenOrRunsOutOfItsPlate) {
    for (const Screen& s : kScreens) {
        for (bool talking : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (talking ? ", talking" : ", playing"));
            open(s.phone, GetParam(), s.size);
            hud.periodLabel->text = "Before Class";
            hud.dayLabel->text = "Quarta-feira";  // the longest of the days' names
            hud.dayLabel->object().setActive(true);
            hud.clockLabel->text = "12:35PM";
            hud.reputationLabel->text = "-100";
            hud.sanityLabel->text = "100%";
            // Several long lines fill the feed, so its piece is measured with content and not
            // empty.
            for (int i = 0; i < 3; ++i) {
                Object& line = scene().instantiate(hud.chatLine, Vec3{0}, kIdentity, hud.chatPanel);
                line.getInChildren<Label>(true)->text = "Did you hurt someone? Stay away from me!";
            }
            // Every piece is compared with every other, so none listed here may lie inside
            // another: it would be reported as an overlap.
            std::vector<std::pair<std::string, Object*>> pieces = {
                {"top left", hud.reputationWarning->parent()}, {"chat", hud.chatPanel}};
            // The two states show different pieces, and only those of the same state have to keep
            // clear of one another.
            if (talking) {
                hud.reputationWarning->setActive(true);
                hud.talkChoices->setActive(true);
                hud.talkLine->text = kLongLine;
                state.ConfigGame.isNpcFollow = true;  // "Stop Following", the longest choice
                pieces.push_back({"choices", hud.talkChoices});
                pieces.push_back({"dialogue", hud.talkLine->object().parent()});
            } else {
                hud.countdown->setActive(true);
                hud.countdownLabel->text = "Police arrive in 01:05";
                hud.reactionPicture->setActive(true);
                pieces.push_back({"countdown", hud.countdown});
                pieces.push_back({"reaction", hud.reactionPicture});
                if (!s.phone) {
                    // This display is shown through its animator's parameter, where the other
                    // pieces are switched on with setActive.
                    hud.weaponSelection->object().get<Animator>()->setBool("Show", true);
                    pieces.push_back({"weapons", &hud.weaponSelection->object()});
                }
            }
            if (s.phone) {
                pieces.push_back({"weapon slots", &hud.weaponSelectionTouch->object()});
                pieces.push_back({"joystick", hud.joystick});
                // Picked by component, so a touch button added directly under the touch controls
                // is checked without being listed here.
                for (Object* b : hud.touchControls->children())
                    if (b->get<TouchButton>()) pieces.push_back({b->name(), b});
            }
            // A desktop has no touch controls: the school's manager hides them.
            hud.touchControls->setActive(s.phone);
            // Comes after all texts and switches are set, so translation, layout and fades have
            // settled before anything is measured.
            run(0.5f);
            const Rect screen{0, 0, float(s.size.x), float(s.size.y)};
            for (auto& [name, o] : pieces) {
                // covered() skips inactive parts, so for a hidden piece it would give only the
                // bare rect and the checks would mean little.
                ASSERT_TRUE(o->active()) << name;
                EXPECT_TRUE(inside(covered(*o), screen)) << name << " leaves the screen";
            }
            for (size_t i = 0; i < pieces.size(); ++i)
                for (size_t j = i + 1; j < pieces.size(); ++j) {
                    Object &a = *pieces[i].second, &b = *pieces[j].second;
                    bool apart = !overlap(covered(a), covered(b));
                    // The width serves as the diameter. Two buttons 100 wide whose centres lie 71
                    // across and 71 up are about 100.4 apart, enough for the discs although their
                    // square corners overlap.
                    if (a.get<TouchButton>() && b.get<TouchButton>()) {
                        // Round thumb buttons: their discs keep apart, whatever their corners do.
                        Rect ra = a.get<UiRect>()->rect(), rb = b.get<UiRect>()->rect();
                        apart = glm::length(ra.center() - rb.center()) >= (ra.w + rb.w) / 2;
                    }
                    EXPECT_TRUE(apart) << pieces[i].first << " and " << pieces[j].first;
                }
            // Goes through all the canvas's labels, not only those in `pieces`; hidden or empty
            // ones have nothing to overflow.
            for (Label* l : hud.canvas->getAllInChildren<Label>()) {
                if (!l->object().active() || l->text.empty()) continue;
                // The size check that follows takes the smaller of 80% and 20: a label set at 30
                // may shrink to 20, one set at 20 to 16.
                EXPECT_FALSE(l->overflowing()) << '"' << l->text << '"';
                // Shrunk to fit, a word on the play screen stays readable.
                EXPECT_GE(l->shownFontSize(), std::min(l->fontSize * 0.8f, 20.0f)) << '"' << l->text << '"';
            }
            TearDown();
            errors.clear();
        }
    }
}

// Each locale runs seven screens in two states, so the six make 84 openings; a new language adds
// 14.
INSTANTIATE_TEST_SUITE_P(Locales, PlayScreenLayout, ::testing::Values("en", "pt-BR", "es", "fr", "de", "it"));

}  // namespace
}  // namespace tov::test
