// Skinning, blend shapes, levels of detail and merged scenery, read back from the picture.
#include "fixture.h"

namespace tov::test {
namespace {

using Meshes = RenderTest;

MaterialPtr unlit(Color c) {
    auto m = std::make_shared<Material>("flat", c);
    m->unlit = true;
    return m;
}

bool red(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }

Camera& plainCamera(Scene& s, Vec3 at, Vec3 target) {
    auto& cam = addCamera(s, at, target);
    cam.clear = Camera::Clear::Color;
    cam.clearColor = {0, 0, 1, 1};
    return cam;
}

TEST_F(Meshes, ASkinnedMeshFollowsItsBone) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 1, -4}, {0, 1, 0});
        addFigure(s, "Figure", {0, 0, 0}, unlit({1, 0, 0}));
    });
    Camera& cam = *Camera::main(s);
    Object& chest = *s.find("Chest");
    Vec2 head = cam.worldToScreen({0, 1.45f, 0}), aside = cam.worldToScreen({0.8f, 1.45f, 0});
    ASSERT_TRUE(red(at(*picture(), head)));
    ASSERT_FALSE(red(at(*picture(), aside)));
    chest.setLocalPosition(chest.localPosition() + Vec3{0.8f, 0, 0});
    frame();
    EXPECT_FALSE(red(at(*picture(), head))) << "the upper body left its place";
    EXPECT_TRUE(red(at(*picture(), aside))) << "and went with the bone";
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({0, 0.25f, 0})))) << "the hips' part stayed";
}

TEST_F(Meshes, BlendShapeWeightsMoveTheVertices) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 1, -4}, {0, 1, 0});
        auto& r = addFigure(s, "Figure", {0, 0, 0}, unlit({1, 0, 0}));
        BlendShape lean{"lean", {}, {}};
        for (Vec3 p : r.mesh->positions) lean.positions.push_back({p.y > 1.2f ? -0.7f : 0.0f, 0, 0});
        r.mesh->blendShapes.push_back(lean);
    });
    auto& r = *s.find("Figure")->get<SkinnedMeshRenderer>();
    Camera& cam = *Camera::main(s);
    Vec2 top = cam.worldToScreen({0, 1.45f, 0}), moved = cam.worldToScreen({-0.7f, 1.45f, 0});
    EXPECT_EQ(r.blendShapeCount(), 1);
    EXPECT_FALSE(red(at(*picture(), moved)));
    r.setBlendShapeWeight(0, 1);
    frame();
    EXPECT_TRUE(red(at(*picture(), moved)));
    EXPECT_FALSE(red(at(*picture(), top)));
    EXPECT_FLOAT_EQ(r.blendShapeWeight(0), 1);
    r.setBlendShapeWeight(0, 0);
    frame();
    EXPECT_TRUE(red(at(*picture(), top)));
    r.setBlendShapeWeight(3, 1);
    EXPECT_EQ(log::errorCount(), 1) << "an index the mesh does not have is an error";
    log::resetErrorCount();
}

TEST_F(Meshes, TheLevelOfDetailSwitchesWithDistance) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 0.8f, -3}, {0, 0.8f, 0});
        auto& r = addMesh(s, "Statue", boxMesh({0.6f, 1.6f, 0.6f}), unlit({1, 1, 1}), {0, 0.8f, 0});
        auto& lod = r.object().add<LodGroup>();
        const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        for (int i = 0; i < 3; ++i)
            lod.levels.push_back({boxMesh({0.6f, 1.6f, 0.6f}), 0.3f / float(1 << (2 * i))});
        for (int i = 0; i < 3; ++i)
            for (auto& c : lod.levels[size_t(i)].mesh->colors) c = colours[i];
    });
    Object& statue = *s.find("Statue");
    auto& lod = *statue.get<LodGroup>();
    Camera& cam = *Camera::main(s);
    struct Case {
        float z;
        int level;
        Color seen;
    };
    const Case cases[] = {{0, 0, {1, 0, 0}}, {8, 1, {0, 1, 0}}, {25, 2, {1, 1, 0}}, {150, -1, {0, 0, 1}}};
    for (const Case& c : cases) {
        statue.setPosition({0, 0.8f, c.z});
        frame();
        EXPECT_EQ(lod.currentLevel(), c.level) << c.z;
        Color p = at(*picture(), cam.worldToScreen({0, 0.8f, c.z}));
        EXPECT_NEAR(p.r, c.seen.r, 0.05f) << c.z;
        EXPECT_NEAR(p.g, c.seen.g, 0.05f) << c.z;
        EXPECT_NEAR(p.b, c.seen.b, 0.05f) << c.z;
    }
}

TEST_F(Meshes, StaticSceneryIsMergedByMaterialAndCell) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {8, 12, -10}, {8, 0, 5});
        auto a = unlit({1, 0, 0}), b = unlit({0, 1, 0});
        for (int i = 0; i < 60; ++i) {
            Vec3 at{float(i % 10) * 1.5f + 1, 0.25f, float(i / 10) * 1.5f + 1};
            addMesh(s, "Crate", boxMesh({0.8f, 0.5f, 0.8f}), i % 2 ? a : b, at).isStatic = true;
        }
    });
    s.system<RenderSystem>().staticCellSize = 100;  // one cell: a buffer per material
    s.system<RenderSystem>().invalidateStatic();
    frame();
    const auto& st = s.system<RenderSystem>().stats();
    EXPECT_EQ(st.staticMerged, 60);
    EXPECT_EQ(st.staticBatches, 2);
    Camera& cam = *Camera::main(s);
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({2.5f, 0.5f, 1}))));
    frame();  // the merged arrays are gone by now: only the card's copy is left to draw
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({2.5f, 0.5f, 1}))));
    s.system<RenderSystem>().staticCellSize = 4;
    s.system<RenderSystem>().invalidateStatic();
    frame();
    EXPECT_GT(s.system<RenderSystem>().stats().staticBatches, 2) << "smaller cells, more buffers";
    s.find("Crate")->setActive(false);  // the set changed: merged again without it
    frame();
    EXPECT_EQ(s.system<RenderSystem>().stats().staticMerged, 59);
}

}  // namespace
}  // namespace tov::test
