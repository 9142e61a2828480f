// Skinning, blend shapes, levels of detail and merged scenery (and its details left out far away at
// Low quality), read back from the picture.
#include "fixture.h"

namespace tov::test {
namespace {

using Meshes = RenderTest;

// Without lighting the colour reaches the picture as given, which the colour tests below depend
// on. Each call makes a new material, so two calls never share one.
MaterialPtr unlit(Color c) {
    auto m = std::make_shared<Material>("flat", c);
    m->unlit = true;
    return m;
}

// The margins allow for small rounding in the picture. White fails on green and blue, and the blue
// background fails on red.
bool red(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }

// The background is pure blue, so a sample that misses every mesh can't be taken for red, green or
// yellow.
Camera& plainCamera(Scene& s, Vec3 at, Vec3 target) {
    auto& cam = addCamera(s, at, target);
    cam.clear = Camera::Clear::Color;
    cam.clearColor = {0, 0, 1, 1};
    return cam;
}

// The target must differ from the position and not lie straight above or below it, or the look
// rotation has no defined direction.
void place(Camera& cam, Vec3 at, Vec3 target) {
    cam.object().setPosition(at);
    cam.object().setRotation(glm::quatLookAtLH(normalized(target - at), kUp));
}

TEST_F(Meshes, ASkinnedMeshFollowsItsBone) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 1, -4}, {0, 1, 0});
        addFigure(s, "Figure", {0, 0, 0}, unlit({1, 0, 0}));
    });
    Camera& cam = *Camera::main(s);
    Object& chest = *s.find("Chest");
    // Both points are projected once; the camera stays still, so they remain valid after the bone
    // has moved.
    Vec2 head = cam.worldToScreen({0, 1.45f, 0}), aside = cam.worldToScreen({0.8f, 1.45f, 0});
    // These are assertions because the checks after the move prove nothing unless the figure first
    // stood at one point and not at the other.
    ASSERT_TRUE(red(at(*picture(), head)));
    ASSERT_FALSE(red(at(*picture(), aside)));
    chest.setLocalPosition(chest.localPosition() + Vec3{0.8f, 0, 0});
    frame();
    EXPECT_FALSE(red(at(*picture(), head))) << "the upper body left its place";
    EXPECT_TRUE(red(at(*picture(), aside))) << "and went with the bone";
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({0, 0.25f, 0})))) << "the hips' part stayed";
}

