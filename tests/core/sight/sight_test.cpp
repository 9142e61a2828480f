// What a student sees twice a second (range, cone, walls, and only the first thing in range), and
// what she makes of it: remarks on blood and weapons, flight from a crime or a body, and the chat
// feed that says so.
#include "core/senpai/game_over.h"
#include "core/sight/npc_fov.h"
#include "core/students/school_day.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"

using namespace tov;
using namespace tov::testing;

namespace {

// One student with eyes, a chat feed to record what she says, and an exit to flee to. A test
// describes its scene through witness(), lets the clock run, and reads the result from the feed,
// the shared records and her components.
struct Sight : SchoolDay {
    Student aoi;
    NpcFov* fov = nullptr;
    MessageManager* chat = nullptr;
    Object* panel = nullptr;
    Object* exit = nullptr;

    /// Aoi at the origin looking along +z with a 10 m, 90 degree sight; the player at `playerAt`.
    void witness(Vec3 playerAt, const std::function<void(Scene&)>& more = {},
                 const std::function<void(Object&)>& onAoi = {}) {
        // The feed and the exit come first because she needs them, and `more` comes last so a test
        // can add to a scene that already has her.
        build(
            [&](Scene& s) {
                panel = &s.create("Chat feed");
                chat = &s.create("Chat").add<MessageManager>();
                chat->chatPanel = panel;
                chat->textObject = chatLineTemplate();
                exit = &point(s, "Exit", {-20, 0, -20});
                aoi = student(
                    s, "Aoi", {0, 0, 0}, [&](NpcMain& n) { n.WayPoints = {exit}; },
                    [&](Object& o) {
                        // Runs before her sight is added, so a component put on here, such as
                        // Senpai, is already in place when NpcFov arrives.
                        if (onAoi) onAoi(o);
                        fov = &o.add<NpcFov>();
                        fov->radius = 10;
                        fov->angle = 90;
                        fov->_head = o.child(kit::child::FacePoint);
                        // A mask has one bit for each layer, so shifting 1 by the layer's number
                        // selects that layer alone. Players, bodies and walls are kept apart: the
                        // first two are looked for, the last one blocks the view.
                        fov->targetPlayerMask = 1u << kPlayerLayer;
                        fov->targetBodyMask = 1u << kBodyLayer;
                        fov->DefaultMask = 1u << kWallLayer;
                    });
                if (more) more(s);
            },
            playerAt);
    }
    // Copies the texts in the feed's order, so that a whole conversation can be compared in one
    // check.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (auto& m : chat->messageList) out.push_back(m.text);
        return out;
    }
    /// A body part lying (or, without gravity, being moved) at `at`.
    Object& body(Scene& s, Vec3 at, bool gravity) {
        // Gravity is what tells the two kinds apart: with it the body is a free physics object at
        // rest, without it the body is kinematic and stays where it is put, which the student
        // takes for a body being moved.
        Object& b = s.create("Spine");
        b.setLayer(kBodyLayer);
        b.setPosition(at);
        b.add<SphereCollider>().radius = 0.2f;
        auto& rb = b.add<Rigidbody>();
        rb.useGravity = gravity;
        rb.isKinematic = !gravity;
        return b;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Sight, SheSeesOnlyTheFirstThingInRangeInsideHerConeAndNotThroughWalls) {
    // A cone of 90 degrees reaches 45 to either side, so 40 degrees is inside and 50 outside. The
    // distance is kept at 5 m in both rows, well within the range of 10, so the angle alone
    // decides.
    struct Case {
        const char* what;
        Vec3 playerAt;
        bool wall, decoyBehind;
        bool seen;
    } cases[] = {
        {"5 m ahead", {0, 0, 5}, false, false, true},
        {"12 m ahead, past her sight", {0, 0, 12}, false, false, false},
        {"5 m behind", {0, 0, -5}, false, false, false},
        {"40 degrees aside",
         {5 * std::sin(40 * kDeg2Rad), 0, 5 * std::cos(40 * kDeg2Rad)},
         false,
         false,
         true},
        {"50 degrees aside",
         {5 * std::sin(50 * kDeg2Rad), 0, 5 * std::cos(50 * kDeg2Rad)},
         false,
         false,
         false},
        {"behind a wall", {0, 0, 5}, true, false, false},
        {"ahead, but something on the same layer is nearer behind her", {0, 0, 5}, false, true, false},
    };
    for (const Case& c : cases) {
        // The records outlive a scene, so they are cleared by hand before each row.
        state = {};
        witness(c.playerAt, [&](Scene& s) {
            if (c.wall) {
                Object& w = s.create("Wall");
                w.setLayer(kWallLayer);
                // Halfway between the two and 3 m high, standing on the ground, so it covers the
                // straight line from her to the player.
                w.setPosition({0, 1.5f, 2.5f});
                w.add<BoxCollider>().size = {4, 3, 0.2f};
            }
            if (c.decoyBehind) {
                Object& d = s.create("Bag");
                d.setLayer(kPlayerLayer);
                // One metre behind her and on the player's layer, it is taken as the first thing
                // in range. As it lies outside the cone she sees nothing, though the player stands
                // in plain view 5 m ahead.
                d.setPosition({0, 1, -1});
                d.add<SphereCollider>().radius = 0.2f;
            }
        });
        // 27 frames, or 0.45 s, stop short of the first look; the 6 frames after it lead to 0.55
        // s, just past it.
        wait(0.45f);
        EXPECT_FALSE(fov->canSeePlayer) << c.what << ": the first look comes at 0.5 s";
        wait(0.1f);
        EXPECT_EQ(fov->canSeePlayer, c.seen) << c.what;
        engine.reset();
    }
}

TEST_F(Sight, BloodAndWeaponsSeenAreRemarkedOnAndCostReputation) {
    // Blood goes before the weapon: with both in view she makes the one remark on blood and it
    // costs 10, not 20. The guitar counts as armed but draws no remark.
    struct Case {
        const char* what;
        int blood;
        bool armed, guitar;
        Strings said;
        int reputation;
        bool scary;
    } cases[] = {
        {"blood", 1, false, false, {"Is that blood? Did you hurt someone?"}, -10, true},
        {"a weapon", 0, true, false, {"Why are you carrying that weapon?"}, -10, false},
        {"the guitar", 0, true, true, {}, 0, false},
        {"blood and a weapon at once", 2, true, false, {"Is that blood? Did you hurt someone?"}, -10, true},
        {"nothing", 0, false, false, {}, 0, false},
    };
    for (const Case& c : cases) {
        state = {};
        // Set before the scene is built, so that her very first look already finds them.
        state.BloodManager._blood = c.blood;
        state.WeaponInventory.isArmed = c.armed;
        state.WeaponInventory.isGuitar = c.guitar;
        witness({0, 0, 4});
        // Just past the first look at 0.5 s and long before the second remark could come.
        wait(0.6f);
        EXPECT_EQ(lines(), c.said) << c.what;
        EXPECT_EQ(state.ReputationSystem.reputationInt, c.reputation) << c.what;
        EXPECT_EQ(aoi.anim->getBool("Scary"), c.scary) << c.what;
        bool remarked = !c.said.empty();
        EXPECT_EQ(fov->LookAtPlayer, remarked) << c.what;
        if (remarked) EXPECT_EQ(aoi.agent->speed, 0) << c.what << ": she stops to say it";
        // Brings the time to 3.6 s. The remark began at 0.5 s and lasts 3 s, so it has just ended
        // and she walks on.
        wait(3);
        EXPECT_FALSE(fov->LookAtPlayer) << c.what;
        EXPECT_FALSE(aoi.anim->getBool("Scary")) << c.what;
        if (remarked) EXPECT_EQ(aoi.agent->speed, 1) << c.what;
        EXPECT_FALSE(aoi.npc->_goAway) << c.what << ": a remark is no flight";
        engine.reset();
    }
}

TEST_F(Sight, AWeaponInSightCostsTenEveryEightSecondsButBloodOnlyOnce) {
    // The weapon is remarked on at about 0.5, 8.5 and 16.5 s, which makes -30 by 17 s. Blood costs
    // its 10 at the first look and nothing after that.
    struct Case {
        int blood;
        bool armed;
        int after17s;
    } cases[] = {{0, true, -30}, {1, false, -10}};
    for (const Case& c : cases) {
        state = {};
        state.BloodManager._blood = c.blood;
        state.WeaponInventory.isArmed = c.armed;
        witness({0, 0, 4});
        // A moment before the second remark is due at about 8.5 s, so the cost is still that of
        // the first.
        wait(8.4f);
        EXPECT_EQ(state.ReputationSystem.reputationInt, -10) << c.armed;
        EXPECT_TRUE(fov->ReactTimeDelay) << "the first remark blocks the next for 8 s";
        wait(8.6f);
        EXPECT_EQ(state.ReputationSystem.reputationInt, c.after17s) << c.armed;
        engine.reset();
    }
}

TEST_F(Sight, ACrimeSeenMakesHerCallTheKillerOutAndFleeFacingThePlayer) {
    struct Case {
        const char* what;
        // The crime is a function that runs after the scene is up, since it needs the player's
        // animator and clips to exist.
        std::function<void(SchoolDay&)> commit;
        bool crime;
    } cases[] = {
        {"carrying a body", [](SchoolDay& d) { d.playerAnim->setBool("Carry", true); }, true},
        {"dragging a body", [](SchoolDay& d) { d.playerAnim->setBool("Drag", true); }, true},
        {"the chainsaw", [](SchoolDay& d) { d.playerAnim->setInt("ChainsawKill", 2); }, true},
        {"the knife's clip",
         [](SchoolDay& d) {
             // Five seconds long, so the clip is sure to be still playing when she looks at 0.5 s.
             d.playerClips->add(std::make_shared<Clip>("Stab", 5.0f), "Stab");
             d.playerClips->play("Stab");
         },
         true},
        {"a knock-out with the guitar", [](SchoolDay& d) { d.playerAnim->setBool("GuitarAttack", true); },
         false},
    };
    for (const Case& c : cases) {
        state = {};
        witness({0, 0, 4});
        // Lets the scene start before the player's animation is changed; her first look is still
        // to come.
        frames(1);
        c.commit(*this);
        wait(0.6f);
        if (!c.crime) {
            EXPECT_TRUE(lines().empty()) << c.what;
            EXPECT_FALSE(aoi.npc->_goAway) << c.what;
            EXPECT_EQ(state.ReputationSystem.reputationInt, 0) << c.what;
            engine.reset();
            continue;
        }
        EXPECT_EQ(lines(), Strings{"You are a killer!"}) << c.what;
        EXPECT_EQ(state.ReputationSystem.reputationInt, -20) << c.what;
        EXPECT_TRUE(fov->KillerSee) << c.what;
        EXPECT_TRUE(aoi.npc->_goAway && aoi.npc->ReactTime && aoi.npc->isPlayerView) << c.what;
        // Moves the player 45 degrees to the side of where she first looked, so she has to turn to
        // keep staring. The yaw check allows 3 degrees.
        player->setPosition({3, 0, 3});
        wait(1);
        EXPECT_LT(yawTo(*aoi.root, player->position()), 3) << c.what << ": she stares at the player";
        // About 6.6 s in all, past the 3 s a line stays in the feed. The crime may still be in
        // view, but it is neither said nor charged again.
        wait(5);
        EXPECT_EQ(lines(), Strings{}) << c.what << ": the line has gone";
        EXPECT_EQ(state.ReputationSystem.reputationInt, -20) << c.what << ": she says it once";
        engine.reset();
    }
}

TEST_F(Sight, ABodyLyingStillIsFledFromButABodyBeingMovedIsACrime) {
    // Both rows put the same body in the same place and differ in gravity alone: lying still it
    // costs nothing, in motion it counts as the player's crime and costs 20.
    struct Case {
        const char* what;
        bool gravity;
        Strings said;
        int reputation;
        bool facesPlayer;
    } cases[] = {
        {"lying", true, {"Is that a body?! I need to get out of here!"}, 0, false},
        {"falling from the roof", false, {"You are a killer!"}, -20, true},
    };
    for (const Case& c : cases) {
        state = {};
        Object* found = nullptr;
        // The player stands 6 m behind her, out of sight. The body is about 5.4 m away and 22
        // degrees to the side, inside range and cone, so it is all she can see.
        witness({0, 0, -6}, [&](Scene& s) { found = &body(s, {2, 0.2f, 5}, c.gravity); });
        wait(0.6f);
        EXPECT_FALSE(fov->canSeePlayer);
        EXPECT_TRUE(fov->canSeeBody) << c.what;
        EXPECT_EQ(fov->currentViewDeadBody.get(), found);
        EXPECT_EQ(aoi.npc->_deadBodyFound.get(), found) << c.what;
        EXPECT_EQ(lines(), c.said) << c.what;
        EXPECT_EQ(state.ReputationSystem.reputationInt, c.reputation) << c.what;
        EXPECT_TRUE(aoi.npc->_goAway) << c.what;
        EXPECT_EQ(aoi.npc->isPlayerView, c.facesPlayer) << c.what;
        if (c.gravity) {
            // The time is now about 4.1 s. She found the body at 0.5 s, so the turn to the player
            // ended at 3.5 s and the stare goes on to 5.5 s.
            wait(3.5f);  // past the reaction's 3 s turn to the player, within the 5 s stare
            EXPECT_LT(yawTo(*aoi.root, found->position()), 3) << "she stares at the body";
        }
        engine.reset();
    }
}

TEST_F(Sight, ABodyTakenAwayWhileSheStaresAtItLeavesHerFleeingWithoutIt) {
    Object* found = nullptr;
    witness({0, 0, -6}, [&](Scene& s) { found = &body(s, {2, 0.2f, 5}, true); });
    wait(0.6f);
    ASSERT_TRUE(aoi.npc->_goAway);
    ASSERT_EQ(aoi.npc->_deadBodyFound.get(), found);
    // Measured while she is still staring, as the starting point for the distance she covers
    // afterwards.
    float before = flatDistance(aoi.root->position(), exit->position());
    found->destroy();
    // Long enough for the rest of the stare and then a run of more than 5 m toward the exit.
    wait(8);
    // The handle reads as empty once its object is destroyed. The test's own raw pointer does not,
    // so `found` must not be used after destroy().
    EXPECT_FALSE(aoi.npc->_deadBodyFound) << "what is gone is not held";
    EXPECT_FALSE(fov->currentViewDeadBody);
    EXPECT_TRUE(aoi.npc->_goAway);
    EXPECT_LT(flatDistance(aoi.root->position(), exit->position()), before - 5) << "she runs on for the exit";
}

TEST_F(Sight, AfterFleeingABodySheStillCallsOutACrimeOnceButNothingElse) {
    Object* found = nullptr;
    witness({0, 0, -6}, [&](Scene& s) { found = &body(s, {1, 0.2f, 5}, true); });
    wait(0.6f);
    ASSERT_TRUE(aoi.npc->_goAway);
    EXPECT_EQ(lines(), Strings{"Is that a body?! I need to get out of here!"});

    // The player comes into view, armed, bloody and carrying.
    state.WeaponInventory.isArmed = true;
    state.BloodManager._blood = 3;
    playerAnim->setBool("Carry", true);
    // She may have turned to the body or the player by now, so her facing is reset and the player
    // put 3 m straight ahead of it, in the middle of her cone.
    aoi.root->setRotation(kIdentity);
    player->setPosition(aoi.root->position() + aoi.root->forward() * 3.0f);
    // The wait gives a negative result if the condition is not met in time. With a look each half
    // second, 1.5 s leaves room for several.
    ASSERT_GE(until([&] { return fov->KillerSee; }, 1.5f), 0);
    EXPECT_EQ(state.ReputationSystem.reputationInt, -20) << "no remark on blood or the weapon";
    // Several more looks fall in these 3 s while the body is still being carried.
    wait(3);
    EXPECT_EQ(state.ReputationSystem.reputationInt, -20) << "the crime is called out once";
}

TEST_F(Sight, ADeadStudentStopsLooking) {
    witness({0, 0, 4});
    wait(0.6f);
    // First makes sure that she does see the player, or the silence at the end would prove
    // nothing.
    ASSERT_TRUE(fov->canSeePlayer);
    aoi.anim->setBool("Dead", true);
    frames(1);
    EXPECT_FALSE(fov->enabled());
    // A weapon in plain view would draw a remark at the next look, so 2 s without a line show that
    // she no longer looks.
    state.WeaponInventory.isArmed = true;
    wait(2);
    EXPECT_TRUE(lines().empty());
}

TEST_F(Sight, EveryChatLineStaysThreeSecondsAndTheyLeaveInTheOrderTheyCame) {
    // The player is 30 m behind her, far out of range, so she adds no lines of her own to the
    // feed.
    witness({0, 0, -30});
    frames(1);
    chat->SendMessageToChat("one");
    wait(0.4f);
    chat->SendMessageToChat("two");
    wait(0.4f);
    chat->SendMessageToChat("three");
    frames(1);
    EXPECT_EQ(lines(), (Strings{"one", "two", "three"}));
    ASSERT_EQ(panel->childCount(), 3);
    // Entry i of the list and child i of the panel must be the same line, so that removing one
    // takes away the right text on screen.
    for (int i = 0; i < 3; ++i) {
        auto* label = panel->child(i)->getInChildren<Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, lines()[size_t(i)]);
        EXPECT_EQ(chat->messageList[size_t(i)].textObject.get(), label);
    }
    // The three lines were sent about 0.4 s apart, so each further wait of 0.4 s passes the end of
    // exactly one more.
    wait(2.2f);  // 3 s after "one"
    EXPECT_EQ(lines(), (Strings{"two", "three"}));
    EXPECT_EQ(panel->childCount(), 2);
    wait(0.4f);
    EXPECT_EQ(lines(), Strings{"three"});
    wait(0.4f);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(panel->childCount(), 0);

