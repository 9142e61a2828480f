// Weapons, trees, the sea and the effects: grips lie inside the handles, every blood stage is a
// picture of its own that grows bloodier, trees stay smooth and within their triangle budget,
// the sea moves and foams at its shore, and the one-shot effects end and leave nothing behind.
#include <gtest/gtest.h>

#include "content/kit/architecture.h"
#include "content/kit/effects.h"
#include "content/kit/nature.h"
#include "content/kit/sea.h"
#include "content/kit/weapons.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/effects.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::test {
namespace {

using kit::WeaponKind;

// Builds the kit's props, alone or in a small headless scene, and checks their shape, pictures and
// behaviour over time. Tests that need a scene hand open a fill function and keep pointers to what
// it made; run then advances the fixture's engine at 60 frames a second. Tests that only read
// meshes or pictures skip both. The error count is zeroed before each test and must be zero after
// it, so a test that provokes an error has to reset the count itself.
class Props : public ::testing::Test {
protected:
    void SetUp() override { log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }

    // A scene made by `fill`, loaded at once.
    Scene& open(const std::function<void(Scene&)>& fill) {
        // The loader holds its own copy of fill, so it does not depend on the caller's argument.
        // Variables that fill captured by reference are set before open returns, because the scene
        // is loaded within the call.
        engine.addScene("Props", [fill](Scene& s) -> LoadTask {
            fill(s);
            co_return;
        });
        engine.loadSceneNow("Props");
        return *engine.scene();
    }
    void run(float seconds) {
        // The frame count is cut to a whole number: 1.5 s gives 90 frames, 8 s gives 480.
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame(1 / 60.0);
    }
    Engine engine{EngineConfig{.headless = true, .fixedFrames = true}};
};

// Pixels within a small distance of the blood's crimson.
int crimsonPixels(const Image& img) {
    Color blood = Color::hex("#B3122E");
    int n = 0;
    // The distance is the length of the RGB difference, alpha left out. A pixel off by 0.04 in
    // each channel is about 0.069 away and counts; one off by 0.05 in each is about 0.087 away and
    // does not.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += glm::length(img.at(x, y).rgb() - blood.rgb()) < 0.08f;
    return n;
}

TEST_F(Props, EveryWeaponIsGrippedInsideItsHandleAndStaysSmall) {
    for (WeaponKind kind : kit::kWeaponKinds) {
        const kit::WeaponModel& w = kit::weaponModel(kind);
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(w.mesh && w.handle.valid());
        // The fist closes round the origin: it lies in the handle, and the handle in the mesh.
        EXPECT_TRUE(w.handle.contains(Vec3(0)));
        Bounds all = w.mesh->bounds;
        // Widened a little, so that a handle box that ends exactly on the mesh's bounds is not
        // turned down by rounding.
        all.expand(1e-4f);
        EXPECT_TRUE(all.contains(w.handle.min) && all.contains(w.handle.max));
        // The handle runs along +Z, at least a hand wide, and a fist closes round it.
        EXPECT_GT(w.handle.size().z, 0.1f);
        // Only the two axes across the handle have an upper limit: 1.5 to 6 cm thick.
        for (int axis : {0, 1}) {
            EXPECT_GT(w.handle.size()[axis], 0.015f);
            EXPECT_LT(w.handle.size()[axis], 0.06f);
        }
        // The handle's middle must lie within 1 cm of the Z axis. Its z is left free, since the
        // fist need not close round the middle of the handle.
        EXPECT_NEAR(w.handle.center().x, 0, 0.01f);
        EXPECT_NEAR(w.handle.center().y, 0, 0.01f);
        // The working end reaches further than the butt (the case hangs from its handle instead).
        if (kind != WeaponKind::GuitarCase) EXPECT_GT(all.max.z, -2 * all.min.z);
        EXPECT_GT(w.mesh->triangleCount(), 60);
        EXPECT_LT(w.mesh->triangleCount(), 1200);
        // One uv for each vertex, or the blood pictures could not be laid over the whole mesh.
        EXPECT_EQ(w.mesh->uvs.size(), w.mesh->positions.size());
    }
}

TEST_F(Props, BloodStagesArePicturesOfTheirOwnThatGrowBloodier) {
    for (WeaponKind kind : kit::kWeaponKinds) {
        const kit::WeaponModel& w = kit::weaponModel(kind);
        SCOPED_TRACE(w.name);
        ASSERT_GE(w.bloodStages.size(), 3u);
        // Compared only from stage 1 on, when it holds the count of the stage before. The rise
        // must be strict: counts of 0, 40, 40 fail at stage 2.
        int before = -1;
        for (size_t s = 0; s < w.bloodStages.size(); ++s) {
            ASSERT_TRUE(w.bloodStages[s] && w.bloodStages[s]->image);
            // Once on a card the picture lets its pixels go; it paints them again when asked.
            ASSERT_TRUE(w.bloodStages[s]->image->ensurePixels());
            // Stage 0 is asked for its pixels on each pass too, because the comparison at the end
            // of the loop reads them beside those of the current stage.
            ASSERT_TRUE(w.bloodStages[0]->image->ensurePixels());
            const Image& img = *w.bloodStages[s]->image;
            ASSERT_GT(img.width, 0);
            int red = crimsonPixels(img);
            if (s == 0)
                EXPECT_EQ(red, 0) << "the clean picture has no blood";
            else
                EXPECT_GT(red, before) << "stage " << s << " is bloodier than the one before";
            EXPECT_TRUE(s == 0 || img.pixels != w.bloodStages[0]->image->pixels);
            before = red;
        }
    }
    // A material shows the stage asked for, and the last for any beyond.
    const kit::WeaponModel& knife = kit::weaponModel(WeaponKind::Knife);
    MaterialPtr m = kit::weaponMaterial(knife, 1);
    EXPECT_TRUE(m->outline);
    // The pointers are compared, so the material has to share the weapon's own picture; an equal
    // copy would fail.
    EXPECT_EQ(m->texture, knife.bloodStages[1]);
    kit::showBloodStage(*m, knife, 9);
    EXPECT_EQ(m->texture, knife.bloodStages.back());
}

TEST_F(Props, AWeaponInTheHandSitsAtTheGripBelowTheWrist) {
    Object* held = nullptr;
    open([&](Scene& s) {
        Object& hand = s.create("RightHand");
        // The 1.6 here must match the one given to heldOffset below, which works out the expected
        // offset.
        held = &kit::addWeapon(s, &hand, WeaponKind::Axe, 1.6f, 2);
    });
    EXPECT_EQ(held->parent()->name(), "RightHand");
    EXPECT_EQ(held->name(), "Axe") << "named as scripts and the inventory find it";
    EXPECT_LT(held->localPosition().y, -0.03f) << "in the palm, below the wrist";
    // Only the distance from the wrist is compared, so the offset may be turned to suit the hand.
    EXPECT_NEAR(glm::length(held->localPosition()), glm::length(kit::heldOffset(1.6f)), 1e-5f);
}

TEST_F(Props, TreesAreSmoothAndWithinTheirBudget) {
    using Maker = void (*)(kit::MeshBuilder&, Vec3, float, uint32_t, int);
    const std::pair<const char*, Maker> trees[] = {
        {"cherry", kit::cherryTree}, {"round", kit::roundTree}, {"pine", kit::pineTree}};
    for (auto [name, make] : trees)
        for (uint32_t seed : {1u, 2u, 7u}) {
            SCOPED_TRACE(name);
            MeshPtr level[2];
            for (int l = 0; l < 2; ++l) {
                // Each level gets a fresh builder, so that the triangles of one are not counted in
                // the other.
                kit::MeshBuilder m;
                // The 5.5 is the size that the limits on the tree's top, 5.0 to 6.5, are set
                // around; change them together.
                make(m, {0, 0, 0}, 5.5f, seed, l);
                level[l] = m.build(name);
            }
            const Mesh& close = *level[0];
            EXPECT_LE(close.triangleCount(), 1500);
            EXPECT_GT(close.triangleCount(), 150);
            // Whole-number arithmetic: with 1000 triangles close up the limit is 666, so the far
            // level may have at most 665.
            EXPECT_LT(level[1]->triangleCount(), close.triangleCount() * 2 / 3) << "far off it is coarser";
            // Smooth shading shares vertices between neighbouring triangles; a faceted mesh has
            // three of its own for each.
            EXPECT_LT(close.vertexCount(), close.triangleCount() * 3 / 2);
            EXPECT_GT(close.bounds.max.y, 5.0f);
            EXPECT_LT(close.bounds.max.y, 6.5f);
            EXPECT_LT(close.bounds.min.y, 0.0f) << "the trunk goes into the ground";
            // Both levels fill about the same space, so the swap does not show.
            EXPECT_NEAR(level[1]->bounds.size().x, close.bounds.size().x, 0.6f);
        }
}

TEST_F(Props, TheSeaMovesAndFoamsAtItsShore) {
    kit::SeaSurface* sea = nullptr;
    open([&](Scene& s) {
        // The shore runs along x = 0 from z = 0 to 40, so x is also the distance from the shore,
        // and the z = 20 used further down is halfway along it.
        sea = kit::addSea(s, nullptr, {0, 0}, {80, 40}, {{{0, 0}, {0, 40}}}).get<kit::SeaSurface>();
    });
    ASSERT_TRUE(sea && sea->mesh());
    const Mesh& mesh = *sea->mesh();
    // A copy, while mesh is a reference to the live mesh: later reads of mesh see the waves, and
    // at0 keeps the starting shape.
    std::vector<Vec3> at0 = mesh.positions;
    uint32_t version = mesh.version;
    run(1.5f);
    EXPECT_NE(mesh.version, version) << "the frames reshape it";
    // The largest rise or fall of any vertex. A single vertex may happen to be back near its
    // starting height, so the maximum is what tells.
    float moved = 0;
    for (size_t i = 0; i < at0.size(); ++i) moved = std::max(moved, std::abs(mesh.positions[i].y - at0[i].y));
    EXPECT_GT(moved, 0.02f);
    EXPECT_LT(moved, 0.5f);
    // The box is laid down once for every time the waves can show, so culling never cuts a crest.
    for (double t : {1.5, 40.0, 977.25}) {
        // Shapes the mesh for a given time directly, so times far apart can be tried without
        // running the frames between them.
        sea->shape(t);
        float lowest = 1e9f, highest = -1e9f;
        for (const Vec3& p : mesh.positions) lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
        EXPECT_GE(lowest, mesh.bounds.min.y) << "at " << t << " s";
        EXPECT_LE(highest, mesh.bounds.max.y) << "at " << t << " s";
    }
    EXPECT_LT(mesh.bounds.size().y, 0.5f) << "and stays close about the water";
    // Going back to 0 after other times must give the starting positions exactly, which holds only
    // if no call to shape leaves something behind for the next.
    sea->shape(0);
    EXPECT_EQ(mesh.positions, at0) << "the shape follows the clock alone";
    // The vertex at the shore is foam, far paler than the water 30 m out.
    auto brightness = [&](float x) {
        // Finds the vertex nearest to (x, 20), with the distances along x and z added. On a tie
        // the lower index stays, since only a strictly nearer vertex replaces it.
        size_t best = 0;
        for (size_t i = 0; i < mesh.positions.size(); ++i)
            if (std::abs(mesh.positions[i].x - x) + std::abs(mesh.positions[i].z - 20) <
                std::abs(mesh.positions[best].x - x) + std::abs(mesh.positions[best].z - 20))
                best = i;
        Color c = mesh.colors[best];
        return c.r + c.g + c.b;
    };
    // The sum covers three channels, so a gap of 0.6 means 0.2 per channel on average.
    EXPECT_GT(brightness(0), brightness(30) + 0.6f);
}

TEST_F(Props, OneShotEffectsEndAndLeaveNothingBehind) {
    // The names are also what find looks for below, so each must equal the name its maker gives
    // the object.
    const std::pair<const char*, std::function<Object&(Scene&)>> effects[] = {
        {"Blood burst",
         [](Scene& s) -> Object& {
             return kit::bloodBurst(s, nullptr, {0, 1, 0}, {1, 1, 0});
         }},
        {"Splash",
         [](Scene& s) -> Object& {
             return kit::splash(s, nullptr, {0, 0, 0});
         }},
        {"Sparkle",
         [](Scene& s) -> Object& {
             return kit::sparkle(s, nullptr, {0, 0.5f, 0}, false);
         }},
        {"Broken heart", [](Scene& s) -> Object& { return kit::brokenHeart(s, s.create("Head"), 0.4f); }},
    };
    for (const auto& [name, make] : effects) {
        SCOPED_TRACE(name);
        // Each effect has an engine of its own, so particles left by one cannot be counted for the
        // next.
        Engine e{EngineConfig{.headless = true, .fixedFrames = true}};
        e.addScene("E", [&](Scene& s) -> LoadTask {
            make(s);
            co_return;
        });
        e.loadSceneNow("E");
        for (int i = 0; i < 6; ++i) e.frame(1 / 60.0);
        Object* o = e.scene()->find(name);
        ASSERT_NE(o, nullptr) << "still playing after a tenth of a second";
        int alive = 0;
        for (auto* p : o->getAllInChildren<ParticleSystem>()) alive += p->particleCount();
        // An effect counts as playing if it has live particles or carries a HeartBreak, so one
        // without particles can pass too.
        EXPECT_TRUE(alive > 0 || o->get<kit::HeartBreak>());
        // Five more seconds, the longest any of these effects may take to end.
        for (int i = 0; i < 60 * 5; ++i) e.frame(1 / 60.0);
        EXPECT_EQ(e.scene()->find(name), nullptr) << "gone once played out";
        // Searched by component, so a particle system left under another name or parent is found
        // as well.
        EXPECT_TRUE(e.scene()->findAll<ParticleSystem>().empty());
    }
}

TEST_F(Props, PetalsKeepFallingAndAPoolSpreadsToItsSizeAndStays) {
    Object *petals = nullptr, *pool = nullptr;
    open([&](Scene& s) {
        petals = &kit::petalDrift(s, nullptr, {0, 0, 0}, 3, 4, 10);
        pool = &kit::bloodPool(s, nullptr, {2, 0, 0}, 0.6f, 4);
    });
    run(1);
    // Caught part way: after one second the pool must be wider than 0.3 but short of its final
    // 1.2.
    float early = pool->get<Decal>()->size.x;
    EXPECT_GT(early, 0.3f) << "fast at first";
    EXPECT_LT(early, 1.2f);
    run(8);
    auto* p = petals->get<ParticleSystem>();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GT(p->particleCount(), 20);
    for (const auto& q : p->particles())
        EXPECT_GT(q.position.y, -0.3f) << "they end on the ground, not under it";
    // The final size is a full width, twice the 0.6 passed to bloodPool. Nine seconds have run by
    // now.
    EXPECT_NEAR(pool->get<Decal>()->size.x, 1.2f, 1e-3f);
    EXPECT_NE(pool->get<Decal>()->texture, nullptr);
}

TEST_F(Props, PicturesByNameAndLoudForUnknownOnes) {
    for (const char* name : {"petal", "drop", "splat", "pool", "star", "ring", "water"})
        EXPECT_NE(kit::effectPicture(name), nullptr) << name;
    // The same name and number give the same pointer, so a picture is shared by everyone who asks
    // for it.
    EXPECT_EQ(kit::effectPicture("pool", 2), kit::effectPicture("pool", 2)) << "made once";
    EXPECT_NE(kit::effectPicture("pool", 1), kit::effectPicture("pool", 2));
    EXPECT_EQ(kit::effectPicture("confetti"), nullptr);
    // Exactly one error, so none of the known names above may have logged. The count is then
    // reset, or TearDown would fail the test for the error it asked for.
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

TEST_F(Props, ALeafSwingsOnItsHingeAndAFenceLeavesItsGapOpen) {
    Object* door = nullptr;
    open([&](Scene& s) { door = &kit::hingedLeaf(s, nullptr, {1, 0, 2}, 0); });
    auto* box = door->get<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->center.x, box->size.x / 2, 1e-5f) << "the leaf reaches out from its hinge";
    // The free edge as first hung, taken before the turn so that there is something to measure
    // from.
    Vec3 edge = door->transformPoint({box->size.x, 1, 0});
    door->setRotation(euler(0, 90, 0));
    // A quarter turn carries the free edge across the chord of its arc, the width times the root
    // of two: a leaf 0.9 wide moves its edge by about 1.273.
    EXPECT_NEAR(distance(door->transformPoint({box->size.x, 1, 0}), edge), box->size.x * std::sqrt(2.0f),
                1e-3f);
    EXPECT_NEAR(distance(door->position(), Vec3{1, 0, 2}), 0, 1e-5f) << "the hinge stays";

    kit::Sitework w;
    // The gap runs from 2 to 3.5 along the fence. The check below leaves 5 cm at either side for
    // the thickness of what stands there: a vertex at 2.04 passes, one at 2.06 fails.
    kit::fenceWithGap(w, {0, 0, 0}, {6, 0, 0}, 1.2f, {1, 1, 1, 1}, 0.15f, 2, 3.5f);
    MeshPtr fence = w.painted.build("fence");
    for (Vec3 p : fence->positions)
        EXPECT_FALSE(p.x > 2.05f && p.x < 3.45f) << "nothing in the gap at " << p.x;
    // The fence has to go on past the gap, nearly to its end at 6; one that stopped at the opening
    // would pass the loop above.
    EXPECT_GT(fence->bounds.max.x, 5.9f);
}

}  // namespace
}  // namespace tov::test
