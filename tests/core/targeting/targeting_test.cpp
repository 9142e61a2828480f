// How the player picks what to act on: the camera-view test, the first hit of the sphere cast, the
// line-of-sight verdict and its timing, the shared hold progress, and the floating prompts with
// their ranges, labels and brightness.
#include "core/targeting/targeting.h"
#include <deque>
#include "../../eliminations/kill_scene.h"
#include "core/talk/talk_npc.h"
#include "core/targeting/widgets.h"
#include "eliminations/weapons/weapons.h"

#include "platform/render/renderers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

using namespace tov;
using tov::testing::GameFixture;
namespace parts = tov::testing;

namespace {

// These are layer indices, shifted into bit masks in build() and set on the objects the tests
// place. Students and weapons are in the mask of the sphere cast, while walls are only in the mask
// of the sight check.
constexpr int kStudentLayer = 9, kWallLayer = 10, kWeaponLayer = 11;

// A school with the player at the origin, where each test sets its own people and objects.
// PlayerRaycast picks the target and PlayerFOV holds it, while the sight verdict (canInteract) and
// the hold progress (_promptFloat) live in the shared state. Tests place objects through build(),
// run whole frames of 1/60 s, feed buttons with hold(), then read those values back. The pointers
// belong to the current scene and go stale once another one is opened.
struct TargetingFixture : GameFixture {
    parts::Killer k;
    Object* camera = nullptr;
    PlayerRaycast* cast = nullptr;
    PlayerFOV* fov = nullptr;
    std::deque<parts::Victim> students;  // stable addresses as students are added
    std::vector<Weapon*> weapons;
    std::function<void(Scene&)> extra;

