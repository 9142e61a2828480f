// Scenery meshes: tall walls darken only near their foot and head (the colour is even between),
// cut faces keep their area, and closed shapes face outward whatever their slope.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/builder.h"

namespace tov::test {
namespace {

using kit::Face;
using kit::MeshBuilder;

// Half the cross product's length is a triangle's area. Winding does not matter here, and
// overlapping triangles count twice.
float areaOf(const Mesh& m) {
    float sum = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
        sum += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return sum;
}

TEST(SceneryBuilder, TallWallsDarkenAtTheirFootAndHeadOnly) {
    MeshBuilder b;
    Color wall = Color::hex("#F4EBDD");
    // The last two numbers are the darkening at the foot and at the head: 0.25 leaves 0.75 of the
    // wall's colour at y = 0, and 0.1 leaves 0.9 at y = 3.
    b.quad({0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, -kForward, Face{wall, 1, 0.25f, 0.1f});
    MeshPtr m = b.build("wall");
    // Four corners alone would blend foot into head over the whole height, with no even colour
    // between.
    ASSERT_GT(m->positions.size(), 4u) << "a tall face is cut where its shading fades";
    for (size_t i = 0; i < m->positions.size(); ++i) {
        float y = m->positions[i].y;
        Vec3 c = m->colors[i].rgb();
        if (y < 0.01f)
            EXPECT_NEAR(c.x, wall.r * 0.75f, 1e-3f) << "the foot";
        else if (y > 2.99f)
            EXPECT_NEAR(c.x, wall.r * 0.9f, 1e-3f) << "the head";
        else
            EXPECT_NEAR(glm::length(c - wall.rgb()), 0, 1e-3f) << "between, at " << y;
    }
    // The wall is 4 by 3, so the cuts must still add up to 12, with no gap or overlap.
    EXPECT_NEAR(areaOf(*m), 12, 1e-3f);
}

// Each triangle's front must point the same way as the line from the shape's middle to the
// triangle's own middle. This holds only for shapes whose whole surface can be seen from that
// middle, so a new case needs such a shape and a matching middle.
TEST(SceneryBuilder, ClosedShapesFaceAwayFromTheirMiddle) {
    struct Case {
        const char* name;
        Vec3 middle;
        std::function<void(MeshBuilder&)> make;
    } cases[] = {
        {"box",
         {1, 1, 1},
         [](MeshBuilder& b) {
             b.box({0, 0, 0}, {2, 2, 2}, Face{}, true);
         }},
        {"turned box",
         {0, 1, 0},
         [](MeshBuilder& b) {
             b.box({0, 1, 0}, {2, 2, 1}, 37, Face{});
         }},
        {"sloping bar",
         {0.5f, 1, 0.25f},
         [](MeshBuilder& b) {
             // The middle of a bar is halfway between its ends, here (0.5, 1, 0.25).
             b.beam({0, 0, 0}, {1, 2, 0.5f}, 0.1f, {1, 1, 1, 1});
         }},
        {"upright bar",
         {0, 1, 0},
         [](MeshBuilder& b) {
             b.beam({0, 0, 0}, {0, 2, 0}, 0.1f, {1, 1, 1, 1});
         }},
        {"cone",
         {0, 0.5f, 0},
         [](MeshBuilder& b) {
             b.cylinder({0, 0, 0}, 1, 0.3f, 1, 8, {1, 1, 1, 1});
         }},
        {"lump",
         {0, 0, 0},
         [](MeshBuilder& b) {
             b.blob({0, 0, 0}, {1, 0.7f, 1}, 0.3f, 5, {1, 1, 1, 1}, 6, 9);
         }},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.make(b);
        MeshPtr m = b.build(c.name);
        // An empty mesh would skip the loop below and pass without a single check.
        ASSERT_FALSE(m->indices.empty()) << c.name;
        for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
            Vec3 p = m->positions[m->indices[i]], q = m->positions[m->indices[i + 1]];
            Vec3 r = m->positions[m->indices[i + 2]];
            Vec3 front = glm::cross(q - p, r - p);  // clockwise from the front in this space
            // A triangle with almost no area has no usable direction to test.
            if (glm::length(front) < 1e-8f) continue;
            Vec3 out = (p + q + r) / 3.0f - c.middle;
            EXPECT_GT(glm::dot(front, out), 0) << c.name << " triangle " << i / 3;
        }
    }
}

TEST(SceneryBuilder, SoftPatchesFadeToClearAtTheirRimAndFaceUp) {
    MeshBuilder b;
    Color dark{0.2f, 0.2f, 0.3f, 0.4f}, clear{0.2f, 0.2f, 0.3f, 0};
    b.softPatch({0, 0, 0}, {2, 1}, 30, dark, clear);
    MeshPtr m = b.build("shadow");
    for (size_t i = 0; i < m->positions.size(); ++i) {
        // Turning back by the patch's 30 degrees lines the oval up with the axes. Its half sizes
        // are 2 and 1, so x is divided by 2 before squaring: local points (2, 0, 0) and (0, 0, 1)
        // both give a reach of 1, and (1, 0, 0) gives 0.5.
        Vec3 p = m->positions[i], local = euler(0, -30, 0) * p;
        // How far out along the oval: 0 at its middle, 1 on its rim.
        float reach = std::sqrt(local.x * local.x / 4 + local.z * local.z);
        if (reach < 1e-4f) EXPECT_NEAR(m->colors[i].a, 0.4f, 1e-4f);
        if (reach > 0.99f) EXPECT_LT(m->colors[i].a, 1e-4f);
        // Points strictly between middle and rim must still show some shade, whatever the curve of
        // the fade.
        if (reach > 0.01f && reach < 0.99f) EXPECT_GT(m->colors[i].a, 0.01f);
        EXPECT_NEAR(p.y, 0, 1e-5f);
    }
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        Vec3 p = m->positions[m->indices[i]], q = m->positions[m->indices[i + 1]];
        Vec3 r = m->positions[m->indices[i + 2]];
        // An upward cross product means the front faces up, by the same winding as the closed
        // shapes.
        EXPECT_GT(glm::cross(q - p, r - p).y, 0);
    }
}

}  // namespace
}  // namespace tov::test
