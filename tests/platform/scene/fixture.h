#pragma once
// A headless game whose tests fail on any logged error, with the small scenes they load.

#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov::test {

struct HeadlessGame : ::testing::Test {
    Engine engine{{.headless = true}};
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
    /// Runs `n` frames of `seconds` each.
    void frames(int n, double seconds = 1 / 60.0) {
        for (int i = 0; i < n; ++i) engine.frame(seconds);
    }
    /// A scene made by `build`, loaded at once.
    Scene& open(const std::function<void(Scene&)>& build) {
        engine.addScene("A", [build](Scene& s) -> LoadTask {
            build(s);
            co_return;
        });
        engine.loadSceneNow("A");
        return *engine.scene();
    }
};

}  // namespace tov::test
