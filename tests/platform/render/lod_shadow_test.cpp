// Levels of detail and the sun's shadow: a level far enough off leaves its shadow to the disc
// under it, and the shadow map may draw a coarser level than the picture shows.
#include "fixture.h"

namespace tov::test {
namespace {

class LodShadows : public RenderTest {};

MaterialPtr white() {
    auto m = std::make_shared<Material>("white");
    m->shadeColor = {0.5f, 0.45f, 0.7f, 1};
    return m;
}

/// A box 1.5 x 3 x 1.5 m with `inner` small boxes hidden inside it: the same from outside, but
/// with more triangles to draw.
MeshPtr pillar(int inner) {
    MeshPtr m = boxMesh({1.5f, 3, 1.5f});
    MeshPtr small = boxMesh({0.1f, 0.1f, 0.1f});
    for (int i = 0; i < inner; ++i) m->append(*small, glm::translate(Mat4{1}, Vec3{0, float(i) * 0.02f, 0}));
    m->recalculateBounds();
    return m;
}

float brightness(Color c) { return c.r + c.g + c.b; }

/// Seen from the side, the sun behind and above so that the shadow falls toward +Z: a pillar of
/// two levels with a disc of 1.4 m, which a level from `shadowlessFrom` on shows instead.
Scene& pillarYard(LodShadows& t, int shadowLevel, int shadowlessFrom) {
    t.display().setQuality(kQualityMedium);
    return t.open([=](Scene& s) {
        addCamera(s, {12, 7, 0}, {0, 0, 0});
        addSun(s, {0, -1, 0.6f});
        addMesh(s, "Ground", planeMesh(60), white(), {0, 0, 0});
        auto& r = addMesh(s, "Pillar", pillar(50), white(), {0, 1.5f, 0});
        r.blobShadow = 1.4f;
        auto& lod = r.object().add<LodGroup>();
        lod.levels = {{r.mesh, 0.3f}, {pillar(0), 0}};
        lod.size = 3;
        lod.shadowLevel = shadowLevel;
        lod.shadowlessFrom = shadowlessFrom;
    });
}

TEST_F(LodShadows, AFarLevelLeavesItsShadowToTheDisc) {
    Scene& s = pillarYard(*this, -1, 1);
    Object& pillar = *s.find("Pillar");
    auto& lod = *pillar.get<LodGroup>();
    Camera& cam = *Camera::main(s);
    // Near it casts and has no disc; 9 m further off (inside the shadow's range) the other way round.
    struct Case {
        float x;
        int level;
        bool casts;
    };
    for (Case c : {Case{6, 0, true}, Case{-9, 1, false}}) {
        SCOPED_TRACE(c.x);
        pillar.setPosition({c.x, 1.5f, 0});
        frame();
        ASSERT_EQ(lod.currentLevel(), c.level);
        EXPECT_EQ(lod.castsShadows(), c.casts);
        EXPECT_EQ(s.system<RenderSystem>().stats().shadowCasters, c.casts ? 2 : 1) << "with the ground";
        ImagePtr img = picture();
        float open = brightness(at(*img, cam.worldToScreen({c.x, 0, -3.5f})));
        float behind = brightness(at(*img, cam.worldToScreen({c.x, 0, 2.2f})));   // in the sun's shadow
        float beside = brightness(at(*img, cam.worldToScreen({c.x, 0, -1.0f})));  // on the disc
        EXPECT_EQ(open > behind + 0.2f, c.casts) << "the sun's shadow";
        EXPECT_EQ(open > beside + 0.1f, !c.casts) << "the disc";
    }
}

TEST_F(LodShadows, TheShadowMapDrawsTheCoarserLevelItIsGiven) {
    // Close up the picture draws the fine level; the shadow map the one it is given, and the
    // shadow falls all the same.
    int triangles[2] = {};
    for (int shadowLevel : {-1, 1}) {
        Scene& s = pillarYard(*this, shadowLevel, 2);
        Camera& cam = *Camera::main(s);
        s.find("Pillar")->setPosition({6, 1.5f, 0});
        frame();
        ASSERT_EQ(s.find("Pillar")->get<LodGroup>()->currentLevel(), 0);
        triangles[shadowLevel < 0 ? 0 : 1] = display().stats().triangles;
        ImagePtr img = picture();
        EXPECT_GT(brightness(at(*img, cam.worldToScreen({6, 0, -3.5f}))),
                  brightness(at(*img, cam.worldToScreen({6, 0, 2.2f}))) + 0.2f)
            << shadowLevel;
    }
    EXPECT_EQ(triangles[0] - triangles[1], 50 * 12) << "the hidden boxes left out of the shadow map";
}

TEST_F(LodShadows, TheSceneryShadowsAreKeptWhileWhatMovesIsDrawnEachFrame) {
    display().setQuality(kQualityMedium);
    Scene& s = open([](Scene& s) {
        addCamera(s, {12, 7, 0}, {0, 0, 0});
        addSun(s, {0, -1, 0.6f});
        addMesh(s, "Ground", planeMesh(60), white(), {0, 0, 0}).isStatic = true;
        addMesh(s, "Pillar", pillar(50), white(), {0, 1.5f, 0}).isStatic = true;
        addMesh(s, "Crate", boxMesh({1, 1, 1}), white(), {0, 0.5f, -6});
    });
    Camera& cam = *Camera::main(s);
    auto shaded = [&](Vec3 p) {
        ImagePtr img = picture();
        return brightness(at(*img, cam.worldToScreen({p.x, 0, -9}))) >
               brightness(at(*img, cam.worldToScreen(p))) + 0.2f;
    };
    s.system<RenderSystem>().invalidateStatic();  // merged again: its shadows are drawn afresh
    frame();
    int drawing = display().stats().triangles;
    frame();
    EXPECT_LE(display().stats().triangles, drawing - 50 * 12)
        << "the scenery's shadows are kept, not drawn again";
    EXPECT_TRUE(shaded({0, 0, 2.2f})) << "the pillar's kept shadow";
    EXPECT_TRUE(shaded({0, 0, -5.2f})) << "the crate's";
    s.find("Crate")->setPosition({0, 0.5f, 6});
    frame();
    EXPECT_FALSE(shaded({0, 0, -5.2f})) << "the crate's shadow went with it";
    EXPECT_TRUE(shaded({0, 0, 6.8f}));
    EXPECT_TRUE(shaded({0, 0, 2.2f})) << "and the pillar's stayed";
    s.find("Pillar")->setActive(false);  // the scenery changed: its shadows are drawn again
    frame();
    EXPECT_FALSE(shaded({0, 0, 2.2f}));
}

}  // namespace
}  // namespace tov::test