    // Call this from the callback given to build(): it needs k.root, which is set just before the
    // callback runs, and build() calls asleep() on the students once the scene is open. The layer
    // puts her root within reach of the cast's mask, PromptLook gets the templates for both its
    // widgets, and TalkNpc is what an unarmed hold opens.
    parts::Victim& student(Scene& s, const std::string& name, Vec3 at, int id) {
        students.push_back(parts::makeVictim(s, *k.root, at, id, name));
        parts::Victim& v = students.back();
        v.root->setLayer(kStudentLayer);
        auto& look = v.root->add<PromptLook>();
        look._promptTemplate = parts::promptTemplate();
        look._triangleTemplate = parts::markerTemplate();
        v.root->add<TalkNpc>();
        return v;
    }
    // Makes a weapon that can be targeted and taken. It is kinematic, so it stays where a test
    // puts it, and notStudant with _textToShow gives the prompt its label. The matching object in
    // the player's hand starts inactive. Like student(), it needs k.root and so belongs in the
    // callback of build().
    Weapon& weapon(Scene& s, Vec3 at) {
        Object& w = s.create("Knife");
        w.setTag(names::kWeapon);
        w.setLayer(kWeaponLayer);
        w.setPosition(at);
        w.add<Rigidbody>().isKinematic = true;
        w.add<BoxCollider>().size = {0.2f, 0.2f, 0.6f};
        w.add<MeshRenderer>();
        s.create("Glint", &w);
        auto& look = w.add<PromptLook>();
        look.notStudant = true;
        look._promptTemplate = parts::promptTemplate();
        look._triangleTemplate = parts::markerTemplate();
        look._textToShow = "Knife";
        Object& hand = s.create("Knife in hand", k.root);
        hand.setActive(false);
        auto& weapon = w.add<Weapon>();
        weapon._handWeapon = &hand;
        weapons.push_back(&weapon);
        return weapon;
    }
    // Opens the scene in an order that matters: the camera comes before the killer, who is built
    // with it, and place() comes last, so that it can use the player and her components. The two
    // frames at the end let the components run before a test looks at them.
    void build(const std::function<void(Scene&)>& place) {
        open("School", [&](Scene& s) {
            parts::ground(s);
            camera = &parts::mainCamera(s, {0, 4, -7}, {0, 1, 1}).object();
            parts::screenCanvas(s);
            k = parts::makeKiller(s, *camera, {0, 0, 0});
            fov = &k.root->add<PlayerFOV>();
            // Walls alone block sight. The cast's mask below leaves them out, so a student behind
            // a wall can still become the target and it is the sight verdict that must refuse the
            // action.
            fov->defaultMask = 1u << kWallLayer;
            cast = &k.root->add<PlayerRaycast>();
            cast->_interactLayer = (1u << kStudentLayer) | (1u << 8) | (1u << kWeaponLayer);
            cast->_playerFov = fov;
            s.create("Progress").add<Prompt>();
            place(s);
        });
        // This has to wait until open() has run the callback, because the list is empty before
        // that.
        for (auto& v : students) v.asleep();
        state.ConfigGame.GlobalTimeScale = 1;
        frames(2);
    }
    Scene& scene() { return *engine->scene(); }
    // The button keeps this state over the following frames until it is fed again, so a test that
    // presses must also release, or the hold runs on into its next steps.
    void hold(const char* button, bool held) { input().feedButton(button, held); }
    /// Waits for the next line-of-sight check, and one frame more.
    void nextCheck() { frames(31); }
    // Counts by object name in the scene itself. It catches a widget that its owner has let go of
    // but that still exists, which the owner's own handle could not show.
    int count(const std::string& name) { return parts::countNamed(scene(), name); }
};

// The camera stands at (0, 4, -7) and looks down at (0, 1, 1). The point at x = 60 is about 8.5 m
// deep but 60 m aside, some 82 degrees off the axis. The last point is 0.05 m ahead along z, which
// is about 0.047 m of depth, short of the near plane.
TEST_F(TargetingFixture, OnlyAPositionInsideAllSixPlanesIsInView) {
    build([](Scene&) {});
    auto* cam = camera->get<Camera>();
    Object& probe = scene().create("Probe");
    struct Case {
        Vec3 at;
        bool visible;
    } cases[] = {
        {{0, 1, 1}, true},       {{0, 1, -12}, false},  // ahead; behind the camera
        {{60, 1, 1}, false},     {{0, 1, 500}, false},  // far to the side; past the far plane
        {{0, 4, -6.95f}, false},                        // nearer than the near plane
    };
    for (const Case& c : cases) {
        probe.setPosition(c.at);
        EXPECT_EQ(ObjectInCameraView::IsVisible(cam, &probe), c.visible) << c.at.x << " " << c.at.z;
    }
    // A missing camera or object counts as out of view and must not crash the caller.
    EXPECT_FALSE(ObjectInCameraView::IsVisible(nullptr, &probe));
    probe.setPosition({0, 1, 1});
    EXPECT_FALSE(ObjectInCameraView::IsVisible(cam, nullptr));
}

// Aoi stands 0.45 m from the player and Ren about 0.86 m, yet Ren is targeted, because the order
// of the hit list decides and no distances are compared.
TEST_F(TargetingFixture, TheFirstHitTheQueryListsIsTheTargetWhateverTheDistances) {
    parts::Victim *nearer = nullptr, *farther = nullptr;
    build([&](Scene& s) {
        nearer = &student(s, "Aoi", {0, 0, 0.45f}, 1);
        farther = &student(s, "Ren", {0.7f, 0, 0.5f}, 2);
    });
    nextCheck();
    // Repeats the cast with the component's own radius, distance and mask. The order of hits comes
    // from the physics query, so the two assertions below stop the test if that order ever
    // changes, since it would then prove nothing.
    auto hits = scene().system<PhysicsWorld>().sphereCastAll(k.root->position(), cast->RayRadius, {0, 1, 0},
                                                             cast->RayDistance, cast->_interactLayer);
    ASSERT_EQ(hits.size(), 2u);
    // The arrangement this test is about: the query lists the farther student first.
    ASSERT_EQ(hits.front().object(), farther->root);
    EXPECT_EQ(fov->target.get(), farther->root);

    state.WeaponInventory.isArmed = true;
    // The hold shows that the action follows the target too: the blow lands on Ren although Aoi is
    // closer.
    hold(names::kKill, true);
    frames(1);
    hold(names::kKill, false);
    EXPECT_TRUE(farther->death->isDead);
    EXPECT_FALSE(nearer->death->isDead);
}

// There is one verdict in the shared state, not one for each target. The target changes within a
// frame or two, while the verdict is renewed about every 30 frames, so for up to half a second it
// can describe the previous target. The test goes through both directions, from true to hidden and
// from false to seen.
TEST_F(TargetingFixture, ANewTargetInheritsTheLastVerdictUntilTheNextCheck) {
    parts::Victim *seen = nullptr, *hidden = nullptr;
    build([&](Scene& s) {
        seen = &student(s, "Aoi", {0.6f, 0, 0.3f}, 1);
        hidden = &student(s, "Ren", {-0.75f, 0, 0.2f}, 2);
        // She starts inactive so that the first verdict is about Aoi alone.
        hidden->root->setActive(false);
        Object& wall = s.create("Wall");
        wall.setLayer(kWallLayer);
        // The wall covers x from -0.425 to -0.375 and z from -0.85 to 1.15, so it cuts the line
        // from the player to Ren at x = -0.75 and leaves the side where Aoi stands open.
        wall.setPosition({-0.4f, 1, 0.15f});
        wall.add<BoxCollider>().size = {0.05f, 2, 2};
    });
    state.WeaponInventory.isArmed = true;
    nextCheck();
    ASSERT_EQ(fov->target.get(), seen->root);
    ASSERT_TRUE(state.PlayerFOV.canInteract);

    // She turns to a student behind the wall: the old verdict still lets her act at once.
    seen->root->setActive(false);
    hidden->root->setActive(true);
    // Two frames are enough to change the target and too few to reach the next check. A longer
    // wait here would let the new verdict in.
    frames(2);
    EXPECT_EQ(fov->target.get(), hidden->root);
    EXPECT_TRUE(state.PlayerFOV.canInteract);
    nextCheck();
    EXPECT_FALSE(state.PlayerFOV.canInteract) << "the wall is found at the next check";
    hold(names::kKill, true);
    // Three frames would be ample, as an armed hold on a student in sight kills on its first
    // frame.
    frames(3);
    EXPECT_FALSE(hidden->death->isDead) << "no kill through a wall";
    hold(names::kKill, false);

    // Back to the one in sight: the false verdict stands until the next check.
    hidden->root->setActive(false);
    seen->root->setActive(true);
    frames(2);
    EXPECT_EQ(fov->target.get(), seen->root);
    EXPECT_FALSE(state.PlayerFOV.canInteract);
    nextCheck();
    EXPECT_TRUE(state.PlayerFOV.canInteract);
}

// The drain is 3 units a second, or 0.05 a frame. From 0.9 that takes 18 frames: 0.85 after the
// first, 0.05 after 17, and nothing after the last. The upper bound allows for float rounding and
// a small dip below zero.
TEST_F(TargetingFixture, TheProgressDrainsWhileNobodyHoldsAndNotWhileBusy) {
    build([](Scene&) {});
    state.Prompt._promptFloat = 0.9f;
    frames(1);
    EXPECT_NEAR(state.Prompt._promptFloat, 0.85f, 1e-4);
    frames(16);
    EXPECT_GT(state.Prompt._promptFloat, 0.01f);
    frames(1);
    EXPECT_LE(state.Prompt._promptFloat, 1e-4) << "0.9 is gone in 0.3 s";

    // The order shows in the result. Clamping first gives 1.05 - 0.05 = 1.0, whereas draining
    // first would give 1.95 and then 1.05.
    state.Prompt._promptFloat = 2;
    frames(1);
    EXPECT_NEAR(state.Prompt._promptFloat, 1.05f - 0.05f, 1e-4) << "clamped to 1.05, then drained";

    state.Prompt._promptFloat = 0.5f;
    state.ConfigGame.isInteracting = true;
    // At 0.05 a frame, 20 frames would take a full unit, so the 0.5 would be long gone if the
    // drain ran.
    frames(20);
    EXPECT_FLOAT_EQ(state.Prompt._promptFloat, 0.5f) << "busy: no drain";
}

// Goes through a kill and then a hold on the body it leaves, so the second half depends on the
// first having ended completely.
TEST_F(TargetingFixture, HoldsFillAtTheirRatesAndActAtOne) {
    parts::Victim* aoi = nullptr;
    build([&](Scene& s) {
        aoi = &student(s, "Aoi", {0, 0, 0.5f}, 1);
        weapon(s, {5, 0.1f, 5});
    });
    nextCheck();
    ASSERT_TRUE(state.PlayerFOV.canInteract);

    // An armed hold on a living student kills on its first frame.
    state.WeaponInventory.isArmed = true;
    hold(names::kKill, true);
    frames(1);
    EXPECT_TRUE(aoi->death->isDead);
    hold(names::kKill, false);
    frames(14);
    EXPECT_EQ(state.Prompt._promptFloat, 0) << "the blow resets the progress";
    // Six seconds for the kill to play out. While isInteracting is set nothing is targeted, so the
    // hold on the body could not begin.
    frames(360);
    ASSERT_FALSE(state.ConfigGame.isInteracting);

    // Her body is reached through her hips now, filling at 1.5: from empty, 14 frames of 1/60 s.
    state.WeaponInventory.isArmed = false;
    // With the spine's collider off the cast can no longer hit it, which leaves the hips as the
    // target.
    aoi->spine->get<BoxCollider>()->setEnabled(false);
    frames(3);
    ASSERT_EQ(fov->target.get(), aoi->hips);
    // Starts from exactly zero, or the count of frames below would depend on what was left. A
    // frame adds 3 * 1.5 / 60 = 0.075, so 13 frames reach 0.975 and the 14th reaches 1.05.
    state.Prompt._promptFloat = 0;
    hold(names::kInteract, true);
    int n = 0;
    float before = 0;
    // The limit of 60 frames turns a hold that never fills into a failed expectation instead of an
    // endless loop.
    while (state.Prompt._promptFloat < 1 && n < 60) {
        // Keeps the value from before the last frame, so the difference checked after the loop is
        // the gain of that single frame.
        before = state.Prompt._promptFloat;
        frames(1);
        ++n;
    }
    hold(names::kInteract, false);
    EXPECT_NEAR(state.Prompt._promptFloat - before, 3 * 1.5f / 60, 1e-4);
    EXPECT_EQ(n, 14);
}

TEST_F(TargetingFixture, AnUnarmedHoldOpensATalkInAnEighthOfASecond) {
    parts::Victim* aoi = nullptr;
    build([&](Scene& s) { aoi = &student(s, "Aoi", {0, 0, 0.5f}, 1); });
    nextCheck();
    float step = 3 * 2.5f * (1 / 60.0f);
    int expected = 0;
    // A step is 7.5 / 60 = 0.125, so about eight of them reach 1. Adding them up in float, as a
    // progress that grows frame by frame would, lets the expected count follow the rounding.
    for (float acc = 0; acc < 1; acc += step) ++expected;
    hold(names::kInteract, true);
    int n = 0;
    while (!aoi->root->get<TalkNpc>()->isTalking && n < 60) {
        frames(1);
        ++n;
    }
    hold(names::kInteract, false);
    // From empty, or from the drain's dip just below it until the next clamp: one frame more.
    EXPECT_GE(n, expected) << "7.5 units a second";
    EXPECT_LE(n, expected + 1);
    EXPECT_FALSE(aoi->death->isDead);
}

// The target decides what a hold needs. With a weapon in front of her, the flag left over from a
// student must not keep the progress up; it falls until Y is pressed.
TEST_F(TargetingFixture, AWeaponTargetedWithoutYDrainsAndWithYIsTaken) {
    build([&](Scene& s) { weapon(s, {0, 0.1f, 0.4f}); });
    nextCheck();
    state.Prompt._promptFloat = 0.6f;
    state.Prompt._promptBool = true;  // a student was being held a moment before
    frames(1);
    EXPECT_LT(state.Prompt._promptFloat, 0.6f);
    hold(names::kY, true);
    // A third of a second, starting from just under 0.6. Y is still down at the end, and the
    // inventory must nevertheless hold a single entry.
    frames(20);
    EXPECT_TRUE(weapons[0]->isTake);
    hold(names::kY, false);
    EXPECT_EQ(state.WeaponInventory._weapons.size(), 1u);
}

TEST_F(TargetingFixture, NothingIsTargetedWhileBusyCrouchedOrInFirstPerson) {
    for (int blocker = 0; blocker < 3; ++blocker) {
        // Each round needs a clean start: the blocker of the round before sits in the shared
        // state, and the old students belong to a scene that is about to be replaced. Without the
        // clear, students[0] would still be the first round's Aoi.
        state = {};
        students.clear();
        build([&](Scene& s) { student(s, "Aoi", {0, 0, 0.5f}, 1); });
        nextCheck();
        // The wait above has already targeted Aoi. Emptying the target by hand means that finding
        // it empty later proves nothing has set it again.
        fov->target = {};
        if (blocker == 0) state.ConfigGame.isInteracting = true;
        if (blocker == 1) k.legs->isCrouch = true;
        if (blocker == 2) state.ConfigGame.isCameraFPP = true;
        // Armed, with the kill button held and the student in reach, one frame would normally be
        // enough to kill her. Surviving three shows that the blocker stops the action as well as
        // the targeting.
        state.WeaponInventory.isArmed = true;
        hold(names::kKill, true);
        frames(3);
        hold(names::kKill, false);
        EXPECT_FALSE(fov->target) << blocker;
        EXPECT_FALSE(students[0].death->isDead) << blocker;
    }
}

// Distance is measured from the player at the origin. The rows move the same weapon from prompt to
// marker to nothing, and the last one brings it back to show that the prompt is made again.
TEST_F(TargetingFixture, AWeaponShowsItsPromptWithinThreeMetresAndItsMarkerWithinSix) {
    Weapon* knife = nullptr;
    build([&](Scene& s) { knife = &weapon(s, {0, 0.1f, 2.5f}); });
    auto* look = knife->get<PromptLook>();
    struct Case {
        float z;
        bool prompt, marker;
    } cases[] = {{2.5f, true, false}, {4, false, true}, {7, false, false}, {2.5f, true, false}};
    for (const Case& c : cases) {
        knife->object().setPosition({0, 0.1f, c.z});
        // Two frames, because a widget's handle is cleared in one frame but the object may still
        // be counted until the next. Both are checked below, so a widget left behind in the scene
        // would be noticed.
        frames(2);
        EXPECT_EQ(bool(look->_promptObject), c.prompt) << c.z;
        EXPECT_EQ(bool(look->_triangleObject), c.marker) << c.z;
        EXPECT_EQ(count("Prompt"), c.prompt ? 1 : 0) << c.z;
        EXPECT_EQ(count("Triangle"), c.marker ? 1 : 0) << c.z;
    }
    EXPECT_EQ(look->_text->text, "Knife");
    knife->TakeWeapon();
    frames(1);
    EXPECT_FALSE(look->_promptObject) << "held: its collider is off";
}

// Aoi is about 2.1 m from the player and gets a prompt; the knife is about 5.1 m away and gets a
// marker. Turning the camera changes neither distance, so it must be the view test that removes
// them.
TEST_F(TargetingFixture, BehindTheCameraBothWidgetsGoInTheSameFrame) {
    parts::Victim* aoi = nullptr;
    Weapon* knife = nullptr;
    build([&](Scene& s) {
        aoi = &student(s, "Aoi", {0.5f, 0, 2}, 1);
        knife = &weapon(s, {-1, 0.1f, 5});
    });
    frames(2);
    ASSERT_TRUE(aoi->root->get<PromptLook>()->_promptObject);
    ASSERT_TRUE(knife->get<PromptLook>()->_triangleObject);
    camera->lookAt({0, 1, -20});
    frames(1);
    EXPECT_FALSE(aoi->root->get<PromptLook>()->_promptObject);
    EXPECT_FALSE(knife->get<PromptLook>()->_triangleObject);
    // The handles are already empty after the first frame; the objects themselves are gone from
    // the scene one frame later.
    frames(1);
    EXPECT_EQ(count("Prompt"), 0);
    EXPECT_EQ(count("Triangle"), 0);
}

// Arming the player changes both the label and the button on the student's prompt, so what she
// reads always matches what the hold would do in these two cases.
TEST_F(TargetingFixture, StudentPromptsAreLabelledByWhatAHoldWouldDo) {
    parts::Victim* aoi = nullptr;
    build([&](Scene& s) { aoi = &student(s, "Aoi", {0, 0, 2}, 1); });
    auto* look = aoi->root->get<PromptLook>();
    struct Case {
        bool armed;
        const char* label;
        const char* button;
    } cases[] = {{false, "Talk to Aoi", names::kInteract}, {true, "Kill Aoi", names::kKill}};
    for (const Case& c : cases) {
        state.WeaponInventory.isArmed = c.armed;
        frames(2);
        ASSERT_TRUE(look->_promptObject) << c.label;
        EXPECT_EQ(look->_text->text, c.label);
        EXPECT_EQ(look->_promptObject->getInChildren<CheckPromptButton>()->_inputButtonName, c.button);
    }
    // Beyond 3 m the marker alone, beyond 6 m nothing.
    aoi->root->setPosition({0, 0, 5});
    frames(2);
    EXPECT_FALSE(look->_promptObject);
    EXPECT_TRUE(look->_triangleObject);
    aoi->root->setPosition({0, 0, 6.5f});
    frames(2);
    EXPECT_FALSE(look->_triangleObject);
}

// The object carries the dead tag and gets no text here, yet its prompt says "Carry" and asks for
// Y. At about 2 m it stays in range throughout, so the loss of both widgets later comes from
// isCarry.
TEST_F(TargetingFixture, ABodyPartOffersTheCarryUnlessABodyIsCarried) {
    Object* part = nullptr;
    build([&](Scene& s) {
        part = &s.create("Spine2");
        part->setTag(names::kDead);
        part->setPosition({0, 0.3f, 2});
        auto& look = part->add<PromptLook>();
        look.notStudant = true;
        look._promptTemplate = parts::promptTemplate();
        look._triangleTemplate = parts::markerTemplate();
    });
    auto* look = part->get<PromptLook>();
    frames(2);
    ASSERT_TRUE(look->_promptObject);
    EXPECT_EQ(look->_text->text, "Carry");
    EXPECT_EQ(look->_promptObject->getInChildren<CheckPromptButton>()->_inputButtonName, names::kY);
    state.ConfigGame.isCarry = true;
    frames(2);
    EXPECT_FALSE(look->_promptObject);
    EXPECT_FALSE(look->_triangleObject) << "no marker either while she carries a body";
    state.ConfigGame.isCarry = false;
    part->setActive(false);
    frames(1);
    EXPECT_EQ(count("Prompt"), 0) << "a disabled prompt takes its widgets with it";
}

// Ren is 2.5 m away, near enough for a prompt but not targeted, so hers has a third of the full
// alpha. Aoi's brightness then follows whether a hold on her would do anything.
TEST_F(TargetingFixture, OnlyTheTargetedPromptIsBrightAndBloodDimsTheTalk) {
    parts::Victim *aoi = nullptr, *ren = nullptr;
    build([&](Scene& s) {
        aoi = &student(s, "Aoi", {0, 0, 0.5f}, 1);
        ren = &student(s, "Ren", {1.5f, 0, 2}, 2);
    });
    nextCheck();
    // Valid only while the student has a prompt, as the label it reads is part of that widget.
    auto alpha = [](parts::Victim* v) { return v->root->get<PromptLook>()->_text->tint.a; };
    ASSERT_EQ(fov->target.get(), aoi->root);
    EXPECT_EQ(alpha(aoi), 1);
    EXPECT_NEAR(alpha(ren), 1 / 3.0f, 1e-6);

    state.BloodManager._blood = 1;
    frames(3);
    EXPECT_NEAR(alpha(aoi), 1 / 3.0f, 1e-6) << "with blood on her no talk is offered";
    hold(names::kInteract, true);
    // An allowed talk opens after eight or nine frames, so 30 leave no doubt. The progress may end
    // slightly below zero because of the drain.
    frames(30);
    hold(names::kInteract, false);
    EXPECT_LE(state.Prompt._promptFloat, 0);
    EXPECT_FALSE(aoi->root->get<TalkNpc>()->isTalking);

    state.WeaponInventory.isArmed = true;
    frames(3);
    EXPECT_EQ(alpha(aoi), 1) << "the kill is offered, blood or not";
}

/// The screen pixels a widget's pictures cover.
Rect coverOf(const Object& widget) {
    Rect out{0, 0, 0, 0};
    bool any = false;
    for (const Graphic* g : widget.getAllInChildren<Graphic>(false)) {
        Rect r = g->object().get<UiRect>()->rect();
        // Empty rectangles are skipped, since their corner would still stretch the result. If
        // nothing is left, the result is the zero rectangle.
        if (r.w <= 0 || r.h <= 0) continue;
        // The first picture replaces the zero rectangle; joined to it instead, the result would
        // reach to the corner of the screen.
        if (!any) out = r;
        // The far edges have to be taken before out.x and out.y move, because the width is
        // relative to them. Joining x 10, width 20 with x 0, width 15 gives a far edge of 30 and a
        // width of 30; taken after the move it would come out as 20.
        float x1 = std::max(out.x + out.w, r.x + r.w), y1 = std::max(out.y + out.h, r.y + r.h);
        out.x = std::min(out.x, r.x), out.y = std::min(out.y, r.y);
        out.w = x1 - out.x, out.h = y1 - out.y;
        any = true;
    }
    return out;
}

// True when the two overlap by more than 4 pixels on both axes. With a from 0 to 100, a b that
// starts at 97 does not count as covered, and one that starts at 95 does.
bool covers(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w - 4 && b.x < a.x + a.w - 4 && a.y < b.y + b.h - 4 && b.y < a.y + a.h - 4;
}

TEST_F(TargetingFixture, PromptsThatWouldCoverEachOtherGiveWayToTheTargetedThenTheNearest) {
    // Three in a file before the camera, their prompts on one spot of the screen; a fourth off to
    // the side, clear of them.
    build([&](Scene& s) {
        // All four are within 3 m of the player, Kei the farthest at about 2.8 m, so all have a
        // prompt and the overlap alone decides which are drawn.
        student(s, "Aoi", {0, 0, 0.5f}, 1);
        student(s, "Ren", {0.2f, 0, 1.6f}, 2);
        student(s, "Mei", {-0.2f, 0, 2.6f}, 3);
        student(s, "Kei", {2.6f, 0, 1.0f}, 4);
    });
    nextCheck();
    auto prompt = [&](int i) { return students[size_t(i)].root->get<PromptLook>()->_promptObject.get(); };
    auto shownNow = [&] {
        std::vector<bool> out;
        // A student out of range has no prompt, so the null test must come before shown().
        for (int i = 0; i < 4; ++i) out.push_back(prompt(i) && widgets::shown(*prompt(i)));
        return out;
    };
    for (int i = 0; i < 4; ++i) ASSERT_NE(prompt(i), nullptr) << i;
    ASSERT_EQ(fov->target.get(), students[0].root);
    // The targeted one stands; the two behind it are not drawn over it; the one aside is, dimmed.
    EXPECT_EQ(shownNow(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(prompt(1)->getInChildren<Label>()->tint.a, widgets::kDimmed.a) << "the rules' tint stays";
    EXPECT_FALSE(prompt(1)->getInChildren<Label>()->enabled()) << "only its pictures go";
    EXPECT_TRUE(covers(coverOf(*prompt(0)), coverOf(*prompt(1)))) << "the arrangement this test is about";

    // Nothing targeted: of the dimmed ones on that spot, the nearest is the one drawn.
    uint32_t targetable = cast->_interactLayer;
    // With an empty mask the cast hits nothing. The prompts remain, since they go by distance and
    // view, but none is bright any more.
    cast->_interactLayer = 0;
    nextCheck();
    ASSERT_EQ(fov->target.get(), nullptr);
    EXPECT_EQ(prompt(0)->getInChildren<Label>()->tint.a, widgets::kDimmed.a);
    EXPECT_EQ(shownNow(), (std::vector<bool>{true, false, false, true}));

    // Walking on into the file, one farther back is targeted: it is drawn over the nearer ones.
    cast->_interactLayer = targetable;
    // Ren is now 0.3 m away and Mei about 0.8 m. Which of them is targeted is up to the order of
    // the hits, so the index is looked up below.
    k.root->setPosition({0.2f, 0, 1.9f});
    nextCheck();
    int target = -1;
    for (int i = 0; i < 4; ++i)
        if (fov->target.get() == students[size_t(i)].root) target = i;
    // Rules out both -1, no student targeted, and 0, Aoi, who is nearest to the camera and would
    // win without a target.
    ASSERT_GT(target, 0);
    std::vector<bool> now = shownNow();
    EXPECT_TRUE(now[size_t(target)]);
    EXPECT_FALSE(now[0]);
    // Whatever is drawn is drawn clear of everything else drawn.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (now[size_t(a)] && now[size_t(b)])
                EXPECT_FALSE(covers(coverOf(*prompt(a)), coverOf(*prompt(b)))) << a << " and " << b;
}

TEST_F(TargetingFixture, TwoBrightPromptsOnOneSpotAreStackedOneAboveTheOther) {
    // A door's prompt while she stands in its doorway, and the student she targets there: both
    // would act on a hold, so neither is left out.
    build([&](Scene&) {});
    // The widgets are made directly from the template with no PromptLook behind them, so the test
    // has to tint and place them itself.
    Object* door = widgets::make(scene(), parts::promptTemplate());
    Object* talk = widgets::make(scene(), parts::promptTemplate());
    auto* cam = camera->get<Camera>();
    // Both get the same tint and the same point before every frame, so neither has priority and
    // the layout alone can move them apart.
    for (int i = 0; i < 4; ++i) {
        for (Object* w : {door, talk}) {
            widgets::tint(*w, widgets::kLit);
            widgets::place(*w, *cam, {0, 1.5f, 1});
        }
        frames(1);
    }
    EXPECT_TRUE(widgets::shown(*door));
    EXPECT_TRUE(widgets::shown(*talk));
    Rect a = coverOf(*door), b = coverOf(*talk);
    EXPECT_FALSE(covers(a, b));
    // Equal x to within a pixel means that the shift was vertical.
    EXPECT_NEAR(a.x, b.x, 1.0f) << "one straight above the other";
}

// A new widget has no screen position yet. It stays hidden through a whole frame until place() has
// been called, so it does not flash up in the wrong spot.
TEST_F(TargetingFixture, AWidgetIsNotDrawnBeforeItHasBeenPutOverItsPoint) {
    build([&](Scene&) {});
    Object* w = widgets::make(scene(), parts::promptTemplate());
    ASSERT_NE(w, nullptr);
    frames(1);
    EXPECT_FALSE(widgets::shown(*w));
    widgets::place(*w, *camera->get<Camera>(), {0, 1, 1});
    frames(1);
    EXPECT_TRUE(widgets::shown(*w));
    EXPECT_TRUE(w->getInChildren<Label>()->enabled());
}

}  // namespace
