// Physics with the modules that move things: a walking agent in a trigger, and a ragdoll bone that
// simulates only while no animator or clip player drives it, which an animator switched off leaves.

#include <functional>
#include <memory>

#include "contract.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"

namespace tov::contract {
namespace {

std::vector<std::string> heard;

class Listener : public Component {
protected:
    void onTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().name()); }
    void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().name()); }
};

void ground(Scene& s) {
    Object& g = s.create("Ground");
    g.add<BoxCollider>().size = Vec3{24, 1, 24};
    g.setPosition({0, -0.5f, 0});
}

/// A walker from (-6, 0, z) to (6, 0, z) over a ground baked for walking, with a capsule and a
/// kinematic body that follows it, through a trigger zone at the middle. Returns where it ended.
Vec3 walkThroughZone(Scene& s, float z, int frames, const std::function<void(int)>& run, bool body = true) {
    NavBuildInput level;
    s.system<PhysicsWorld>().collectStaticTriangles(level.vertices, level.indices);
    EXPECT_TRUE(s.system<Navigation>().bake(level));
    Object& walker = s.create("Walker");
    walker.setPosition({-6, 0, z});
    walker.add<NavAgent>().speed = 3;
    auto& capsule = walker.add<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 1.6f;
    capsule.center = {0, 0.8f, 0};
    if (body) walker.add<Rigidbody>().isKinematic = true;
    EXPECT_TRUE(walker.get<NavAgent>()->setDestination({6, 0, z}));
    run(frames);
    return walker.position();
}

void groundWithZone(Scene& s) {
    ground(s);
    Object& zone = s.create("Zone");
    zone.setPosition({0, 1, 0.5f});
    auto& box = zone.add<BoxCollider>();
    box.size = Vec3{2, 2, 2};
    box.isTrigger = true;
    zone.add<Listener>();
}

TEST_F(Game, ATriggerNoticesAnAgentWalkingThroughIt) {
    // With a kinematic body, and with a bare collider that only its agent moves.
    for (bool body : {true, false}) {
        heard.clear();
        Scene& s = open(groundWithZone);
        Vec3 end = walkThroughZone(
            s, 1, 300, [this](int n) { frames(n); }, body);
        EXPECT_GT(end.x, 5.5f);
        EXPECT_EQ(heard, (std::vector<std::string>{"enter Walker", "exit Walker"})) << "body " << body;
    }
}

// The ground is baked in tiles of 12 m, so four of them meet at the origin, where the way from one
// tile to the one across only touches it. A walker whose way runs straight through that point must
// go on rather than circle it.
TEST_F(Game, AnAgentWalksOnThroughThePointWhereFourTilesMeet) {
    Scene& s = open(groundWithZone);
    Vec3 end = walkThroughZone(s, 0, 300, [this](int n) { frames(n); });
    EXPECT_GT(end.x, 5.5f);
}

/// A figure whose one-bone ragdoll hangs a metre over the ground, held there by a clip.
struct Hanging {
    Object* figure = nullptr;
    Object* hips = nullptr;
    Ragdoll* ragdoll = nullptr;
};

Hanging hanging(Scene& s) {
    ground(s);
    Hanging h;
    h.figure = &s.create("Figure");
    h.hips = &s.create("Hips", h.figure);
    h.hips->setLocalPosition({0, 1, 0});
    h.ragdoll = &h.figure->add<Ragdoll>();
    RagdollBone bone;
    bone.bone = h.hips;
    bone.shape = RagdollShape::Box;
    bone.size = Vec3{0.3f, 0.2f, 0.2f};
    bone.joint = RagdollJoint::None;
    h.ragdoll->bones = {bone};
    return h;
}

ClipRef holdAt(float height) {
    auto clip = std::make_shared<Clip>("Hold", 1, true);
    clip->bone("Hips").move(0, {0, height, 0});
    return clip;
}

TEST_F(Game, ARagdollBoneSimulatesOnlyWhileNoAnimatorOrClipPlayerDrivesIt) {
    enum class Driver { Animator, ClipPlayer, Nothing };
    struct Case {
        const char* name;
        Driver driver;
    } cases[] = {{"an animator", Driver::Animator},
                 {"a clip player", Driver::ClipPlayer},
                 {"nothing", Driver::Nothing}};
    for (const Case& c : cases) {
        Hanging h;
        open([&](Scene& s) {
            h = hanging(s);
            if (c.driver == Driver::Animator) {
                auto controller = std::make_shared<AnimatorController>("Hold");
                controller->addLayer("Base").addState("Hold", holdAt(1));
                h.figure->add<Animator>().setController(controller);
            }
            if (c.driver == Driver::ClipPlayer) {
                auto& player = h.figure->add<ClipPlayer>();
                player.add(holdAt(1));
                player.play("Hold");
            }
        });
        frames(60);
        Rigidbody* body = h.ragdoll->body(0);
        ASSERT_NE(body, nullptr) << c.name;
        if (c.driver == Driver::Nothing) {
            EXPECT_TRUE(body->simulated()) << c.name;
            EXPECT_LT(h.hips->position().y, 0.3f) << c.name << ": it fell";
            continue;
        }
        EXPECT_FALSE(body->simulated()) << c.name;
        EXPECT_NEAR(h.hips->position().y, 1, 1e-4f) << c.name << ": held by its clip";
        // Let go, it keeps the pose it was given and falls from there.
        if (auto* a = h.figure->get<Animator>()) a->setEnabled(false);
        if (auto* p = h.figure->get<ClipPlayer>()) p->stop();
        EXPECT_NEAR(h.hips->position().y, 1, 1e-4f) << c.name << ": switched off, the pose stays";
        frames(60);
        EXPECT_TRUE(body->simulated()) << c.name;
        EXPECT_LT(h.hips->position().y, 0.3f) << c.name << ": it fell";
    }
}

TEST_F(Game, ARagdollWeighsAboutSixtyFiveKilogramsAndABodyOneUnlessTold) {
    Hanging h;
    Rigidbody* ball = nullptr;
    open([&](Scene& s) {
        h = hanging(s);
        ball = &s.create("Ball").add<Rigidbody>();
    });
    frames(1);
    EXPECT_FLOAT_EQ(h.ragdoll->body(0)->mass, 65);
    EXPECT_FLOAT_EQ(ball->mass, 1);
}

}  // namespace
}  // namespace tov::contract
