// Things in the hand: a weapon put in either hand of any build sits in the closed fist, across it,
// its working end ahead; a hand holds one thing at a time. And the motions that show a body carried,
// a greeting and fright say what they are: the body lies over the carrier's shoulder, the waving
// hand stays clear of the head, the frightened student cowers and trembles.
#include "content/kit/held_things.h"
#include "content/kit/weapons.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

namespace tov::test {
namespace {

class Held : public FigureTest {
protected:
    /// A figure of `look` at `at`, turned `yaw` degrees, with a clip player holding every clip.
    ClipPlayer& stage(Scene& s, const kit::FigureLook& look, const char* name, Vec3 at = Vec3{0},
                      float yaw = 0) {
        Object& root = s.create(name);
        root.setPosition(at);
        root.setRotation(euler(0, yaw, 0));
        kit::buildFigure(root, look);
        auto& p = root.add<ClipPlayer>();
        for (const std::string& clip : kit::motionNames()) p.add(kit::motion(clip, look.build), clip);
        p.ignoreEvent(kit::kFootfallEvent);
        p.ignoreEvent(kit::kStabEvent);
        return p;
    }
    /// Loads a scene made by `fill` under a name of its own.
    void open(const std::string& name, const std::function<void(Scene&)>& fill) {
        engine.addScene(name, [fill](Scene& s) -> LoadTask {
            fill(s);
            co_return;
        });
        engine.loadSceneNow(name);
    }
};

TEST_F(Held, AWeaponInEitherHandSitsInTheClosedFistAcrossIt) {
    kit::FigureLook boy;
    boy.build = kit::Build::Boy, boy.height = 1.78f;
    kit::FigureLook tall = kit::kyokoLook();
    tall.height = 1.7f;
    struct Case {
        const char* name;
        kit::FigureLook look;
        kit::Hand hand;
        const char* clip;  ///< the fingers closed round it
    };
    const Case cases[] = {{"GirlRight", kit::kyokoLook(), kit::Hand::Right, "CloseHand"},
                          {"GirlLeft", kit::kyokoLook(), kit::Hand::Left, "CloseHandLeft"},
                          {"TallGirl", tall, kit::Hand::Right, "CloseHand"},
                          {"Boy", boy, kit::Hand::Right, "CloseHand"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipPlayer* p = nullptr;
        Object* knife = nullptr;
        open(c.name, [&](Scene& s) {
            p = &stage(s, c.look, "Holder");
            knife = kit::holdWeapon(p->object(), kit::WeaponKind::Knife, c.hand);
        });
        ASSERT_NE(knife, nullptr);
        p->play(c.clip);
        frames(30);
        const char* side = c.hand == kit::Hand::Right ? "Right" : "Left";
        Object& wrist = *p->object().findDeep(std::string(side) + "Hand");
        Object& knuckles = *p->object().findDeep(std::string(side) + "Fingers");
        EXPECT_EQ(knife->parent()->name(), kit::gripName(c.hand));
        EXPECT_EQ(knife->parent()->parent(), &wrist) << "the grip hangs on the hand bone";
        EXPECT_EQ(kit::heldIn(p->object(), c.hand), knife);
        // The fist is in proportion to the figure: the grip below the wrist by a palm's length,
        // however tall the figure (its armature's scale is not applied twice).
        float k = c.look.height / 1.6f;
        Vec3 grip = knife->position();
        EXPECT_NEAR(distance(grip, wrist.position()), glm::length(kit::heldOffset(1.6f)) * k, 0.012f * k);
        EXPECT_LT(distance(grip, knuckles.position()), 0.05f * k) << "in the palm, by the knuckles";
        // Across the fist and pointing ahead of the figure while the arm hangs.
        Vec3 blade = knife->rotation() * kForward;
        Vec3 palm = normalized(knuckles.position() - wrist.position());
        EXPECT_LT(std::abs(glm::dot(blade, palm)), 0.35f) << "the handle runs across the hand";
        EXPECT_GT(glm::dot(blade, p->object().rotation() * kForward), 0.7f) << "the point is ahead";
    }
}

TEST_F(Held, AHandHoldsOneThingAtATime) {
    ClipPlayer* p = nullptr;
    Object *axe = nullptr, *saw = nullptr;
    Object* bare = nullptr;
    open("One", [&](Scene& s) {
        p = &stage(s, kit::kyokoLook(), "Holder");
        axe = kit::holdWeapon(p->object(), kit::WeaponKind::Axe);
        saw = kit::holdWeapon(p->object(), kit::WeaponKind::Chainsaw, kit::Hand::Right, 2);
        bare = &s.create("NoFigure");
    });
    EXPECT_EQ(kit::heldIn(p->object()), saw) << "the chainsaw took the axe's place";
    EXPECT_TRUE(axe->destroying());
    EXPECT_EQ(saw->name(), "Chainsaw");
    EXPECT_EQ(kit::heldIn(p->object(), kit::Hand::Left), nullptr);
    kit::dropHeld(p->object());
    frames(1);
    EXPECT_EQ(kit::heldIn(p->object()), nullptr);
    EXPECT_EQ(p->object().findDeep("Chainsaw"), nullptr) << "dropped, it is gone";
    EXPECT_EQ(kit::holdWeapon(*bare, kit::WeaponKind::Knife), nullptr) << "nothing to hold it";
}

/// Where the spine runs: hips, spine, chest, neck and head bones, in the world.
float distanceToSpine(Object& root, Vec3 p) {
    const char* bones[] = {"Hips", "Spine", "Chest", "Neck", "Head"};
    float best = 1e9f;
    for (int i = 0; i + 1 < 5; ++i) {
        Vec3 a = root.findDeep(bones[i])->position(), b = root.findDeep(bones[i + 1])->position();
        float t = std::clamp(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, distance(p, a + (b - a) * t));
    }
    return best;
}

// A carried body lies over the carrier's right shoulder: hips on it, head and arms down her back,
// feet down her front, nothing of it inside her. Not standing on its head on the floor.
/// The tray, the phone and the ball in the gestures that hold them: each where its gesture's hands
/// are and the right way up, so that a change to a key pose that leaves the thing in the air, or
/// tips the cupcakes off, shows here.
TEST_F(Held, TheTrayPhoneAndBallLieInTheGesturesHands) {
    struct Case {
        const char* gesture;
        kit::HeldThing thing;
        Vec3 up;          ///< which way the thing's +Y should point, figure frame
        float upWithin;   ///< degrees
        float leftReach;  ///< metres from its middle to the left hand's grip at most
    };
    const Case cases[] = {
        {"Tray", kit::HeldThing::Tray, kUp, 10, 0.2f},
        {"Phone", kit::HeldThing::Phone, normalized(Vec3{0, 1, 0.9f}), 25, 0.12f},
        {"Selfie", kit::HeldThing::Phone, kUp, 25, 1},
        {"Hold", kit::HeldThing::Basketball, kUp, 10, 0.16f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        ClipPlayer* p = nullptr;
        Object* thing = nullptr;
        open(c.gesture, [&](Scene& s) {
            p = &stage(s, kit::kyokoLook(), "Holder");
            thing = kit::holdThing(p->object(), c.thing, c.gesture);
        });
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(kit::heldIn(p->object()), thing);
        p->play(c.gesture);
        frames(30);
        Bounds b = kit::heldThingMesh(c.thing)->bounds;
        Vec3 middle = thing->transformPoint(b.center());
        Vec3 right = kit::gripOf(p->object())->position(),
             left = kit::gripOf(p->object(), kit::Hand::Left)->position();
        float angle = std::acos(std::clamp(glm::dot(thing->up(), c.up), -1.0f, 1.0f)) / kDeg2Rad;
        EXPECT_LT(angle, c.upWithin) << "the right way up";
        // In the hand: the right fist within the thing's own reach of its middle, the left at it
        // too where both hands hold it.
        float reach = glm::length(b.size()) / 2 + 0.03f;
        EXPECT_LT(distance(middle, right), reach) << "by the right hand";
        EXPECT_LT(distance(middle, left), c.leftReach) << "by the left hand";
        EXPECT_GT(middle.y, 0.9f) << "before her, not hanging at her side";
    }
    // A gesture that holds no such thing is an error, not a thing in the air.
    Object* none = nullptr;
    open("Wrong", [&](Scene& s) {
        none = kit::holdThing(stage(s, kit::kyokoLook(), "Holder").object(), kit::HeldThing::Tray, "Hi");
    });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

TEST_F(Held, ACarriedBodyLiesOverTheShoulder) {
    ClipPlayer *carrier = nullptr, *body = nullptr;
    open("Carry", [&](Scene& s) {
        carrier = &stage(s, kit::kyokoLook(), "Kyoko");
        body = &stage(s, kit::FigureLook{}, "Body", Vec3{0}, kit::kCarriedYaw);
    });
    carrier->play("Carry");
    body->play("Carried");
    Object& her = carrier->object();
    Object& it = body->object();
    auto local = [&](const char* bone) { return her.inverseTransformPoint(it.findDeep(bone)->position()); };
    for (int i = 0; i < 6; ++i) {
        frames(12);
        SCOPED_TRACE(i);
        Vec3 shoulder = her.inverseTransformPoint(her.findDeep("RightUpperArm")->position());
        Vec3 hips = local("Hips");
        // The middle of the skull, a little past the head bone at the jaw's hinge.
        Vec3 head = her.inverseTransformPoint(it.findDeep("Head")->transformPoint({0, 0.09f, 0}));
        EXPECT_GT(hips.y, shoulder.y) << "the hips are up on her shoulder";
        EXPECT_LT(hips.y, shoulder.y + 0.25f);
        EXPECT_GT(hips.x, 0.05f) << "on her right";
        EXPECT_LT(std::abs(hips.z), 0.2f);
        EXPECT_LT(head.z, -0.2f) << "the head hangs behind her";
        EXPECT_LT(head.y, shoulder.y - 0.2f);
        EXPECT_GT(head.y, 0.5f) << "off the floor";
        for (const char* foot : {"LeftFoot", "RightFoot"}) {
            EXPECT_GT(local(foot).z, 0.1f) << foot << " down her front";
            EXPECT_LT(local(foot).y, hips.y - 0.4f) << foot << " hangs";
        }
        for (const char* b :
             {"Head", "Chest", "Spine", "LeftLowerLeg", "RightLowerLeg", "LeftUpperArm", "RightUpperArm"})
            EXPECT_GT(distanceToSpine(her, it.findDeep(b)->position()), 0.14f) << b << " inside her";
    }
}

TEST_F(Held, TheWaveStaysClearOfTheHeadAndHair) {
    ClipPlayer* p = nullptr;
    open("Hi", [&](Scene& s) { p = &stage(s, kit::kyokoLook(), "Kyoko"); });
    p->play("Hi");
    Object& head = *p->object().findDeep("Head");
    float nearest = 1e9f, lowest = 1e9f;
    for (int i = 0; i < 48; ++i) {
        frames(3);
        // The head bone is at the jaw's hinge; the skull and hair reach about 0.2 m above it and 0.17
        // to its sides.
        Vec3 skull = head.transformPoint({0, 0.09f, 0});
        for (const char* b : {"RightHand", "RightFingers"})
            nearest = std::min(nearest, distance(p->object().findDeep(b)->position(), skull));
        lowest = std::min(lowest, p->object().findDeep("RightFingers")->position().y);
    }
    EXPECT_GT(nearest, 0.2f) << "the hand goes into the hair";
    EXPECT_GT(lowest, head.position().y) << "the hand is up, beside the head";
}

// Fright: the weight back, shoulders up, fists before the mouth, and the whole of her trembling
// several times a second, which a calm pose does not.
TEST_F(Held, AFrightenedStudentCowersAndTrembles) {
    ClipPlayer* p = nullptr;
    open("Scared", [&](Scene& s) { p = &stage(s, kit::FigureLook{}, "Student"); });
    Object& root = p->object();
    auto at = [&](const char* b) { return root.findDeep(b)->position(); };
    p->play("Idle");
    frames(30);
    Vec3 calmHips = at("Hips");
    // Shoulders against the neck, which the hunch and the bent knees lower too.
    auto shrug = [&] { return at("LeftUpperArm").y + at("RightUpperArm").y - 2 * at("Neck").y; };
    float calmShoulders = shrug();
    p->play("Scared");
    frames(30);
    EXPECT_LT(at("Hips").z, calmHips.z - 0.04f) << "the weight goes back";
    EXPECT_LT(at("Hips").y, calmHips.y - 0.03f) << "the knees give";
    EXPECT_GT(shrug(), calmShoulders + 0.01f) << "shoulders up";
    for (const char* hand : {"LeftHand", "RightHand"}) {
        EXPECT_GT(at(hand).y, at("Chest").y) << hand << " up before her";
        EXPECT_LT(distance(at(hand), at("Neck")), 0.3f) << hand << " drawn in";
    }
    // Trembling: the head's sideways motion turns back many times in one cycle.
    int turns = 0;
    float before = at("Head").x, lastStep = 0;
    for (int i = 0; i < 144; ++i) {
        frames(1);
        float step = at("Head").x - before;
        before = at("Head").x;
        if (std::abs(step) > 1e-4f) {
            if (lastStep * step < 0) ++turns;
            lastStep = step;
        }
    }
    EXPECT_GE(turns, 12) << "she trembles";
}

}  // namespace
}  // namespace tov::test
