// Lifetime: waking in a loading scene, which of several scene loads counts and what the asking scene
// still does, what look-ups see, and how sequences live and end.

#include <algorithm>

#include "contract.h"
#include "platform/physics/physics.h"

namespace tov::contract {
namespace {

std::vector<std::string> notes;
using Strings = std::vector<std::string>;

/// Notes its waking. In onCreate it may build a copy of `spawn` and wake a sleeping object.
class Waker : public Component {
public:
    std::string name = "unset";
    Template spawn;
    Ref<Object> sleeper;

protected:
    void onCreate() override {
        notes.push_back("create " + name);
        if (spawn) scene().instantiate(spawn);
        if (sleeper) sleeper->setActive(true);
    }
    void onFirstFrame() override { notes.push_back("first " + name); }
};

TEST_F(Game, InALoadingSceneEveryOnCreateComesBeforeAnyOnFirstFrame) {
    // Loaded at once and over several frames, with objects made and woken while the scene wakes.
    for (bool async : {false, true}) {
        notes.clear();
        open({});
        engine->addScene("Loading", [](Scene& s) -> LoadTask {
            Template child{"Child", [](Object& o) { o.add<Waker>().name = "child"; }};
            Object& sleeping = s.create("Sleeping");
            sleeping.add<Waker>().name = "sleeper";
            sleeping.setActive(false);
            co_await progress(0.3f);
            auto& a = s.create("A").add<Waker>();
            a.name = "a";
            a.spawn = child;
            co_await progress(0.6f);
            auto& b = s.create("B").add<Waker>();
            b.name = "b";
            b.sleeper = &sleeping;
        });
        if (async) {
            auto op = engine->loadSceneAsync("Loading");
            for (int i = 0; i < 10 && !op->done; ++i) frames(1);
            ASSERT_TRUE(op->done);
        } else {
            engine->loadSceneNow("Loading");
        }
        frames(2);
        // Each woke after its builder had named it, and the copy after its template had; first
        // frames follow, in the order the components were made.
        const char* how = async ? "in the background" : "at once";
        ASSERT_EQ(notes.size(), 8u) << how;
        Strings created(notes.begin(), notes.begin() + 4), first(notes.begin() + 4, notes.end());
        std::sort(created.begin(), created.end());
        EXPECT_EQ(created, (Strings{"create a", "create b", "create child", "create sleeper"})) << how;
        EXPECT_EQ(first, (Strings{"first sleeper", "first a", "first b", "first child"})) << how;
    }
}

/// Asks for scenes B then C at a chosen moment, and counts its scene's physics steps.
class Asker : public Component {
public:
    enum class When { PhysicsStep, Trigger, Frame } when = When::PhysicsStep;
    int stepCalls = 0;
    long long worldStepsAtAsk = -1;
    long long* worldStepsAfter = nullptr;

protected:
    void ask() {
        if (worldStepsAtAsk >= 0) return;
        worldStepsAtAsk = physics().steps();
        engine().loadScene("B");
        engine().loadScene("C");
    }
    void onPhysicsStep() override {
        if (when == When::PhysicsStep && ++stepCalls == 2) ask();
    }
    void onTriggerEnter(Collider&) override {
        if (when == When::Trigger) ask();
    }
    void onFrame() override {
        if (when == When::Frame) ask();
        *worldStepsAfter = physics().steps();
        if (worldStepsAtAsk >= 0) engine().loadScene("C");  // a later request of the same frame
    }
};

/// Counts the physics steps it hears; made after the asker, so it runs after it in each step.
class StepCounter : public Component {
public:
    int* count = nullptr;

protected:
    void onPhysicsStep() override { ++*count; }
};

TEST_F(Game, OnlyTheFirstLoadOfAFrameCountsAndTheAskingSceneStepsNoFurther) {
    struct Case {
        const char* name;
        Asker::When when;
        int counted;  // steps the counter hears: those begun before the request
    } cases[] = {
        {"from a physics step", Asker::When::PhysicsStep, 1},
        {"from a trigger call", Asker::When::Trigger, 1},
        {"from a frame", Asker::When::Frame, 5},
    };
    for (const Case& c : cases) {
        int counted = 0;
        long long after = -1;
        Asker* asker = nullptr;
        open([&](Scene& s) {
            Object& zone = s.create("Zone");
            auto& box = zone.add<BoxCollider>();
            box.size = Vec3{2};
            box.isTrigger = true;
            asker = &zone.add<Asker>();
            asker->when = c.when;
            asker->worldStepsAfter = &after;
            Object& ball = s.create("Ball");
            ball.add<SphereCollider>().radius = 0.2f;
            ball.add<Rigidbody>().isKinematic = true;
            ball.add<StepCounter>().count = &counted;
        });
        engine->addScene("C", [](Scene&) -> LoadTask { co_return; });
        long long asked = -1;
        engine->addScene("B", [&](Scene&) -> LoadTask {
            asked = asker->worldStepsAtAsk;
            co_return;
        });
        frames(1, 0.1);  // five steps of 0.02 s due
        EXPECT_EQ(scene().name(), "B") << c.name;
        EXPECT_EQ(counted, c.counted) << c.name;
        EXPECT_LE(after - asked, 1) << c.name << ": at most the step in progress ends";
    }
}

/// Something to look for by type.
class Mark : public Component {};

TEST_F(Game, LookUpsSeeActiveObjectsOnly) {
    enum class State { Active, Inactive, UnderInactiveParent, Destroying, ComponentOff };
    struct Case {
        const char* name;
        State state;
        bool seen;
    } cases[] = {
        {"active", State::Active, true},
        {"switched off", State::Inactive, false},
        {"under a switched-off parent", State::UnderInactiveParent, false},
        {"being destroyed", State::Destroying, false},
        {"active with its component off", State::ComponentOff, true},
    };
    for (const Case& c : cases) {
        Object *parent = nullptr, *target = nullptr;
        Scene& s = open([&](Scene& s) {
            parent = &s.create("Parent");
            target = &s.create("Target", parent);
            target->setTag("Marked");
            target->add<Mark>();
        });
        frames(1);
        if (c.state == State::Inactive) target->setActive(false);
        if (c.state == State::UnderInactiveParent) parent->setActive(false);
        if (c.state == State::Destroying) target->destroy();
        if (c.state == State::ComponentOff) target->get<Mark>()->setEnabled(false);
        Object* expected = c.seen ? target : nullptr;
        Mark* mark = c.seen ? target->get<Mark>() : nullptr;
        EXPECT_EQ(s.find("Target"), expected) << c.name;
        EXPECT_EQ(s.findPath("Parent/Target"), expected) << c.name;
        EXPECT_EQ(s.findOneWithTag("Marked"), expected) << c.name;
        EXPECT_EQ(s.findWithTag("Marked"), c.seen ? std::vector<Object*>{target} : std::vector<Object*>{})
            << c.name;
        EXPECT_EQ(s.findFirst<Mark>(), mark) << c.name;
        EXPECT_EQ(s.findAll<Mark>().size(), c.seen ? 1u : 0u) << c.name;
        EXPECT_EQ(s.findAllDerived<Mark>().size(), c.seen ? 1u : 0u) << c.name;
        if (c.state == State::Destroying) continue;
        target->setActive(true);
        parent->setActive(true);
        EXPECT_EQ(s.findOneWithTag("Marked"), target) << c.name << ", active again";
        EXPECT_EQ(s.findFirst<Mark>(), target->get<Mark>()) << c.name << ", active again";
    }
}

TEST_F(Game, ARefEmptiesWhenItsTargetIsDestroyedAndNotBefore) {
    Object* o = nullptr;
    open([&](Scene& s) {
        o = &s.create("Holder");
        o->add<Mark>();
        o->add<Mark>();
    });
    Ref<Object> object = o;
    Ref<Mark> first = o->getAll<Mark>()[0], second = o->getAll<Mark>()[1];
    o->destroy(*first);
    EXPECT_TRUE(first) << "until the frame ends";
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(object);
    EXPECT_EQ(o->getAll<Mark>().size(), 1u);
    o->destroy();
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_FALSE(object);
}

// ---- Sequences -------------------------------------------------------------------------------

class Runner : public Component {
public:
    int steps = 0;
    Strings said;
    int* tally = nullptr;  ///< counted outside the runner, so it can be read after it is gone