TEST_F(Meshes, AVertexMovesByEachOfItsBonesShares) {
    // Small squares, one above another, each carried by three bones of its own; each square's first
    // bone moves 1.2 m aside, the others stay. A square lands where its shares put it: two bones
    // halved, or three bones in fifths and tenths (which, read as two, would land elsewhere).
    struct Case {
        // The expected place is the first share times 1.2 m: 0.5 gives 0.6, 0.4 gives 0.48 and 1
        // gives 1.2. Were the three-bone case cut to its first two shares and scaled back to a
        // whole, 0.4 / 0.7 would put it near 0.69, too far off for a square 0.2 m wide to cover
        // 0.48.
        const char* what;
        Vec4 shares;
        float landsAt;
    } cases[] = {{"two bones, half each", {0.5f, 0.5f, 0, 0}, 0.6f},
                 {"three bones", {0.4f, 0.3f, 0.3f, 0}, 0.48f},
                 {"one bone", {1, 0, 0, 0}, 1.2f}};
    // Centres at 0.6, 1.0 and 1.4 leave 0.2 m between squares, so a sample can't hit a neighbour.
    auto height = [](size_t i) { return 0.6f + 0.4f * float(i); };
    Scene& s = open([&](Scene& s) {
        plainCamera(s, {0.6f, 1, -4}, {0.6f, 1, 0});
        for (size_t i = 0; i < std::size(cases); ++i) {
            auto mesh = std::make_shared<Mesh>();
            float y = height(i);
            // The corners run clockwise as seen from the camera at -z, and the indices split them
            // into two triangles along the diagonal 0-2.
            for (Vec2 p : {Vec2{-0.1f, -0.1f}, Vec2{-0.1f, 0.1f}, Vec2{0.1f, 0.1f}, Vec2{0.1f, -0.1f}}) {
                mesh->positions.push_back({p.x, y + p.y, 0});
                mesh->normals.push_back({0, 0, -1});
                // The fourth slot repeats bone 0, but its share is zero in each case, so it adds
                // nothing.
                mesh->boneIndices.push_back({0, 1, 2, 0});
                mesh->boneWeights.push_back(cases[i].shares);
            }
            mesh->indices = {0, 1, 2, 0, 2, 3};
            mesh->recalculateBounds();
            Object& o = s.create("Square");
            auto& r = o.add<SkinnedMeshRenderer>();
            r.mesh = mesh;
            r.materials = {unlit({1, 0, 0})};
            // The order matters: A, B and C become bones 0, 1 and 2, the numbers written into the
            // vertices.
            for (const char* name : {"A", "B", "C"}) r.bones.push_back(Ref<Object>(&s.create(name, &o)));
            // The pose is bound while the bones are still at rest, so that only A's later shift
            // moves the vertices.
            r.bindToCurrentPose();
        }
    });
    // The names repeat under each square, so A is looked up within its own square and not in the
    // whole scene.
    for (auto* r : s.findAll<SkinnedMeshRenderer>()) r->object().find("A")->setLocalPosition({1.2f, 0, 0});
    frame();
    Camera& cam = *Camera::main(s);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({c.landsAt, height(i), 0})))) << c.what;
        // The square reaches 0.1 m to either side, so the samples 0.15 m out stay clear only if it
        // landed within 5 cm of the expected place.
        EXPECT_FALSE(red(at(*picture(), cam.worldToScreen({c.landsAt + 0.15f, height(i), 0})))) << c.what;
        EXPECT_FALSE(red(at(*picture(), cam.worldToScreen({c.landsAt - 0.15f, height(i), 0})))) << c.what;
    }
}

TEST_F(Meshes, AMeshReshapedInPlaceIsDrawnAsReshaped) {
    auto mesh = boxMesh({0.4f, 0.4f, 0.4f});
    Scene& s = open([&](Scene& s) {
        plainCamera(s, {0, 1, -4}, {0, 1, 0});
        addMesh(s, "Wave", mesh, unlit({1, 0, 0}), {0, 1, 0});
    });
    Camera& cam = *Camera::main(s);
    // The box is 0.4 m wide and moves 0.4 m twice, ending over x = 0.6 to 1.0; the second point is
    // the middle of that.
    Vec2 here = cam.worldToScreen({0, 1, 0}), there = cam.worldToScreen({0.8f, 1, 0});
    ASSERT_TRUE(red(at(*picture(), here)));
    for (int step = 1; step <= 2; ++step) {  // the first change keeps the layout, the second reuses it
        for (Vec3& p : mesh->positions) p.x += 0.4f;
        // The positions are written straight into the mesh's array, so the mesh has to be told
        // that they changed.
        mesh->touchVertices();
        frame();
    }
    EXPECT_FALSE(red(at(*picture(), here)));
    EXPECT_TRUE(red(at(*picture(), there)));
    // A change of triangles says touch(): the card's copy is made again in full.
    mesh->indices.resize(mesh->indices.size() / 2);
    mesh->touch();
    frame();
    // A box has 12 triangles; half of its indices leave 6.
    EXPECT_EQ(display().stats().triangles, 6);
}

TEST_F(Meshes, BlendShapeWeightsMoveTheVertices) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 1, -4}, {0, 1, 0});
        auto& r = addFigure(s, "Figure", {0, 0, 0}, unlit({1, 0, 0}));
        BlendShape lean{"lean", {}, {}};
        // A shape holds offsets, not places: one for each vertex, in the mesh's own order.
        // Vertices above 1.2 m go 0.7 m aside at full weight, and the zeros keep the rest in place
        // and the lists equally long.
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
    // The mesh has a single shape, so 0 is the only valid index.
    r.setBlendShapeWeight(3, 1);
    EXPECT_EQ(log::errorCount(), 1) << "an index the mesh does not have is an error";
    // The error was provoked on purpose and is cleared so that it doesn't stay in the count.
    log::resetErrorCount();
}

