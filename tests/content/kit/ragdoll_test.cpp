// A figure's ragdoll: asleep while the figure stands, with box colliders on the hands; switched on,
// it drops to the ground in a heap and holds together; dragged by a hand, the body follows.
#include "content/kit/figure_parts.h"
#include "figure_fixture.h"
#include "platform/physics/physics.h"

namespace tov::test {
namespace {

// Drops and drags ragdolls on a physics floor and measures how well their bones hold together.
// Each test calls standOnFloor, which loads a scene with a floor and one figure and returns the
// figure, whose pointers lead into that scene. The test then runs frames, switches the ragdoll on
// where it should fall, and follows positions, speeds and joint gaps through the figure's bones
// and bodies.
class FigureRagdoll : public FigureTest {
protected:
    /// A figure of this look with a ragdoll, standing on a floor.
    kit::Figure standOnFloor(const kit::FigureLook& look) {
        kit::Figure f;
        engine.addScene("Floor", [&](Scene& s) -> LoadTask {
            s.batch([&] {
                Object& floor = s.create("Floor");
                // The box is 1 thick and centred at -0.5, so its top lies at y = 0, the level the
                // height checks below count from.
                floor.setPosition({0, -0.5f, 0});
                floor.add<BoxCollider>().size = {40, 1, 40};
            });
            kit::FigureOptions o;
            o.ragdoll = true;
            f = kit::buildFigure(s.create(look.name), look, o);
            co_return;
        });
        engine.loadSceneNow("Floor");
        return f;
    }
    // Half a frame is added before the cut to a whole number, so the count is rounded: 1 s gives
    // 60.5 and so 60 frames, and a product just under 60 still gives 60.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
};

float fastestBone(const Ragdoll& r) {
    float v = 0;
    // The length of the velocity, so a bone flung sideways counts as much as one that falls.
    for (int i = 0; i < int(r.bones.size()); ++i) v = std::max(v, length(r.body(i)->velocity()));
    return v;
}

kit::FigureLook boyLook() {
    kit::FigureLook l;
    l.name = "Boy";
    l.build = kit::Build::Boy;
    l.height = 1.78f;
    l.hair = "Short";
    return l;
}

TEST_F(FigureRagdoll, AsleepWhileStandingWithBoxesOnTheHands) {
    kit::Figure f = standOnFloor(kit::kyokoLook());
    ASSERT_NE(f.ragdoll, nullptr);
    Vec3 head = f.bones[kit::Head]->position();
    seconds(1);
    EXPECT_FALSE(f.ragdoll->simulated());
    EXPECT_LT(distance(f.bones[kit::Head]->position(), head), 1e-4f) << "it stands, kinematic";
    for (const char* hand : {"LeftHand", "RightHand"}) {
        Object* o = f.root->findDeep(hand);
        ASSERT_NE(o, nullptr);
        int i = f.ragdoll->indexOf(*o);
        // A negative index means the hand is no part of the ragdoll; the test stops here, before i
        // is used to fetch a collider.
        ASSERT_GE(i, 0) << hand;
        EXPECT_NE(dynamic_cast<BoxCollider*>(f.ragdoll->collider(i)), nullptr) << hand;
        EXPECT_NE(o->get<Rigidbody>(), nullptr) << hand;
    }
    EXPECT_EQ(f.ragdoll->indexOf(*f.bones[kit::Hips]), 0) << "the hips are the ragdoll's root";
}

TEST_F(FigureRagdoll, SwitchedOnItDropsInAHeapWithoutExploding) {
    for (const kit::FigureLook& look : {kit::kyokoLook(), boyLook()}) {
        SCOPED_TRACE(look.name);
        kit::Figure f = standOnFloor(look);
        frames(2);
        f.ragdoll->setSimulated(true);
        float fastest = 0, worstGap = 0;
        // Four seconds, measured after every frame, because a burst of speed or a joint pulled
        // open may be over by the end.
        for (int i = 0; i < 240; ++i) {
            frames(1);
            fastest = std::max(fastest, fastestBone(*f.ragdoll));
            worstGap = std::max(worstGap, f.ragdoll->worstJointGap());
        }
        Vec3 hips = f.bones[kit::Hips]->position();
        EXPECT_LT(hips.y, 0.3f) << "down on the floor";
        for (int b = 0; b < int(f.ragdoll->bones.size()); ++b) {
            Vec3 at = f.ragdoll->body(b)->object().position();
            EXPECT_GT(at.y, -0.03f) << f.ragdoll->body(b)->object().name() << " through the floor";
            EXPECT_LT(distance(at, hips), 1.1f) << f.ragdoll->body(b)->object().name() << " flung off";
        }
        // A fall from standing reaches about 4 m/s; a ragdoll that blows apart is far faster.
        EXPECT_LT(fastest, 7.0f);
        EXPECT_LT(worstGap, 0.06f);
        EXPECT_LT(fastestBone(*f.ragdoll), 0.2f) << "at rest after four seconds";
    }
}

/// Pulls one hand toward an anchor moving along +X at a walk.
class HandDragger : public Component {
public:
    Ragdoll* ragdoll = nullptr;
    int hand = 0;
    Vec3 anchor{0};

private:
    void onPhysicsStep() override {
        // The anchor moves on first and the hand is then pulled toward its new place, in each
        // physics step. With a step of 1/60 s it advances 2 cm.
        anchor.x += 1.2f * time().delta;
        ragdoll->pull(hand, anchor);
    }
};

TEST_F(FigureRagdoll, DraggedByAHandTheBodyFollows) {
    kit::Figure f = standOnFloor(kit::kyokoLook());
    f.ragdoll->setSimulated(true);
    seconds(3);  // it falls and lies still
    Vec3 hipsBefore = f.bones[kit::Hips]->position();
    int hand = f.ragdoll->indexOf(*f.bones[kit::RHand]);
    HandDragger* drag = nullptr;
    engine.scene()->batch([&] {
        drag = &engine.scene()->create("Dragger").add<HandDragger>();
        // The pointer starts null and onPhysicsStep uses it unchecked, so it has to be set before
        // the next frame runs.
        drag->ragdoll = f.ragdoll;
        drag->hand = hand;
        // Half a metre above the hand, so the hand is lifted as well as drawn along.
        drag->anchor = f.bones[kit::RHand]->position() + Vec3{0, 0.5f, 0};
    });
    float worstGap = 0;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        worstGap = std::max(worstGap, f.ragdoll->worstJointGap());
    }
    Vec3 hips = f.bones[kit::Hips]->position();
    // The anchor covers 3.6 m in that time. The hips need only 2.0, which leaves room for the arm
    // to stretch out before the body starts to follow.
    EXPECT_GT(hips.x - hipsBefore.x, 2.0f) << "three seconds at 1.2 m/s pull the body along";
    EXPECT_LT(distance(f.bones[kit::RHand]->position(), drag->anchor), 0.35f) << "the hand is held";
    // Wider than the 0.06 allowed in the fall, since here the pull strains the joints all the way.
    EXPECT_LT(worstGap, 0.1f);
    EXPECT_GT(hips.y, -0.03f);
}

}  // namespace
}  // namespace tov::test