    Sequence tallyEveryFrame() {
        for (;;) {
            ++*tally;
            co_await nextFrame();
        }
    }

    Sequence everyFrame() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    Sequence shortWaits() {
        for (;;) {
            ++steps;
            co_await seconds(0.001);
        }
    }
    Sequence untilThree() {
        for (;;) {
            if (++steps == 3) co_return;  // it stops itself
            co_await nextFrame();
        }
    }
    Sequence say(std::string text, int times) {
        for (int i = 0; i < times; ++i) {
            co_await nextFrame();
            said.push_back(text);
        }
    }
};

TEST_F(Game, ASequenceIsSteppedOnceAFrameHoweverLongTheFrame) {
    Runner* r = nullptr;
    open([&](Scene& s) { r = &s.create("R").add<Runner>(); });
    frames(1);
    r->start(r->everyFrame());
    Runner& other = r->object().add<Runner>();
    other.start(other.shortWaits());
    EXPECT_EQ(r->steps, 1);
    EXPECT_EQ(other.steps, 1);
    frames(3, 0.25);  // each long enough for many physics steps and many of its waits
    EXPECT_EQ(r->steps, 4);
    EXPECT_EQ(other.steps, 4);
}

TEST_F(Game, ASequenceEndsWithItsObjectOrByItselfAndKeepsItsArguments) {
    Runner* r = nullptr;
    Runner* doomed = nullptr;
    open([&](Scene& s) {
        r = &s.create("R").add<Runner>();
        doomed = &s.create("Doomed").add<Runner>();
    });
    frames(1);
    {
        std::string word = "again";  // gone before the sequence reads its copy
        r->start(r->say(word + "!", 2));
    }
    r->start(r->untilThree());
    int doomedSteps = 0;
    doomed->tally = &doomedSteps;
    doomed->start(doomed->tallyEveryFrame());
    EXPECT_EQ(scene().sequenceCount(), 3);
    Ref<Runner> gone(doomed);
    doomed->object().destroy();
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(doomedSteps, 1) << "not stepped once its object was marked";
    EXPECT_EQ(scene().sequenceCount(), 2);
    frames(3);
    EXPECT_EQ(r->steps, 3);
    EXPECT_EQ(r->said, (Strings{"again!", "again!"}));
    EXPECT_EQ(scene().sequenceCount(), 0) << "both ended by themselves";
}

}  // namespace
}  // namespace tov::contract