TEST_F(Meshes, TheLevelOfDetailSwitchesWithDistance) {
    Scene& s = open([](Scene& s) {
        plainCamera(s, {0, 0.8f, -3}, {0, 0.8f, 0});
        auto& r = addMesh(s, "Statue", boxMesh({0.6f, 1.6f, 0.6f}), unlit({1, 1, 1}), {0, 0.8f, 0});
        auto& lod = r.object().add<LodGroup>();
        // Each level gets a vertex colour of its own, so the picture itself tells which one was
        // drawn. The material is white so as not to tint them.
        const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        // Shifting by 2 * i divides by 1, 4 and 16, so the limits fall from 0.3 to 0.075 and
        // 0.01875.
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
    // The camera stands at z = -3, so the statue is 3, 11, 28 and 153 m away. At the last distance
    // no level is left, the index is -1 and the blue background shows.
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
            // Ten crates to a row and six rows, 1.5 m apart: x runs from 1 to 14.5 and z from 1 to
            // 8.5.
            Vec3 at{float(i % 10) * 1.5f + 1, 0.25f, float(i / 10) * 1.5f + 1};
            // Odd crates are red and even ones green. Crate 1 stands at x = 2.5, z = 1 with its
            // top at 0.5 m, which is the point sampled below.
            addMesh(s, "Crate", boxMesh({0.8f, 0.5f, 0.8f}), i % 2 ? a : b, at).isStatic = true;
        }
    });
    s.system<RenderSystem>().staticCellSize = 100;  // one cell: a buffer per material
    // The cell size is only a setting; the scenery is marked for merging again so that the next
    // frame uses it.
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
    EXPECT_EQ(s.system<RenderSystem>().stats().staticBatches, 2) << "cells side by side in view draw as one";
    // All 60 crates are in view, 720 triangles, so the smaller cells have lost none and drawn none
    // twice.
    EXPECT_EQ(display().stats().triangles, 60 * 12);
    place(cam, {1, 1.2f, -1.5f}, {1, 0.25f, 1});  // close to one corner: the far cells drop out
    frame();
    EXPECT_LT(display().stats().triangles, 60 * 12);
    // All crates share the name, so it doesn't matter which one is found: 59 remain.
    s.find("Crate")->setActive(false);  // the set changed: merged again without it
    frame();
    EXPECT_EQ(s.system<RenderSystem>().stats().staticMerged, 59);
}

TEST_F(Meshes, OneMeshSpreadOverTheSiteDropsOutOfViewPieceByPiece) {
    // As a builder merges a building: one mesh, a box at either end of it, 40 m apart.
    auto merged = std::make_shared<Mesh>(*boxMesh({1, 1, 1}, {1, 0, 0, 1}));
    // Taken before the second box is appended, since that box's indices must be raised by the
    // number of vertices ahead of it.
    size_t half = merged->positions.size();
    Mesh other = *boxMesh({1, 1, 1}, {1, 0, 0, 1});
    for (Vec3& p : merged->positions) p += Vec3{-20, 0.5f, 4};
    for (Vec3 p : other.positions) merged->positions.push_back(p + Vec3{20, 0.5f, 4});
    // Normals, colours and uvs grow along with the positions, because one index reads the same
    // place in every array.
    merged->normals.insert(merged->normals.end(), other.normals.begin(), other.normals.end());
    merged->colors.insert(merged->colors.end(), other.colors.begin(), other.colors.end());
    merged->uvs.insert(merged->uvs.end(), other.uvs.begin(), other.uvs.end());
    for (uint32_t i : other.indices) merged->indices.push_back(i + uint32_t(half));
    // The positions were edited by hand, so bounds from the single box would no longer fit.
    merged->recalculateBounds();
    Scene& s = open([&](Scene& s) {
        plainCamera(s, {20, 2, -2}, {20, 0.5f, 4});
        addMesh(s, "Building", merged, unlit({1, 0, 0}), {0, 0, 0}).isStatic = true;
    });
    frame();
    const auto& st = s.system<RenderSystem>().stats();
    EXPECT_EQ(st.staticMerged, 1);
    // The mesh has 24 triangles. The far box lies 40 m aside and only 6 m ahead, well outside the
    // view, though it belongs to the same renderer.
    EXPECT_EQ(display().stats().triangles, 12) << "one box: the far end is out of view";
    EXPECT_TRUE(red(at(*picture(), Camera::main(s)->worldToScreen({20, 0.5f, 4}))));
}