    // The key is down for one frame and then up, and gives a single line.
    input().feedKey("M", true);
    frames(1);
    input().feedKey("M", false);
    frames(1);
    EXPECT_EQ(lines(), Strings{"Yes!"});
}

TEST_F(Sight, SenpaiEndsTheGameOverACrimeOrAMovedBodyWhenSheIsBloodyButFleesALyingBody) {
    struct Case {
        const char* what;
        // A crime seen ends the game with no blood at all, while a moved body does so from blood
        // level 2. If a game over is already running, here the teacher's chase, he acts like any
        // other student and flees.
        bool playerInSight, crime, body, gravity, teacherChase;
        int blood;
        Strings said;  // the first line of the feed
        bool gameOver, flees;
    } cases[] = {
        {"a crime",
         true,
         true,
         false,
         false,
         false,
         0,
         {"You killed a student? Stay away from me!"},
         true,
         false},
        {"a moved body, bloody",
         false,
         false,
         true,
         false,
         false,
         2,
         {"Did you hurt someone? Stay away from me!"},
         true,
         false},
        {"a moved body, hardly bloody", false, false, true, false, false, 1, {}, false, false},
        {"a lying body",
         false,
         false,
         true,
         true,
         false,
         3,
         {"Is that a body?! I need to get out of here!"},
         false,
         true},
        {"a crime during a teacher's chase",
         true,
         true,
         false,
         false,
         true,
         0,
         {"You are a killer!"},
         false,
         true},
    };
    for (const Case& c : cases) {
        state = {};
        state.BloodManager._blood = c.blood;
        state.ConfigGame.isGameOver = c.teacherChase;
        tov::GameOver* over = nullptr;
        witness(
            c.playerInSight ? Vec3{0, 0, 4} : Vec3{0, 0, -6},
            [&](Scene& s) {
                if (c.body) body(s, {1, 0.2f, 5}, c.gravity);
            },
            [&](Object& o) {
                // Created from inside Aoi's own set-up because Senpai must be linked to it, and he
                // is added before her sight is.
                over = &o.scene().create("Game over").add<tov::GameOver>();
                over->_player = player;
                o.add<Senpai>()._gameOver = over;
            });
        // One frame for the scene to start, so that the crime is set on a running animator.
        frames(1);
        if (c.crime) playerAnim->setBool("Carry", true);
        wait(0.6f);
        Strings first = lines();
        // Keeps the first line and drops what may follow it, since the row states just how he
        // reacts at the start. An empty feed stays empty and matches a row with no line.
        if (first.size() > 1) first.resize(1);
        EXPECT_EQ(first, c.said) << c.what;
        EXPECT_EQ(over->isGameOver, c.gameOver) << c.what;
        EXPECT_EQ(aoi.npc->_goAway, c.flees) << c.what;
        engine.reset();
    }
}

