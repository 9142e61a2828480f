// How objects and components come to life, run their hooks and go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

using namespace tov;

namespace {

// Shared log that the components below append to and the tests compare. It is a global and
// outlives a single test, so SetUp must empty it before each one.
std::vector<std::string> calls;

// Writes its hooks to the log as tag and hook name, reading the tag at the moment of the call. An
// entry therefore also shows whether the tag had been set by then: "p.create" means the hook ran
// before anyone named the probe.
class Probe : public Component {
public:
    std::string tag = "p";
    int frames = 0;

protected:
    void onCreate() override { calls.push_back(tag + ".create"); }
    void onEnable() override { calls.push_back(tag + ".enable"); }
    void onDisable() override { calls.push_back(tag + ".disable"); }
    void onDestroy() override { calls.push_back(tag + ".destroy"); }
    void onFirstFrame() override { calls.push_back(tag + ".first"); }
    // Counts instead of logging, so that calls.back() stays the last lifecycle event however many
    // frames have run.
    void onFrame() override { ++frames; }
};

// Adds a component during its own first frame, as a player component adds its controller.
class Adder : public Component {
protected:
    void onFirstFrame() override {
        auto& p = object().add<Probe>();
        p.tag = "added";  // set after waking: added at run time, it wakes at once
    }
};

struct Fixture : test::HeadlessGame {
    // The base SetUp must still be called: it zeroes the error count that TearDown checks, and
    // without it an error logged by an earlier test would fail this one.
    void SetUp() override {
        HeadlessGame::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(Fixture, BuilderSetsFieldsBeforeCreateAndAllCreatesBeforeFirstFrames) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        auto& a = s.create("a").add<Probe>();
        // Set after add() has returned, yet the log reads "a.create" and not "p.create": while a
        // scene is being built, add() does not wake the component.
        a.tag = "a";
        co_await progress(0.5f);
        auto& b = s.create("b").add<Probe>();
        b.tag = "b";
    });
    ASSERT_TRUE(engine.loadSceneNow("A"));
    // Waking goes component by component, create then enable, a wholly before b. No first-frame
    // hook has run when loadSceneNow returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    frames(1);
    EXPECT_EQ(calls.back(), "b.first");
    EXPECT_EQ(calls[calls.size() - 2], "a.first");
}

TEST_F(Fixture, InactiveObjectWakesWhenFirstActivated) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        auto& o = s.create("sleeper");
        o.add<Probe>().tag = "s";
        // Switched off while the scene is still being built, so even onCreate is held back, unlike
        // a disabled component on an active object, which is created.
        o.setActive(false);
        co_return;
    });
    engine.loadSceneNow("A");
    frames(2);
    EXPECT_TRUE(calls.empty());
    Object* o = nullptr;
    // objects() lists inactive objects too, so the sleeper can be reached by walking it.
    for (Object* x : engine.scene()->objects())
        if (x->name() == "sleeper") o = x;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(engine.scene()->find("sleeper"), nullptr) << "look-ups see active objects only";
    o->setActive(true);
    // Both hooks run inside setActive, before any frame; onFirstFrame waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.create", "s.enable"}));
    frames(1);
    EXPECT_EQ(calls.back(), "s.first");
    o->setActive(false);
    EXPECT_EQ(calls.back(), "s.disable");
}

TEST_F(Fixture, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        auto& p = s.create("o").add<Probe>();
        p.setEnabled(false);
        co_return;
    });
    engine.loadSceneNow("A");
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create"}));
    auto* p = engine.scene()->findFirst<Probe>();
    p->setEnabled(true);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable", "p.first"}));
    // The frame that runs onFirstFrame also runs onFrame, giving 1. The two frames spent disabled
    // added nothing.
    EXPECT_EQ(p->frames, 1);
}

TEST_F(Fixture, ComponentAddedAtRunTimeWakesAtOnce) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        s.create("o").add<Adder>();
        co_return;
    });
    engine.loadSceneNow("A");
    frames(1);
    // Added inside a frame: woken at once, so its tag was still the default when it woke.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable"}));
    // The probe was added during the previous frame's first-frame hooks and did not join them; its
    // own comes one frame later, by which time the tag reads "added".
    frames(1);
    EXPECT_EQ(calls.back(), "added.first");
}

TEST_F(Fixture, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        auto& parent = s.create("parent");
        s.create("child", &parent).add<Probe>().tag = "c";
        co_return;
    });
    engine.loadSceneNow("A");
    frames(1);
    Object* parent = engine.scene()->find("parent");
    Ref<Object> child = engine.scene()->find("child");
    Ref<Probe> probe = engine.scene()->findFirst<Probe>();
    // Only the parent is destroyed; the child and its probe go with it when the next frame ends,
    // which is what empties both Refs.
    parent->destroy();
    EXPECT_TRUE(child) << "still there until the frame ends";
    frames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_EQ(calls.back(), "c.destroy");
    EXPECT_EQ(engine.scene()->find("child"), nullptr);
}

