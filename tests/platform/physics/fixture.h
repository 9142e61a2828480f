/*
 * Gives each test its own engine and scene, and fails the test if anything was logged as an error
 * while it ran. The builders all go through make, which creates and fills an object in one batch.
 * Time moves only when a test calls frames or seconds, in steps of a sixtieth of a second.
 */
#pragma once
// A headless game with one empty, open scene, and builders for the shapes the physics tests need.

#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"

namespace tov::test {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        engine.addScene("Test", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Test");
        // Errors from before this point, such as another test's, don't count against this one.
        log::resetErrorCount();
    }
    // Runs before the engine member is destroyed, so errors logged during the engine's own
    // teardown aren't seen here.
    ~PhysicsTest() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }

    Scene& scene() { return *engine.scene(); }
    PhysicsWorld& world() { return scene().system<PhysicsWorld>(); }

    /// An object whose components all wake once `build` has set their fields.
    Object& make(const std::string& name, Vec3 at, const std::function<void(Object&)>& build = {},
                 Object* parent = nullptr) {
        Object* made = nullptr;
        scene().batch([&] {
            made = &scene().create(name, parent);
            made->setPosition(at);
            // An empty std::function throws when called, and build is empty by default.
            if (build) build(*made);
        });
        return *made;
    }
    Object& box(const std::string& name, Vec3 at, Vec3 size, Quat turn = kIdentity) {
        return make(name, at, [&](Object& o) {
            o.setRotation(turn);
            o.add<BoxCollider>().size = size;
        });
    }
    // Centred half a metre down, so its top face is at y = 0.
    Object& ground() { return box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
    Object& ball(const std::string& name, Vec3 at, float radius = 0.11f, float mass = 1) {
        return make(name, at, [&](Object& o) {
            o.add<SphereCollider>().radius = radius;
            o.add<Rigidbody>().mass = mass;
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1 / 60.0);
    }
    // Rounds to the nearest frame: 0.5 s gives int(30.5), 30 frames.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    Engine engine{{.headless = true}};
};

}  // namespace tov::test
