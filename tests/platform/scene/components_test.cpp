// Finding an object's components by type, and which components the frame's hooks reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

using namespace tov;

namespace {

struct Base : Component {
    int id = 0;
};
struct Derived : Base {};
struct Other : Component {};

// A second base before Component, so that the component and its interface part sit at different
// addresses: what get() hands back must be the interface part.
struct Talker {
    virtual ~Talker() = default;
    int words = 3;
};
struct Speaker : Talker, Component {};

std::vector<std::string> calls;

// Each overrides one of the per-frame hooks, and says so when called.
struct OnFrame : Component {
    std::string name;
    void onFrame() override { calls.push_back(name + ".frame"); }
};
struct OnLate : Component {
    std::string name;
    void onLateFrame() override { calls.push_back(name + ".late"); }
};
struct OnLook : Component {
    std::string name;
    void onLookAt() override { calls.push_back(name + ".look"); }
};
struct OnStep : Component {
    std::string name;
    void onPhysicsStep() override { calls.push_back(name + ".step"); }
};
// Inherits its hook from the class above it.
struct OnFrameToo : OnFrame {};
struct Quiet : Component {};

struct Parts : test::HeadlessGame {
    void SetUp() override {
        HeadlessGame::SetUp();
        calls.clear();
    }
    // A frame of one physics step each: every hook is reached once.
    void frames(int n) { HeadlessGame::frames(n, engine.time().physicsStep); }
};

}  // namespace

TEST_F(Parts, GetFindsTheFirstMatchAndFollowsComponentsComingAndGoing) {
    Scene& s = open([](Scene&) {});
    Object& o = s.create("o");
    EXPECT_EQ(o.get<Base>(), nullptr);
    EXPECT_EQ(o.get<Other>(), nullptr);

    // Added after a lookup that found nothing.
    auto& d = o.add<Derived>();
    d.id = 1;
    EXPECT_EQ(o.get<Base>(), &d) << "a derived class answers for its base";
    EXPECT_EQ(o.get<Derived>(), &d);
    EXPECT_EQ(o.get<Other>(), nullptr);
    auto& b = o.add<Base>();
    b.id = 2;
    EXPECT_EQ(o.get<Base>(), &d) << "the first of them, not the newest";

    // On its way out it is no longer found, though it stays until the frame ends.
    o.destroy(d);
    EXPECT_EQ(o.get<Base>(), &b);
    EXPECT_EQ(o.get<Derived>(), nullptr);
    frames(1);
    EXPECT_EQ(o.get<Base>(), &b);
    EXPECT_EQ(o.components().size(), 1u);

    o.destroy(b);
    frames(1);
    EXPECT_EQ(o.get<Base>(), nullptr);
    auto& again = o.add<Derived>();
    EXPECT_EQ(o.get<Base>(), &again);
    EXPECT_EQ(static_cast<const Object&>(o).get<Component>(), &again);
}

TEST_F(Parts, GetHandsBackTheInterfacePartOfAComponentWithTwoBases) {
    Scene& s = open([](Scene&) {});
    Object& o = s.create("o");
    auto& sp = o.add<Speaker>();
    for (int i = 0; i < 2; ++i) {  // found, then remembered
        Talker* t = o.get<Talker>();
        ASSERT_EQ(t, static_cast<Talker*>(&sp));
        EXPECT_EQ(t->words, 3);
        EXPECT_EQ(o.get<Speaker>(), &sp);
    }
}

TEST_F(Parts, GetOnAnObjectAskedForManyTypesStillAnswersEach) {
    Scene& s = open([](Scene&) {});
    Object& o = s.create("o");
    auto& b = o.add<Base>();
    // More types asked for than an object keeps answers for.
    auto ask = [&] {
        EXPECT_EQ(o.get<OnFrame>(), nullptr);
        EXPECT_EQ(o.get<OnLate>(), nullptr);
        EXPECT_EQ(o.get<OnLook>(), nullptr);
        EXPECT_EQ(o.get<OnStep>(), nullptr);
        EXPECT_EQ(o.get<OnFrameToo>(), nullptr);
        EXPECT_EQ(o.get<Quiet>(), nullptr);
        EXPECT_EQ(o.get<Other>(), nullptr);
        EXPECT_EQ(o.get<Speaker>(), nullptr);
        EXPECT_EQ(o.get<Talker>(), nullptr);
        EXPECT_EQ(o.get<Derived>(), nullptr);
        EXPECT_EQ(o.get<Object>(), nullptr);
        EXPECT_EQ(o.get<Living>(), &b);
        EXPECT_EQ(o.get<Component>(), &b);
        EXPECT_EQ(o.get<Base>(), &b);
    };
    ask();
    ask();
    auto& q = o.add<Quiet>();
    EXPECT_EQ(o.get<Quiet>(), &q);
    EXPECT_EQ(o.get<Base>(), &b);
}

TEST_F(Parts, EveryHookReachesTheComponentsThatHaveItEachFrameInCreationOrder) {
    Scene& s = open([](Scene& s) {
        Object& o = s.create("o");
        o.add<Quiet>();
        o.add<OnFrame>().name = "a";
        o.add<OnLate>().name = "b";
        o.add<Quiet>();
        o.add<OnLook>().name = "c";
        o.add<OnStep>().name = "d";
        o.add<OnFrameToo>().name = "e";
        s.create("p").add<OnFrame>().name = "f";
    });
    (void)s;
    const std::vector<std::string> frame = {"d.step", "a.frame", "e.frame", "f.frame", "c.look", "b.late"};
    // The first frame, when the idle hooks are learnt, and the frames after, when they are passed
    // over, call the same hooks in the same order.
    for (int i = 0; i < 3; ++i) {
        calls.clear();
        frames(1);
        EXPECT_EQ(calls, frame) << "frame " << i;
    }
}

TEST_F(Parts, HooksFollowComponentsAddedDisabledAndDestroyedAfterTheyWereLearnt) {
    Scene& s = open([](Scene& s) {
        s.create("o").add<OnFrame>().name = "a";
        s.create("q").add<Quiet>();
    });
    frames(2);
    Object* o = s.find("o");
    auto& later = o->add<OnFrame>();
    later.name = "b";
    auto& step = s.create("r").add<OnStep>();
    step.name = "c";
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.step", "a.frame", "b.frame"}));

    o->get<OnFrame>()->setEnabled(false);
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.step", "b.frame"}));
    o->get<OnFrame>()->setEnabled(true);
    o->destroy(later);
    calls.clear();
    frames(1);  // on its way out, it is passed over at once
    EXPECT_EQ(calls, (std::vector<std::string>{"c.step", "a.frame"}));
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.step", "a.frame"}));
}
