// The state machine: conditions, cross-fades, transitions from any state and exit times.

#include "fixture.h"

namespace tov::testing {
namespace {

// A mask entry covers the bone it names and whatever lies below it, matched by whole path parts:
// "Hips/Spine" takes in "Hips/Spine/Chest/Neck" but not "Hips/Spine2", which merely begins with
// the same letters. Parents of an entry stay out, as does the empty path.
TEST(LayerMask, AMaskHoldsWholeSubtreesByPath) {
    Layer upper;
    upper.options.mask = {"Hips/Spine", "Hips/LeftUpperLeg/LeftLowerLeg"};
    struct Case {
        const char* path;
        bool moves;
    };
    for (auto [path, moves] :
         {Case{"Hips/Spine", true}, Case{"Hips/Spine/Chest/Neck", true}, Case{"Hips", false},
          Case{"Hips/Spine2", false}, Case{"Hips/LeftUpperLeg", false},
          Case{"Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot", true}, Case{"", false}})
        EXPECT_EQ(upper.moves(path), moves) << path;
    EXPECT_TRUE(Layer{}.moves("Hips/Anything"));  // no mask: everything
}

// The states in these tests all turn the head about Y, so its local yaw tells which state shows,
// or how far a blend between two has come.
class ControllerTest : public AnimationTest {
protected:
    /// Idle holds the head straight, Look holds it turned 30 degrees.
    ControllerRef twoStates(Condition condition, float fade = 0, float degrees = 30) {
        auto c = std::make_shared<AnimatorController>("Test");
        c->addBool("b");
        c->addInt("i");
        c->addFloat("f");
        c->addTrigger("t");
        Layer& l = c->addLayer("Base");
        // Idle is added first and is where the tests find the animator before anything fires. The
        // one transition leads from Idle to Look, so a test that needs a way back adds it itself.
        l.addState("Idle", holdClip("Idle", kHead, 0));
        l.addState("Look", holdClip("Look", kHead, degrees));
        l.addTransition("Idle", "Look", fade).conditions.push_back(condition);
        return c;
    }
    // Builds a new figure on each call and points `head` at that figure's bone. Unknown names in
    // the controller are logged during this call, before any frame runs.
    Animator& animate(ControllerRef c) {
        Object& f = figure();
        head = f.find(kHead);
        Animator& a = f.add<Animator>();
        a.setController(std::move(c));
        return a;
    }
    Object* head = nullptr;
};

TEST_F(ControllerTest, EachKindOfConditionHoldsOnlyWhenItsParameterSaysSo) {
    // For the numeric checks the unmet value sits on the limit or just beside it: Greater 2 must
    // refuse 2 and accept 3, Less 2 must refuse 2 and accept 1, so both comparisons are strict.
    struct Case {
        const char* name;
        Condition condition;
        std::function<void(Animator&)> unmet, met;
    };
    const Case cases[] = {
        {"bool true",
         {"b", Check::True},
         [](Animator& a) { a.setBool("b", false); },
         [](Animator& a) { a.setBool("b", true); }},
        {"bool false",
         {"b", Check::False},
         [](Animator& a) { a.setBool("b", true); },
         [](Animator& a) { a.setBool("b", false); }},
        {"int greater",
         {"i", Check::Greater, 2},
         [](Animator& a) { a.setInt("i", 2); },
         [](Animator& a) { a.setInt("i", 3); }},
        {"int less",
         {"i", Check::Less, 2},
         [](Animator& a) { a.setInt("i", 2); },
         [](Animator& a) { a.setInt("i", 1); }},
        {"int equals",
         {"i", Check::Equals, 2},
         [](Animator& a) { a.setInt("i", 3); },
         [](Animator& a) { a.setInt("i", 2); }},
        {"int not equals",
         {"i", Check::NotEquals, 2},
         [](Animator& a) { a.setInt("i", 2); },
         [](Animator& a) { a.setInt("i", -4); }},
        {"float greater",
         {"f", Check::Greater, 0.5f},
         [](Animator& a) { a.setFloat("f", 0.5f); },
         [](Animator& a) { a.setFloat("f", 0.51f); }},
        {"float less",
         {"f", Check::Less, 0.5f},
         [](Animator& a) { a.setFloat("f", 0.5f); },
         [](Animator& a) { a.setFloat("f", 0.49f); }},
        {"trigger",
         {"t", Check::Trigger},
         [](Animator& a) { a.resetTrigger("t"); },
         [](Animator& a) { a.setTrigger("t"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& a = animate(twoStates(c.condition));
        // This comes before the first frame because a bool starts out false, and the "bool false"
        // case would otherwise leave Idle at once.
        c.unmet(a);
        frames(3);
        EXPECT_EQ(a.currentState().name, "Idle");
        EXPECT_NEAR(localYaw(*head), 0, 0.01f);
        c.met(a);
        frames(1);
        EXPECT_EQ(a.currentState().name, "Look");
        frames(1);  // the new state's pose shows from the frame after it is entered at the latest
        EXPECT_NEAR(localYaw(*head), 30, 0.01f);
        // The figure goes before the next case builds its own; `head` points into the old one
        // until animate() sets it again.
        a.object().destroy();
        frames(1);
    }
}

TEST_F(ControllerTest, ATriggerIsConsumedByTheTransitionItFires) {
    auto c = twoStates({"t", Check::Trigger});
    // Both directions wait for the same trigger, so a trigger that stayed set would send the state
    // back and forth.
    c->layer(0).addTransition("Look", "Idle", 0).when("t");
    Animator& a = animate(c);
    a.setTrigger("t");
    frames(1);
    EXPECT_EQ(a.currentState().name, "Look");
    frames(5);
    EXPECT_EQ(a.currentState().name, "Look");  // it would go back were the trigger still set
    a.setTrigger("t");
    frames(1);
    EXPECT_EQ(a.currentState().name, "Idle");
}

TEST_F(ControllerTest, ACrossFadeBlendsThePosesOverItsDuration) {
    Animator& a = animate(twoStates({"b", Check::True}, 0.5f, 90));
    frames(2);
    a.setBool("b", true);
    frames(1);  // the fade starts here, at weight 0
    EXPECT_TRUE(a.isInTransition());
    EXPECT_EQ(a.nextState().name, "Look");
    float last = localYaw(*head);
    EXPECT_NEAR(last, 0, 0.01f);
    // Half a second is 30 frames. At frame 15 the weight is a half and the yaw 45 of 90 degrees,
    // yet Idle is still the current state; Look takes its place when the fade ends. The small
    // slack in the comparison allows for rounding.
    for (int i = 1; i <= 30; ++i) {
        frames(1);
        float yaw = localYaw(*head);
        EXPECT_GT(yaw, last - 1e-4f);
        last = yaw;
        if (i == 15) {
            EXPECT_NEAR(yaw, 45, 0.5f);
            EXPECT_TRUE(a.isInTransition());
            EXPECT_EQ(a.currentState().name, "Idle");
        }
    }
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentState().name, "Look");
    EXPECT_NEAR(localYaw(*head), 90, 0.01f);
}

TEST_F(ControllerTest, AFadeCutShortFadesOnFromTheBlendItShowedWithoutAJump) {
    auto c = twoStates({"b", Check::True}, 1, 90);
    c->addTrigger("Duck");
    c->layer(0).addState("Duck", holdClip("Duck", kHead, -60));
    c->layer(0).addAnyTransition("Duck", 0.5f).when("Duck");
    Animator& a = animate(c);
    a.setBool("b", true);
    // The first frame starts the one second fade at weight 0, and the other 30 add 1.5 degrees
    // each, which makes 45.
    frames(31);  // half way through the fade to 90 degrees
    EXPECT_NEAR(localYaw(*head), 45, 0.5f);
    a.setTrigger("Duck");
    frames(1);
    EXPECT_EQ(a.nextState().name, "Duck");
    float held = localYaw(*head);
    EXPECT_NEAR(held, 46.5f, 0.5f);  // one frame further on, no jump
    frames(15);
    // The new fade lasts 30 frames, so 15 bring it half way from the held pose to -60: (46.5 - 60)
    // / 2 = -6.75. The interrupted fade must stand still meanwhile; had it run on to 69 degrees,
    // the result would be 4.5.
    EXPECT_NEAR(localYaw(*head), (held - 60) / 2, 0.5f);
    frames(15);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentState().name, "Duck");
    EXPECT_NEAR(localYaw(*head), -60, 0.01f);
}

TEST_F(ControllerTest, AnyStateTransitionsLeaveEveryStateAndRestartOnlyWhenAllowed) {
    auto c = twoStates({"b", Check::True});
    c->addTrigger("Die");
    c->addTrigger("Again");
    Layer& l = c->layer(0);
    l.addState("Dead", turnClip("Dead", kHead, 80, 2, false));
    l.addAnyTransition("Dead", 0).when("Die");
    Animator& a = animate(c);
    for (const char* from : {"Idle", "Look"}) {
        // Playing a state by name also leaves Dead, where the previous round ended.
        a.play(from);
        frames(2);
        a.setTrigger("Die");
        frames(1);
        EXPECT_EQ(a.currentState().name, "Dead") << from;
    }
    // Half a second into a two second clip is about a quarter of its length, far enough from both
    // ends to tell running on from starting over.
    frames(30);
    double t = a.currentState().normalizedTime;
    a.setTrigger("Die");  // already dead: no restart, and the trigger waits
    frames(1);
    EXPECT_GT(a.currentState().normalizedTime, t);
    a.resetTrigger("Die");
    // A transition that may restart its state does.
    l.addAnyTransition("Dead", 0).when("Again").toSelf();
    // The transition joins a controller already in use, so prepare() runs before the next frame
    // looks at it.
    c->prepare();
    a.setTrigger("Again");
    frames(1);
    // One frame is 1/120 of this clip, about 0.0083, so the limit leaves room for a step taken
    // right after the restart.
    EXPECT_LT(a.currentState().normalizedTime, 0.01);
}

TEST_F(ControllerTest, ExitTimesWaitForTheirMomentInEachPassOfALoop) {
    auto c = std::make_shared<AnimatorController>("Exit");
    c->addBool("go");
    Layer& l = c->addLayer("Base");
    l.addState("Loop", turnClip("Loop", kHead, 30, 1, true));
    l.addState("Once", turnClip("Once", kHead, 30, 1, false));
    l.addState("Next", holdClip("Next", kHead, 60));
    // Both must hold: the condition, and the clip passing three quarters of its length. With a one
    // second loop the chances come at 0.75 s, 1.75 s and so on.
    l.addTransition("Loop", "Next", 0).when("go").exitAt(0.75f);
    l.addTransition("Once", "Next", 0).when("go").exitAt(0.5f);
    Animator& a = animate(c);
    frames(48);  // 0.8 s: past this pass's exit time while the condition did not hold
    a.setBool("go", true);
    frames(1);
    EXPECT_EQ(a.currentState().name, "Loop");
    frames(50);  // 1.65 s
    EXPECT_EQ(a.currentState().name, "Loop");
    frames(8);  // passes 1.75 s
    EXPECT_EQ(a.currentState().name, "Next");
    // A clip that plays once may leave any time after its exit time.
    a.setBool("go", false);
    a.play("Once");
    // At 0.9 s the exit time of 0.5 is well behind, but the clip has not yet ended.
    frames(54);
    a.setBool("go", true);
    frames(1);
    EXPECT_EQ(a.currentState().name, "Next");
}

TEST_F(ControllerTest, UnknownNamesInAControllerAreReportedWhenItIsFirstUsed) {
    auto c = std::make_shared<AnimatorController>("Broken");
    c->addFloat("Speed");
    Layer& l = c->addLayer("Base");
    l.addState("Idle", holdClip("Idle", kHead, 0));
    l.addBlendState("Move", "Sped", {{holdClip("W", kHead, 0), 0}});
    l.addTransition("Idle", "Run", 0.2f).when("Speed", Check::Greater, 1);
    l.addTransition("Idle", "Move", 0.2f).when("Fast");
    // The name is known here, but "Speed" is a float and cannot be checked as a bool.
    l.addTransition("Idle", "Move", 0.2f).when("Speed", Check::True);
    EXPECT_TRUE(takeErrors().empty());
    Animator& a = animate(c);
    auto e = takeErrors();
    // The errors come in a fixed order: the blend state's parameter first, then the transitions as
    // they were added.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NE(e[0].find("Sped"), std::string::npos);
    EXPECT_NE(e[1].find("Run"), std::string::npos);
    EXPECT_NE(e[2].find("Fast"), std::string::npos);
    EXPECT_NE(e[3].find("Speed"), std::string::npos);
    frames(10);
    EXPECT_EQ(a.currentState().name, "Idle");  // broken transitions never fire
    a.play("Walk");
    // Exactly one error also means that the ten frames before it did not report the broken
    // transitions again.
    EXPECT_TRUE(tookOneError("Walk"));
}

}  // namespace
}  // namespace tov::testing
