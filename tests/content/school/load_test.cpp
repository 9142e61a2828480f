// Loading the school: the day reloads it every morning, so a second load in the same run must build
// the very same school as the first, however much of it comes from what the first one made. And a
// benchmark of both loads.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/game.h"
#include "core/state.h"
#include "platform/log/log.h"
#include "platform/navigation/navigation.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"

namespace tov::testing {
namespace {

class SchoolLoad : public ::testing::Test {
protected:
    void SetUp() override {
        log::resetErrorCount();
        std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-load-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dataDir_ = pattern;
        newGame();
    }
    /// A fresh game in this process: what earlier games made and kept is there to be found.
    void newGame() {
        engine_.reset();
        engine_ = std::make_unique<Engine>(
            EngineConfig{.headless = true, .dataDir = dataDir_, .fixedFrames = true});
        engine_->setScreenSize({1280, 720});
        content::addScenes(*engine_);
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }

    /// Loads the school afresh, as the day does each morning, and returns the milliseconds it took.
    double load() {
        state = {};
        auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(engine_->loadSceneNow("School"));
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void play(int frames) {
        for (int i = 0; i < frames; ++i) engine_->frame(1 / 60.0);
    }

    /// What the school is made of: every object by name with its place, and every mesh drawn with
    /// its size, in the order they were made.
    std::string contents() {
        std::string out;
        char buf[160];
        for (Object* o : engine_->scene()->objects()) {
            Vec3 p = o->position();
            std::snprintf(buf, sizeof buf, "%s %.3f %.3f %.3f %d", o->name().c_str(), p.x, p.y, p.z,
                          int(o->active()));
            out += buf;
            for (auto& c : o->components()) {
                out += " " + c->typeName();
                auto* r = dynamic_cast<MeshRenderer*>(c.get());
                if (r && r->mesh)
                    out += "(" + std::to_string(r->mesh->vertexCount()) + "," +
                           std::to_string(r->mesh->triangleCount()) + ")";
            }
            out += "\n";
        }
        return out;
    }

    /// Where everybody stands, rounded to a millimetre.
    std::string poses() {
        std::string out;
        for (Object* o : engine_->scene()->objects()) {
            Vec3 p = o->position();
            out += std::to_string(std::lround(p.x * 1000)) + "," + std::to_string(std::lround(p.y * 1000)) +
                   "," + std::to_string(std::lround(p.z * 1000)) + ";";
        }
        return out;
    }

    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
};

// Two games in one process, each from its start: the first makes everything, the second finds it
// made. Both must build the same school and, with the same seed and no input, play it the same.
TEST_F(SchoolLoad, WhatTheFirstLoadKeepsBuildsTheSameSchoolAgain) {
    load();
    std::string first = contents();
    const NavBakeReport firstBake = engine_->scene()->system<Navigation>().lastBake();
    play(180);
    std::string firstPoses = poses();

    newGame();
    load();
    EXPECT_EQ(contents(), first);
    const NavBakeReport& again = engine_->scene()->system<Navigation>().lastBake();
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.reused) << "the walkable mesh was baked again from the same plan";
    EXPECT_EQ(again.polygons, firstBake.polygons);
    EXPECT_EQ(again.tiles, firstBake.tiles);
    play(180);
    EXPECT_EQ(poses(), firstPoses);
}

/// Prints the milliseconds of the first load (which makes every mesh, clip, picture and sound) and
/// of the second (which finds them made), for the target of under a second for each.
TEST_F(SchoolLoad, DISABLED_FirstAndSecondLoadTimes) {
    double first = load();
    play(10);
    // As the day reloads the school the next morning, in the same game.
    double second = load();
    std::printf("{\"first_load_ms\": %.1f, \"second_load_ms\": %.1f}\n", first, second);
}

}  // namespace
}  // namespace tov::testing
