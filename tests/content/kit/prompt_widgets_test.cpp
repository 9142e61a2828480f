// The floating hold prompt and marker that scenes give every usable thing: the parts the rules
// look for are where they look, the ring shows the hold, and the pill fits what it says.
#include <gtest/gtest.h>

#include "content/kit/prompt_widgets.h"
#include "core/config/config_game.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace tov::test {
namespace {

// Each test runs on a headless engine with one scene, whose canvas holds a stretched layer. SetUp
// loads that scene before the test body, so layer is set by the time a widget is instantiated
// under it. The tests then run frames and read the components the widget carries. TearDown fails a
// test that logged an error, which is why SetUp zeroes the count first.
struct PromptWidgets : ::testing::Test {
    Engine engine{EngineConfig{.headless = true, .fixedFrames = true}};
    Object* layer = nullptr;

    void SetUp() override {
        log::resetErrorCount();
        engine.addScene("Play", [this](Scene& s) -> LoadTask {
            Object& canvas = s.create("Canvas");
            canvas.add<UiRect>();
            canvas.add<Canvas>();
            layer = &s.create("Widgets", &canvas);
            layer->add<UiRect>().stretch();
            co_return;
        });
        engine.loadSceneNow("Play");
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
    Scene& scene() { return *engine.scene(); }
};

TEST_F(PromptWidgets, ThePromptHasTheButtonTheLabelAndTheSliderTheRulesUse) {
    Object& w = scene().instantiate(kit::floatingPrompt(names::kKill), Vec3{0}, kIdentity, layer);
    engine.frame(1 / 60.0);
    auto* button = w.getInChildren<CheckPromptButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->_inputButtonName, names::kKill);
    EXPECT_EQ(button->object().tag(), names::kPromptBackground) << "so the hub dresses its icon";
    EXPECT_TRUE(button->object().get<UiImage>());
    auto* label = w.getInChildren<Label>();
    auto* slider = w.getInChildren<Slider>();
    ASSERT_TRUE(label);
    ASSERT_TRUE(slider);

    label->text = "Talk to Aoi";
    // Frames run between setting the text and reading the width, so that the width belongs to the
    // new text.
    engine.frame(1 / 60.0);
    engine.frame(1 / 60.0);
    float shortWidth = label->object().get<UiRect>()->rect().w;
    label->text = "Talk to the student council president";
    engine.frame(1 / 60.0);
    engine.frame(1 / 60.0);
    // The margin is relative: if the short text gave 100, the long one must give more than 150, so
    // a rect of fixed width fails.
    EXPECT_GT(label->object().get<UiRect>()->rect().w, shortWidth * 1.5f) << "the pill grows with its text";

    auto* pill = w.getInChildren<kit::PromptPill>();
    ASSERT_TRUE(pill);
    ASSERT_TRUE(pill->ring);
    // The value is set without notifying, so the ring has to take 0.6 from the slider during the
    // next frame and not from a change event.
    slider->setValueWithoutNotify(0.6f);
    engine.frame(1 / 60.0);
    EXPECT_FLOAT_EQ(pill->ring->fillAmount, 0.6f);
}

TEST_F(PromptWidgets, TheMarkerIsOnePicture) {
    Object& m = scene().instantiate(kit::floatingMarker(), Vec3{0}, kIdentity, layer);
    engine.frame(1 / 60.0);
    auto* image = m.get<UiImage>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->image);
    EXPECT_FALSE(m.getInChildren<Label>());
}

}  // namespace
}  // namespace tov::test
