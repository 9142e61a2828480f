// Particles repeat exactly with the same seed; decals show on the floor.
#include "platform/render/effects.h"
#include "fixture.h"
#include "platform/render/text_mesh.h"

namespace tov::test {
namespace {

// Runs a new engine for each call, so the seed is the one thing that differs between two runs of
// equal length. The positions come back in the order the system holds them, so comparing two
// results checks count, order and exact floats, with no tolerance.
std::vector<Vec3> particlesAfter(uint64_t seed, int frames) {
    Engine engine{EngineConfig{.headless = true, .seed = seed, .fixedFrames = true}};
    engine.addScene("P", [](Scene& s) -> LoadTask {
        auto& p = s.create("Petals").add<ParticleSystem>();
        p.emitRate = 30;
        // Twenty particles at 0.1 s, which is about the sixth of the frames at 1/60 s.
        p.bursts = {{0.1f, 20}};
        p.gravityScale = 0.2f;
        p.shapeRadius = 0.5f;
        co_return;
    });
    engine.loadSceneNow("P");
    for (int i = 0; i < frames; ++i) engine.frame(1 / 60.0);
    std::vector<Vec3> out;
    for (auto& q : engine.scene()->findFirst<ParticleSystem>()->particles()) out.push_back(q.position);
    return out;
}

TEST(Particles, RepeatExactlyWithTheSameSeed) {
    auto a = particlesAfter(7, 40), b = particlesAfter(7, 40), c = particlesAfter(8, 40);
    // Two empty lists would compare equal, so the test first makes sure that something was
    // emitted.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // 40 frames at 30 a second, plus the burst; none has lived its 1.2..1.8 s yet.
    EXPECT_NEAR(double(a.size()), 20 + 40 / 60.0 * 30, 1.5);
}

TEST(Particles, PlayStopAndClear) {
    Engine engine{EngineConfig{.headless = true, .fixedFrames = true}};
    engine.addScene("P", [](Scene& s) -> LoadTask {
        auto& p = s.create("Dust").add<ParticleSystem>();
        p.playOnEnable = false;
        // With no variance each particle lives exactly 0.5 s, which the frame counts below rely
        // on.
        p.lifetime = 0.5f, p.lifetimeVariance = 0;
        co_return;
    });
    engine.loadSceneNow("P");
    auto& p = *engine.scene()->findFirst<ParticleSystem>();
    engine.frame(1 / 60.0);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 0);
    p.play();
    for (int i = 0; i < 30; ++i) engine.frame(1 / 60.0);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_GT(p.particleCount(), 2);
    p.stop();
    // 40 frames are 0.67 s, longer than the 0.5 s that a particle emitted just before stop() still
    // has.
    for (int i = 0; i < 40; ++i) engine.frame(1 / 60.0);
    EXPECT_EQ(p.particleCount(), 0) << "stopped, the last ones live out their time";
    p.emit(5);
    // emit adds its particles at once, with no frame in between, and works while the system is
    // stopped.
    EXPECT_EQ(p.particleCount(), 5);
    p.clear();
    EXPECT_EQ(p.particleCount(), 0);
}

using Effects = RenderTest;

TEST_F(Effects, ADecalLiesOnTheFloorAndParticlesShow) {
    Scene& s = open([](Scene& s) {
        auto& cam = addCamera(s, {0, 4, -4}, {0, 0, 0});
        cam.clear = Camera::Clear::Color;
        auto floor = std::make_shared<Material>("floor", Color{1, 1, 1});
        floor->unlit = true;
        addMesh(s, "Floor", planeMesh(10), floor, {0, 0, 0});
        Object& pool = s.create("Pool");
        pool.add<Decal>().size = {1.5f, 1.5f};
        Object& sparks = s.create("Sparks");
        sparks.setPosition({2, 1, 0});
        auto& p = sparks.add<ParticleSystem>();
        // With equal start and end values, here and in the colours below, the sampled pixel does
        // not depend on how old the particles are.
        p.emitRate = 0, p.speed = 0, p.speedVariance = 0, p.startSize = p.endSize = 0.4f;
        p.startColor = p.endColor = {0, 1, 0, 1};
        p.bursts = {{0, 3}};
    });
    frame();
    Camera& cam = *Camera::main(s);
    ImagePtr img = picture();
    Color pool = at(*img, cam.worldToScreen({0, 0, 0}));
    // White has as much red as green, so the bare floor cannot pass this.
    EXPECT_GT(pool.r, pool.g + 0.3f) << "crimson over the white floor";
    EXPECT_GT(at(*img, cam.worldToScreen({2, 1, 0})).g, 0.9f);
    EXPECT_GT(at(*img, cam.worldToScreen({-3, 0, 0})).b, 0.9f) << "the floor away from it is untouched";
}

TEST_F(Effects, AWorldLabelShowsItsTextFacingTheCamera) {
    Scene& s = open([](Scene& s) {
        auto& cam = addCamera(s, {0, 1.5f, -3}, {0, 1.5f, 0});
        cam.clear = Camera::Clear::Color;
        cam.clearColor = {1, 1, 1, 1};
        Object& sign = s.create("Sign");
        sign.setPosition({0, 1.5f, 0});
        auto& t = sign.add<TextMesh>();
        t.text = "Aoi";
        t.style.color = {0, 0, 0, 1};
        t.height = 0.5f;
    });
    ImagePtr img = picture();
    Camera& cam = *Camera::main(s);
    Vec2 c = cam.worldToScreen({0, 1.5f, 0});
    int inked = 0;
    // The label is 0.5 m high at a distance of 3 m, about 0.5 / (2 * tan(25 degrees) * 3) * 180 =
    // 32 pixels, so 25 pixels up and down from its middle hold all of it. Each dark pixel adds 1
    // to the count.
    for (int y = -25; y <= 25; ++y)
        for (int x = -60; x <= 60; ++x) inked += at(*img, c + Vec2{float(x), float(y)}).r < 0.5f;
    EXPECT_GT(inked, 60) << "dark letters around the label's place";
    int away = 0;
    // A strip near the bottom left, far from the label: it shows that the dark pixels are letters
    // and not a dark picture.
    for (int x = 0; x < 40; ++x) away += at(*img, {float(x), 10}).r < 0.5f;
    EXPECT_EQ(away, 0);
}

}  // namespace
}  // namespace tov::test
