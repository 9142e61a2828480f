// Shared things: materials outlive the scenes that use them, any object or widget can be animated,
// and a shader that fails says so.

#include <memory>

#include "contract.h"
#include "platform/animation/animator.h"
#include "platform/render/detail/gl.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/renderers.h"
#include "platform/ui/rect.h"
#include "platform/ui/theme.h"

namespace tov::contract {
namespace {

TEST_F(Game, AMaterialOutlivesTheScenesThatUseItAndACopyDiesWithItsRenderer) {
    auto uniform = std::make_shared<Material>("uniform", Color{0.2f, 0.2f, 0.4f});
    // A weak pointer watches the copy without keeping it alive.
    std::weak_ptr<Material> copy;
    open([&](Scene& s) {
        for (const char* name : {"A", "B"}) s.create(name).add<MeshRenderer>().materials = {uniform};
    });
    auto* blushing = scene().find("A")->get<MeshRenderer>();
    MaterialPtr own = blushing->ownMaterial();
    own->baseColor = {1, 0.6f, 0.7f};
    copy = own;
    // The test's own reference has to go, or the copy could not expire with its renderer. The weak
    // pointer is taken first, while the copy is still reachable.
    own.reset();
    // The `co_return` makes this lambda a coroutine, which is how it can yield a `LoadTask`
    // without returning one.
    engine->addScene("Next", [&](Scene& s) -> LoadTask {
        s.create("C").add<MeshRenderer>().materials = {uniform};
        co_return;
    });
    engine->loadScene("Next");
    // The new scene is in place after this frame. `blushing` belonged to the old one, so nothing
    // below uses it.
    frames(1);
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_TRUE(copy.expired()) << "the copy went with its renderer";
    EXPECT_EQ(uniform->baseColor, (Color{0.2f, 0.2f, 0.4f})) << "the shared one is as it was";
    EXPECT_EQ(scene().find("C")->get<MeshRenderer>()->material(), uniform.get());
}

TEST_F(Game, AnAnimatorMovesAWidgetWhereItIsDrawn) {
    Object* card = nullptr;
    open([&](Scene& s) {
        Object& canvas = theme::makeCanvas(s, "Canvas");
        card = &theme::makeCard(canvas, "Card", {200, 100});
        auto clip = std::make_shared<Clip>("Rise", 1, false);
        // The empty path means the animator's own object, here the card. This curve writes through
        // a callback, the next one through a property's name.
        clip->curve("", [](Object& o, float y) { o.get<UiRect>()->visualOffset.y = y; })
            .key(0, 0)
            .key(1, 100);
        clip->curve("", "scale").key(0, 1).key(1, 2);
        auto c = std::make_shared<AnimatorController>("Widget");
        c->addLayer("Base").addState("Rise", clip);
        card->add<Animator>().setController(c);
    });
    engine->setScreenSize({1280, 720});
    frames(1);
    UiRect& rect = *card->get<UiRect>();
    // A copy, not a reference, so the later checks compare against the layout as it was after the
    // first frame.
    Rect laidOut = rect.rect();
    // By now 61 frames have run, and the checks expect the curves' last keys: an offset of 100 and
    // a scale of 2.
    frames(60);
    EXPECT_EQ(rect.rect().y, laidOut.y) << "the layout stays";
    // The offset is in layout units, so it is multiplied by the rect's scale to compare on screen:
    // at a scale of 0.5 it would be 50.
    EXPECT_NEAR(rect.screenRect().y - laidOut.y, 100 * rect.scale(), 1) << "drawn a hundred units higher";
    EXPECT_NEAR(card->localScale().x, 2, 1e-3f);
}

TEST_F(Game, AShaderThatFailsLogsAnError) {
    // Compiling shaders needs a GL context, so this test swaps in an engine that is not headless
    // and opens a small display.
    engine = std::make_unique<Engine>(EngineConfig{.headless = false});
    ASSERT_TRUE(engine->service<Display>().open({.size = {64, 64}})) << (errors.empty() ? "" : errors[0]);
    const char* vertex = "void main() { gl_Position = vec4(0.0); }";
    // "broken" uses an undeclared name and fails to compile. "unfed" compiles by itself, but the
    // vertex shader never writes `vNormal`, so the fault shows up at linking.
    struct Case {
        const char* name;
        const char* fragment;
        const char* says;
    } cases[] = {
        {"broken", "out vec4 colour; void main() { colour = vec4(nope); }", "does not compile"},
        {"unfed", "in vec3 vNormal; out vec4 colour; void main() { colour = vec4(vNormal, 1.0); }",
         "does not link"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gl::program("", vertex, c.fragment, c.name), 0u) << c.name;
        // Taking the errors inside the loop empties the list, so each case counts its own.
        auto logged = takeErrors();
        ASSERT_EQ(logged.size(), 1u) << c.name;
        EXPECT_NE(logged[0].find(c.says), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(c.name), std::string::npos) << logged[0];
    }
    // The same vertex shader with a sound fragment gives a program, so the failures above come
    // from the fragments.
    EXPECT_NE(gl::program("", vertex, "out vec4 colour; void main() { colour = vec4(1.0); }", "fine"), 0u);
}

}  // namespace
}  // namespace tov::contract