TEST_F(Sight, FleeingCutsARemarkShortSoOnlyTheFlightsOwnReactionRuns) {
    state.WeaponInventory.isArmed = true;
    witness({0, 0, 4});
    wait(0.6f);
    ASSERT_EQ(lines(), Strings{"Why are you carrying that weapon?"});
    // The time is now 1.8 s: the remark from 0.5 s is still going on, and the next look is due at
    // about 2 s.
    wait(1.2f);
    // The body appears in a running scene, about 11 degrees to the side and within her range, so
    // the next look finds it.
    scene->batch([&] { body(*scene, {-1, 0.2f, 5}, true); });
    ASSERT_GE(until([&] { return aoi.npc->_goAway; }, 1), 0) << "she finds the body at her next look";
    double foundAt = engine->time().sceneNow;  // about 2 s
    // If she found it much later, the moment checked below would no longer fall clearly between
    // the two reactions' ends.
    ASSERT_LT(foundAt, 2.6);
    // The remark began at 0.5 s and would have ended its 3 s at 3.5 s; the flight's runs to 3 s after
    // the find.
    wait(float(3.7 - foundAt));
    EXPECT_TRUE(fov->LookAtPlayer) << "the remark's end does not cut the flight's reaction short";
    EXPECT_TRUE(fov->ReactTimeDelay);
    // The 10 lost are those of the weapon remark at the start.
    EXPECT_EQ(state.ReputationSystem.reputationInt, -10) << "a body costs nothing";
}
