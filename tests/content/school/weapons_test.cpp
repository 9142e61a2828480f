// The school's weapons as a player meets them: each one's prompt shows the button that takes it, and
// the knife kill's blow lands on Kyoko's side too, with its spurt and its sound.
#include "content/kit/motions.h"
#include "core/config/config_game.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/targeting/targeting.h"
#include "eliminations/kill/kill.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/source.h"
#include "platform/render/effects.h"
#include "school_fixture.h"

namespace tov::testing {
namespace {

TEST_F(SchoolTest, EveryWeaponsPromptShowsTheButtonThatTakesIt) {
    open(false);
    int weapons = 0;
    for (Object* w : scene->findWithTag(names::kWeapon)) {
        auto* look = w->get<PromptLook>();
        ASSERT_NE(look, nullptr) << w->name();
        ASSERT_TRUE(look->_promptTemplate) << w->name();
        Object& prompt = scene->instantiate(look->_promptTemplate);
        auto* button = prompt.getInChildren<CheckPromptButton>(true);
        ASSERT_NE(button, nullptr) << w->name();
        EXPECT_EQ(button->_inputButtonName, names::kY) << w->name() << " is taken with Y";
        prompt.destroy();
        ++weapons;
    }
    EXPECT_EQ(weapons, 5);
}

TEST_F(SchoolTest, EveryStudentsKnifeKillLastsAsLongAsHerFall) {
    open(false);
    // The kill hands control back 0.4 s before her clip ends: without the clip it would end at once.
    int students = 0;
    for (Object* o : scene->objects()) {
        auto* death = o->get<KillScriptSolo>();
        if (!death) continue;
        ++students;
        ASSERT_TRUE(death->_knifeDeathClip) << o->name();
        ASSERT_TRUE(death->_knifeKillClip) << o->name();
        EXPECT_GT(death->_knifeDeathClip->length(), 1.5f) << o->name();
    }
    EXPECT_GE(students, 20);
}

TEST_F(SchoolTest, TheKnifeKillsBlowSpraysAndSoundsOnKyoko) {
    open(false);
    auto* clips = player->get<ClipPlayer>();
    auto* legs = player->get<VynController>();
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(legs, nullptr);
    ASSERT_TRUE(legs->_bloodParticleSystem && legs->_knifeStab);
    Object& spurt = *legs->_bloodParticleSystem;
    EXPECT_FALSE(spurt.activeSelf()) << "no spurt before the blow";

    // Her half of the kill, played as the kill plays it; the blow comes half a second in, and an
    // event nobody handles would be logged as an error (the fixture fails on any).
    for (int blow = 0; blow < 2; ++blow) {
        clips->setEnabled(true);
        clips->play(kit::kKnifeKillClip);
        play(33);
        ASSERT_TRUE(spurt.activeSelf()) << "blow " << blow;
        EXPECT_TRUE(legs->_knifeStab->isPlaying()) << "blow " << blow;
        int thrown = 0;
        for (auto* p : spurt.getAllInChildren<ParticleSystem>(true)) thrown += p->particleCount();
        EXPECT_GT(thrown, 0) << "blow " << blow << " throws its drops";
        clips->stop();
        clips->setEnabled(false);
        play(90);  // the drops fall and are gone before the next blow
    }
}

}  // namespace
}  // namespace tov::testing
