// The effects a death leaves, placed as the death component places them.
#include <gtest/gtest.h>

#include "content/kit/kill_effects.h"
#include "platform/log/log.h"
#include "platform/render/effects.h"
#include "platform/scene/engine.h"

namespace tov::test {
namespace {

// Spawns the kit's death effects in an empty scene of a headless engine and checks where they lie
// and what they are made of. SetUp zeroes the error count before loading, so an error logged
// during the load, the test body or its frames fails the test in TearDown.
struct KillEffects : ::testing::Test {
    Engine engine{EngineConfig{.headless = true, .fixedFrames = true}};
    void SetUp() override {
        log::resetErrorCount();
        engine.addScene("Play", [](Scene&) -> LoadTask { co_return; });
        engine.loadSceneNow("Play");
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }
    Scene& scene() { return *engine.scene(); }
};

TEST_F(KillEffects, ThePoolLiesFlatAfterTheQuarterTurnItIsPlacedWith) {
    // Without the -90 degrees about X the decal would stand on edge, its up axis level with the
    // floor.
    Object& pool = scene().instantiate(kit::bloodPoolTemplate(), {1, 0.04f, 2}, euler({-90, 0, 0}));
    auto* decal = pool.getInChildren<Decal>();
    ASSERT_TRUE(decal);
    Vec3 up = decal->object().up();
    EXPECT_NEAR(up.y, 1, 1e-4) << up.x << " " << up.z << " the decal plane is the floor";
    EXPECT_NEAR(distance(decal->object().position(), Vec3{1, 0.04f, 2}), 0, 1e-4);
    // 600 steps of 1/60 s make ten seconds of game time.
    for (int i = 0; i < 600; ++i) engine.frame(1 / 60.0);
    EXPECT_TRUE(decal->alive()) << "the pool stays";
}

TEST_F(KillEffects, TheSplashIsParticlesAndTheHeartHangsOverTheHead) {
    Object& student = scene().create("Aoi");
    student.setPosition({0, 0, 3});
    Object& splash = scene().instantiate(kit::bloodSplashTemplate(), student.position(), kIdentity, &student);
    EXPECT_TRUE(splash.getInChildren<ParticleSystem>())
        << "the death component clears what is made of particles";
    Object& heart =
        scene().instantiate(kit::brokenHeartTemplate(1.8f), student.position(), kIdentity, &student);
    Object* shape = heart.child(0);
    ASSERT_TRUE(shape);
    // The student stands at y = 0, so the shape's world height equals the 1.8 given to the
    // template.
    EXPECT_NEAR(shape->position().y, 1.8f, 1e-4);
    EXPECT_FALSE(heart.getInChildren<ParticleSystem>()) << "the heart goes by itself";
}

}  // namespace
}  // namespace tov::test