TEST_F(Meshes, FarDetailsAreLeftOutAtLowQualityButAPieceOfManySmallTrianglesIsNot) {
    // One mesh, as a builder merges a room: a disc 1.6 m across of thin wedges and, beside it, a small
    // box. 34 m away the box is a detail; the disc is not, though each of its triangles is small.
    auto merged = std::make_shared<Mesh>(*boxMesh({0.45f, 0.45f, 0.45f}, {1, 0, 0, 1}));
    for (Vec3& p : merged->positions) p += Vec3{2, 0, 0};
    // The centre's index is noted before it is pushed, and the rim follows directly after it, so
    // rim point i is centre + 1 + i.
    uint32_t centre = uint32_t(merged->positions.size());
    merged->positions.push_back({-2, 0, 0});
    merged->normals.push_back({0, 0, -1});
    // With a radius of 0.8 m, each wedge is only about 10 cm wide at the rim, far less than the 45
    // cm box.
    const int wedges = 48;
    // The rim has 49 points, the last on top of the first, so the final wedge (i = 47) can use
    // centre + 49 without wrapping round.
    for (int i = 0; i <= wedges; ++i) {
        float a = 2 * kPi * float(i) / wedges;
        merged->positions.push_back(Vec3{-2, 0, 0} + Vec3{std::cos(a), std::sin(a), 0} * 0.8f);
        merged->normals.push_back({0, 0, -1});
    }
    for (int i = 0; i < wedges; ++i)
        merged->indices.insert(merged->indices.end(),
                               {centre, centre + 1 + uint32_t(i), centre + 2 + uint32_t(i)});
    // This overwrites the box's colours as well; the red in the picture comes from the material
    // alone.
    merged->colors.assign(merged->positions.size(), Color{1, 1, 1, 1});
    merged->uvs.assign(merged->positions.size(), Vec2{0});
    merged->recalculateBounds();
    Scene& s = open([&](Scene& s) {
        // The narrow lens keeps things 34 m away large enough in the picture to sample.
        plainCamera(s, {0, 0, -34}, {0, 0, 0}).fieldOfView = 20;
        auto& r = addMesh(s, "Room", merged, unlit({1, 0, 0}), {0, 0, 0});
        r.isStatic = true;
        auto& mat = r.materials[0];
        // With both sides drawn, the winding of the wedges can't decide whether the disc is seen.
        mat->doubleSided = true;
    });
    Camera& cam = *Camera::main(s);
    display().setQuality(kQualityHigh);
    frame();
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({2, 0, 0})))) << "High quality draws every detail";
    display().setQuality(kQualityLow);
    frame();
    frame();
    EXPECT_FALSE(red(at(*picture(), cam.worldToScreen({2, 0, 0})))) << "a 45 cm box 34 m away";
    // Halfway from the disc's centre to its rim, so the sample lies well inside it.
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({-2, 0.4f, 0})))) << "the disc stays";
    // The quality is still Low here; only the distance has changed, from 34 m to 10 m.
    place(cam, {0, 0, -10}, {0, 0, 0});
    frame();
    EXPECT_TRUE(red(at(*picture(), cam.worldToScreen({2, 0, 0})))) << "near, the detail is back";
}

}  // namespace
}  // namespace tov::test
