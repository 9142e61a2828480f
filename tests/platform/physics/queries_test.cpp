// Rays, sphere casts and overlaps: order, start overlaps, triggers, layers.

#include <cmath>
#include <thread>

#include "fixture.h"

namespace tov::test {
namespace {

class Queries : public PhysicsTest {
protected:
    Object& trigger(const std::string& name, Vec3 at, Vec3 size) {
        return make(name, at, [&](Object& o) {
            auto& c = o.add<BoxCollider>();
            c.size = size;
            c.isTrigger = true;
        });
    }
    // Keeps the order of the hits, so a test can check sorting by comparing names.
    std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.object()->name());
        return out;
    }
};

TEST_F(Queries, RayFindsTheNearestSurfaceWithItsNormal) {
    box("Near", {0, 0, 5}, {2, 2, 1});
    box("Far", {0, 0, 10}, {2, 2, 1});
    // The direction is two units long on purpose: the distance must still come back in metres, 4.5
    // to the near face, and not as 2.25 lengths of the direction.
    auto hit = world().raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object()->name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    // The near face is at 4.5, half a metre beyond this ray's reach.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 4));
    EXPECT_EQ(names(world().raycastAll({0, 0, 0}, {0, 0, 1}, 100)),
              (std::vector<std::string>{"Near", "Far"}));
}

// The zone's near face is at z = 2 and the wall's at 5.5, so the zone would win if triggers
// counted by default.
TEST_F(Queries, RayIgnoresTriggersUnlessAsked) {
    trigger("Zone", {0, 0, 3}, {2, 2, 2});
    box("Wall", {0, 0, 6}, {2, 2, 1});
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward, 100)->object()->name(), "Wall");
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward, 100, kAllLayers, QueryTriggers::Collide)->object()->name(),
              "Zone");
}

TEST_F(Queries, RayIgnoresCollidersThatHoldItsOrigin) {
    // A ray from inside a figure's capsule, a ball and a crate reaches the wall beyond them.
    make("Body", {0, 0, 0}, [](Object& o) { o.add<CapsuleCollider>().radius = 0.3f; });
    make("Ball", {0, 0, 0}, [](Object& o) { o.add<SphereCollider>().radius = 0.5f; });
    // Spans z from -0.3 to 0.7: it holds the origin, yet its front face lies behind the ball's at
    // -0.5, so a ray from outside meets the ball first.
    box("Crate", {0, 0, 0.2f}, {1, 1, 1});
    box("Wall", {0, 0, 6}, {2, 2, 1});
    auto hit = world().raycast({0, 0, 0}, kForward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object()->name(), "Wall");
    // The list must leave out the three colliders round the origin too, not just the nearest-hit
    // query.
    EXPECT_EQ(world().raycastAll({0, 0, 0}, kForward, 100).size(), 1u);
    // From outside, the same colliders are hit.
    EXPECT_EQ(world().raycast({0, 0, -3}, kForward, 100)->object()->name(), "Ball");
}

TEST_F(Queries, LayerMasksChooseWhatQueriesSee) {
    Object& near = box("Near", {0, 0, 3}, {2, 2, 1});
    // A mask has one bit a layer: 1u << 8 sees only this box, and ~(1u << 8) everything but it.
    near.setLayer(8);
    box("Far", {0, 0, 6}, {2, 2, 1});
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward, 100, ~(1u << 8))->object()->name(), "Far");
    EXPECT_EQ(world().raycast({0, 0, 0}, kForward, 100, 1u << 8)->object()->name(), "Near");
    // The sphere sits on Near, which the mask hides, and reaches z = 4, short of Far's face at
    // 5.5.
    EXPECT_EQ(world().overlapSphere({0, 0, 3}, 1, ~(1u << 8)).size(), 0u);
    EXPECT_FALSE(world().checkSphere({0, 0, 3}, 1, 1u << 3));
    EXPECT_TRUE(world().checkSphere({0, 0, 3}, 1, 1u << 8));
}

