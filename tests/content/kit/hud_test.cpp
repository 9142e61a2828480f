// The play screen's display at every shape and size the game supports: its pieces stay on the
// screen, never overlap one another, leave the middle free, and no text runs out of its plate, in
// English and in the longest of the other languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit/icons_hud.h"
#include "content/scenes/school/setup.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/system.h"

namespace tov::test {
namespace {

struct Screen {
    const char* name;
    IVec2 size;
};
// Two heights, each in three shapes: 2160 is three times 720, so each width triples too (960 to
// 2880, 1680 to 5040). A piece that only fits at one scale fails at the other.
const Screen kScreens[] = {{"720p 4:3", {960, 720}},     {"720p 16:9", {1280, 720}},
                           {"720p 21:9", {1680, 720}},   {"2160p 4:3", {2880, 2160}},
                           {"2160p 16:9", {3840, 2160}}, {"2160p 21:9", {5040, 2160}}};

// Half a pixel of shared edge is forgiven, so neighbours that touch after rounding don't count.
// With a ending at x = 100, b starting at 99.6 is clear of it, but b starting at 99 overlaps if
// the two also meet in y.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
           b.y < a.y + a.h - 0.5f;
}
// The same half pixel is allowed here, outwards on each side.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// A worst case that no single language gives: the texts mix Portuguese, German and French. Fields
// not set here keep the defaults of HudContent.
kit::HudContent longest() {
    kit::HudContent c;
    c.period = "Depois das aulas";
    c.day = "Segunda-feira, semana 1";
    c.reputationCaption = "Reputação";
    c.sanityCaption = "Geistige Gesundheit";
    c.objectiveHeading = "Aufgabe";
    c.objective = "Finde heraus, wen Aoi nach dem Unterricht auf dem Dach trifft, bevor es dunkel wird.";
    c.chat = {{"Aoi", "Alguém viu o meu caderno? Deixei na sala de música depois do almoço."},
              {"Ren", "Wir treffen uns nach dem Unterricht am Tor, ja?"},
              {"Mei", "Je ne sais pas où elle est passée."}};
    c.yen = "1.234.567";
    c.promptAction = "Conversar com a presidente do conselho estudantil";
    return c;
}

// The parameter picks the texts: true for longest(), false for the defaults. Errors logged while a
// test runs are gathered in `errors`, which the tests expect to be empty at their end.
class HudLayout : public ::testing::TestWithParam<bool> {
protected:
    explicit HudLayout(EngineConfig config = {.headless = true}) : engine(config) {
        // The sink holds `this`, so it must not outlive the fixture. It is set after the engine is
        // built, so errors logged during that construction are not gathered.
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        engine.addScene("Play", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Play");
    }
    // This body runs before the members are destroyed, so nothing logged while the engine shuts
    // down reaches `errors`.
    ~HudLayout() override { log::setSink({}); }
    // Rects must be read only after this: the new size is set first, then three frames run at that
    // size.
    void settle(IVec2 size) {
        engine.setScreenSize(size);
        for (int i = 0; i < 3; ++i) engine.frame(1 / 60.0);
    }
    std::vector<std::string> errors;
    Engine engine;
};

TEST_P(HudLayout, ThePiecesFitEveryScreenApartAndClearOfTheMiddle) {
    Scene& scene = *engine.scene();
    Object& canvas = theme::makeCanvas(scene, "Play");
    // Built once and then resized through every screen, so a piece that keeps a size or place from
    // the screen before is caught too.
    kit::Hud hud = kit::buildHud(canvas, engine, GetParam() ? longest() : kit::HudContent{});
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        settle(s.size);
        Rect screen{0, 0, float(s.size.x), float(s.size.y)};
        // The middle third across and the middle half up and down stay free for the world.
        Rect middle{screen.w / 3, screen.h / 4, screen.w / 3, screen.h / 2};
        // At 1280 by 720 that middle runs from about x 427 to 853 and from y 180 to 540.
        auto pieces = hud.pieces();
        for (size_t i = 0; i < pieces.size(); ++i) {
            Rect a = pieces[i].second->get<UiRect>()->rect();
            // Checked first because an empty rect in a corner would pass the tests below without
            // showing anything.
            EXPECT_GT(a.w * a.h, 0) << pieces[i].first;
            EXPECT_TRUE(inside(a, screen)) << pieces[i].first << " leaves the screen";
            EXPECT_FALSE(overlap(a, middle)) << pieces[i].first << " covers the middle";
            // Starting at i + 1 compares each pair once and never a piece with itself; overlap()
            // gives the same answer either way round.
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(overlap(a, pieces[j].second->get<UiRect>()->rect()))
                    << pieces[i].first << " and " << pieces[j].first;
        }
        for (Label* l : scene.findAll<Label>()) {
            EXPECT_FALSE(l->overflowing()) << l->text;
            // The plate is the nearest ancestor with a UiImage. A label that finds none, or only
            // the canvas, has just its own overflow checked.
            const Object* plate = l->object().parent();
            while (plate && !plate->get<UiImage>()) plate = plate->parent();
            if (plate && plate != &canvas)
                EXPECT_TRUE(inside(l->object().get<UiRect>()->rect(), plate->get<UiRect>()->rect()))
                    << l->text;
        }
    }
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// On a phone the display makes room for the thumbs: the play screen's joystick and buttons touch
// none of its pieces.
class TouchHudLayout : public HudLayout {
protected:
    // This replaces the base's default config as a whole, so headless has to be given again.
    TouchHudLayout() : HudLayout({.headless = true, .touch = true}) {}
};

TEST_P(TouchHudLayout, ThePiecesKeepClearOfTheThumbsControls) {
    // The controls come first because the display is built on their canvas.
    school::Hud controls = school::addInterface(*engine.scene());
    kit::Hud hud = kit::buildHud(*controls.canvas, engine, GetParam() ? longest() : kit::HudContent{});
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        settle(s.size);
        std::vector<Object*> thumbs{controls.joystick};
        for (auto* b : engine.scene()->findAll<TouchButton>()) thumbs.push_back(&b->object());
        // The joystick and at least two buttons; without this, a screen with no buttons would pass
        // with almost nothing compared.
        ASSERT_GE(thumbs.size(), 3u);
        for (auto& [name, piece] : hud.pieces())
            for (Object* t : thumbs)
                EXPECT_FALSE(overlap(piece->get<UiRect>()->rect(), t->get<UiRect>()->rect()))
                    << name << " and " << t->name();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A derived fixture is a suite of its own and needs its own instantiation; the tests of HudLayout
// are not run again with touch on.
INSTANTIATE_TEST_SUITE_P(Languages, TouchHudLayout, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Longest" : "English"; });

INSTANTIATE_TEST_SUITE_P(Languages, HudLayout, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Longest" : "English"; });

}  // namespace
}  // namespace tov::test
