// Clip events: each fires exactly once each time the clip passes its moment.

#include "fixture.h"

namespace tov::testing {
namespace {

/// The names of the events a clip passes between two normalized times, in order.
std::string passed(const Clip& clip, double from, double to, bool includeStart = false) {
    std::string out;
    clip.eventsBetween(from, to, includeStart, [&](const ClipEvent& e) { out += e.name; });
    return out;
}

TEST(ClipEvents, EachPassOverAnEventFiresItOnce) {
    Clip loop("Walk", 2, true);
    loop.event(0, "a");
    loop.event(1, "b");  // halfway
    Clip once("Wave", 2, false);
    once.event(0, "a");
    once.event(2, "c");  // at the very end
    struct Case {
        const Clip* clip;
        double from, to;
        bool includeStart;
        const char* expect;
    };
    const Case cases[] = {
        {&loop, 0, 0.25, true, "a"},          // the start of a play counts
        {&loop, 0, 0.25, false, ""},          // the start of a later step does not
        {&loop, 0.25, 0.5, false, "b"},       // landing on the moment counts
        {&loop, 0.5, 0.75, false, ""},        // and is not counted again when leaving it
        {&loop, 0.75, 1.1, false, "a"},       // across the wrap of a loop
        {&loop, 0.2, 3.6, false, "bababab"},  // a big step, over several passes
        {&loop, 1.6, 1.2, false, "b"},        // backwards
        {&once, 0, 5, true, "ac"},            // past the end of a clip that does not loop: once
        {&once, 1, 1.5, false, ""},           // held at its end, nothing more
    };
    for (auto& c : cases)
        EXPECT_EQ(passed(*c.clip, c.from, c.to, c.includeStart), c.expect) << c.from << ".." << c.to;
}

class EventsTest : public AnimationTest {
protected:
    Animator& walker(float length, std::vector<std::pair<float, std::string>> events) {
        auto clip = std::make_shared<Clip>("Walk", length, true);
        clip->bone(kLeftLeg).rotate(0, kIdentity);
        for (auto& [t, name] : events) clip->event(t, name);
        auto c = std::make_shared<AnimatorController>("Walker");
        c->addLayer("Base").addState("Walk", clip);
        Animator& a = figure().add<Animator>();
        a.setController(c);
        return a;
    }
};

TEST_F(EventsTest, AnAnimatorFiresEveryCrossingAtSixtyFramesASecondAndAtBigSteps) {
    Animator& a = walker(1, {{0, "Start"}, {0.5f, "Half"}});
    int starts = 0, halves = 0;
    a.bindEvent("Start", [&] { ++starts; });
    a.bindEvent("Half", [&](const ClipEvent& e) { halves += e.name == "Half"; });
    frames(170);  // 2.83 s: passes 0, 1, 2 and 0.5, 1.5, 2.5
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(halves, 3);
    // A tenth of a second per loop and a quarter second per frame: two or three loops a frame.
    Animator& fast = walker(0.1f, {{0.05f, "Step"}});
    int steps = 0;
    fast.bindEvent("Step", [&] { ++steps; });
    a.setEnabled(false);
    frames(4, 0.25);
    EXPECT_EQ(steps, 10);
}

TEST_F(EventsTest, AnEventNobodyHandlesIsReportedOnceByName) {
    Animator& a = walker(0.5f, {{0.1f, "Step"}, {0.3f, "Breath"}});
    a.ignoreEvent("Breath");
    frames(120);
    EXPECT_TRUE(tookOneError("Step"));
}

TEST_F(EventsTest, AHandlerMayChangeTheAnimatorItHears) {
    Animator& a = walker(0.5f, {{0.25f, "Switch"}});
    auto other = std::make_shared<AnimatorController>("Other");
    other->addLayer("Base").addState("Still", holdClip("Still", kHead, 10));
    a.bindEvent("Switch", [&] { a.setController(other); });
    frames(20);
    EXPECT_EQ(a.currentState().name, "Still");
    frames(2);
    EXPECT_NEAR(localYaw(*a.object().find(kHead)), 10, 0.01f);
}

}  // namespace
}  // namespace tov::testing
