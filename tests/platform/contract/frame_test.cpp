// A frame: its passes in their order, components in the order they were made within each pass, the
// modules in their places, and a whole busy scene repeating exactly with the same seed.

#include <memory>

#include "contract.h"
#include "platform/animation/animator.h"
#include "platform/camera/orbit_rig.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/effects.h"

namespace tov::contract {
namespace {

// Shared by the note-taking classes below. It outlives a test, so each test that reads it clears
// it before opening its scene, and again wherever it wants the notes of one frame alone.
std::vector<std::string> journal;

// The brackets set a phase apart from the "name.hook" notes of components. There is no default
// case, so a value not listed falls out of the switch to "?".
const char* phaseName(SystemPhase p) {
    switch (p) {
        case SystemPhase::Input:
            return "[input]";
        case SystemPhase::PhysicsStep:
            return "[step]";
        case SystemPhase::Agents:
            return "[agents]";
        case SystemPhase::Animation:
            return "[animation]";
        case SystemPhase::LookAt:
            return "[lookAt]";
        case SystemPhase::Late:
            return "[late]";
        case SystemPhase::Draw:
            return "[draw]";
    }
    return "?";
}

/// Notes each phase of the frame as the scene's systems see it.
class PhaseNotes : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void update(SystemPhase phase, float) override { journal.push_back(phaseName(phase)); }
};

/// Notes every hook it hears. On its second frame it destroys `victim` and asks for scene B.
class Hooks : public Component {
public:
    // The builder sets this after `add` has returned. That the journal then reads "h.create" and
    // not "x.create" shows that waking waits until the scene is built.
    std::string name = "x";
    Ref<Object> victim;

protected:
    void say(const std::string& what) { journal.push_back(name + "." + what); }
    void onCreate() override { say("create"); }
    void onEnable() override { say("enable"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }
    void onFirstFrame() override {
        say("first");
        // The sequence runs at once as far as its first wait and notes nothing on the way, so its
        // first "seq" belongs to the second frame.
        start(cycle());
    }
    void onPhysicsStep() override { say("step"); }
    void onFrame() override {
        say("frame");
        // `frames_` only counts while `victim` is set, so of the components here just "h" ever
        // destroys or loads anything.
        if (victim && ++frames_ == 2) {
            victim->destroy();
            engine().loadScene("B");
        }
    }
    void onLookAt() override { say("lookAt"); }
    void onLateFrame() override { say("late"); }
    void onTriggerEnter(Collider& other) override { say("enter " + other.object().name()); }

private:
    // One turn spans a single frame: "seq" comes after the onFrame calls and "end" after the
    // drawing, then it waits for the next frame.
    Sequence cycle() {
        for (;;) {
            co_await nextFrame();
            say("seq");
            co_await endOfFrame();
            say("end");
        }
    }
    int frames_ = 0;
};

using Strings = std::vector<std::string>;

TEST_F(Game, AFrameRunsItsPassesInTheirOrder) {
    journal.clear();
    open([](Scene& s) {
        s.system<PhysicsWorld>();  // made first, so the notes of its phase come after its trigger calls
        s.system<PhaseNotes>();
        // Zone and Ball are given no position, so the ball of radius 0.2 m starts inside the 2 m
        // trigger. The enter call is therefore due in the very first step, and not again in the
        // second frame.
        Object& zone = s.create("Zone");
        auto& box = zone.add<BoxCollider>();
        box.size = Vec3{2};
        box.isTrigger = true;
        auto& h = zone.add<Hooks>();
        h.name = "h";
        Object& ball = s.create("Ball");
        ball.add<SphereCollider>().radius = 0.2f;
        // Kinematic, so that it does not fall out of the zone between the two frames.
        ball.add<Rigidbody>().isKinematic = true;
        Object& v = s.create("Victim");
        v.add<Hooks>().name = "v";
        h.victim = &v;
    });
    // Added after `open`, which replaces the engine and with it any scene added earlier. It has to
    // be known before the second frame, when "h" asks for it.
    engine->addScene("B", [](Scene& s) -> LoadTask {
        s.create("b").add<Hooks>().name = "b";
        co_return;
    });
    // Loading alone brings create and enable, object by object. onFirstFrame is left for the first
    // frame, as the next list shows.
    EXPECT_EQ(journal, (Strings{"h.create", "h.enable", "v.create", "v.enable"}));
    journal.clear();
    frames(1, 0.02);  // one physics step a frame
    EXPECT_EQ(journal, (Strings{"[input]", "h.first", "v.first", "h.step", "v.step", "h.enter Ball", "[step]",
                                "h.frame", "v.frame", "[agents]", "[animation]", "h.lookAt", "v.lookAt",
                                "[lookAt]", "h.late", "v.late", "[late]", "[draw]"}));
    journal.clear();
    frames(1, 0.02);
    // The victim is marked in h's onFrame: it keeps its hooks until the frame's end, but its
    // sequence ends at once. The unloading scene goes before the new one wakes.
    EXPECT_EQ(journal, (Strings{"[input]",   "h.step",    "v.step",      "[step]",   "h.frame",  "v.frame",
                                "h.seq",     "[agents]",  "[animation]", "h.lookAt", "v.lookAt", "[lookAt]",
                                "h.late",    "v.late",    "[late]",      "[draw]",   "h.end",    "v.disable",
                                "v.destroy", "h.disable", "h.destroy",   "b.create", "b.enable"}));
    EXPECT_EQ(scene().name(), "B");
}

/// Notes its id in every pass.
class Numbered : public Component {
public:
    std::string id;

protected:
    void note(const char* pass) { journal.push_back(std::string(pass) + id); }
    void onFirstFrame() override { note("first "); }
    void onPhysicsStep() override { note("step "); }
    void onFrame() override { note("frame "); }
    void onLookAt() override { note("lookAt "); }
    void onLateFrame() override { note("late "); }
};

// The ids noted in one pass, in journal order: for "step", the note "step 3" gives "3". Matching
// the space as well keeps a name from matching a longer one that starts with it.
Strings pass(const std::string& name) {
    Strings out;
    for (auto& j : journal)
        if (j.starts_with(name + " ")) out.push_back(j.substr(name.size() + 1));
    return out;
}

TEST_F(Game, WithinAPassComponentsRunInTheOrderTheyWereMade) {
    journal.clear();
    Object *a = nullptr, *b = nullptr, *c = nullptr;
    open([&](Scene& s) {
        a = &s.create("A");
        b = &s.create("B");
        c = &s.create("C");
        // Made 1 to 4, on objects in another order, one of them twice.
        c->add<Numbered>().id = "1";
        a->add<Numbered>().id = "2";
        b->add<Numbered>().id = "3";
        c->add<Numbered>().id = "4";
    });
    // Neither the hierarchy, the order of siblings nor switching off and on again changes it.
    a->setParent(c);
    b->setSiblingIndex(0);
    auto numbered = scene().findAll<Numbered>();
    numbered[0]->setEnabled(false);
    numbered[0]->setEnabled(true);
    // A frame of one physics step, so each id is due exactly once in every pass, "step" included.
    frames(1, 0.02);
    for (const char* p : {"first", "step", "frame", "lookAt", "late"})
        EXPECT_EQ(pass(p), (Strings{"1", "2", "3", "4"})) << p;
    // One made at run time, on the object made first, joins after all of them.
    journal.clear();
    a->add<Numbered>().id = "5";
    // A is C's child by now, so this switches off 1, 2, 4 and 5 and leaves 3 alone running. If
    // switching on gave a component a new place, 3 would come first in the passes below.
    c->setActive(false);
    c->setActive(true);
    frames(1, 0.02);
    // Only the new component has a first frame; being switched off and on does not give the others
    // a second one.
    EXPECT_EQ(pass("first"), Strings{"5"});
    for (const char* p : {"step", "frame", "lookAt", "late"})
        EXPECT_EQ(pass(p), (Strings{"1", "2", "3", "4", "5"})) << p;
}

// ---- The modules in their places -------------------------------------------------------------

/// A ground of 24 m square, baked for walking.
void walkableGround(Scene& s) {
    Object& g = s.create("Ground");
    g.add<BoxCollider>().size = Vec3{24, 1, 24};
    // The box is 1 m thick, so lowering its centre by half a metre puts its top at y = 0, the
    // height at which the walkers are placed and sent.
    g.setPosition({0, -0.5f, 0});
}
// Call it once the ground exists, since the walkable area is made from the colliders' triangles. A
// failed assertion returns from this helper only, not from the test that called it.
void bake(Scene& s) {
    NavBuildInput level;
    s.system<PhysicsWorld>().collectStaticTriangles(level.vertices, level.indices);
    ASSERT_TRUE(s.system<Navigation>().bake(level));
}

/// A controller that turns `Arm/Hand` a whole turn every two seconds.
ControllerRef turning() {
    auto clip = std::make_shared<Clip>("Turn", 2, true);
    // As rotations, 0 and 359 degrees lie one degree apart. Without the key at 180, blending the
    // shorter way round would hardly move the hand.
    clip->bone("Hand").rotate(0, kIdentity).rotate(1, angleAxis(180, kUp)).rotate(2, angleAxis(359, kUp));
    auto c = std::make_shared<AnimatorController>("Turning");
    c->addFloat("Pace", 1);
    c->addLayer("Base").addState("Turn", clip);
    return c;
}

/// Notes where things are as each pass sees them.
class Witness : public Component {
public:
    Ref<Object> ball, walker, hand, followed;
    Ref<OrbitRig> rig;
    // Overwritten on every call, so after a run these hold what the last frame's passes saw.
    float ballAtStep = 0, ballAtFrame = 0;
    Vec3 walkerAtFrame{0}, walkerAtLookAt{0}, cameraAtLate{0};
    Quat handAtFrame{kIdentity}, handAtLookAt{kIdentity};

protected:
    void onPhysicsStep() override { ballAtStep = ball->position().y; }
    void onFrame() override {
        ballAtFrame = ball->position().y;
        walkerAtFrame = walker->position();
        handAtFrame = hand->localRotation();
    }
    void onLookAt() override {
        walkerAtLookAt = walker->position();
        handAtLookAt = hand->localRotation();
    }
    void onLateFrame() override {
        cameraAtLate = rig->cameraPosition();
        followed->translate({1, 0, 0});  // the rig, which moves after the late frame, sees this
    }
};

TEST_F(Game, EachModuleMovesThingsInItsOwnPlaceInTheFrame) {
    Witness* w = nullptr;
    Scene& s = open([&](Scene& s) {
        walkableGround(s);
        Object& ball = s.create("Ball");
        ball.setPosition({3, 5, 3});
        ball.add<SphereCollider>().radius = 0.2f;
        ball.add<Rigidbody>();
        Object& walker = s.create("Walker");
        walker.setPosition({-6, 0, -6});
        walker.add<NavAgent>();
        Object& arm = s.create("Arm");
        s.create("Hand", &arm);
        arm.add<Animator>().setController(turning());
        Object& followed = s.create("Followed");
        auto& rig = s.create("Rig").add<OrbitRig>();
        rig.follow = &followed;
        w = &s.create("Witness").add<Witness>();
        w->ball = &ball;
        w->walker = &walker;
        w->hand = s.find("Hand");
        w->followed = &followed;
        w->rig = &rig;
    });
    // After the build, when the ground's collider is there to be collected, and before the walker
    // is given its destination.
    bake(s);
    ASSERT_TRUE(s.find("Walker")->get<NavAgent>()->setDestination({6, 0, 6}));
    // Time for the walker to get going while the ball is still in the air: with gravity of 9.81
    // m/s², 31 frames of 0.02 s make a fall of about 1.9 m out of 5.
    frames(30, 0.02);
    frames(1, 0.02);
    EXPECT_LT(w->ballAtFrame, w->ballAtStep) << "the step falls after onPhysicsStep, before onFrame";
    EXPECT_GT(flatDistance(w->walkerAtLookAt, w->walkerAtFrame), 0.005f) << "agents walk after onFrame";
    // Half a turn a second is 3.6 degrees in a frame of 0.02 s, a dot product of about cos 1.8° =
    // 0.9995, well under the limit. The absolute value is taken because q and -q are the same
    // rotation.
    EXPECT_LT(std::abs(glm::dot(w->handAtLookAt, w->handAtFrame)), 0.99999f)
        << "animation poses after onFrame";
    // The witness read the camera, then moved the followed object 1 m along x. A rig that had
    // moved before the late pass would give 0 here.
    EXPECT_NEAR(w->rig->cameraPosition().x - w->cameraAtLate.x, 1, 1e-3f)
        << "the rig moves after onLateFrame";
}

// ---- The same seed and input, the same run ---------------------------------------------------

/// Sends its agent somewhere new now and then, and kicks its ball, all by chance.
class Wanderer : public Component {
public:
    Ref<Rigidbody> ball;
    Ref<Animator> animator;

protected:
    void onFirstFrame() override { start(wander()); }
    void onPhysicsStep() override {
        if (ball && random().chance(0.05f)) ball->addImpulse({random().range(-1.0f, 1.0f), 2, 0});
    }

private:
    Sequence wander() {
        for (;;) {
            // Parts of a braced list are evaluated left to right, so x takes its draw before z. As
            // plain function arguments their order would be open, and the same seed could give
            // another place.
            get<NavAgent>()->setDestination({random().range(-9.0f, 9.0f), 0, random().range(-9.0f, 9.0f)});
            if (animator) animator->speed = random().range(0.5f, 2.0f);
            co_await seconds(random().range(0.3f, 1.2f));
        }
    }
};

struct BusyRun {
    std::vector<float> poses;
    uint32_t nextRandom = 0;
};

// Uses an engine of its own, gone on return, so the result holds plain numbers and no pointers
// into the scene. Errors logged meanwhile still reach the fixture's sink and fail the test.
BusyRun busyRun(uint64_t seed) {
    Engine engine({.headless = true, .seed = seed, .fixedFrames = true});
    engine.addScene("Busy", [](Scene& s) -> LoadTask {
        walkableGround(s);
        for (int i = 0; i < 4; ++i) {
            Object& ball = s.create("Ball");
            ball.setPosition({float(i) - 2, 1 + 0.5f * float(i), 2});
            ball.add<SphereCollider>().radius = 0.2f;
            ball.add<Rigidbody>();
            Object& arm = s.create("Arm");
            s.create("Hand", &arm);
            auto& animator = arm.add<Animator>();
            animator.setController(turning());
            Object& walker = s.create("Walker");
            walker.setPosition({-4 + 2 * float(i), 0, -3});
            walker.add<NavAgent>().speed = 2;
            auto& wanderer = walker.add<Wanderer>();
            wanderer.ball = ball.get<Rigidbody>();
            wanderer.animator = &animator;
            auto& petals = s.create("Petals", &walker).add<ParticleSystem>();
            petals.emitRate = 20;
            petals.gravityScale = 0.3f;
        }
        co_return;
    });
    engine.loadSceneNow("Busy");
    Scene& s = *engine.scene();
    // Baked before the first frame, because that is when each Wanderer asks for its first
    // destination.
    NavBuildInput level;
    s.system<PhysicsWorld>().collectStaticTriangles(level.vertices, level.indices);
    s.system<Navigation>().bake(level);
    // Four seconds of play, in which each wanderer, waiting 0.3 to 1.2 s at a time, chooses anew
    // several times.
    for (int i = 0; i < 240; ++i) engine.frame(1 / 60.0);
    BusyRun run;
    for (Object* o : s.objects()) {
        Vec3 p = o->position();
        Quat q = o->rotation();
        // Seven numbers an object, then three for each of its particles. Runs are compared index
        // by index, so the order of objects and the number of particles must repeat too.
        run.poses.insert(run.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        if (auto* ps = o->get<ParticleSystem>())
            for (auto& particle : ps->particles())
                run.poses.insert(run.poses.end(),
                                 {particle.position.x, particle.position.y, particle.position.z});
    }
    // Drawn last, as a check on all draws before it: one more or one fewer in a run would shift
    // the generator even where no pose shows it.
    run.nextRandom = engine.random().next();
    return run;
}

TEST_F(Game, WithTheSameSeedAndInputARunRepeatsExactly) {
    BusyRun first = busyRun(5), second = busyRun(5), other = busyRun(6);
    // Must stop the test on a mismatch, as the loop below indexes both lists by the first one's
    // size.
    ASSERT_EQ(first.poses.size(), second.poses.size());
    size_t differing = 0;
    // Compared exactly, with no tolerance. Each unequal pair adds 1, so a failure reports one
    // count instead of thousands of lines.
    for (size_t i = 0; i < first.poses.size(); ++i) differing += first.poses[i] != second.poses[i];
    EXPECT_EQ(differing, 0u) << "of " << first.poses.size() << " numbers";
    EXPECT_EQ(first.nextRandom, second.nextRandom) << "as many draws of chance";
    // Without this, a scene that chance never touched would pass the checks above and prove
    // nothing about the seed.
    EXPECT_NE(first.poses, other.poses) << "another seed, another run: chance did steer it";
}

}  // namespace
}  // namespace tov::contract
