// What the scenery hides: the small depth picture of its large surfaces, and the renderer leaving
// out what lies wholly behind them while drawing what shows through a window.
#include <glm/gtc/matrix_transform.hpp>

#include "fixture.h"
#include "platform/render/detail/occlusion.h"

namespace tov::test {
namespace {

// A quad as two triangles, corners in order around it.
void quad(OccluderChunk& c, Vec3 a, Vec3 b, Vec3 d, Vec3 e) {
    c.corners.insert(c.corners.end(), {a, b, d, a, d, e});
    for (Vec3 p : {a, b, d, e}) c.bounds.add(p);
}

// A wall 20 m wide and 4 m high across z = 0 with a window 2 m wide from 1 m to 2.5 m up, built as
// a builder cuts a wall around an opening; and a side wall along x = -1.5 from z = -30 to -4.
std::vector<OccluderChunk> walls() {
    OccluderChunk front, side;
    quad(front, {-10, 0, 0}, {-10, 4, 0}, {-1, 4, 0}, {-1, 0, 0});
    quad(front, {1, 0, 0}, {1, 4, 0}, {10, 4, 0}, {10, 0, 0});
    quad(front, {-1, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 0, 0});
    quad(front, {-1, 2.5f, 0}, {-1, 4, 0}, {1, 4, 0}, {1, 2.5f, 0});
    quad(side, {-1.5f, 0, -30}, {-1.5f, 4, -30}, {-1.5f, 4, -4}, {-1.5f, 0, -4});
    front.twoSided = side.twoSided = true;
    return {front, side};
}

Mat4 viewFrom(Vec3 eye, Vec3 target) {
    return glm::perspective(glm::radians(60.0f), 16 / 9.0f, 0.1f, 200.0f) * glm::lookAt(eye, target, kUp);
}

TEST(OcclusionBuffer, HidesOnlyWhatLiesWhollyBehindTheWalls) {
    OcclusionBuffer buffer;
    EXPECT_TRUE(buffer.seen(Bounds::around({0, 1, 5}, Vec3{0.5f}))) << "nothing drawn yet";
    buffer.build(viewFrom({0, 1.75f, -10}, {0, 1.75f, 0}), 16 / 9.0f, ~0u, walls());
    EXPECT_GT(buffer.drawn(), 0);
    struct Case {
        const char* what;
        Bounds box;
        bool seen;
    } cases[] = {
        {"behind the blank wall", Bounds::around({4, 1.5f, 3}, Vec3{0.4f}), false},
        {"behind the wall, low under the window", Bounds::around({0, 0.25f, 3}, Vec3{0.15f}), false},
        {"in the window's line of sight", Bounds::around({0, 1.75f, 5}, Vec3{0.3f}), true},
        // Beyond the window's edge, but seen through it at an angle: 1.2 m out, 3 m behind the wall
        // lies on a line through the window 0.92 m out.
        {"seen through the window at a slant", Bounds({1.15f, 1.6f, 3}, {1.25f, 1.8f, 3.2f}), true},
        // The line from the eye past the window's right edge meets z = 3 at x = 1.3: a centimetre of
        // this box shows, far less than one of the picture's pixels.
        {"a sliver past the window's edge", Bounds({1.29f, 1.6f, 3}, {1.6f, 1.8f, 3.2f}), true},
        {"in front of the wall", Bounds::around({4, 1.5f, -2}, Vec3{0.4f}), true},
        {"through the wall", Bounds({3, 1, -0.5f}, {4, 2, 0.5f}), true},
        {"past the wall's end", Bounds::around({14, 1.5f, 3}, Vec3{0.5f}), true},
        {"above the wall", Bounds::around({4, 6, 3}, Vec3{0.5f}), true},
        {"reaching behind the eye", Bounds({-1, 1, -12}, {1, 2, 3}), true},
    };
    for (const Case& c : cases) EXPECT_EQ(buffer.seen(c.box), c.seen) << c.what;
    buffer.clear();
    EXPECT_TRUE(buffer.seen(cases[0].box)) << "a cleared picture hides nothing";
}

TEST(OcclusionBuffer, AWallCutByTheNearPlaneStillHides) {
    // Standing beside the side wall, whose far end runs past the eye: it is cut at the near plane.
    OcclusionBuffer buffer;
    buffer.build(viewFrom({0, 1.75f, -8}, {-3, 1.75f, -12}), 16 / 9.0f, ~0u, walls());
    EXPECT_FALSE(buffer.seen(Bounds::around({-4, 1.5f, -12}, Vec3{0.4f}))) << "behind the side wall";
    EXPECT_TRUE(buffer.seen(Bounds::around({-1, 1.5f, -12}, Vec3{0.3f}))) << "on this side of it";
}

TEST(OcclusionBuffer, ThingsJustInFrontOfAWallRunningPastTheEyeAreSeen) {
    // A long wall a metre and a half aside, reaching from behind the eye to far ahead, seen at a
    // slant through a lens whose near plane is 5 cm off (as a reaction shot's): its depth is
    // carried back onto the picture from corners cut at the near plane, far off the picture.
    // Boards 15 cm proud of it, all along, must still count as seen; behind it, hidden.
    OccluderChunk wall;
    wall.twoSided = true;
    quad(wall, {-1.5f, 0, -20}, {-1.5f, 4, -20}, {-1.5f, 4, 60}, {-1.5f, 0, 60});
    Mat4 view = glm::perspective(glm::radians(60.0f), 16 / 9.0f, 0.05f, 200.0f) *
                glm::lookAt(Vec3{0, 1.75f, 0}, Vec3{-2, 1.6f, 20}, kUp);
    OcclusionBuffer buffer;
    buffer.build(view, 16 / 9.0f, ~0u, {wall});
    for (float z = 4; z <= 40; z += 2) {
        EXPECT_TRUE(buffer.seen(Bounds({-1.35f, 1.2f, z}, {-1.3f, 1.8f, z + 0.5f}))) << "a board at " << z;
        EXPECT_FALSE(buffer.seen(Bounds({-3, 1.2f, z}, {-2.5f, 1.8f, z + 0.5f}))) << "behind, at " << z;
    }
}

TEST(OcclusionBuffer, AOneSidedWallHidesOnlyFromItsFront) {
    // The front wall's quads run clockwise seen from -z: that is their drawn side.
    auto chunks = walls();
    chunks[0].twoSided = false;
    chunks.pop_back();
    OcclusionBuffer buffer;
    buffer.build(viewFrom({4, 1.75f, -10}, {4, 1.75f, 0}), 16 / 9.0f, ~0u, chunks);
    EXPECT_FALSE(buffer.seen(Bounds::around({4, 1.5f, 3}, Vec3{0.4f}))) << "from the front";
    buffer.build(viewFrom({4, 1.75f, 10}, {4, 1.75f, 0}), 16 / 9.0f, ~0u, chunks);
    EXPECT_TRUE(buffer.seen(Bounds::around({4, 1.5f, -3}, Vec3{0.4f}))) << "through its undrawn back";
}

TEST(OcclusionBuffer, LayersTheCameraDoesNotDrawHideNothing) {
    auto chunks = walls();
    for (auto& c : chunks) c.layer = 5;
    OcclusionBuffer buffer;
    buffer.build(viewFrom({0, 1.75f, -10}, {0, 1.75f, 0}), 16 / 9.0f, ~(1u << 5), chunks);
    EXPECT_EQ(buffer.drawn(), 0);
    EXPECT_TRUE(buffer.seen(Bounds::around({4, 1.5f, 3}, Vec3{0.4f})));
}

MaterialPtr unlit(Color c) {
    auto m = std::make_shared<Material>("flat", c);
    m->unlit = true;
    return m;
}

using Occlusion = RenderTest;

TEST_F(Occlusion, SceneryBehindAWallIsNotDrawnButWhatShowsThroughItsWindowIs) {
    // A wall of four boxes around a window; a red crate behind the window and green ones, and a
    // moving figure, behind the blank wall. Only the window's crate and the wall reach the card.
    Scene& s = open([](Scene& s) {
        addCamera(s, {0, 1.75f, -12}, {0, 1.75f, 0}, 50).clear = Camera::Clear::Color;
        auto wall = std::make_shared<Material>("wall", Color{0.9f, 0.9f, 0.8f, 1});
        wall->unlit = true;
        auto piece = [&](Vec3 lo, Vec3 hi) {
            addMesh(s, "Wall", boxMesh(hi - lo), wall, (lo + hi) * 0.5f).isStatic = true;
        };
        piece({-12, 0, 0}, {-1, 5, 0.2f});
        piece({1, 0, 0}, {12, 5, 0.2f});
        piece({-1, 0, 0}, {1, 1, 0.2f});
        piece({-1, 2.5f, 0}, {1, 5, 0.2f});
        addMesh(s, "Seen", boxMesh({0.6f, 0.6f, 0.6f}), unlit({1, 0, 0}), {0, 1.75f, 6}).isStatic = true;
        for (float x : {-6.0f, 5.0f, 8.0f})
            addMesh(s, "Hidden", boxMesh({0.6f, 0.6f, 0.6f}), unlit({0, 1, 0}), {x, 1, 4}).isStatic = true;
        addFigure(s, "Walker", {-5, 0, 3}, unlit({0, 1, 0}));
    });
    frame();
    Camera& cam = *Camera::main(s);
    Color c = at(*picture(), cam.worldToScreen({0, 1.75f, 5.7f}));
    EXPECT_TRUE(c.r > 0.8f && c.g < 0.2f) << "the crate in the window";
    const int wallTriangles = 4 * 12, crate = 12;
    // (Faces of the wall hidden by its own front may be left out too.)
    EXPECT_LE(display().stats().triangles, wallTriangles + crate) << "the hidden crates are left out";
    EXPECT_GE(s.system<RenderSystem>().stats().hidden, 4) << "the figure and the crates behind the wall";
    // Walk round the end of the wall: everything is in sight again.
    cam.object().setPosition({16, 1.75f, 4});
    cam.object().lookAt({0, 1.5f, 4});
    frame();
    EXPECT_GT(display().stats().triangles, wallTriangles + 4 * crate);
    EXPECT_EQ(s.system<RenderSystem>().stats().culled, 0);
    EXPECT_EQ(s.system<RenderSystem>().stats().hidden, 0);
}

TEST_F(Occlusion, AShadowHiddenFromTheMainCameraStillFallsWhereASecondCameraLooks) {
    // The main camera faces a wall with a crate behind it; a second camera, drawn in a corner of
    // the screen, looks down at the ground behind the wall, where the crate's shadow lies.
    display().setQuality(kQualityMedium);
    Scene& s = open([](Scene& s) {
        addCamera(s, {0, 1.75f, -12}, {0, 1.75f, 0}, 50);
        addSun(s, {0, -1, 0.6f});
        auto grey = std::make_shared<Material>("ground", Color{0.9f, 0.9f, 0.9f, 1});
        addMesh(s, "Ground", planeMesh(60), grey, {0, 0, 0}).isStatic = true;
        addMesh(s, "Wall", boxMesh({30, 6, 0.3f}), grey, {0, 3, 0}).isStatic = true;
        addMesh(s, "Crate", boxMesh({1, 1, 1}), grey, {0, 0.5f, 6});
        Object& o = s.create("Corner camera");
        o.setPosition({10, 8, 7});
        o.lookAt({0, 0, 7});
        auto& corner = o.add<Camera>();
        corner.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
        corner.depth = 1;
    });
    frame();
    Camera& corner = *s.find("Corner camera")->get<Camera>();
    ImagePtr img = picture();
    auto lum = [](Color c) { return c.r + c.g + c.b; };
    float open = lum(at(*img, corner.worldToScreen({0, 0, 9.5f})));
    float shade = lum(at(*img, corner.worldToScreen({0, 0, 6.8f})));
    EXPECT_GT(open, shade + 0.1f) << "the crate's shadow, seen by the corner camera";
}

}  // namespace
}  // namespace tov::test
