#pragma once
// A headless game for checking the platform's promises across its modules: one scene built by the
// test, frames of a chosen length, and every error logged while a test runs. An error the test does
// not take and check fails it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov::contract {

class Game : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;

    void SetUp() override {
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        engine.reset();
        log::setSink({});
        for (auto& e : errors) ADD_FAILURE() << "unexpected error: " << e;
    }

    /// A fresh game whose scene "Test" is built by `build` and opened at once.
    Scene& open(const std::function<void(Scene&)>& build, EngineConfig config = {.headless = true}) {
        engine.reset();
        engine = std::make_unique<Engine>(config);
        engine->addScene("Test", [build](Scene& s) -> LoadTask {
            if (build) build(s);
            co_return;
        });
        engine->loadSceneNow("Test");
        return *engine->scene();
    }
    Scene& scene() const { return *engine->scene(); }
    void frames(int count, double seconds = 1 / 60.0) {
        for (int i = 0; i < count; ++i) engine->frame(seconds);
    }
    /// The errors logged so far, which the test then owns.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
};

inline float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace tov::contract
