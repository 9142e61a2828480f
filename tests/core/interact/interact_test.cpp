// Things the player uses by walking into them: the generic interactable and its actions, the
// entry trigger, the icon over a nearby object, the two kinds of door and the basketball.

#include <gtest/gtest.h>

#include "core/day_scene.h"
#include "core/interact/interact.h"
#include "core/state.h"
#include "core/targeting/targeting.h"
#include "eliminations/scene_parts.h"
#include "platform/physics/rigidbody.h"

namespace tov::testing {
namespace {

// Most tests stand the player on the z axis: 0 is inside the volume at the origin, and -4 is
// outside it.
struct Usable : DayFixture {
    Object* player = nullptr;
    Object* camera = nullptr;

    /// Ground, a camera looking at the origin, the widget layer, the shared progress and the player.
    void build(Vec3 playerAt, const std::function<void(Scene&)>& extra) {
        // The test's own objects are added last, when player and camera are already set, so extra
        // may use both.
        openDay(names::kSchool, [&](Scene& s) {
            ground(s);
            camera = &mainCamera(s, {0, 4, -10}, {0, 1, 0}).object();
            screenCanvas(s);
            player = &makePlayer(s, playerAt);
            s.create("Progress").add<Prompt>();
            extra(s);
        });
        frames(3);
    }
    /// A 2 m trigger cube standing on the ground at `at`.
    static Object& volume(Scene& s, const std::string& name, Vec3 at) {
        Object& o = s.create(name);
        o.setPosition(at);
        auto& box = o.add<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        // The box is raised by half its height because the object's origin is on the ground. It
        // reaches 1 m to each side, and from y 0 to 2.
        box.center = {0, 1, 0};
        return o;
    }
    void movePlayer(Vec3 to) {
        player->setPosition(to);
        // Four frames are about 0.067 s, enough for three physics steps of 0.02 s, so that
        // entering or leaving a volume is noticed before the test looks.
        frames(4);
    }
    // The button stays as it was fed until the next call, so a test that holds it must also let it
    // go before it can press again.
    void hold(bool held) { input().feedButton(names::kInteract, held); }
    // Counts the objects in the scene itself, which shows that a widget is really gone and not
    // merely dropped by its owner.
    int live(const std::string& name) { return countNamed(*scene, name); }
};

// --- UniversalInteract --------------------------------------------------------------------------

struct Generic : Usable {
    UniversalInteract* usable = nullptr;
    int runs = 0;
    void build(Vec3 playerAt) {
        Usable::build(playerAt, [this](Scene& s) {
            Object& o = volume(s, "Diary", {0, 0, 0});
            usable = &o.add<UniversalInteract>();
            usable->_interactTemplate = promptTemplate();
            usable->_triangleTemplate = markerTemplate();
            // The action only counts, so runs tells how often the whole list was carried out.
            usable->EventsToDo = {[this] { ++runs; }};
        });
    }
    std::string shownLabel() {
        return usable->_interactObject ? usable->_interactObject->getInChildren<Label>(true)->text : "";
    }
};

TEST_F(Generic, HeldInItsVolumeItsActionsRunOnEveryPhysicsStep) {
    build({0, 0, 0});
    // Guards the next check: no runs without the button means something only if the player is
    // known to be inside.
    ASSERT_TRUE(usable->Trigger);
    frames(60);
    EXPECT_EQ(runs, 0) << "standing there without the button does nothing";
    hold(true);
    frames(60);  // one second: fifty physics steps of 0.02 s
    // The bounds leave room for how frames and physics steps happen to line up around the expected
    // fifty.
    EXPECT_GE(runs, 48);
    EXPECT_LE(runs, 51);
    hold(false);
    // Taken after the release but before the next frame, so a run during the walk out would also
    // be caught, not only one outside.
    const int before = runs;
    movePlayer({0, 0, -4});
    hold(true);
    frames(30);
    EXPECT_EQ(runs, before) << "outside the volume the button does nothing";
}

TEST_F(Generic, MarkerOutsidePromptInsideNothingBeyondSixMetres) {
    // 5 m is outside the box but within six metres, so only the marker shows; at 0 the prompt
    // takes its place, and at 7 m both are gone.
    build({0, 0, -5});
    EXPECT_TRUE(usable->_triangleObject);
    EXPECT_FALSE(usable->_interactObject);
    movePlayer({0, 0, 0});
    EXPECT_FALSE(usable->_triangleObject);
    ASSERT_TRUE(usable->_interactObject);
    EXPECT_EQ(shownLabel(), "Interact");
    movePlayer({0, 0, -7});
    EXPECT_FALSE(usable->_interactObject);
    EXPECT_FALSE(usable->_triangleObject);
    EXPECT_EQ(live("Prompt") + live("Triangle"), 0);
}

TEST_F(Generic, SwitchedOffItShowsNothingAndRunsNothingUntilSwitchedOnAgain) {
    build({0, 0, -5});
    ASSERT_TRUE(usable->_triangleObject);
    // Switched off while its marker is up, so it has to take that marker down itself and not
    // merely stop making new ones.
    usable->setEnabled(false);
    frames(2);
    EXPECT_EQ(live("Triangle"), 0);
    movePlayer({0, 0, 0});
    hold(true);
    frames(30);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(live("Prompt") + live("Triangle"), 0);
    // The player walked in and pressed while it was off. It must work at once, without her
    // leaving, coming back or pressing again.
    usable->setEnabled(true);
    frames(5);
    EXPECT_GT(runs, 0);
    EXPECT_EQ(live("Prompt"), 1);
}

TEST_F(Generic, ANewLabelShowsOnlyWhenThePromptIsMadeAgain) {
    build({0, 0, 0});
    ASSERT_EQ(shownLabel(), "Interact");
    // The text is read when the prompt is made, so a change has no effect on the one in view.
    // Walking out destroys that prompt, and walking in makes another with the new text.
    usable->_textToShow = "Read the diary";
    frames(10);
    EXPECT_EQ(shownLabel(), "Interact");
    movePlayer({0, 0, -4});
    movePlayer({0, 0, 0});
    EXPECT_EQ(shownLabel(), "Read the diary");
}

TEST_F(Generic, AnActionThatSwitchesItOffStopsTheRestOfTheList) {
    int later = 0;
    build({0, 0, -4});
    usable->EventsToDo = {[this] { usable->setEnabled(false); }, [&later] { ++later; }};
    // Held before she walks in, so the list runs as soon as she is inside. Its first action
    // switches the component off, and the second must not run even in that same pass.
    hold(true);
    movePlayer({0, 0, 0});
    frames(10);
    EXPECT_FALSE(usable->enabled());
    EXPECT_EQ(later, 0);
    EXPECT_EQ(live("Prompt"), 0);
}

// --- TriggerEventScript -------------------------------------------------------------------------

TEST_F(Usable, AnEntryTriggerRunsItsActionsOncePerEntry) {
    // Records order and number at once: the actions run in list order, a second of standing inside
    // adds nothing, and a new entry runs both again. No button is involved.
    std::vector<int> order;
    TriggerEventScript* entry = nullptr;
    build({0, 0, -4}, [&](Scene& s) {
        entry = &volume(s, "Gate", {0, 0, 0}).add<TriggerEventScript>();
        entry->EventsToDo = {[&] { order.push_back(1); }, [&] { order.push_back(2); }};
    });
    movePlayer({0, 0, 0});
    frames(60);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    movePlayer({0, 0, -4});
    movePlayer({0, 0, 0});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

// --- IconHead -----------------------------------------------------------------------------------

TEST_F(Usable, AnIconShowsWithinThreeMetresWhateverTheInteractionDistances) {
    IconHead* icon = nullptr;
    build({0, 0, -2.5f}, [&](Scene& s) {
        Object& o = s.create("Locker");
        o.add<ObjectInCameraView>();
        icon = &o.add<IconHead>();
        icon->_player = player;
        icon->_spriteTemplate = markerTemplate();
        icon->_iconPosition = {0, 1.5f, 0};
    });
    // The two ranges lie on either side of the icon's own 3 m. If it used them, 0.5 would hide it
    // at 2.5 m and 20 would show it at 3.5 m.
    for (float range : {0.5f, 20.0f}) {
        state.ConfigGame.DistanceTriangleInteract = range;
        state.ConfigGame.DistancePromptInteract = range;
        movePlayer({0, 0, -2.5f});
        EXPECT_TRUE(icon->_spriteObject) << range;
        movePlayer({0, 0, -3.5f});
        EXPECT_FALSE(icon->_spriteObject) << range;
    }
    movePlayer({0, 0, -1});
    ASSERT_TRUE(icon->_spriteObject);
    // At 1 m distance cannot be what hides it. The camera stands at z -10 and now looks toward z
    // -30, with the locker behind it.
    camera->lookAt({0, 1, -30});
    frames(2);
    EXPECT_FALSE(icon->_spriteObject) << "out of the camera's view";
}

// --- Doors --------------------------------------------------------------------------------------

TEST_F(Usable, AHeldHingedDoorTogglesOnceASecondAndBlocksOnlyWhileClosed) {
    DoorInteract* door = nullptr;
    BoxCollider* leafCollider = nullptr;
    build({0, 0, -4}, [&](Scene& s) {
        Object& frame = volume(s, "Door", {0, 0, 0});
        Object& leaf = s.create("Leaf", &frame);
        leafCollider = &leaf.add<BoxCollider>();
        leafCollider->size = {1, 2, 0.1f};
        door = &frame.add<DoorInteract>();
        door->doorObject = &leaf;
        door->openRot = {0, 90, 0};
        door->closeRot = {0, 0, 0};
        auto& usable = frame.add<UniversalInteract>();
        usable._interactTemplate = promptTemplate();
        usable.EventsToDo = {[door] { door->OpenClose(); }};
        // The door takes its starting state from this collider: switched off means open. It is set
        // while the scene is built, before the first frame.
        leafCollider->setEnabled(false);  // starts open
    });
    EXPECT_TRUE(door->isOpen);
    std::vector<bool> states;
    movePlayer({0, 0, 0});
    hold(true);
    bool last = door->isOpen;
    // The action is called on every physics step while the button is held, so the door itself must
    // limit the rate. With one turn a second, 2.5 s hold three, near 0, 1 and 2 s: closed, open,
    // closed. Inside the loop the collider must match the state in each frame.
    for (int i = 0; i < 150; ++i) {  // 2.5 s
        frames(1);
        if (door->isOpen != last) states.push_back(door->isOpen);
        last = door->isOpen;
        EXPECT_EQ(leafCollider->enabled(), !door->isOpen);
    }
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    hold(false);
    // Gives the leaf time to finish turning and the one-second limit time to run out, so the
    // direct call below is accepted.
    wait(2);
    EXPECT_FALSE(door->isOpen);
    EXPECT_LT(angleBetween(door->doorObject->forward(), kForward), 1.0f) << "the closed leaf turned home";
    door->OpenClose();
    wait(2);
    EXPECT_NEAR(angleBetween(door->doorObject->forward(), kRight), 0, 1.0f) << "the open leaf at 90 degrees";
}

TEST_F(Usable, AnAutomaticDoorOpensWhileAnyoneStandsInIt) {
    DoorScript* door = nullptr;
    Animator* leaf = nullptr;
    std::vector<Object*> students;
    build({0, 0, -10}, [&](Scene& s) {
        Object& frame = volume(s, "Sliding door", {0, 0, 0});
        door = &frame.add<DoorScript>();
        leaf = &boolAnimator(s.create("Leaf", &frame), {"Open"});
        for (int i = 0; i < 2; ++i) {
            Object& st = s.create("Student" + std::to_string(i));
            st.setTag(names::kStudent);
            // They wait at 10 and 13 m, well outside the box, so the door has nobody in it at
            // first.
            st.setPosition({10.0f + 3 * i, 0, 0});
            Object& bone = s.create("Hips", &st);  // a student's colliders hang under her root
            bone.setLocalPosition({0, 1, 0});
            bone.add<SphereCollider>().radius = 0.3f;
            bone.add<Rigidbody>().isKinematic = true;
            students.push_back(&st);
        }
    });
    EXPECT_FALSE(leaf->getBool("Open"));
    students[0]->setPosition({0, 0, 0});
    // Both stand in the box at once. A door that simply shut whenever someone left would close on
    // the second student when the first steps out.
    students[1]->setPosition({0.3f, 0, 0});
    frames(4);
    EXPECT_TRUE(door->open);
    EXPECT_TRUE(leaf->getBool("Open"));
    students[0]->setPosition({10, 0, 0});
    frames(4);
    EXPECT_TRUE(leaf->getBool("Open")) << "the one still inside keeps it open";
    students[1]->setPosition({13, 0, 0});
    frames(4);
    EXPECT_FALSE(leaf->getBool("Open"));
    movePlayer({0, 0, 0});
    EXPECT_TRUE(leaf->getBool("Open")) << "the player opens it too";
}

// --- Basketball ---------------------------------------------------------------------------------

struct Ball : Usable {
    Basketball* ball = nullptr;
    Rigidbody* body = nullptr;
    SphereCollider* sphere = nullptr;
    Object *hand = nullptr, *hips = nullptr;
    Animator* anim = nullptr;

    void build() {
        Usable::build({0, 0, -4}, [this](Scene& s) {
            // Works because the player is made before extra runs.
            anim = player->get<Animator>();
            hand = &s.create("RightHand", player);
            hand->setLocalPosition({0.3f, 1.0f, 0.2f});
            hips = &s.create("Hips", player);
            // The hips sit 0.2 m ahead of her feet, a lean that gives the throw its direction.
            hips->setLocalPosition({0, 0.9f, 0.2f});
            Object& o = s.create("Basketball");
            o.setPosition({0, 0.25f, 0});
            sphere = &o.add<SphereCollider>();
            // The ball has two spheres: this small solid one, which is switched off while she
            // carries it, and a trigger of 1 m that serves as its reach. From 4 m off she sees the
            // marker; at 0.5 m she can take it.
            sphere->radius = 0.12f;
            auto& near = o.add<SphereCollider>();
            near.isTrigger = true;
            near.radius = 1.0f;
            body = &o.add<Rigidbody>();
            ball = &o.add<Basketball>();
            ball->_interactTemplate = promptTemplate();
            ball->_triangleTemplate = markerTemplate();
            ball->_rightHand = hand;
            ball->_playerHips = hips;
        });
        auto c = std::make_shared<AnimatorController>("Player");
        c->addBool("Hold");
        c->addLayer("Base").addState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
        // Replaces the controller with one that has the Hold flag and a single still state, so
        // that the tests can read the flag.
        anim->setController(c);
    }
    std::string label() {
        return ball->_interactObject ? ball->_interactObject->getInChildren<Label>(true)->text : "";
    }
};

TEST_F(Ball, PickedUpWithAShortHoldAndThrownWithAPressAfterTheLock) {
    build();
    EXPECT_TRUE(ball->_triangleObject);
    movePlayer({0, 0, -0.5f});
    ASSERT_TRUE(ball->Trigger);
    EXPECT_EQ(label(), "Pick up");
    Object* widget = ball->_interactObject.get();
    hold(true);
    // until gives -1 if the ball is never taken, so the lower bound catches that as well as a
    // pick-up that comes too soon.
    float took = until([&] { return ball->isTaken; }, 1);
    EXPECT_GT(took, 0.15f);
    EXPECT_LT(took, 0.3f);
    EXPECT_TRUE(state.ConfigGame.isInteracting);
    EXPECT_TRUE(anim->getBool("Hold"));
    EXPECT_FALSE(sphere->enabled());
    EXPECT_FALSE(body->useGravity);
    frames(2);
    EXPECT_EQ(label(), "Throw");
    EXPECT_EQ(ball->_interactObject.get(), widget) << "the same widget, relabelled";
    EXPECT_NEAR(distance(ball->object().position(), hand->position() + Vec3{0, 0.12f, 0.1f}), 0, 0.05f);

    wait(0.9f);  // still held down, but within the lock
    EXPECT_TRUE(ball->isTaken);
    hold(false);
    // About 1.2 s have now passed since the pick-up, which is beyond the lock. The button had to
    // be let go first, since the throw needs a new press and not a long hold.
    wait(0.3f);
    hold(true);
    frames(1);
    EXPECT_FALSE(ball->isTaken) << "a press throws once the lock is over";
    EXPECT_TRUE(sphere->enabled());
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(state.ConfigGame.isInteracting);
    EXPECT_FALSE(anim->getBool("Hold"));
    hold(false);
    frames(3);
    EXPECT_GT(body->velocity().z, 1) << "thrown toward where her hips lean";
}

TEST_F(Ball, StandingStraightSheThrowsItTheWaySheFaces) {
    build();
    // Her hips almost over her feet, a centimetre to the side, as on the school's figure.
    hips->setLocalPosition({0.01f, 0.9f, 0});
    movePlayer({0, 0, -0.5f});
    hold(true);
    until([&] { return ball->isTaken; }, 1);
    hold(false);
    wait(1.2f);
    hold(true);
    frames(1);
    hold(false);
    frames(3);
    Vec3 v = body->velocity();
    EXPECT_GT(v.z, 1) << "ahead of her";
    // With the hips only 1 cm to the side and none ahead, following their lean would send the ball
    // straight sideways. The bound keeps it within about 11 degrees of her facing.
    EXPECT_LT(std::abs(v.x), v.z * 0.2f) << "not off to her side";
}

TEST_F(Ball, WhileSheIsBusyTheBallIsDimmedAndCannotBeTaken) {
    build();
    state.ConfigGame.isInteracting = true;
    movePlayer({0, 0, -0.5f});
    hold(true);
    // Much longer than the short hold that normally takes the ball, so it is her being busy that
    // prevents it. The prompt stays up, with its text at a third of full opacity.
    wait(1);
    EXPECT_FALSE(ball->isTaken);
    ASSERT_TRUE(ball->_interactObject);
    auto* text = ball->_interactObject->getInChildren<Label>(true);
    EXPECT_NEAR(text->tint.a, 1.0f / 3, 0.01f);
}

}  // namespace
}  // namespace tov::testing