TEST_F(Fixture, UnloadDisablesAndDestroysEverythingAndCreatesNothing) {
    class Spawner : public Component {
    protected:
        // Tries to bring a new object to life in the middle of the unload. If its probe woke, a
        // "late" entry would break the exact comparison at the end of the test.
        void onDestroy() override { object().scene().create("late").add<Probe>().tag = "late"; }
    };
    engine.addScene("A", [](Scene& s) -> LoadTask {
        s.create("a").add<Probe>().tag = "a";
        s.create("s").add<Spawner>();
        co_return;
    });
    engine.addScene("B", [](Scene& s) -> LoadTask { co_return; });
    engine.loadSceneNow("A");
    frames(1);
    // Drops the create, enable and first-frame entries, leaving just what the unload itself
    // causes.
    calls.clear();
    engine.loadScene("B");
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "B");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(Fixture, OnlyTheFirstLoadOfAFrameCountsAndUnknownScenesAreLoud) {
    engine.addScene("A", [](Scene& s) -> LoadTask { co_return; });
    engine.addScene("B", [](Scene& s) -> LoadTask { co_return; });
    engine.addScene("C", [](Scene& s) -> LoadTask { co_return; });
    engine.loadSceneNow("A");
    engine.loadScene("B");
    engine.loadScene("C");
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "B");
    // The unknown name is reported during the call, with no frame needed. The count is then reset
    // because TearDown fails a test that ends with a logged error.
    engine.loadScene("Nowhere");
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

TEST_F(Fixture, TagsAndTypesAreIndexedInCreationOrderAndSeeOnlyActiveObjects) {
    engine.addScene("A", [](Scene& s) -> LoadTask {
        for (int i = 0; i < 4; ++i) {
            auto& o = s.create("s" + std::to_string(i));
            o.setTag("Studant");
            o.add<Probe>();
        }
        co_return;
    });
    engine.loadSceneNow("A");
    Scene& s = *engine.scene();
    EXPECT_EQ(s.findWithTag("Studant").size(), 4u);
    s.find("s1")->setActive(false);
    s.find("s2")->setTag("Dead");
    auto left = s.findWithTag("Studant");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->name(), "s0");
    EXPECT_EQ(left[1]->name(), "s3");
    // Of four probes only s1's drops out, being inactive. s2 lost its tag but is still active, so
    // it counts here though not in the tag look-up above.
    EXPECT_EQ(s.findAll<Probe>().size(), 3u);
    s.find("s2")->setTag("Studant");
    // The order is now s0, s2, s3. Had the retagged object been appended instead, index 1 would
    // hold s3.
    EXPECT_EQ(s.findWithTag("Studant")[1]->name(), "s2") << "a retagged object keeps its place";
}

TEST_F(Fixture, TemplatesBuildWithFieldsSetBeforeWaking) {
    // The function fills in the root before anything wakes, so the log shows "pool.create", where
    // a probe added directly at run time would log "p.create".
    Template t{"Pool", [](Object& root) {
                   root.add<Probe>().tag = "pool";
                   root.setTag("Blood");
               }};
    engine.addScene("A", [](Scene& s) -> LoadTask { co_return; });
    engine.loadSceneNow("A");
    Object& o = engine.scene()->instantiate(t, {1, 0, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"pool.create", "pool.enable"}));
    EXPECT_EQ(o.position(), (Vec3{1, 0, 2}));
    EXPECT_EQ(engine.scene()->findOneWithTag("Blood"), &o);
}

TEST_F(Fixture, AsyncLoadReportsTrueProgressWhileTheOldSceneRuns) {
    engine.addScene("Menu", [](Scene& s) -> LoadTask {
        s.create("m").add<Probe>().tag = "menu";
        co_return;
    });
    engine.addScene("Big", [](Scene& s) -> LoadTask {
        for (int i = 1; i <= 4; ++i) {
            s.create("part" + std::to_string(i));
            // Each await hands control back to the engine, so one part is built per frame and the
            // reported progress runs 0.25, 0.5, 0.75, 1.
            co_await progress(i / 4.0f);
        }
    });
    engine.loadSceneNow("Menu");
    auto op = engine.loadSceneAsync("Big");
    std::vector<float> seen;
    while (!op->done) {
        frames(1);
        seen.push_back(op->progress);
        // Bounds the loop: a load that never finishes fails the test instead of hanging it.
        ASSERT_LT(seen.size(), 20u);
    }
    EXPECT_EQ(engine.scene()->name(), "Big");
    EXPECT_EQ(engine.scene()->objects().size(), 4u);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.25f);
    EXPECT_FLOAT_EQ(seen[1], 0.5f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The one probe belonged to Menu, so finding none shows that the old scene is gone.
    EXPECT_EQ(engine.scene()->findFirst<Probe>(), nullptr);
}

TEST_F(Fixture, AnInstanceBuiltInsideAnotherOnCreateWakesAtOnceAndAloneInOrder) {
    class Builder : public Component {
    protected:
        void onCreate() override {
            calls.push_back("builder.create");
            Template t{"Made", [](Object& root) { root.add<Probe>().tag = "made"; }};
            // Runs the new instance's create and enable before returning, hence "made" between the
            // builder's two entries. It must not also wake "later", which is still waiting its
            // turn.
            object().scene().instantiate(t);
            calls.push_back("builder.after");
        }
    };
    engine.addScene("A", [](Scene& s) -> LoadTask {
        s.create("b").add<Builder>();
        s.create("later").add<Probe>().tag = "later";
        co_return;
    });
    engine.loadSceneNow("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"builder.create", "made.create", "made.enable",
                                               "builder.after", "later.create", "later.enable"}));
}
