// A student's death: the weapon kill's timeline by weapon kind with everything it counts, pays and
// marks, the instant death of the scripted eliminations, dying only once, the camera during a kill
// and the hips through which a body is reached.
#include "../kill_scene.h"
#include "platform/camera/orbit_rig.h"

using namespace tov;
using tov::testing::GameFixture;
namespace parts = tov::testing;

namespace {

// state holds two flags for these three kinds: arm() sets isChainsaw or isHeavyWeapon, and a knife
// is an armed player with neither.
enum class Kind { Knife, Chainsaw, Heavy };

// build() fills both v and k anew, so in the loops over seeds and cases they refer to the latest
// scene.
struct KillFixture : GameFixture {
    parts::Victim v;
    parts::Killer k;
    Object* camera = nullptr;

    void build(uint64_t seed = 1) {
        open("School", [&](Scene& s) {
            parts::ground(s);
            camera = &parts::mainCamera(s, {0, 3, -6}, {0, 1, 0}).object();
            k = parts::makeKiller(s, *camera, {0, 0, 0});
            // She stands 1 m in front of the killer, and 7 is the number under which she must
            // later appear in deadStudents.
            v = parts::makeVictim(s, *k.root, {0, 0, 1}, 7);
        });
        v.asleep();
        // Reseeding after the scene is opened and before its first frames makes the draws that
        // follow, such as her voice and the chainsaw variant, repeatable for a given seed.
        engine->random().reseed(seed);
        state.ConfigGame.GlobalTimeScale = 1;
        frames(3);
    }
    void arm(Kind kind) {
        state.WeaponInventory.isArmed = true;
        state.WeaponInventory.isChainsaw = kind == Kind::Chainsaw;
        state.WeaponInventory.isHeavyWeapon = kind == Kind::Heavy;
    }
    /// Frames until `seconds` of game time have passed since `from`.
    void until(double from, double seconds) {
        while (engine->time().now - from < seconds - 1e-6) frames(1);
    }
    int count(const std::string& name) { return parts::countNamed(*engine->scene(), name); }
    /// What the frame of the kill has already done, before any animation.
    void frameZero() {
        // Frame 0: marked, paid and listed before any animation.
        EXPECT_TRUE(v.death->isDead);
        // Control is taken away at once, but isKilling follows only with the animation at 0.2 s.
        // Between the two the player is busy without the kill showing yet.
        EXPECT_TRUE(state.ConfigGame.isInteracting);
        EXPECT_FALSE(state.ConfigGame.isKilling);
        EXPECT_FALSE(k.legs->enabled());
        // The caller must have started with 4 emeralds and 100 yen: one death pays 1 emerald and
        // 50 yen.
        EXPECT_EQ(state.Store.EmeraldQuantity, 5);
        EXPECT_EQ(state.YenCurrency._currentYen, 150);
        EXPECT_EQ(state.WeekSystemScript.deadStudents, std::vector<int>{7});
        EXPECT_EQ(state.ConfigGame.KillCountTotal, 1);
        EXPECT_EQ(state.ConfigGame.KillCountInGame, 1);
        EXPECT_EQ(state.PoliceSchool.KyokoTotalKill, 1);
        // The weapon is stained in the frame of the kill, ahead of the player, whose own blood
        // level is still 0 below.
        EXPECT_EQ(k.blade->bloodyStage, 1);
        EXPECT_FALSE(v.root->get<NpcFov>()->enabled());
        EXPECT_FALSE(v.root->get<NpcHeadIk>()->enabled());
        // Clip 3 is the sound of the kill. Her voice is drawn from clips 0 to 2, so the two cannot
        // be confused.
        EXPECT_EQ(v.death->_audio->clip, v.death->_audioClips[3]);
        EXPECT_FLOAT_EQ(v.death->_audio->volume, 0.4f);
        // The root keeps the student tag, and the hips take over as the dead body, with their own
        // collider switched on so that it can be reached.
        EXPECT_EQ(v.root->tag(), names::kStudent);
        EXPECT_EQ(v.hips->tag(), names::kDead);
        EXPECT_EQ(v.hips->layer(), 8);
        EXPECT_TRUE(v.hips->get<BoxCollider>()->enabled());
        EXPECT_EQ(state.BloodManager._blood, 0) << "the blood comes with the blow";
    }
    // One of these signs is enough: a clip playing for the knife, the chainsaw's number, or
    // dragging and carrying. The blow of a heavy weapon uses GuitarAttack, which is left out, so a
    // knock-out does not count as a visible kill.
    bool killAnimationShows() const {
        return k.clips->isPlaying() || k.anim->getInt("ChainsawKill") > 0 || k.anim->getBool("Drag") ||
               k.anim->getBool("Carry");
    }
};

TEST_F(KillFixture, AtCreationOnlyHerCapsuleCollidesAndHerVoiceIsNeverTheKillSound) {
    // The voice is random, so one build would prove little; twelve seeds check the limits on
    // several draws.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        state = {};
        build(seed);
        auto& d = *v.death;
        EXPECT_TRUE(v.root->get<CapsuleCollider>()->enabled());
        EXPECT_FALSE(v.hips->get<BoxCollider>()->enabled());
        EXPECT_FALSE(v.spine->get<BoxCollider>()->enabled());
        // Her capsule and the boxes on hips and spine make three. The capsule is her own collider,
        // and the other two belong to the body that lies limp later.
        EXPECT_EQ(d._colliders.size(), 3u);
        EXPECT_EQ(d._collidersOwn.size(), 1u);
        EXPECT_EQ(d._rbody.size(), 2u);
        EXPECT_EQ(d._cJoint.size(), 1u);
        EXPECT_EQ(d._killPosPlayer.get(), k.killSpot);
        // These two stop the test on failure because the number is used as an index right after
        // them.
        ASSERT_GE(d.selectClip, 0);
        ASSERT_LE(d.selectClip, 2);
        EXPECT_EQ(d._audio->clip, d._audioClips[size_t(d.selectClip)]);
        EXPECT_FALSE(d.isUnconscious);
    }
}

