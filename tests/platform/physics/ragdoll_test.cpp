// Ragdolls: falling and resting, dragged by the hands up stairs, going limp from an animation.

#include "figure.h"

namespace tov::test {
namespace {

float fastestBone(const Ragdoll& r) {
    float v = 0;
    for (int i = 0; i < int(r.bones.size()); ++i) v = std::max(v, length(r.body(i)->velocity()));
    return v;
}

class Ragdolls : public PhysicsTest {
protected:
    /// Ten steps of 0.18 m by 0.3 m rising along +Z from z = 2, then a landing at 1.8 m.
    void stairs() {
        for (int i = 0; i < 10; ++i) {
            float top = 0.18f * float(i + 1);
            box("Step", {0, top / 2, 2 + 0.3f * float(i) + 0.15f}, {3, top, 0.3f});
        }
        box("Landing", {0, 0.9f, 5 + 2}, {3, 1.8f, 4});
    }
    static float floorAt(float z) {
        if (z < 2) return 0;
        if (z >= 5) return 1.8f;
        return 0.18f * float(int((z - 2) / 0.3f) + 1);
    }
};

TEST_F(Ragdolls, WeighsAboutSixtyFiveKilograms) {
    FigureBones f = buildFigure(scene(), {0, 0, 0});
    float total = 0;
    for (int i = 0; i < int(f.ragdoll->bones.size()); ++i) total += f.ragdoll->body(i)->mass;
    EXPECT_NEAR(total, 65, 0.01f);
}

TEST_F(Ragdolls, FallsAndComesToRestWithoutJitter) {
    ground();
    FigureBones f = buildFigure(scene(), {0, 0.3f, 0});
    seconds(4);
    std::vector<Vec3> before;
    for (int i = 0; i < 14; ++i) before.push_back(f.ragdoll->body(i)->object().position());
    seconds(1);
    for (int i = 0; i < 14; ++i) {
        Object& bone = f.ragdoll->body(i)->object();
        SCOPED_TRACE(bone.name());
        EXPECT_LT(distance(bone.position(), before[size_t(i)]), 0.005f);
        EXPECT_GT(bone.position().y, -0.01f);
    }
    EXPECT_LT(fastestBone(*f.ragdoll), 0.05f);
    EXPECT_LT(f.ragdoll->body(f.hips)->object().position().y, 0.4f);  // it lies on the floor
    EXPECT_LT(f.ragdoll->worstJointGap(), 0.05f);
}

/// Pulls both hands toward a point that climbs the stairs, and keeps the worst it sees.
class Dragger : public Component {
public:
    Ragdoll* ragdoll = nullptr;
    int handL = 0, handR = 0;
    float speed = 1.2f;  ///< m/s
    std::function<float(float)> floorAt;
    Vec3 anchor{0};
    float worstGap = 0, fastest = 0, farthestHand = 0;
    float spread = 0;  ///< the farthest any bone gets from the hips, metres
    int stepsTaken = 0;

private:
    void onPhysicsStep() override {
        float dt = time().delta;
        anchor.z += speed * dt;
        anchor.y = floorAt(anchor.z) + 0.8f;
        ragdoll->pull(handL, anchor + Vec3{-0.12f, 0, 0});
        ragdoll->pull(handR, anchor + Vec3{0.12f, 0, 0});
        if (++stepsTaken < 50) return;  // the first second takes up the slack
        worstGap = std::max(worstGap, ragdoll->worstJointGap());
        fastest = std::max(fastest, fastestBone(*ragdoll));
        Vec3 hips = ragdoll->body(0)->object().position();
        for (int i = 0; i < int(ragdoll->bones.size()); ++i)
            spread = std::max(spread, distance(ragdoll->body(i)->object().position(), hips));
        Vec3 hand = ragdoll->body(handL)->object().position();
        farthestHand = std::max(farthestHand, distance(hand, anchor + Vec3{-0.12f, 0, 0}));
    }
};

/// Takes a lying figure by both hands, from where its hands lie now, and pulls them along +z.
Dragger& dragByTheHands(Scene& scene, const FigureBones& f, std::function<float(float)> floorAt,
                        float speed) {
    Vec3 hands =
        (f.ragdoll->body(f.handL)->object().position() + f.ragdoll->body(f.handR)->object().position()) / 2.f;
    Dragger* made = nullptr;
    scene.batch([&] {
        made = &scene.create("Dragger").add<Dragger>();
        made->ragdoll = f.ragdoll;
        made->handL = f.handL;
        made->handR = f.handR;
        made->speed = speed;
        made->floorAt = std::move(floorAt);
        made->anchor = {0, 0.8f, hands.z};
    });
    return *made;
}

TEST_F(Ragdolls, DraggedByItsHandsUpAFlightOfStairsHoldsTogether) {
    ground();
    stairs();
    FigureBones f = buildFigure(scene(), {0, 0, -1});
    seconds(2);  // it falls and lies down
    Dragger& drag = dragByTheHands(scene(), f, floorAt, 1.2f);
    while (drag.anchor.z < 6.5f) frames(1);
    seconds(0.5f);
    Vec3 hips = f.ragdoll->body(f.hips)->object().position();
    EXPECT_GT(hips.y, 1.8f);  // on the landing
    EXPECT_GT(hips.z, 4.8f);
    // Hauled up by the wrists, the joints give by a few centimetres; a figure coming apart, or one
    // the pull makes explode, is metres off and far faster.
    EXPECT_LT(drag.worstGap, 0.1f);
    EXPECT_LT(drag.fastest, Ragdoll::kPullSpeedLimit + 0.5f);
    EXPECT_LT(drag.farthestHand, 0.3f);
    EXPECT_LT(drag.spread, 2.0f);
    std::printf(
        "dragged up the stairs: worst joint gap %.3f m, fastest bone %.2f m/s, hand at most %.3f m off, "
        "bones at most %.2f m from the hips\n",
        drag.worstGap, drag.fastest, drag.farthestHand, drag.spread);
}

TEST_F(Ragdolls, PullIsCappedAtEightMetresASecond) {
    FigureBones f = buildFigure(scene(), {0, 0, 0});
    frames(2);
    f.ragdoll->pull(f.handL, {0, 0, 100});
    EXPECT_NEAR(length(f.ragdoll->body(f.handL)->velocity()), Ragdoll::kPullSpeedLimit, 1e-3f);
    f.ragdoll->pull(f.handL, f.ragdoll->body(f.handL)->object().position() + Vec3{0, 0, 0.02f});
    EXPECT_NEAR(f.ragdoll->body(f.handL)->velocity().z, 0.02f / 0.02f, 1e-3f);
}

TEST_F(Ragdolls, GoesLimpFromAnAnimationKeepingPoseAndVelocity) {
    ground();
    FigureBones f = buildFigure(scene(), {0, 0, 0});
    int animator = 0;
    for (auto& b : f.ragdoll->bones) b.bone->setPoseDriver(&animator);
    // The animation carries the figure along +X at 2 m/s.
    for (int i = 0; i < 60; ++i) {
        f.root->translate({2 / 60.f, 0, 0});
        frames(1);
    }
    EXPECT_FALSE(f.ragdoll->simulated());
    Object& hips = f.ragdoll->body(f.hips)->object();
    Vec3 at = hips.position();
    for (auto& b : f.ragdoll->bones) b.bone->setPoseDriver(nullptr);
    frames(2);  // the step that lets go
    EXPECT_TRUE(f.ragdoll->simulated());
    EXPECT_NEAR(f.ragdoll->body(f.hips)->velocity().x, 2, 0.3f);
    EXPECT_LT(distance(hips.position(), at), 0.1f);
}

TEST_F(Ragdolls, ABoneSimulatesOnlyWhileItsColliderIsOnAndItIsNotKinematic) {
    ground();
    FigureBones f = buildFigure(scene(), {0, 0, 0});
    frames(2);
    f.ragdoll->collider(f.handL)->setEnabled(false);
    f.ragdoll->body(f.handR)->isKinematic = true;
    frames(2);
    EXPECT_FALSE(f.ragdoll->body(f.handL)->simulated());
    EXPECT_FALSE(f.ragdoll->body(f.handR)->simulated());
    EXPECT_TRUE(f.ragdoll->body(f.hips)->simulated());
    f.ragdoll->collider(f.handL)->setEnabled(true);
    frames(2);
    EXPECT_TRUE(f.ragdoll->body(f.handL)->simulated());
}

TEST_F(Ragdolls, SwitchedOffItsJointsLetGoAndBackOnTheyHoldTheRestPose) {
    FigureBones f = buildFigure(scene(), {0, 5, 0});
    f.ragdoll->setGravity(false);
    frames(2);
    f.ragdoll->setEnabled(false);
    f.ragdoll->body(f.handL)->setVelocity({0, 0, 2});
    seconds(0.5f);
    EXPECT_GT(f.ragdoll->worstJointGap(), 0.5f);  // the hand flew off on its own
    // Back on, the joints hold the figure as it was built, not as it lay when they let go: the
    // hand comes back to the wrist.
    f.ragdoll->body(f.handL)->setVelocity({0, 0, 0});
    f.ragdoll->setEnabled(true);
    seconds(2);
    EXPECT_LT(f.ragdoll->worstJointGap(), 0.02f);
    Object& forearm = f.ragdoll->body(f.handL - 1)->object();
    EXPECT_NEAR(distance(f.ragdoll->body(f.handL)->object().position(), forearm.position()), 0.25f, 0.03f);
}

TEST_F(Ragdolls, GravityCanBeSwitchedOffForTheWholeBody) {
    FigureBones f = buildFigure(scene(), {0, 5, 0});
    f.ragdoll->setGravity(false);
    EXPECT_FALSE(f.ragdoll->gravityOn());
    seconds(1);
    EXPECT_NEAR(f.ragdoll->body(f.hips)->object().position().y, 5.95f, 0.01f);
    f.ragdoll->setGravity(true);
    seconds(0.5f);
    EXPECT_LT(f.ragdoll->body(f.hips)->object().position().y, 5.2f);
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// Pulls the hands along flat ground, as the engine's measurements did: the hand keeps close.
TEST_F(Ragdolls, DraggedAlongTheFloorTheHandKeepsClose) {
    ground();
    FigureBones f = buildFigure(scene(), {0, 0, -1});
    seconds(2);
    Dragger& drag = dragByTheHands(
        scene(), f, [](float) { return 0.0f; }, 1);
    float start = drag.anchor.z;  // where the hands lay
    seconds(5);
    EXPECT_LT(drag.worstGap, 0.03f);
    EXPECT_LT(drag.farthestHand, 0.1f);
    EXPECT_GT(f.ragdoll->body(f.hips)->object().position().z, start + 3);
    std::printf("dragged along the floor: worst joint gap %.3f m, hand at most %.3f m off\n", drag.worstGap,
                drag.farthestHand);
}

}  // namespace
}  // namespace tov::test
