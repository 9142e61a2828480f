// Senpai's nearness and verdicts, and the game over: its phases, who vanishes when, where the
// camera looks, and the retry that keeps the week's records.

#include "../people_scene.h"
#include "core/talk/talk_npc.h"
#include "eliminations/weapons/weapons.h"

namespace tov::testing {
namespace {

// A school day with the player, Senpai, two students, a teacher and a game over, all linked by
// hand. The pointers belong to the scene built last and are filled in again by each run of the
// builder.
struct SenpaiTest : GameFixture {
    People people;
    Ending ending;
    Object* senpai = nullptr;
    Senpai* rule = nullptr;
    std::vector<Object*> students;
    Object* teacher = nullptr;
    WeaponInventory* inventory = nullptr;
    int builds = 0;

    // The animator with its switches is part of every person here, since the game over sets and
    // the tests read such values.
    Object& person(Scene& s, const char* name, const char* tag, Vec3 at) {
        Object& o = s.create(name);
        o.setTag(tag);
        o.setPosition(at);
        o.add<Animator>().setController(personSwitches());
        return o;
    }

    void build() {
        // The engine runs this builder again when the day is reloaded, long after build() has
        // returned. It may therefore use members but no local variable of build(), and it must
        // refill every pointer, or the tests would go on with objects of the old scene.
        auto school = [&](Scene& s) {
            ++builds;
            people = {};
            people.build(s);
            inventory = &people.player->add<WeaponInventory>();
            ending = {};
            // Takes the people just built, so it has to come after them; Senpai in turn needs the
            // finished game over.
            ending.build(s, people);
            senpai = &person(s, "Senpai", names::kStudent, {10, 0, 0});
            rule = &senpai->add<Senpai>();
            rule->_gameOver = ending.over;
            students = {&person(s, "Aoi", names::kStudent, {20, 0, 0}),
                        &person(s, "Mei", names::kStudent, {22, 0, 0})};
            teacher = &person(s, "Teacher", names::kTeacher, {30, 0, 0});
            // The order of these four children counts: the teacher's test takes child 2 as the
            // point looked at and child 3 as the camera's place. The first two keep those indices
            // right.
            s.create("Look", teacher);
            s.create("Place", teacher);
            s.create("Teacher look", teacher).setPosition({30, 1.5f, 0});
            // World coordinates: the teacher stands at z = 0, so the camera's place is 2 m in
            // front of her along z, at 1.6 m height.
            s.create("Teacher place", teacher).setPosition({30, 1.6f, 2});
            s.create("Meter").add<ReputationSystem>();
        };
        open("School", school);
        // An almost empty scene, there so that going to the main menu has something to load.
        engine->addScene(names::kMainMenu, [](Scene& s) -> LoadTask {
            s.create("Menu");
            co_return;
        });
        state.ConfigGame.GlobalTimeScale = 1;
        frames(2);
    }
    // Rounds to the nearest frame at 60 a second: 2.27 s is 136.2 frames and runs 136.
    void run(double s) { frames(int(s * 60 + 0.5)); }
    void playerAt(Vec3 p) { people.player->setPosition(p); }
};

TEST_F(SenpaiTest, WithinFourMetresSheIsShyAndPutsHerWeaponAwayAndStepsOutOfItOnce) {
    build();
    inventory->_weaponString = "Right";
    // Senpai stands at (10, 0, 0), so these positions are 4.2 m, 3.8 m and then 6 m from him, on
    // either side of the 4 m border.
    playerAt({10, 0, 4.2f});
    frames(1);
    EXPECT_FALSE(state.Senpai.ActiveNear);
    EXPECT_FALSE(people.playerAnim->getBool("Shy"));
    EXPECT_EQ(inventory->_weaponString, "Right");

    playerAt({10, 0, 3.8f});
    frames(1);
    EXPECT_TRUE(state.Senpai.ActiveNear);
    EXPECT_TRUE(people.playerAnim->getBool("Shy"));
    EXPECT_EQ(inventory->_weaponString, "Hand");

    playerAt({10, 0, 6});
    frames(1);
    EXPECT_FALSE(state.Senpai.ActiveNear);
    EXPECT_FALSE(people.playerAnim->getBool("Shy"));
    // Out of his reach, "Shy" is no longer his to clear.
    people.playerAnim->setBool("Shy", true);
    // "Shy" is cleared in the frame she steps out of range and not on each frame she is away, so
    // that other code can use the switch.
    frames(2);
    EXPECT_TRUE(people.playerAnim->getBool("Shy"));
}

TEST_F(SenpaiTest, HisNearnessEndsWithHimAndWithTheGameOver) {
    build();
    playerAt({10, 0, 2});
    frames(1);
    ASSERT_TRUE(state.Senpai.ActiveNear);
    ending.over->StartGameOver("Teacher Kill", *teacher);
    frames(1);
    EXPECT_FALSE(state.Senpai.ActiveNear);

    // A new scene for the second way to end it: this time he is destroyed while the flag is set,
    // and it must not stay behind in the shared record.
    build();
    playerAt({10, 0, 2});
    frames(1);
    ASSERT_TRUE(state.Senpai.ActiveNear);
    senpai->destroy();
    frames(1);
    EXPECT_FALSE(state.Senpai.ActiveNear);
}

TEST_F(SenpaiTest, HisVerdictsEndTheGameByCauseAndBloodLevel) {
    // A killing ends the game whatever the blood, blood does so from level 2 up, and any other
    // word does nothing. A null line stands for both no chat line and no game over.
    struct Case {
        const char* verdict;
        int blood;
        const char* line;  // the first chat line, or none
    } cases[] = {
        {"Kill", 0, "You killed a student? Stay away from me!"},
        {"Kill", 3, "You killed a student? Stay away from me!"},
        {"Blood", 0, nullptr},
        {"Blood", 1, nullptr},
        {"Blood", 2, "Did you hurt someone? Stay away from me!"},
        {"Blood", 3, "Did you hurt someone? Stay away from me!"},
        {"Stare", 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verdict) + " " + std::to_string(c.blood));
        build();
        state.BloodManager._blood = c.blood;
        rule->GameOver(c.verdict);
        EXPECT_EQ(ending.over->isGameOver, c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(people.chatLines(c.line), 1);
            EXPECT_EQ(ending.over->character.get(), senpai);
        }
    }
}

TEST_F(SenpaiTest, SenpaisGameOverRunsItsPhasesAndHeVanishesWithTheOthersAtThreeSeconds) {
    build();
    // These three are set beforehand so that the checks can see them undone. The clip player and
    // the chainsaw value change at once, "Drag" by the time the first phase is checked.
    people.player->get<ClipPlayer>()->setEnabled(true);
    people.playerAnim->setInt("ChainsawKill", 2);
    people.playerAnim->setBool("Drag", true);
    rule->GameOver("Kill");
    ASSERT_TRUE(ending.over->isGameOver);
    EXPECT_FALSE(people.player->get<ClipPlayer>()->enabled());
    EXPECT_EQ(people.playerAnim->getInt("Pose"), 1);
    EXPECT_EQ(people.playerAnim->getInt("ChainsawKill"), 0);
    EXPECT_EQ(people.camera->clear, Camera::Clear::Color);
    // The mask 1u << 3 has one bit set, so the camera draws layer 3 and nothing else, in front of
    // a plain colour.
    EXPECT_EQ(people.camera->cullingMask, 1u << 3);
    EXPECT_FALSE(people.lens->enabled());
    EXPECT_FLOAT_EQ(ending.music->pitch, 0.3f);
    EXPECT_FALSE(ending.hud->activeSelf());
    EXPECT_TRUE(senpai->activeSelf());
    for (Object* s : students) EXPECT_FALSE(s->activeSelf());

    // A second witness changes nothing.
    ending.over->StartGameOver("Teacher Kill", *teacher);
    EXPECT_EQ(ending.over->character.get(), senpai);
    EXPECT_TRUE(senpai->activeSelf());

    // From here the times add up from the verdict. This check comes at 1 s, inside the first
    // phase, which lasts 3 s.
    run(1);
    // The first phase shows him frightened, and the player can do nothing.
    EXPECT_TRUE(senpai->get<Animator>()->getBool("Scary"));
    EXPECT_FALSE(people.playerAnim->getBool("Drag"));
    EXPECT_FALSE(people.legs->enabled());
    EXPECT_FALSE(people.rig->object().activeSelf());
    EXPECT_LT(distance(people.camera->object().position(), ending.senpaiFWD->position()), 0.05f);
    people.legs->setEnabled(true);  // nothing else may give her back her legs
    frames(1);
    EXPECT_FALSE(people.legs->enabled());

    // With the extra frame above this is about 2.92 s, just before the first phase ends. The next
    // 0.2 s lead to about 3.12 s, just after it.
    run(1.9);
    EXPECT_FALSE(ending.over->inPlayer);
    EXPECT_TRUE(senpai->activeSelf());
    run(0.2);
    EXPECT_TRUE(ending.over->inPlayer);
    EXPECT_FALSE(senpai->activeSelf());
    EXPECT_EQ(people.chatLines("No... it's not what it looks like."), 1);
    EXPECT_EQ(people.voice->clip, ending.over->_kyokoVoiceLines[0]);
    // A second for the camera to settle on the player's place, at about 4.1 s.
    run(1);
    EXPECT_LT(distance(people.camera->object().position(), ending.playerFWD->position()), 0.05f);

    run(2.27);  // 6.4 s
    EXPECT_FALSE(people.playerAnim->getBool("Fall"));
    // Moves from about 6.38 s to 6.58 s, so the fall, the second line and the second voice clip
    // must come between the two.
    run(0.2);
    EXPECT_TRUE(people.playerAnim->getBool("Fall"));
    EXPECT_EQ(people.playerAnim->getInt("Pose"), 0);
    EXPECT_EQ(people.chatLines("Senpai will never love me."), 1);
    EXPECT_EQ(people.voice->clip, ending.over->_kyokoVoiceLines[1]);

    run(2.8);  // 9.4 s
    EXPECT_FALSE(ending.menu->activeSelf());
    // Moves from about 9.38 s to 9.58 s: the menu appears about three seconds after the fall.
    run(0.2);
    EXPECT_TRUE(ending.menu->activeSelf());
}

TEST_F(SenpaiTest, AKillEndingDuringTheGameOverGivesHerNotOneStep) {
    build();
    // Gives her legs back 2.5 s from now, as the end of a kill would. That falls inside the 4 s
    // run below, while the game over must keep them off.
    auto& back = engine->scene()->create("Kill's end").add<HandsLegsBack>();
    back.legs = people.legs;
    back.after = 2.5;
    rule->GameOver("Kill");
    ASSERT_TRUE(ending.over->isGameOver);
    // Run and forward are held down all the while, so even a short spell with working legs would
    // carry her off the spot.
    input().feedButton(names::kRun, true);
    input().feedAxis(names::kVertical, 1);
    Vec3 stood = people.player->position();
    run(4);
    input().feedAxis(names::kVertical, 0);
    input().feedButton(names::kRun, false);
    EXPECT_LT(distance(people.player->position(), stood), 0.005f);
    EXPECT_FALSE(people.legs->enabled());
}

TEST_F(SenpaiTest, ATeachersCatchHidesEveryStudentAtOnceAndShowsHerFirst) {
    build();
    ending.over->StartGameOver("Teacher Kill", *teacher);
    // No frame has run yet: the students, Senpai among them, are hidden inside the call itself.
    // The teacher stays until the first phase is over.
    EXPECT_FALSE(senpai->activeSelf());
    for (Object* s : students) EXPECT_FALSE(s->activeSelf());
    EXPECT_EQ(people.chatLines("This is unforgivable\u2026 I won\u2019t let you get away with this!"), 1);
    run(1);
    EXPECT_LT(distance(people.camera->object().position(), teacher->child(3)->position()), 0.05f);
    Vec3 looking = people.camera->object().forward();
    Vec3 toTarget = normalized(teacher->child(2)->position() - people.camera->object().position());
    // A dot product above 0.999 between unit vectors means the camera points within about 2.6
    // degrees of the target.
    EXPECT_GT(dot(looking, toTarget), 0.999f);
    // 3.1 s after the start, so the phase that shows her has ended and the player's has begun.
    run(2.1);
    EXPECT_FALSE(teacher->activeSelf());
    EXPECT_EQ(people.chatLines("No... it's not what it looks like."), 1);
}

TEST_F(SenpaiTest, TheCustomModesFemaleSenpaiIsShownForEveryCause) {
    // The last row is the telling one: in this mode, even with the female Senpai off, a teacher's
    // catch uses Senpai's place and not the teacher's own.
    struct Case {
        int female;
        bool byTeacher;
    } cases[] = {{1, false}, {1, true}, {0, true}};
    for (const Case& c : cases) {
        // Makes a number that names the row when a check fails: 10, 11 and 1.
        SCOPED_TRACE(c.female * 10 + c.byTeacher);
        build();
        state.MainMenu.Chapter = 8;
        prefs().setInt(names::kPrefFemaleSenpaiActive, c.female);
        if (c.byTeacher)
            ending.over->StartGameOver("Teacher Kill", *teacher);
        else
            rule->GameOver("Kill");
        run(1);
        Object* place = c.female ? ending.femaleFWD : ending.senpaiFWD;
        EXPECT_LT(distance(people.camera->object().position(), place->position()), 0.05f);
    }
}

TEST_F(SenpaiTest, RetryReloadsTheDayWithTheWeeksRecordsAsTheyWere) {
    // Set before build(), because the meter takes its starting value from the saved reputation, as
    // the check right after it shows.
    state.WeekSystemScript.dayCount = 3;
    state.WeekSystemScript.deadStudents = {4, 7};
    state.WeekSystemScript.reputationSave = 15;
    build();
    EXPECT_EQ(state.ReputationSystem.reputationInt, 15);
    // Changes the day's value but not the saved one, so after the retry 55 must be gone and 15
    // back.
    state.ReputationSystem.reputationInt = 55;  // the day went well until it didn't
    rule->GameOver("Kill");
    // The menu comes up at about 9.5 s, so 10 s are enough to reach it.
    run(10);
    ASSERT_TRUE(ending.menu->activeSelf());

    // Kept just to compare addresses after the reload; the old scene itself is not used again.
    Scene* before = engine->scene();
    ending.over->ResetDay();
    frames(2);
    EXPECT_NE(engine->scene(), before);
    EXPECT_EQ(engine->scene()->name(), "School");
    EXPECT_EQ(builds, 2);
    // This is the game over of the new scene: the builder ran a second time and replaced the
    // pointer.
    EXPECT_FALSE(ending.over->isGameOver);
    EXPECT_EQ(state.WeekSystemScript.dayCount, 3);
    EXPECT_EQ(state.WeekSystemScript.deadStudents, (std::vector<int>{4, 7}));
    EXPECT_EQ(state.WeekSystemScript.reputationSave, 15);
    EXPECT_EQ(state.ReputationSystem.reputationInt, 15);

    ending.over->GoToMainMenu();
    frames(2);
    EXPECT_EQ(engine->scene()->name(), names::kMainMenu);
}

}  // namespace
}  // namespace tov::testing
