/*
 * Each test gets its own engine, with an empty scene loaded before the test body runs. The helpers
 * feed raw events into `in` and then run frames. Logged errors collect in `errors`, and TearDown
 * fails the test if any remain.
 */
#pragma once
// A headless engine with one open scene, its interface and its input layer; helpers that act as a
// player does: move the mouse, click, touch, press keys and gamepad buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/system.h"
#include "platform/ui/theme.h"

namespace tov::testing {

class UiTest : public ::testing::Test {
protected:
    explicit UiTest(EngineConfig config = {.headless = true}) : engine(config), in(engine.service<Input>()) {
        // The sink captures `this`, so the destructor must replace it before the members go.
        // Errors logged while the engine is being constructed come too early to be collected.
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
        engine.setScreenSize({1280, 720});
        engine.addScene("Menu", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Menu");
    }
    ~UiTest() override { log::setSink({}); }
    // The message is evaluated only on failure, so front() never reads an empty list. A test that
    // expects an error must clear the list itself.
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    Scene& scene() { return *engine.scene(); }
    UiSystem& ui() { return scene().system<UiSystem>(); }
    void frame(int n = 1) {
        // Steps are fixed: frame(30) passes 30 steps of 1/60 s, half a second in all.
        for (int i = 0; i < n; ++i) engine.frame(1 / 60.0);
    }
    Vec2 middle(const Object& o) { return ui().controlRect(o).center(); }

    void moveMouse(Vec2 p) {
        in.feedMouseMove(p, {0, 0});
        frame();
    }
    void click(Vec2 p) {
        moveMouse(p);
        // Press and release go in separate frames, so a click takes three with the move.
        in.feedMouseButton(0, true);
        frame();
        in.feedMouseButton(0, false);
        frame();
    }
    void click(const Object& o) { click(middle(o)); }
    void tap(int finger, Vec2 p) {
        in.feedTouch(finger, p, TouchPhase::Began);
        frame();
        in.feedTouch(finger, p, TouchPhase::Ended);
        frame(2);
    }
    void key(const std::string& name) {
        in.feedKey(name, true);
        frame();
        in.feedKey(name, false);
        frame();
    }
    void pad(const std::string& button) {
        in.feedGamepadButton(0, button, true);
        frame();
        in.feedGamepadButton(0, button, false);
        frame();
    }

    std::vector<std::string> errors;
    // Must stay declared above `in`, whose initializer calls the engine.
    Engine engine;
    Input& in;
};

}  // namespace tov::testing
