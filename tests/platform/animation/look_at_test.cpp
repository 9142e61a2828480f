// Head look-at: the head, neck and a little of the chest turn toward a point, within a neck's
// limits and by weight, over whatever pose the animation left.

#include "fixture.h"

namespace tov::testing {
namespace {

/// Asks its figure's animator to look at a point each frame, as a game component would.
class Gaze : public Component {
public:
    Vec3 target{0};
    float weight = 1;
    bool on = true;

private:
    void onLookAt() override {
        if (!on) return;
        auto* a = get<Animator>();
        a->setLookAtWeight(weight);
        a->setLookAtPosition(target);
    }
};

class LookAtTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        fig = &figure();
        head = fig->find(kHead);
        neck = fig->find("Hips/Spine/Chest/Neck");
        chest = fig->find("Hips/Spine/Chest");
        // An idle that tilts the head a little, so the turn has a pose to lie over.
        auto idle = std::make_shared<Clip>("Idle", 1, true);
        idle->bone(kHead).rotate(0, angleAxis(10, kRight)).rotate(1, angleAxis(10, kRight));
        idle->bone(kLeftLeg).rotate(0, kIdentity);
        auto c = std::make_shared<AnimatorController>("Idle");
        c->addLayer("Base").addState("Idle", idle);
        animator = &fig->add<Animator>();
        animator->setController(c);
        gaze = &fig->add<Gaze>();
    }
    /// Degrees from the head's forward to the target.
    float miss(Vec3 target) const { return angleBetween(head->forward(), target - head->position()); }
    Vec2 headAngles() const {
        Vec3 f = glm::inverse(fig->rotation()) * head->forward();
        return {tov::yawOf(f), std::atan2(-f.y, std::sqrt(f.x * f.x + f.z * f.z)) * kRad2Deg};
    }
    Object *fig = nullptr, *head = nullptr, *neck = nullptr, *chest = nullptr;
    Animator* animator = nullptr;
    Gaze* gaze = nullptr;
};

TEST_F(LookAtTest, TheHeadAimsAtATargetWithinReachSharingTheTurnDownTheNeck) {
    Vec3 eye = head->position();
    gaze->target = eye + Vec3{1, -0.3f, 1.2f};
    frames(1);
    EXPECT_LT(miss(gaze->target), 0.5f);
    float chestYaw = localYaw(*chest), neckYaw = localYaw(*neck);
    EXPECT_GT(chestYaw, 2);  // a little of the chest
    EXPECT_GT(neckYaw, chestYaw);
    EXPECT_LT(chestYaw, 15);
    // Frame after frame it stays on the target instead of turning further.
    frames(60);
    EXPECT_LT(miss(gaze->target), 0.5f);
    EXPECT_NEAR(localYaw(*chest), chestYaw, 0.01f);
}

TEST_F(LookAtTest, TheTurnStopsAtTheLimitsOfANeck) {
    struct Case {
        Vec3 offset;
        float yaw, pitch;
    };
    for (auto& c : {Case{{3, 0, 0}, 70, 0}, Case{{-3, 0, 0.2f}, -70, 0}, Case{{0, 5, 0.5f}, 0, -40},
                    Case{{0, -5, 1}, 0, 40}}) {
        gaze->target = head->position() + c.offset;
        frames(1);
        Vec2 a = headAngles();
        EXPECT_NEAR(a.x, c.yaw, 0.5f) << c.offset.x << " " << c.offset.y;
        EXPECT_NEAR(a.y, c.pitch, 0.5f) << c.offset.x << " " << c.offset.y;
    }
}

TEST_F(LookAtTest, WeightBlendsFromTheAnimatedPoseAndLapsesWhenNotSet) {
    gaze->target = head->position() + angleAxis(40, kUp) * Vec3{0, 0, 2};
    gaze->weight = 0;
    frames(1);
    Vec2 animated = headAngles();
    EXPECT_NEAR(animated.x, 0, 0.01f);
    EXPECT_NEAR(animated.y, 10, 0.01f);  // the idle's tilt
    gaze->weight = 0.5f;
    frames(1);
    EXPECT_NEAR(headAngles().x, 20, 0.5f);
    gaze->weight = 1;
    frames(1);
    EXPECT_NEAR(headAngles().x, 40, 0.5f);
    gaze->on = false;  // nobody asks this frame: the head goes back to its animation
    frames(1);
    EXPECT_NEAR(headAngles().x, 0, 0.01f);
    EXPECT_NEAR(headAngles().y, 10, 0.01f);
}

TEST_F(LookAtTest, TheTurnIsMeasuredFromTheBodyAndAnOffAnimatorTurnsNothing) {
    fig->setRotation(angleAxis(90, kUp));  // now facing +X
    gaze->target = head->position() + Vec3{3, 0, 0};
    frames(1);
    EXPECT_NEAR(headAngles().x, 0, 0.5f);
    EXPECT_LT(miss(gaze->target), 10.5f);  // only the idle's tilt is left
    Quat before = head->localRotation();
    animator->setEnabled(false);
    gaze->on = false;
    gaze->target = head->position() + Vec3{0, 0, 3};
    frames(5);
    EXPECT_NEAR(degreesBetween(head->localRotation(), before), 0, 0.01f);
}

}  // namespace
}  // namespace tov::testing