TEST_F(Queries, SphereCastIsSortedAndIncludesWhatOverlapsAtTheStart) {
    // Made far to near, so the broadphase's order is not already the answer.
    box("Third", {0, 0, 9}, {2, 2, 1});
    box("Second", {0, 0, 6}, {2, 2, 1});
    box("First", {0, 0, 3}, {2, 2, 1});
    box("Around", {0, 0, 0}, {0.3f, 0.3f, 0.3f});
    auto sorted = world().sphereCast({0, 0, 0}, 0.5f, kForward, 20);
    EXPECT_EQ(names(sorted), (std::vector<std::string>{"Around", "First", "Second", "Third"}));
    // A collider already touching the sphere at the start is reported at distance 0, which puts it
    // first.
    EXPECT_EQ(sorted[0].distance, 0);
    // The distance is how far the sphere's centre travels: the face is at 2.5 and the sphere
    // touches it half a metre sooner, at 2.0. The point lies on the face itself.
    EXPECT_NEAR(sorted[1].distance, 2.5f - 0.5f, 1e-2f);
    EXPECT_NEAR(sorted[1].point.z, 2.5f, 1e-2f);
    auto all = world().sphereCastAll({0, 0, 0}, 0.5f, kForward, 20);
    ASSERT_EQ(all.size(), 4u);
    auto found = names(all);
    // Sorted by name first, because this test asks nothing of the order sphereCastAll returns.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Around", "First", "Second", "Third"}));
}

TEST_F(Queries, SphereCastStopsAtItsDistanceAndTakesItsRadius) {
    box("Wall", {0, 0, 5}, {2, 2, 1});
    box("Beside", {1.4f, 0, 2}, {1, 1, 1});  // 0.9 m from the ray: a sphere of 1 m meets it
    // After 3 m the sphere's front is at z = 4, short of the wall's face at 4.5.
    EXPECT_EQ(names(world().sphereCast({0, 0, 0}, 1, kForward, 3)), (std::vector<std::string>{"Beside"}));
    EXPECT_EQ(names(world().sphereCast({0, 0, 0}, 0.5f, kForward, 10)), (std::vector<std::string>{"Wall"}));
}

// The nearest surfaces lie at 0, 1.5, 2 and 3 m, made here in another order. Far's centre is at
// 3.5 m, outside the sphere of 3.2, but its surface is inside. The zone holds the whole sphere and
// counts only when triggers are asked for, as the fifth.
TEST_F(Queries, OverlapSphereListsNearestSurfaceFirst) {
    box("Far", {3.5f, 0, 0}, {1, 1, 1});
    box("Inside", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    box("Near", {0, 0, 2}, {1, 1, 1});
    make("Ball", {0, -2.5f, 0}, [](Object& o) { o.add<SphereCollider>().radius = 0.5f; });
    trigger("Zone", {0, 0, 0}, {10, 10, 10});
    std::vector<std::string> got;
    for (Collider* c : world().overlapSphere({0, 0, 0}, 3.2f)) got.push_back(c->object().name());
    EXPECT_EQ(got, (std::vector<std::string>{"Inside", "Near", "Ball", "Far"}));
    EXPECT_EQ(world().overlapSphere({0, 0, 0}, 3.2f, kAllLayers, QueryTriggers::Collide).size(), 5u);
}

TEST_F(Queries, CheckCapsuleSeesWhatLiesAlongIt) {
    box("Shelf", {0, 2, 1}, {1, 0.2f, 1});
    // The two points are the centres of the end caps: the top is at 1.5 + 0.3 = 1.8, under the
    // shelf's lower face at 1.9. Raised to 1.8 the capsule reaches 2.1 and touches.
    EXPECT_FALSE(world().checkCapsule({0, 0.3f, 1}, {0, 1.5f, 1}, 0.3f));
    EXPECT_TRUE(world().checkCapsule({0, 0.3f, 1}, {0, 1.8f, 1}, 0.3f));
    // Both ends lie well outside the shelf, which spans x from -0.5 to 0.5, so only the stretch
    // between them can meet it.
    EXPECT_TRUE(world().checkCapsule({-2, 2, 1}, {2, 2, 1}, 0.05f));
}

TEST_F(Queries, MeshCollidersAreHitFromEitherSide) {
    make("Floor", {0, 0, 0}, [](Object& o) {
        auto& m = o.add<MeshCollider>();
        m.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // Wound so that both triangles face up, which is why the hit from above has its normal
        // along +y. The ray from below meets their backs.
        m.indices = {0, 2, 1, 0, 3, 2};
    });
    auto down = world().raycast({1, 2, 1}, -kUp, 10);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0, 1e-3f);
    EXPECT_GT(down->normal.y, 0.99f);
    EXPECT_TRUE(world().raycast({1, -2, 1}, kUp, 10));
}

