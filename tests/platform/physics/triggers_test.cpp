// Triggers: enter, stay and exit; exits when what is inside goes away; only enabled components hear.

#include "fixture.h"

namespace tov::test {
namespace {

/// Writes down every trigger call it hears, as "enter Other".
class Listener : public Component {
public:
    // Shared by all the listeners of a test, so the order of its lines is the order of the calls
    // across objects. While it is null, calls are dropped.
    std::vector<std::string>* log = nullptr;
    std::string who;

private:
    void note(const char* what, Collider& other) {
        // The listener's own label comes first, as in "zone enter Ball"; the last word is the name
        // of the object that holds the other collider.
        if (log) log->push_back(who + " " + what + " " + other.object().name());
    }
    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
};

class Triggers : public PhysicsTest {
protected:
    // By default it fills y from 0 to 2, and it carries a listener of its own labelled "zone".
    Object& zone(Vec3 at = {0, 1, 0}, Vec3 size = {2, 2, 2}) {
        return make("Zone", at, [&](Object& o) {
            auto& c = o.add<BoxCollider>();
            c.size = size;
            c.isTrigger = true;
            listen(o, "zone");
        });
    }
    Listener& listen(Object& o, const std::string& who) {
        auto& l = o.add<Listener>();
        l.log = &calls;
        l.who = who;
        return l;
    }
    // Matches whole lines, so a typing slip in a call checked for 0 would pass unnoticed.
    int count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
    std::vector<std::string> calls;
};

TEST_F(Triggers, EnterStayExitAsABodyFallsThrough) {
    zone();
    Object& b = make("Ball", {0, 4, 0}, [&](Object& o) {
        o.add<SphereCollider>().radius = 0.2f;
        o.add<Rigidbody>();
        listen(o, "ball");
    });
    // There is no ground, so the ball drops from y = 4 right through the zone and out below it.
    seconds(2);
    EXPECT_LT(b.position().y, -3);
    ASSERT_GE(calls.size(), 6u);
    // The trigger's side hears before the body's, on entering and, as the last two checks show, on
    // leaving.
    EXPECT_EQ(calls[0], "zone enter Ball");
    EXPECT_EQ(calls[1], "ball enter Zone");
    EXPECT_EQ(count("zone enter Ball"), 1);
    EXPECT_EQ(count("zone exit Ball"), 1);
    EXPECT_EQ(count("ball exit Zone"), 1);
    EXPECT_GT(count("zone stay Ball"), 2);
    EXPECT_EQ(calls.back(), "ball exit Zone");
    EXPECT_EQ(calls[calls.size() - 2], "zone exit Ball");
}

TEST_F(Triggers, NoticesControllersAndKinematicAgentsButNotScenery) {
    zone({0, 1, 0}, {4, 2, 4});
    // Stands in the middle of the zone but has no Rigidbody, unlike the agent; plain scenery like
    // this must raise no call.
    box("Wall", {0, 1, 0}, {0.2f, 2, 4});
    make("Player", {1, 1, 0}, [](Object& o) { o.add<CharacterController>(); });
    make("Agent", {-1, 1, 0}, [](Object& o) {
        o.add<CapsuleCollider>().radius = 0.3f;
        o.add<Rigidbody>().isKinematic = true;
    });
    frames(3);
    EXPECT_EQ(count("zone enter Player"), 1);
    EXPECT_EQ(count("zone enter Agent"), 1);
    EXPECT_EQ(count("zone enter Wall"), 0);
}

// Three agents sit apart inside one zone, x from -3 to 3, and each goes away in its own manner.
TEST_F(Triggers, ExitWhenTheColliderInsideIsDisabledOrDestroyedOrItsObjectDeactivated) {
    zone({0, 1, 0}, {6, 2, 2});
    auto agent = [&](const std::string& name, float x) -> Object& {
        return make(name, {x, 1, 0}, [](Object& o) {
            o.add<SphereCollider>().radius = 0.3f;
            o.add<Rigidbody>().isKinematic = true;
        });
    };
    Object& a = agent("A", -2);
    Object& b = agent("B", 0);
    Object& c = agent("C", 2);
    frames(3);
    ASSERT_EQ(count("zone enter A") + count("zone enter B") + count("zone enter C"), 3);
    a.get<Collider>()->setEnabled(false);
    EXPECT_EQ(calls.back(), "zone exit A");  // at once, not at the next step
    b.destroy();
    // Destroying is given a frame to take effect before the exit is looked for; disabling and
    // deactivating are checked with no frame between.
    frames(1);
    EXPECT_EQ(count("zone exit B"), 1);
    c.setActive(false);
    EXPECT_EQ(count("zone exit C"), 1);
    calls.clear();
    // With all three gone the zone must fall silent: no more stays, and no second exit.
    frames(5);
    EXPECT_TRUE(calls.empty());
    // Back on, it enters again.
    a.get<Collider>()->setEnabled(true);
    frames(3);
    EXPECT_EQ(count("zone enter A"), 1);
}

TEST_F(Triggers, ExitWhenTheTriggerItselfIsDisabled) {
    Object& z = zone();
    make("Agent", {0, 1, 0}, [&](Object& o) {
        o.add<SphereCollider>().radius = 0.3f;
        o.add<Rigidbody>().isKinematic = true;
        listen(o, "agent");
    });
    frames(3);
    // No frame runs before the checks, so both sides must hear the exit within this call.
    z.get<Collider>()->setEnabled(false);
    EXPECT_EQ(count("agent exit Zone"), 1);
    EXPECT_EQ(count("zone exit Agent"), 1);
}

TEST_F(Triggers, DisabledComponentsAreNotCalled) {
    Object& z = zone();
    Listener& second = listen(z, "second");
    // Both listeners sit on the same object, so the first proves that the calls came while the
    // second was off.
    second.setEnabled(false);
    make("Agent", {0, 1, 0}, [](Object& o) {
        o.add<SphereCollider>().radius = 0.3f;
        o.add<Rigidbody>().isKinematic = true;
    });
    frames(5);
    EXPECT_EQ(count("zone enter Agent"), 1);
    EXPECT_EQ(count("second enter Agent"), 0);
    EXPECT_EQ(count("second stay Agent"), 0);
    // The agent has been inside all along, so the listener picks up with stays; whether it also
    // hears an enter is not checked.
    second.setEnabled(true);
    frames(2);
    EXPECT_GT(count("second stay Agent"), 0);
}

// The Rigidbody is on the parent and the only collider on its child. The parent's listener hears
// for that collider, while the zone is told of the collider's own object, Hand.
TEST_F(Triggers, TeleportingOutExitsAndTheBodyOwnerHearsForItsChildren) {
    zone();
    Object& figure = make("Figure", {0, 1, 0}, [&](Object& o) {
        o.add<Rigidbody>().isKinematic = true;
        listen(o, "figure");
    });
    make(
        "Hand", {0, 1, 0}, [](Object& o) { o.add<SphereCollider>().radius = 0.1f; }, &figure);
    frames(3);
    EXPECT_EQ(count("figure enter Zone"), 1);
    // Moves the parent alone; the child's collider goes with it, far out of the zone in one jump.
    figure.setPosition({50, 1, 0});
    frames(3);
    EXPECT_EQ(count("figure exit Zone"), 1);
    EXPECT_EQ(count("zone exit Hand"), 1);
}

TEST_F(Triggers, AColliderMadeATriggerLetsBodiesThroughAndReportsThem) {
    Object& floor = box("Floor", {0, 0, 0}, {4, 0.2f, 4});
    Object& b = make("Ball", {0, 1, 0}, [](Object& o) {
        o.add<SphereCollider>().radius = 0.2f;
        o.add<Rigidbody>();
    });
    listen(floor, "floor");
    seconds(1);
    // Still solid: the floor's top is at 0.1, so a ball of radius 0.2 rests with its centre near
    // 0.3.
    EXPECT_GT(b.position().y, 0.2f);
    // Changed on a live collider under a resting ball, which must then fall through, with one
    // enter and one exit reported.
    floor.get<Collider>()->isTrigger = true;
    seconds(1);
    EXPECT_LT(b.position().y, -1);
    EXPECT_EQ(count("floor enter Ball"), 1);
    EXPECT_EQ(count("floor exit Ball"), 1);
}

}  // namespace
}  // namespace tov::test
