// Two-bone reach: the foot goes where it must and the knee bends the right way.

#include "platform/animation/ik.h"
#include "fixture.h"

namespace tov::testing {
namespace {

// Both tests judge a solve against the thigh and shin lengths SetUp measures in the rest pose, so
// the lengths must be taken before the first reachTwoBone call.
class ReachTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        Object& f = figure(&skeleton);
        (void)f;
        hip = skeleton.find("LeftUpperLeg");
        knee = skeleton.find("LeftLowerLeg");
        foot = skeleton.find("LeftFoot");
        thigh = distance(hip->position(), knee->position());
        shin = distance(knee->position(), foot->position());
    }
    Skeleton skeleton;
    Object *hip = nullptr, *knee = nullptr, *foot = nullptr;
    float thigh = 0, shin = 0;
};

TEST_F(ReachTest, TheFootReachesTheTargetWithTheKneeTowardTheHint) {
    // Taken once, before the loop. The leg is not reset between steps, so each reach starts from
    // the last one's pose and any drift in the foot's turn or the bone lengths would add up.
    Quat footTurn = foot->rotation();
    for (Vec3 step : {Vec3{0, 0.25f, 0.3f}, Vec3{0.05f, 0.1f, -0.2f}, Vec3{-0.1f, 0.4f, 0.1f}}) {
        Vec3 target = foot->position() + step;
        Vec3 ahead = knee->position() + Vec3{0, 0, 1};
        reachTwoBone(*hip, *knee, *foot, target, ahead);
        EXPECT_LT(distance(foot->position(), target), 1e-3f) << step.z;
        EXPECT_NEAR(distance(hip->position(), knee->position()), thigh, 1e-4f);
        EXPECT_NEAR(distance(knee->position(), foot->position()), shin, 1e-4f);
        // The knee is in front of the line from hip to foot.
        Vec3 mid = (hip->position() + foot->position()) / 2.0f;
        EXPECT_GT(knee->position().z - mid.z, 0.01f);
        EXPECT_NEAR(degreesBetween(foot->rotation(), footTurn), 0, 0.01f);  // the sole stays level
    }
}

TEST_F(ReachTest, BeyondReachTheLegStretchesTowardTheTargetAndWeightBlends) {
    // The target is sqrt(2² + 1²), about 2.24 m, from the hip.
    Vec3 far = hip->position() + Vec3{0, -2, 1};
    reachTwoBone(*hip, *knee, *foot, far, knee->position() + Vec3{0, 0, 1});
    EXPECT_LT(angleBetween(foot->position() - hip->position(), far - hip->position()), 0.5f);
    EXPECT_NEAR(distance(hip->position(), foot->position()), thigh + shin, 1e-3f);
    // Half the weight: half the turn of the thigh.
    hip->setLocalRotation(kIdentity);
    // With both joints back at identity the leg is in its rest pose again, and the next target is
    // measured from the rest foot.
    knee->setLocalRotation(kIdentity);
    Vec3 target = foot->position() + Vec3{0, 0.2f, 0.3f};
    reachTwoBone(*hip, *knee, *foot, target, knee->position() + Vec3{0, 0, 1});
    Quat full = hip->localRotation();
    // The half-weight solve must start from the same pose as the full one. Left bent, the leg
    // would blend from the solved pose and the angles could not be compared.
    hip->setLocalRotation(kIdentity);
    knee->setLocalRotation(kIdentity);
    reachTwoBone(*hip, *knee, *foot, target, knee->position() + Vec3{0, 0, 1}, 0.5f);
    EXPECT_NEAR(degreesBetween(hip->localRotation(), kIdentity), degreesBetween(full, kIdentity) / 2, 0.05f);
}

}  // namespace
}  // namespace tov::testing
