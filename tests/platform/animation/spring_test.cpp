// Hair and skirt springs: they hang, swing when the figure moves, settle, hold still in a pause,
// keep out of the legs, and repeat exactly.

#include "platform/animation/spring.h"
#include "fixture.h"

namespace tov::testing {
namespace {

SkeletonOptions ponytail() {
    // Straight back from the head, level: gravity has all its work to do.
    return {.hair = {{"Tail", {0, 0.1f, -0.15f}, {0, 0, -1}, 0.3f, 3}}};
}

class SpringTest : public AnimationTest {
protected:
    Object& tailFigure(float stiffness) {
        Skeleton s;
        Object& f = figure(&s, ponytail());
        spring = &f.add<BoneSpring>();
        setupHair(*spring, s);
        spring->stiffness = stiffness;
        spring->maxAngle = 180;
        top = f.findDeep("Tail1");
        end = f.findDeep("Tail3");
        return f;
    }
    /// Where the last bone of the tail sits, from the top of the tail.
    Vec3 drop() const { return end->position() - top->position(); }
    BoneSpring* spring = nullptr;
    Object *top = nullptr, *end = nullptr;
};

TEST_F(SpringTest, AChainWithoutStiffnessSettlesHangingStraightDown) {
    tailFigure(0);
    frames(1);
    EXPECT_GT(drop().y, -0.005f);  // the first frame starts from the animated pose
    frames(300);
    Vec3 d = drop();
    EXPECT_NEAR(d.y, -0.2f, 0.005f);  // two segments of 0.1 m below the top
    EXPECT_NEAR(d.z, 0, 0.005f);
    Vec3 before = end->position();
    frames(1);
    EXPECT_LT(distance(end->position(), before), 1e-4f);  // at rest
}

TEST_F(SpringTest, AStiffChainSagsPartlyAndSwingsBehindWhenTheFigureMoves) {
    Object& f = tailFigure(200);
    frames(300);
    Vec3 rest = drop();
    EXPECT_LT(rest.y, -0.01f);       // sagging...
    EXPECT_LT(rest.z, -0.1f);        // ...but still held out behind
    for (int i = 1; i <= 15; ++i) {  // a quick step sideways, at 2 m/s
        f.setPosition({i / 30.0f, 0, 0});
        frames(1);
    }
    EXPECT_LT(drop().x, -0.01f);  // the tail lags behind the move
    float early = 0, late = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        float off = distance(drop(), rest);
        if (i < 60) early = std::max(early, off);
        if (i >= 180) late = std::max(late, off);
    }
    EXPECT_GT(early, 0.01f);
    EXPECT_LT(late, early * 0.1f);  // the swing dies away
    EXPECT_LT(distance(drop(), rest), 1e-3f);
}

TEST_F(SpringTest, InertiaSetsHowMuchTheChainLagsBehindTheFiguresMotion) {
    struct Case {
        float inertia, leastLag, mostLag;  // metres the tail trails behind after a dash
    };
    for (auto [inertia, least, most] : {Case{0, 0, 0.003f}, Case{0.8f, 0.01f, 1}}) {
        Object& f = tailFigure(200);
        spring->inertia = inertia;
        frames(300);
        Vec3 rest = drop();
        for (int i = 1; i <= 15; ++i) {
            f.setPosition({i / 30.0f, 0, 0});
            frames(1);
        }
        float lag = rest.x - drop().x;
        EXPECT_GE(lag, least) << inertia;
        EXPECT_LE(lag, most) << inertia;
        f.destroy();
        frames(1);
    }
}

TEST_F(SpringTest, APausedGameHoldsTheChainAndSwitchingItOffShowsTheAnimatedPose) {
    Object& f = tailFigure(0);
    frames(20);  // mid-fall
    engine.setTimeScale(0);
    Quat held = top->localRotation();
    Vec3 at = end->position();
    frames(30);
    EXPECT_EQ(top->localRotation(), held);
    EXPECT_EQ(end->position(), at);
    engine.setTimeScale(1);
    frames(5);
    EXPECT_NE(end->position(), at);
    spring->setEnabled(false);
    EXPECT_NEAR(degreesBetween(top->localRotation(), kIdentity), 0, 1e-3f);
    frames(3);
    EXPECT_NEAR(drop().y, 0, 1e-4f);
    spring->setEnabled(true);  // starts over from the pose it is given
    f.setPosition({0, 0, 0});
    frames(1);
    EXPECT_GT(drop().y, -0.005f);
}

/// A figure in a skirt, kicking its left leg forward and back.
struct Kicker {
    Object* figure = nullptr;
    SkirtSpring* skirt = nullptr;
    Skeleton skeleton;
    std::vector<Object*> pleatBones;

    Kicker(Scene& scene, const std::string& name) {
        figure = &scene.create(name);
        skeleton = buildHumanoid(*figure, Build::girl(1.6f), {.skirt = {.pleats = 8, .segments = 3}});
        skirt = &figure->add<SkirtSpring>();
        setupSkirt(*skirt, skeleton);
        auto kick = std::make_shared<Clip>("Kick", 1.2f, true);
        kick->bone(skeleton.path("LeftUpperLeg"))
            .rotate(0, kIdentity, Ease::Smooth)
            .rotate(0.6f, angleAxis(-75, kRight), Ease::Smooth)
            .rotate(1.2f, kIdentity);
        auto c = std::make_shared<AnimatorController>("Kick");
        c->addLayer("Base").addState("Kick", kick);
        figure->add<Animator>().setController(c);
        for (auto& entry : skeleton.layout)
            if (entry.name.starts_with("Skirt") && !entry.name.ends_with("_1"))
                pleatBones.push_back(skeleton.find(entry.name));
    }
    /// How far the deepest pleat bone is inside the left thigh (metres; 0 when none is).
    float deepestInThigh() const {
        Object* upper = skeleton.find("LeftUpperLeg");
        Object* lower = skeleton.find("LeftLowerLeg");
        float radius = skirt->colliders.front().radius;
        float deepest = 0;
        for (Object* b : pleatBones) {
            Vec3 a = upper->position(), c = lower->position(), p = b->position();
            float t = clamp01(glm::dot(p - a, c - a) / glm::dot(c - a, c - a));
            deepest = std::max(deepest, radius - distance(p, a + (c - a) * t));
        }
        return deepest;
    }
};

TEST_F(SpringTest, ASkirtKeepsOutOfTheLegsThatWouldPassThroughIt) {
    Kicker on(*scene, "On");
    Kicker off(*scene, "Off");
    off.figure->setPosition({2, 0, 0});
    off.skirt->setEnabled(false);
    float worstOn = 0, worstOff = 0;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        worstOn = std::max(worstOn, on.deepestInThigh());
        worstOff = std::max(worstOff, off.deepestInThigh());
    }
    EXPECT_GT(worstOff, 0.02f);  // without the spring the thigh goes right through the pleats
    EXPECT_LT(worstOn, 0.002f);
}

TEST_F(SpringTest, ARunRepeatsExactly) {
    auto run = [](std::vector<Vec3>& out) {
        Engine e({.headless = true});
        e.addScene("Test", [](Scene&) -> LoadTask { co_return; });
        e.loadSceneNow("Test");
        Kicker k(*e.scene(), "Figure");
        for (int i = 0; i < 100; ++i) {
            k.figure->setPosition({0.01f * float(i), 0, 0});
            e.frame(i % 3 ? 1 / 60.0 : 1 / 30.0);
        }
        for (Object* b : k.pleatBones) out.push_back(b->position());
    };
    std::vector<Vec3> first, second;
    run(first);
    run(second);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace tov::testing