// Checks the same steps for each kind, with the length of the animation as the main difference:
// the blow at 0.2 s, control back when the animation ends, the blood pool 1 s later and the
// effects gone 1 s after that.
TEST_F(KillFixture, EveryKindRunsItsTimelineAndCountsPaysAndMarksTheSame) {
    struct Case {
        const char* name;
        Kind kind;
        int variant;  // the chainsaw's, 0 otherwise
        float animation;
        double sprayOn;  // seconds after the kill the chainsaw spray starts; 0 for none
        bool crimeSignal, deadPose, unconscious;
    } cases[] = {
        {"knife", Kind::Knife, 0, parts::kDeathClipSeconds - 0.4f, 0, true, true, false},
        {"chainsaw 1", Kind::Chainsaw, 1, 4.5f, 1.2, true, false, false},
        {"chainsaw 2", Kind::Chainsaw, 2, 2.8f, 1.2, true, false, false},
        {"chainsaw 3", Kind::Chainsaw, 3, 4.1f, 5.2, true, false, false},
        {"knock-out", Kind::Heavy, 0, 1.0f, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chainsaw draws its variant when the blow lands: try seeds until it draws the one under
        // test.
        double t0 = 0;
        // A knife or heavy weapon leaves randomChainsaw at 0, which matches its case at the first
        // seed, so only the chainsaw cases need to search.
        for (uint64_t seed = 1; seed < 80; ++seed) {
            // Each attempt really kills and pays, so the state must be reset per seed or the
            // amounts checked in frameZero() would add up.
            state = {};
            // Starting above zero shows that the reward is added to what she has and does not
            // replace it.
            state.Store.EmeraldQuantity = 4;
            state.YenCurrency._currentYen = 100;
            build(seed);
            arm(c.kind);
            // All later waits are measured from this moment, so rounding one of them up to whole
            // frames does not shift the ones after it.
            t0 = engine->time().now;
            v.death->Kill();
            frameZero();
            until(t0, 0.2 + 1.0 / 60);
            if (v.death->randomChainsaw == c.variant) break;
        }
        auto& d = *v.death;
        // 0.2 s: the animation.
        until(t0, 0.2 + 1.0 / 60);
        EXPECT_TRUE(state.ConfigGame.isKilling);
        EXPECT_EQ(state.BloodManager._blood, 1);
        EXPECT_EQ(state.Prompt._promptFloat, 0);
        EXPECT_FALSE(v.root->get<OptimizeNpc>());
        EXPECT_NEAR(d.secondsToStop, c.animation, 1e-5);
        // Also shows that the search ended on the wanted variant and did not merely run out of
        // seeds.
        EXPECT_EQ(d.randomChainsaw, c.variant);
        EXPECT_EQ(killAnimationShows(), c.crimeSignal) << "what a witness reads on the player";
        EXPECT_EQ(v.anim->getBool("Dead"), c.deadPose);
        EXPECT_EQ(d.isUnconscious, c.unconscious);
        EXPECT_EQ(count("Broken heart"), 1);
        if (c.kind == Kind::Knife) {
            EXPECT_TRUE(v.clips->isPlaying("f01_down_22"));
            EXPECT_TRUE(k.clips->isPlaying("f01_punch_21_p"));
            EXPECT_FALSE(k.anim->enabled());
            EXPECT_EQ(d._audio->clip, d._killaudioClips[0]);
            EXPECT_NEAR(distance(v.root->position(), k.killSpot->position()), 0, 1e-4) << "held at the spot";
        }
        if (c.kind == Kind::Chainsaw) {
            EXPECT_EQ(v.anim->getInt("ChainsawKill"), c.variant);
            EXPECT_FALSE(v.anim->getBool("Scary"));
            // For the chainsaw she is placed beside the kill spot, 0.2 m along x and -0.2 m along
            // z. Heights are flattened out of the comparison.
            Vec3 spot = k.killSpot->position() + Vec3{0.2f, 0, -0.2f};
            EXPECT_NEAR(distance(flat(v.root->position()), flat(spot)), 0, 1e-4);
        }
        if (c.kind == Kind::Heavy) {
            EXPECT_TRUE(v.anim->getBool("Scary2"));
            EXPECT_TRUE(k.anim->getBool("GuitarAttack"));
        }

        // Control comes back at 0.2 s + the animation.
        double back = 0.2 + c.animation;
        until(t0, back - 0.05);
        EXPECT_FALSE(v.ragdoll->simulated()) << "the bones follow the animation";
        if (c.kind == Kind::Knife)
            EXPECT_EQ(count("Splash"), 1) << "the knife's splash, 0.1 s after the blow";
        EXPECT_FALSE(k.legs->enabled());
        EXPECT_TRUE(state.ConfigGame.isInteracting);
        until(t0, back + 0.05);
        EXPECT_TRUE(k.legs->enabled());
        EXPECT_FALSE(state.ConfigGame.isInteracting);
        EXPECT_FALSE(state.ConfigGame.isKilling);
        // TotalDead is raised only here, at the end of the animation, while KillCountTotal was
        // raised in the frame of the kill.
        EXPECT_EQ(state.Finale.TotalDead, 1);
        EXPECT_FALSE(killAnimationShows());
        EXPECT_FALSE(k.anim->getBool("GuitarAttack"));
        // The number must return to 0 along with the other signs, or the killing pose would still
        // be set after the kill.
        EXPECT_EQ(v.anim->getInt("ChainsawKill"), 0);
        EXPECT_FALSE(v.anim->enabled()) << "the body goes limp";
        EXPECT_TRUE(v.ragdoll->simulated());
        EXPECT_FALSE(v.root->get<CapsuleCollider>()->enabled());
        EXPECT_TRUE(k.anim->enabled());

        // The pool 1 s later, 0.04 m above her root; the effects 1 s after that.
        until(t0, back + 0.95);
        EXPECT_EQ(count("Pool"), 0);
        until(t0, back + 1.05);
        ASSERT_EQ(count("Pool"), 1);
        Object* pool = engine->scene()->find("Pool");
        EXPECT_NEAR(pool->position().y, v.root->position().y + 0.04f, 1e-4);
        // The hips belong to a simulated body that may still settle, hence the wide tolerance. The
        // height is taken from the root and can be checked closely.
        EXPECT_NEAR(pool->position().x, v.hips->position().x, 0.1f) << "under her hips";
        EXPECT_TRUE(v.spray);
        until(t0, back + 2.05);
        EXPECT_FALSE(v.spray) << "the spray is removed";
        EXPECT_FALSE(v.chainsawSpray);
        EXPECT_EQ(count("Splash"), 0);
        EXPECT_EQ(count("Pool"), 1) << "the pool stays";
        // Repeated at the very end to show that no later step of the timeline counts the kill or
        // stains her a second time.
        EXPECT_EQ(state.ConfigGame.KillCountTotal, 1);
        EXPECT_EQ(state.BloodManager._blood, 1);
    }
}

TEST_F(KillFixture, TheChainsawsThirdVariantSpraysAfterControlIsBack) {
    double t0 = 0;
    for (uint64_t seed = 1; seed < 80; ++seed) {
        state = {};
        build(seed);
        arm(Kind::Chainsaw);
        t0 = engine->time().now;
        v.death->Kill();
        until(t0, 0.25);
        if (v.death->randomChainsaw == 3) break;
    }
    ASSERT_EQ(v.death->randomChainsaw, 3);
    until(t0, 5.15);
    EXPECT_TRUE(k.legs->enabled()) << "control came back at 4.3 s";
    // Until it starts, the spray object exists but is switched off. At the end the object itself
    // is removed, which is why the last check reads the handle and not activeSelf().
    EXPECT_FALSE(v.chainsawSpray->activeSelf());
    until(t0, 5.25);
    EXPECT_TRUE(v.chainsawSpray->activeSelf());
    until(t0, 6.25);
    EXPECT_TRUE(v.chainsawSpray);
    until(t0, 6.35);
    EXPECT_FALSE(v.chainsawSpray);
}

// The scripted death shares the reward, the dead list and the marks on the body with a weapon
// kill. It leaves out all that concerns the player: no kill count, no blood on her or her weapon,
// and no loss of control.
TEST_F(KillFixture, TheInstantDeathMarksAndPaysButCountsNoKill) {
    for (bool withBlood : {false, true}) {
        SCOPED_TRACE(withBlood ? "with blood" : "without blood");
        state = {};
        build();
        // Raised by 0.5 m so that the pool's height tells the two deaths apart: here it lies
        // exactly at the root, while a weapon kill puts it 0.04 m higher.
        v.root->setPosition({2, 0.5f, 1});
        frames(1);
        v.death->InstaKill(withBlood);
        EXPECT_TRUE(v.death->isDead);
        EXPECT_EQ(state.Store.EmeraldQuantity, 1);
        EXPECT_EQ(state.YenCurrency._currentYen, 50);
        EXPECT_EQ(state.WeekSystemScript.deadStudents, std::vector<int>{7});
        EXPECT_EQ(state.ConfigGame.KillCountTotal, 0);
        EXPECT_EQ(state.PoliceSchool.KyokoTotalKill, 0);
        EXPECT_EQ(state.BloodManager._blood, 0);
        EXPECT_EQ(k.blade->bloodyStage, 0);
        EXPECT_FALSE(state.ConfigGame.isInteracting);
        EXPECT_TRUE(k.legs->enabled());
        EXPECT_EQ(v.hips->tag(), names::kDead);
        EXPECT_TRUE(v.hips->get<BoxCollider>()->enabled());
        EXPECT_FALSE(v.root->get<CapsuleCollider>()->enabled());
        EXPECT_TRUE(v.anim->getBool("Dead"));
        EXPECT_FALSE(v.anim->enabled());
        EXPECT_FALSE(v.clips->enabled());
        EXPECT_EQ(count("Broken heart"), 1);
        ASSERT_EQ(count("Pool"), withBlood ? 1 : 0) << "the pool comes at once or never";
        if (withBlood)
            EXPECT_NEAR(engine->scene()->find("Pool")->position().y, 0.5f, 1e-4) << "at her root's height";
        frames(2);
        EXPECT_TRUE(v.ragdoll->simulated()) << "limp at once";
        // About 5 s, longer than a weapon kill needs from the end of its animation to its pool, so
        // a second or late pool would show up in the count.
        frames(300);
        EXPECT_EQ(count("Pool"), withBlood ? 1 : 0);
        EXPECT_EQ(state.Finale.TotalDead, 0);
    }
}

// The first death decides everything. Whatever comes second, the reward, the list entry, the pool
// and the heart appear once, and the kill counts stay at 1 or 0 according to the first.
TEST_F(KillFixture, AStudentDiesPaysAndJoinsTheDeadListOnce) {
    struct Case {
        const char* name;
        bool firstWeapon, secondWeapon;
    } cases[] = {{"kill twice", true, true},
                 {"kill then instant", true, false},
                 {"instant then kill", false, true},
                 {"instant twice", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        build();
        arm(Kind::Knife);
        auto death = [&](bool weapon) {
            if (weapon)
                v.death->Kill();
            else
                v.death->InstaKill(true);
        };
        death(c.firstWeapon);
        // Half a second, so after a weapon kill the second death comes when the blow at 0.2 s has
        // already landed.
        frames(30);
        death(c.secondWeapon);
        // Nearly 7 s, enough for a knife kill to play out, so that a reward or pool made twice
        // would be seen.
        frames(400);
        EXPECT_EQ(state.Store.EmeraldQuantity, 1);
        EXPECT_EQ(state.YenCurrency._currentYen, 50);
        EXPECT_EQ(state.WeekSystemScript.deadStudents, std::vector<int>{7});
        EXPECT_EQ(state.ConfigGame.KillCountTotal, c.firstWeapon ? 1 : 0);
        EXPECT_EQ(state.BloodManager._blood, c.firstWeapon ? 1 : 0);
        EXPECT_EQ(state.Finale.TotalDead, c.firstWeapon ? 1 : 0);
        EXPECT_EQ(count("Pool"), 1);
        EXPECT_EQ(count("Broken heart"), 1) << "made once";
        EXPECT_FALSE(state.ConfigGame.isInteracting) << "control is back";
    }
}

TEST_F(KillFixture, KillingHerFollowerLetsHerGo) {
    build();
    // Following is stored twice, on the student and in the shared state. Both must be cleared, or
    // the game would still believe that someone follows the player.
    v.npc->isFollowPlayer = true;
    state.ConfigGame.isNpcFollow = true;
    arm(Kind::Knife);
    v.death->Kill();
    EXPECT_FALSE(v.npc->isFollowPlayer);
    EXPECT_FALSE(state.ConfigGame.isNpcFollow);
}

TEST_F(KillFixture, AKillEndingDuringATeachersChaseLeavesHerFrozen) {
    build();
    arm(Kind::Heavy);
    double t0 = engine->time().now;
    v.death->Kill();
    // About 0.17 s, so the chase begins before the blow lands. The knock-out then runs on to its
    // usual end at 1.2 s, and the check comes at 1.5 s.
    frames(10);
    state.ConfigGame.isGameOver = true;  // a teacher saw it and runs at her
    until(t0, 1.5);
    EXPECT_FALSE(state.ConfigGame.isKilling);
    // The end of a kill normally gives the legs back, but during a game over it must leave them
    // off while still clearing isKilling.
    EXPECT_FALSE(k.legs->enabled());
}

TEST_F(KillFixture, TheCameraLooksAtTheHipsOnlyWhileTheKillShows) {
    OrbitRig* rig = nullptr;
    KillManager* manager = nullptr;
    Object *usual = nullptr, *hipsLook = nullptr;
    // The manager depends only on isKilling, so this scene has no killer or victim and the test
    // switches the flag itself.
    open("School", [&](Scene& s) {
        rig = &s.create("Free Look").add<OrbitRig>();
        usual = &s.create("Cam look");
        hipsLook = &s.create("Hips look");
        rig->lookAt = usual;
        manager = &s.create("Kills").add<KillManager>();
        manager->_freeLook = rig;
        manager->_camLook = usual;
        manager->_hipsLook = hipsLook;
    });
    frames(1);
    EXPECT_EQ(rig->lookAt.get(), usual);
    state.ConfigGame.isKilling = true;
    frames(1);
    EXPECT_EQ(rig->lookAt.get(), hipsLook);
    EXPECT_TRUE(manager->killing);
    rig->lookAt = usual;  // something else moves it meanwhile: the kill view holds
    frames(1);
    EXPECT_EQ(rig->lookAt.get(), hipsLook);
    state.ConfigGame.isKilling = false;
    frames(1);
    EXPECT_EQ(rig->lookAt.get(), usual);
    EXPECT_FALSE(manager->killing);
    // The usual target is restored once, in the frame the kill ends. After that another component
    // may aim the camera as it likes, even at the hips.
    rig->lookAt = hipsLook;
    frames(1);
    EXPECT_EQ(rig->lookAt.get(), hipsLook) << "once back, the manager leaves the rig alone";
}

TEST_F(KillFixture, TheHipsPassAHeldButtonOnToTheirStudent) {
    build();
    auto* hips = v.hips->get<HipsNpc>();
    EXPECT_EQ(hips->_npcParent.get(), v.root);
    // The hips are reached on a body, so she has to be dead first. The scripted death does it
    // without a timeline to wait for.
    v.death->InstaKill(false);
    struct Case {
        const char* button;
        bool forwarded;
    } cases[] = {{nullptr, false}, {names::kInteract, true}, {names::kY, true}, {names::kKill, false}};
    for (const Case& c : cases) {
        if (c.button) input().feedButton(c.button, true);
        frames(1);
        // Cleared after the frame and just before the call, so whatever is found afterwards was
        // set by the hips and not by something that ran during the frame.
        state.Prompt._promptBool = false;
        state.Prompt._promptFloat = 0;
        hips->ActivePullRagdoll();
        EXPECT_EQ(state.Prompt._promptBool, c.forwarded) << (c.button ? c.button : "nothing");
        EXPECT_EQ(state.Prompt._promptFloat > 0, c.forwarded) << (c.button ? c.button : "nothing");
        // Released again so that the next case has its own button alone; otherwise a forwarded one
        // would still be down when kKill is tried.
        if (c.button) input().feedButton(c.button, false);
    }
}

}  // namespace