// A bumpy field of 20 x 20 m, raised by `lift`, in the collider's own space.
void bumpyField(MeshCollider& m, float lift) {
    // Cells a side, so there are 21 vertices a side: 441 vertices and 800 triangles, with x and z
    // from -10 to 10. The arrays are appended to, so the collider must come in empty.
    const int n = 20;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            m.vertices.push_back({float(x - n / 2),
                                  lift + 0.5f * std::sin(0.7f * float(x)) * std::cos(0.5f * float(z)),
                                  float(z - n / 2)});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // The cell's four corners, c and d one row further along z. The first cell has 0, 1,
            // 21 and 22, giving triangles 0, 21, 1 and 1, 21, 22, both facing up.
            int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
}

// Mesh colliders of the same triangles share one search tree, whether it was built ahead on another
// thread or by the first of them; one of other triangles gets its own. Each is hit where its own
// triangles are.
TEST_F(Queries, MeshCollidersOfTheSameTrianglesShareATreeAndAreHitWhereTheyAre) {
    // Belongs to no object; it only carries the arrays handed to prepare.
    MeshCollider ahead;
    bumpyField(ahead, 0);
    // Joined at once, so the preparation is over before the first field is made.
    std::thread([&] { MeshCollider::prepare(ahead.vertices, ahead.indices); }).join();
    auto field = [&](const std::string& name, Vec3 at, float lift) {
        return &make(name, at, [&](Object& o) { bumpyField(o.add<MeshCollider>(), lift); });
    };
    // The fields are 20 m wide and 40 m apart, so no ray below can reach a neighbour. The first
    // two have equal vertices and indices; the lift makes the third's vertices differ.
    Object* prepared = field("Prepared", {0, 0, 0}, 0);
    Object* again = field("Again", {40, 0, 0}, 0);
    Object* raised = field("Raised", {-40, 0, 0}, 1.5f);
    for (float x = -8.5f; x <= 8.5f; x += 1.3f)
        for (float z = -8.5f; z <= 8.5f; z += 1.7f) {
            auto down = [&](Object* o) {
                Vec3 from = o->position() + Vec3{x, 10, z};
                auto hit = world().raycast(from, -kUp, 20);
                EXPECT_TRUE(hit && hit->object() == o) << o->name() << " at " << x << "," << z;
                // NAN on a miss makes the comparisons below fail as well, since EXPECT_NEAR never
                // accepts it.
                return hit ? hit->point.y : NAN;
            };
            float y = down(prepared);
            EXPECT_NEAR(down(again), y, 1e-4f) << x << "," << z;
            EXPECT_NEAR(down(raised), y + 1.5f, 1e-3f) << x << "," << z;
        }
    // Level rays skimming the bumps, which only a tree over a field's own heights lets through.
    for (float z : {-4.0f, -3.0f, 2.0f, 3.0f, 9.0f}) {  // rows where the bumps stand tall
        auto across = [&](Object* o, float lift) {
            // Starts 5 m before the field's edge and ends 5 m past the other. Bumps rise at most
            // 0.5 above the lift, so at 0.3 the ray meets only the taller ones.
            auto hit = world().raycast(o->position() + Vec3{-15, lift + 0.3f, z}, {1, 0, 0}, 30);
            return hit && hit->object() == o ? hit->distance : -1.0f;
        };
        float d = across(prepared, 0);
        // Without this, three misses would all give -1 and pass as equal.
        EXPECT_GT(d, 0) << "the ray at " << z << " skims past every bump";
        EXPECT_NEAR(across(again, 0), d, 1e-3f) << z;
        EXPECT_NEAR(across(raised, 1.5f), d, 1e-3f) << z;
    }
}

}  // namespace
}  // namespace tov::test
