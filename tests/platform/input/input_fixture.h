#pragma once
// A headless engine with its input layer, and a record of what the log said.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace tov::testing {

/// Keeps every error logged during a test; a test that expects none checks `errors` is empty.
class LogCapture {
public:
    LogCapture() {
        log::setSink([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() { log::setSink({}); }
    std::vector<std::string> errors;
};

class InputTest : public ::testing::Test {
protected:
    explicit InputTest(EngineConfig config = {.headless = true})
        : engine(config), in(engine.service<Input>()) {}
    void TearDown() override { EXPECT_TRUE(logged.errors.empty()) << logged.errors.front(); }
    /// One frame of 1/60 s: frameStart takes in what was fed.
    void frame() { engine.frame(1 / 60.0); }

    LogCapture logged;
    Engine engine;
    Input& in;
};

}  // namespace tov::testing
