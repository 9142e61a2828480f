// Talking to students: the talk's timeline, what each choice earns and answers, following, the
// flight during a talk, the camera that frames her face, and the reputation meter.

#include "../people_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tov::testing {
namespace {

// Fixture for the talk tests: a school scene with Aoi and Mei standing 3 m apart, Kyoko as the
// player, and the shared game state. A test calls `build` first, opens a talk with one student,
// makes a choice by button or by name, then steps frames and reads the text, the flags and the
// player's controls. Time moves at 60 frames a second, so the checks on seconds below are really
// counts of frames.
struct TalkTest : GameFixture {
    People people;
    Talker aoi, mei;

    // `extra` runs inside the same scene build, after both students exist, so it can find "Mei"
    // and add a component to her before the first frame. The two frames at the end pass before a
    // test touches anything.
    void build(std::function<void(Scene&)> extra = {}) {
        open("School", [&](Scene& s) {
            people.build(s);
            aoi = people.student(s, "Aoi", {0, 0, 1.2f}, 1);
            mei = people.student(s, "Mei", {3, 0, 1.2f}, 2);
            if (extra) extra(s);
        });
        state.ConfigGame.GlobalTimeScale = 1;
        frames(2);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls a hair short of a whole
    // number does not lose one: 1.55 s gives 93 frames.
    void run(double secondsOfGame) { frames(int(secondsOfGame * 60 + 0.5)); }
    // Down for one frame and up for one, so the next press of the same button counts as a new one.
    // It costs two frames, about 0.03 s of the talk's timeline.
    void press(const char* button) {
        input().feedButton(button, true);
        frames(1);
        input().feedButton(button, false);
        frames(1);
    }
    /// Opens a talk with `t` and waits until the choices open.
    void openTalk(Talker& t) {
        t.talk->StartTalkVoid();
        // The choices open at 1.5 s, which is frame 90; 93 frames go just past it. A failed ASSERT
        // here leaves this helper, not the test that called it.
        run(1.55);
        ASSERT_TRUE(t.talk->isChat);
    }
    /// Runs until the talk with `t` has ended (at most `limit` seconds).
    double untilEnd(Talker& t, double limit = 20) {
        int n = 0;
        // Reaching the limit is not a failure here: the default gives up after 1200 frames and
        // returns 20, so a caller that cares has to check the time or `isTalking` itself.
        while (t.talk->isTalking && n < limit * 60) {
            frames(1);
            ++n;
        }
        return n / 60.0;
    }
    /// Everything her answer typed, read when it is complete.
    std::string answerOf(Talker& t, const std::string& choice) {
        openTalk(t);
        // Chooses by name, with no button involved. The talk is run to its end afterwards, so a
        // test can call this several times in a row.
        t.talk->SenteneChoose(choice);
        return answerNow(t);
    }
    /// Runs the talk with `t` to its end and gives her answer.
    std::string answerNow(Talker& t) {
        std::string last;
        while (t.talk->isTalking) {
            // `rfind` with position 0 can match only at the start, so this asks whether the line
            // begins with "answer"; Kyoko's own line and "Ok!" do not count. The text is gone once
            // the talk ends, which is why the last match is kept. If nothing matched, the result
            // is empty.
            if (t.text->visibleCodePoints > 0 && t.text->text.rfind("answer", 0) == 0) last = t.text->text;
            frames(1);
        }
        return last;
    }
    // An empty label counts as 0 whatever its visible count still says.
    int shown(const Talker& t) const { return t.text->text.empty() ? 0 : t.text->visibleCodePoints; }
};

// Walks one greeting through its whole timeline. Counted from the choice: 1 s of silence, about
// 0.7 s to type 12 characters, 2 s of rest, about 0.5 s for the 8 characters of "answer 0", then 2
// s more, so the talk ends a little after 6 s.
TEST_F(TalkTest, ATalkFreezesThePlayerOpensItsChoicesAfterOneAndAHalfSecondsAndTypesBothLines) {
    build();
    // A value of the test's own, so that finding 3 again at the end shows the talk put back what
    // it found.
    people.lens->depthOfField.focusDistance = 3;
    aoi.talk->StartTalkVoid();
    EXPECT_TRUE(aoi.talk->isTalking);
    EXPECT_TRUE(state.ConfigGame.isInteracting);
    EXPECT_TRUE(state.ConfigGame.isNpcTalking);
    EXPECT_FALSE(people.legs->enabled());
    EXPECT_TRUE(aoi.panel->activeSelf());
    EXPECT_FLOAT_EQ(people.lens->depthOfField.focusDistance, 1);
    EXPECT_FLOAT_EQ(people.lens->depthOfField.aperture, 15);
    // No frame has run since the start, so the camera has to jump to its place within the call
    // itself.
    EXPECT_LT(distance(people.camera->object().position(), aoi.talk->_camPosition->position()), 0.01f);

    // The choices stay locked for the first 1.5 s: a press then chooses nothing.
    run(1.3);
    // 78 frames have run, short of the 90 that open the choices. The press and the next 0.3 s
    // bring the count to 98, past the opening.
    EXPECT_FALSE(aoi.talk->isChat);
    press(names::kY);
    EXPECT_TRUE(aoi.talk->isTalking);
    EXPECT_TRUE(aoi.talk->LookLock);
    run(0.3);
    ASSERT_TRUE(aoi.talk->isChat);

    press(names::kY);
    EXPECT_FALSE(aoi.talk->isChat);
    EXPECT_EQ(aoi.talk->ChooseText, 0);
    EXPECT_TRUE(aoi.panel->get<Animator>()->getBool("Close"));

    // One second of silence, then "Hello there!" at one character every 0.06 s.
    run(0.9);
    // The press took two frames and this run 54, so 0.93 s have passed since the choice and the
    // silence still holds.
    EXPECT_EQ(shown(aoi), 0);
    run(0.1 + 0.3);
    // 80 frames after the choice, typing has run for about 0.33 s, which is 5 characters at 0.06
    // s. The bounds leave room for a frame or two either way.
    EXPECT_GE(shown(aoi), 4);
    EXPECT_LE(shown(aoi), 7);
    EXPECT_TRUE(people.playerAnim->getBool("Hi"));
    EXPECT_EQ(people.voice->clip, aoi.talk->_kyokoVoiceLines[0]);
    run(0.6);
    EXPECT_EQ(shown(aoi), 12);
    EXPECT_FALSE(aoi.panel->activeSelf());  // closed 1.5 s after the choice
    EXPECT_EQ(aoi.text->text, "Hello there!");

    // The line stays 2 s, then her answer is typed and the talk ends 2 s after it.
    run(1.6);
    // About 3.5 s after the choice; the line was complete near 1.7 s and rests until about 3.7 s.
    // The next half second crosses that point.
    EXPECT_EQ(aoi.text->text, "Hello there!");
    run(0.5);
    EXPECT_EQ(aoi.text->text, "answer 0");
    EXPECT_FALSE(people.playerAnim->getBool("Hi"));
    EXPECT_TRUE(aoi.anim->getBool("Hi"));
    EXPECT_EQ(people.voice->clip, aoi.talk->_npcVoiceLines[0]);
    EXPECT_EQ(state.ReputationSystem.reputationInt, 10);
    run(1.5);
    EXPECT_TRUE(aoi.talk->isTalking);
    double rest = untilEnd(aoi);
    // 5.5 s have passed and the end is due a little after 6 s, so roughly 0.7 s should remain.
    EXPECT_GT(rest, 0.3);
    EXPECT_LT(rest, 1.2);

    EXPECT_TRUE(aoi.text->text.empty());
    EXPECT_FALSE(state.ConfigGame.isInteracting);
    EXPECT_FALSE(state.ConfigGame.isNpcTalking);
    EXPECT_TRUE(people.legs->enabled());
    EXPECT_TRUE(people.rig->enabled());
    EXPECT_FALSE(aoi.anim->getBool("Hi"));
    EXPECT_FLOAT_EQ(people.lens->depthOfField.focusDistance, 3);
    EXPECT_FLOAT_EQ(people.lens->depthOfField.aperture, 6);
}

// The countdown starts when the choices open at 1.5 s, not when the talk starts. Running out
// counts as choice 3, the same as saying goodbye.
TEST_F(TalkTest, FiveSecondsWithoutAChoiceSayGoodbye) {
    build();
    openTalk(aoi);
    run(4.8);
    EXPECT_TRUE(aoi.talk->isChat);
    // 4.85 of the 5 seconds are gone, so 3 percent is left and the timer reads just above zero.
    // The next 0.3 s take it past the end.
    EXPECT_LT(aoi.timer->value(), 0.1f);
    EXPECT_GT(aoi.timer->value(), 0.0f);
    run(0.3);
    EXPECT_FALSE(aoi.talk->isChat);
    EXPECT_EQ(aoi.talk->ChooseText, 3);
    EXPECT_EQ(answerNow(aoi), "answer 3");
}

TEST_F(TalkTest, TheKeysChooseLikeTheButtons) {
    struct Case {
        const char* key;
        int choice;
    } cases[] = {{"W", 0}, {"A", 1}, {"D", 2}, {"S", 3}};
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        openTalk(aoi);
        input().feedKey(c.key, true);
        frames(1);
        input().feedKey(c.key, false);
        frames(1);
        EXPECT_FALSE(aoi.talk->isChat);
        EXPECT_EQ(aoi.talk->ChooseText, c.choice);
        // A talk takes one choice, so this one has to finish before the next key gets its own.
        untilEnd(aoi);
        // A granted request sets two flags, one on her and one in the shared state; both are
        // cleared so that the last key is tried with nobody following.
        if (aoi.npc->isFollowPlayer) {  // the follow request was granted: let her go again
            aoi.npc->isFollowPlayer = false;
            state.ConfigGame.isNpcFollow = false;
        }
    }
}

TEST_F(TalkTest, SpeedingUpTypesTheRestOfTheLineEightTimesFasterOncePerLine) {
    build();
    aoi.talk->PlayerSentences[3] = "A rather long goodbye, typed out slowly.";  // 40 characters
    openTalk(aoi);
    aoi.talk->SenteneChoose("Bye");
    // One second of silence and 0.2 s of typing: about three characters are out when the button is
    // pressed.
    run(1.2);
    ASSERT_GT(shown(aoi), 0);
    press(names::kInteract);
    EXPECT_TRUE(aoi.talk->increasedTextSpeed);
    EXPECT_FLOAT_EQ(aoi.talk->DialogueSpeed, 0.06f * 0.125f);
    // At the normal pace the rest of the line would need about 2 s; sped up it is out well within one.
    int n = 0;
    while (shown(aoi) < 40 && n < 300) frames(1), ++n;
    // Some 37 characters at 0.0075 s need under 20 frames, and even one character a frame would
    // fit. At the normal pace it would take over 130.
    EXPECT_LT(n, 50);

    // The answer starts at the normal pace again, and the skip button speeds it up once.
    n = 0;
    while (aoi.text->text != "answer 3" && n < 300) frames(1), ++n;
    ASSERT_EQ(aoi.text->text, "answer 3");
    EXPECT_FALSE(aoi.talk->increasedTextSpeed);
    EXPECT_FLOAT_EQ(aoi.talk->DialogueSpeed, 0.06f);
    aoi.talk->OnSkipButtonClick();
    EXPECT_FLOAT_EQ(aoi.talk->DialogueSpeed, 0.0075f);
    // Put back by hand so that a second speed-up would show: if the click acted, the next check
    // would find 0.0075.
    aoi.talk->DialogueSpeed = 0.06f;  // a second click on the same line changes nothing
    aoi.talk->OnSkipButtonClick();
    EXPECT_FLOAT_EQ(aoi.talk->DialogueSpeed, 0.06f);
}

// Greeting and compliment are counted apart and for each student apart. Aoi gives 10 + 10, her
// repeats and the goodbye add nothing, and Mei as Senpai gives 20 + 20, which makes 60. A repeat
// gets answer 4 with its own voice line.
TEST_F(TalkTest, GreetingsAndComplimentsEarnReputationOnceADayAndTwiceAsMuchFromSenpai) {
    build([&](Scene& s) { s.find("Mei")->add<Senpai>(); });
    EXPECT_EQ(answerOf(aoi, "Hi"), "answer 0");
    EXPECT_EQ(state.ReputationSystem.reputationInt, 10);
    EXPECT_EQ(answerOf(aoi, "Hi"), "answer 4");
    EXPECT_EQ(people.voice->clip, aoi.talk->_npcVoiceLines[4]);
    EXPECT_EQ(state.ReputationSystem.reputationInt, 10);
    EXPECT_EQ(answerOf(aoi, "Compliment"), "answer 1");
    EXPECT_EQ(answerOf(aoi, "Compliment"), "answer 4");
    EXPECT_EQ(answerOf(aoi, "Bye"), "answer 3");
    EXPECT_EQ(state.ReputationSystem.reputationInt, 20);

    EXPECT_EQ(answerOf(mei, "Hi"), "answer 0");
    EXPECT_EQ(answerOf(mei, "Compliment"), "answer 1");
    EXPECT_EQ(state.ReputationSystem.reputationInt, 60);
}

// The choice is kept from one talk to the next. "Dance" matches nothing, so the compliment's
// number 1 still stands, and as that compliment was already paid today the answer is number 4.
TEST_F(TalkTest, AnUnknownChoiceKeepsTheLastOne) {
    build();
    answerOf(aoi, "Compliment");
    EXPECT_EQ(answerOf(aoi, "Dance"), "answer 4");
    EXPECT_EQ(aoi.talk->ChooseText, 1);
}

TEST_F(TalkTest, SheFollowsFromMinusFortyNineAndRefusesFromMinusFifty) {
    struct Case {
        int reputation;
        bool follows;
        const char* answer;
    } cases[] = {{-49, true, "Ok!"}, {-50, false, "I think it's best if I don't do that"}, {30, true, "Ok!"}};
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        state.ReputationSystem.reputationInt = c.reputation;
        // Cleared so that a clip left from the case before cannot pass for her voice in this one.
        people.voice->clip = nullptr;
        std::string answer;
        openTalk(aoi);
        aoi.talk->SenteneChoose("Follow");
        bool herVoice = false;
        while (aoi.talk->isTalking) {
            // Text and voice change during the talk and the text is cleared at its end, so both
            // are watched on each frame instead of being read afterwards.
            if (aoi.text->text == c.answer) answer = c.answer;
            herVoice = herVoice || people.voice->clip == aoi.talk->_npcVoiceLines[2];
            frames(1);
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(herVoice, c.follows);  // a refusal is typed without her voice
        EXPECT_EQ(aoi.npc->isFollowPlayer, c.follows);
        EXPECT_EQ(state.ConfigGame.isNpcFollow, c.follows);
        EXPECT_EQ(state.ReputationSystem.reputationInt, c.reputation);
        // The next case must start with nobody following, since a standing follower changes what
        // the request does.
        aoi.npc->isFollowPlayer = false;
        state.ConfigGame.isNpcFollow = false;
    }
}

TEST_F(TalkTest, OneFollowerAtATimeAndTheFollowerIsLetGoWithoutAWord) {
    build([&](Scene& s) { s.create("Senpai").add<Senpai>(); });
    answerOf(aoi, "Follow");
    ASSERT_TRUE(aoi.npc->isFollowPlayer);
    ASSERT_TRUE(state.ConfigGame.isNpcFollow);

    // Another student cannot be asked while Aoi follows.
    openTalk(mei);
    press(names::kKill);
    // The press is ignored, not refused: the choices stay open and the talk still waits, so
    // another button has to bring it to an end.
    EXPECT_TRUE(mei.talk->isChat);
    press(names::kA);
    untilEnd(mei);
    EXPECT_FALSE(mei.npc->isFollowPlayer);

    // Asked again, Aoi stops following; neither line is typed and nobody speaks.
    openTalk(aoi);
    // Cleared after the talk has opened and before the request, so whatever plays from the choice
    // onwards would be noticed.
    people.voice->clip = nullptr;
    press(names::kKill);
    EXPECT_EQ(aoi.talk->ChooseText, 2);
    bool typed = false;
    while (aoi.talk->isTalking) {
        // Remembers whether text appeared on some frame; a look after the loop would find the
        // label empty in either case.
        typed = typed || !aoi.text->text.empty();
        frames(1);
    }
    EXPECT_FALSE(typed);
    EXPECT_EQ(people.voice->clip, nullptr);
    EXPECT_FALSE(aoi.npc->isFollowPlayer);
    EXPECT_FALSE(state.ConfigGame.isNpcFollow);

    // Now Mei may be asked.
    openTalk(mei);
    press(names::kKill);
    EXPECT_FALSE(mei.talk->isChat);
    EXPECT_EQ(mei.talk->ChooseText, 2);
}

TEST_F(TalkTest, SenpaiCannotBeAskedToFollow) {
    build([&](Scene& s) { s.find("Mei")->add<Senpai>(); });
    openTalk(mei);
    press(names::kKill);
    EXPECT_TRUE(mei.talk->isChat);
    // 0 is the number of the greeting too, so this alone proves little; the choices still being
    // open is what shows that nothing was chosen.
    EXPECT_EQ(mei.talk->ChooseText, 0);
}

TEST_F(TalkTest, AFlightAfterTheChoiceStartsNoSecondAnswerAndGivesControlBackOnce) {
    build();
    openTalk(aoi);
    press(names::kY);
    run(1.3);  // Kyoko is saying hello
    ASSERT_GT(shown(aoi), 0);
    // She flees about 1.3 s after the choice, while "Hello there!" is being typed. The greeting
    // has to run on to its own answer, with no goodbye started beside it.
    aoi.npc->GoAway(true);

    std::vector<std::string> answers;
    int giveBacks = 0;
    bool wasFrozen = !people.legs->enabled();
    while (aoi.talk->isTalking) {
        frames(1);
        const std::string& t = aoi.text->text;
        // An answer stands for many frames but is entered once. A goodbye begun by the flight
        // would add "answer 3" as a second entry.
        if (t.rfind("answer", 0) == 0 && (answers.empty() || answers.back() != t)) answers.push_back(t);
        // Counts the changes from frozen to free. Two endings of the same talk could give control
        // back twice, which the final state alone would not show.
        if (wasFrozen && people.legs->enabled()) ++giveBacks;
        wasFrozen = !people.legs->enabled();
    }
    EXPECT_EQ(answers, std::vector<std::string>{"answer 0"});
    EXPECT_EQ(state.ReputationSystem.reputationInt, 10);
    EXPECT_EQ(giveBacks, 1);
    EXPECT_FALSE(state.ConfigGame.isNpcTalking);

    // Nothing of the talk is left to end it again: whatever freezes her next stays in charge.
    people.legs->setEnabled(false);
    // Six seconds give a leftover ending time to show itself by switching the legs back on.
    run(6);
    EXPECT_FALSE(people.legs->enabled());
    EXPECT_FALSE(aoi.talk->enabled());  // no more talks with a fleeing student
}

// The first talk shows that a choice binds only its own talk: the compliment is accepted in the
// second one, and "Bye" in the middle of its line is not. The total is 10 + 10.
TEST_F(TalkTest, ASecondChoiceInTheSameTalkIsIgnored) {
    build();
    EXPECT_EQ(answerOf(aoi, "Hi"), "answer 0");
    openTalk(aoi);
    aoi.talk->SenteneChoose("Compliment");
    run(1.3);
    aoi.talk->SenteneChoose("Bye");
    EXPECT_EQ(aoi.talk->ChooseText, 1);
    EXPECT_EQ(answerNow(aoi), "answer 1");
    EXPECT_EQ(state.ReputationSystem.reputationInt, 20);
}

TEST_F(TalkTest, AFlightWhileTheChoicesOpenSaysGoodbyeAndTheChoicesNeverOpen) {
    build();
    aoi.talk->StartTalkVoid();
    run(0.5);
    aoi.npc->GoAway(false);
    // The goodbye is chosen inside `GoAway`, before another frame runs.
    EXPECT_EQ(aoi.talk->ChooseText, 3);
    run(1.5);
    // Two seconds after the start, past the 1.5 s at which the choices would have opened.
    EXPECT_FALSE(aoi.talk->isChat);
    untilEnd(aoi);
    EXPECT_TRUE(people.legs->enabled());
    EXPECT_FALSE(state.ConfigGame.isInteracting);
}

// The end of a talk normally switches the legs back on; with the game over it leaves them off but
// still clears the interacting flag.
TEST_F(TalkTest, ATalkEndingDuringAChaseLeavesThePlayerFrozen) {
    build();
    openTalk(aoi);
    press(names::kA);
    state.ConfigGame.isGameOver = true;  // a teacher has begun her chase
    untilEnd(aoi);
    EXPECT_FALSE(people.legs->enabled());
    EXPECT_FALSE(state.ConfigGame.isInteracting);
}

TEST_F(TalkTest, StopTalkEndsTheTalkAndOffersNoMoreTalksWithHer) {
    build();
    // "Sit" is true when the talk opens and is switched off just before the stop, so finding it
    // true afterwards shows that `StopTalk` set it back.
    aoi.anim->setBool("Sit", true);
    openTalk(aoi);
    aoi.anim->setBool("Sit", false);
    aoi.talk->StopTalk();
    EXPECT_FALSE(aoi.talk->isTalking);
    EXPECT_TRUE(aoi.anim->getBool("Sit"));
    EXPECT_TRUE(people.legs->enabled());
    EXPECT_FALSE(state.ConfigGame.isNpcTalking);
    // After a stop, a new start changes neither the talk nor the shared flags, so the player
    // cannot be frozen by a talk that does not begin.
    aoi.talk->StartTalkVoid();
    EXPECT_FALSE(aoi.talk->isTalking);
    EXPECT_FALSE(state.ConfigGame.isInteracting);
}

// Her object goes while Kyoko's line is running, so the rest of the timeline cannot free the
// player. Legs, camera rig and both flags must come back all the same, and a talk with Mei must
// open normally.
TEST_F(TalkTest, AStudentTakenAwayMidTalkLeavesThePlayerFree) {
    build();
    openTalk(aoi);
    aoi.talk->SenteneChoose("Hi");
    run(1.2);
    ASSERT_TRUE(aoi.talk->isTalking);
    EXPECT_FALSE(people.legs->enabled());
    aoi.root->destroy();
    run(0.5);
    EXPECT_TRUE(people.legs->enabled());
    EXPECT_TRUE(people.rig->enabled());
    EXPECT_FALSE(state.ConfigGame.isInteracting);
    EXPECT_FALSE(state.ConfigGame.isNpcTalking);
    // The next talk opens as any talk does.
    openTalk(mei);
    EXPECT_TRUE(mei.talk->isTalking);
}

// ---- The camera ----

// The layer the talk camera may not see through, and a box of it.
constexpr int kWallLayer = 4;
// `at` is the middle of the box and `size` its full edge lengths. The walls block the view only
// once a test has put their layer into `viewBlockers`.
Object& wallAt(Scene& s, Vec3 at, Vec3 size) {
    Object& w = s.create("Wall");
    w.setLayer(kWallLayer);
    w.setPosition(at);
    w.add<BoxCollider>().size = size;
    return w;
}

// Measures the shot from Aoi's head: where the camera really stands against the place set for it.
// Both move as she turns, so the tests take the distances anew on each frame.
struct TalkCameraTest : TalkTest {
    PhysicsWorld& physics() { return engine->scene()->system<PhysicsWorld>(); }
    /// Whether the camera sees Aoi's face with nothing of the wall's layer between.
    bool seesHerFace() {
        Vec3 eye = people.camera->object().position(), face = aoi.talk->_head->position();
        // The ray stops at her face, so a wall behind her does not count as hiding it.
        return !physics().raycast(eye, face - eye, distance(eye, face), 1u << kWallLayer).has_value();
    }
    float fromFace() { return distance(people.camera->object().position(), aoi.talk->_head->position()); }
    float placeFromFace() {
        return distance(aoi.talk->_camPosition->position(), aoi.talk->_head->position());
    }
};

TEST_F(TalkCameraTest, AWallBetweenHerFaceAndTheCamerasPlaceIsFramedAroundNotThrough) {
    // Her face is at (0, 1.5, 1.2) and the camera's place at (0.8, 1.6, 0); the block stands between.
    build([](Scene& s) { wallAt(s, {0.4f, 1.55f, 0.6f}, {0.4f, 0.4f, 0.4f}); });
    aoi.talk->viewBlockers = 1u << kWallLayer;
    Vec3 place = aoi.talk->_camPosition->position();
    // Guards the test itself: if the block did not hide her face from the set place, the checks
    // below would pass without the camera having to move.
    ASSERT_TRUE(physics().raycast(place, aoi.talk->_head->position() - place, 2, 1u << kWallLayer))
        << "the block hides her face from the place set";
    aoi.talk->StartTalkVoid();
    // She and Kyoko turn to each other for the whole talk; at no frame is the face behind the block,
    // and the shot stays as wide as the one set.
    for (int f = 0; f < 240 && aoi.talk->LookLock; ++f) {
        // Checked before the first frame is stepped, so the opening shot counts too. The loop
        // lasts at most 4 s, well before an unanswered talk says goodbye at 6.5 s.
        ASSERT_TRUE(seesHerFace()) << "frame " << f;
        // The set place is about 1.45 m from her face at the start, so the camera may go round the
        // block but not simply move in close: it has to stay between about 1.2 and 1.7 m.
        EXPECT_NEAR(fromFace(), placeFromFace(), 0.25f) << "frame " << f;
        frames(1);
    }
}

TEST_F(TalkCameraTest, WalledInOnEverySideTheCameraComesInBeforeTheNearestWall) {
    build([](Scene& s) {
        Vec3 face{0, 1.5f, 1.2f};
        // Four panels, 3 m wide and high, stand 0.7 m from her face on each side. The camera's
        // place, 1.45 m away, lies outside them.
        for (Vec3 side : {Vec3(0.7f, 0, 0), Vec3(-0.7f, 0, 0), Vec3(0, 0, 0.7f), Vec3(0, 0, -0.7f)})
            wallAt(s, face + side, side.x != 0 ? Vec3(0.1f, 3, 3) : Vec3(3, 3, 0.1f));
    });
    aoi.talk->viewBlockers = 1u << kWallLayer;
    aoi.talk->StartTalkVoid();
    for (int f = 0; f < 60; ++f) {
        ASSERT_TRUE(seesHerFace()) << "frame " << f;
        // The panels are 0.1 m thick, so their inner sides are 0.65 m from her face and the camera
        // has to stay nearer than that. The lower bound keeps it from ending up in her face.
        EXPECT_LT(fromFace(), 0.65f) << "frame " << f;
        EXPECT_GT(fromFace(), 0.3f) << "frame " << f;
        frames(1);
    }
}

TEST_F(TalkCameraTest, WithAClearViewTheCameraStandsWhereItIsSet) {
    build([](Scene& s) { wallAt(s, {0, 1.5f, 4}, {3, 3, 0.1f}); });  // behind her, out of the way
    aoi.talk->viewBlockers = 1u << kWallLayer;
    aoi.talk->StartTalkVoid();
    auto offPlace = [&] {
        return distance(people.camera->object().position(), aoi.talk->_camPosition->position());
    };
    EXPECT_LT(offPlace(), 0.01f);
    // It follows the place as she turns to Kyoko, and settles there.
    frames(90);
    // The place moves while she turns, so the camera gets 1.5 s to settle and a wider margin than
    // at the start.
    EXPECT_LT(offPlace(), 0.05f);
}

// ---- The reputation meter ----

struct MeterTest : TalkTest {
    ReputationSystem* meter = nullptr;
    Slider* slider = nullptr;
    Label* number = nullptr;
    UiImage* stage = nullptr;
    Object* warning = nullptr;
    std::vector<ImagePtr> pictures;

    // Builds the meter and its widgets under "Widgets" and links them inside the scene build,
    // before the first frame. State that the meter should start from has to be set before this
    // call.
    void buildMeter() {
        build([&](Scene& s) {
            Object& layer = *s.find("Widgets");
            Object& o = s.create("Reputation", &layer);
            o.add<UiRect>();
            meter = &o.add<ReputationSystem>();
            Object& sl = s.create("Slider", &o);
            sl.add<UiRect>();
            slider = &sl.add<Slider>();
            Object& n = s.create("Number", &o);
            n.add<UiRect>();
            number = &n.add<Label>();
            Object& st = s.create("Stage", &o);
            st.add<UiRect>();
            stage = &st.add<UiImage>();
            warning = &s.create("Warning", &o);
            // Three separate images, because the stage is checked by comparing pointers; their
            // content does not matter.
            pictures = {std::make_shared<Image>(1, 1), std::make_shared<Image>(1, 1),
                        std::make_shared<Image>(1, 1)};
            meter->reputationSlider = slider;
            meter->reputationText = number;
            meter->reputationStageImage = stage;
            meter->reputationSpritesStages = pictures;
            meter->reputationWarning = warning;
        });
    }
};

TEST_F(MeterTest, TheDayStartsFromTheSavedReputation) {
    state.WeekSystemScript.reputationSave = 35;
    // A different value left in the running state, to show that the saved 35 replaces it when the
    // meter starts.
    state.ReputationSystem.reputationInt = 80;
    buildMeter();
    EXPECT_EQ(state.ReputationSystem.reputationInt, 35);
    EXPECT_FLOAT_EQ(slider->minValue, -100);
    EXPECT_FLOAT_EQ(slider->maxValue, 100);
    EXPECT_FLOAT_EQ(slider->value(), 35);
    EXPECT_EQ(number->text, "35");
}

TEST_F(MeterTest, AGainPastTheTopShowsForOneFrameThenIsClamped) {
    buildMeter();
    // What a compliment from Senpai adds when the reputation stands at 95.
    state.ReputationSystem.reputationInt = 95 + 20;
    frames(1);
    // Within one frame the meter writes the number first and clamps afterwards, so the label shows
    // 115 while the state already holds 100. The label catches up a frame later.
    EXPECT_EQ(number->text, "115");
    EXPECT_EQ(state.ReputationSystem.reputationInt, 100);
    frames(1);
    EXPECT_EQ(number->text, "100");
    state.ReputationSystem.reputationInt = -130;
    frames(1);
    EXPECT_EQ(state.ReputationSystem.reputationInt, -100);
}

// The stages change at -50 and 50: up to -50 is stage 0, from -49 to 49 stage 1, from 50 on stage
// 2. The warning needs a running talk as well as a reputation of -50 or less, the same bound at
// which a student refuses to follow.
TEST_F(MeterTest, TheStagePictureAndTheWarningFollowTheReputation) {
    struct Case {
        int reputation;
        int stage;
    } cases[] = {{-100, 0}, {-50, 0}, {-49, 1}, {0, 1}, {49, 1}, {50, 2}, {100, 2}};
    buildMeter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        state.ReputationSystem.reputationInt = c.reputation;
        // Each value is first shown with no talk running, where even -100 must not raise the
        // warning; the talk flag is then the one thing that changes.
        state.ConfigGame.isNpcTalking = false;
        frames(1);
        EXPECT_EQ(stage->image, pictures[c.stage]);
        EXPECT_FALSE(warning->activeSelf());
        state.ConfigGame.isNpcTalking = true;
        frames(1);
        EXPECT_EQ(warning->activeSelf(), c.reputation < -49);
    }
    state.ConfigGame.isNpcTalking = false;
}

}  // namespace
}  // namespace tov::testing
