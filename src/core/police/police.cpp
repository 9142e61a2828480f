/*
 * Takes a school day from the call to the police through to their verdict. CountdownScript runs
 * the clock and, at zero, asks PoliceSchool to let the police arrive; that step fixes the day's
 * evidence in the global state and loads the police scene. There PoliceManager plays the report as
 * one timed coroutine and leaves the player with a button to press. The evidence crosses between
 * scenes only through state.PoliceSchool, so it must be complete before the load begins.
 */
#include "core/police/police.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/names.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

bool gameOverRuns(const Ref<GameOver>& gameOver) { return gameOver && gameOver->isGameOver; }

// A missing object or animator is skipped, so the report runs on to its buttons even when a model
// is not wired up.
void setBool(const Ref<Object>& o, const char* name, bool value) {
    if (!o) return;
    if (auto* anim = o->get<Animator>()) anim->setBool(name, value);
}

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// --- PoliceSchool -------------------------------------------------------------------------------

void PoliceSchool::onFirstFrame() {
    auto& evidence = state.PoliceSchool;
    evidence.KyokoTotalKill = 0;
    evidence.BodiesInWater = 0;
    evidence.bodiesInSchool = 0;
    evidence.PlayerWithBlood = false;
}

void PoliceSchool::CallPolice() {
    if (isPoliceCalled || state.DayCycle.CurrentTime == names::kAfterSchool || gameOverRuns(gameOver)) return;
    // The countdown has no start call of its own: activating its object lets its frames run, and
    // the time is taken off there.
    if (_countdown) _countdown->object().setActive(true);
    isPoliceCalled = true;
}

void PoliceSchool::PoliceArrive() {
    // CountdownScript calls this on every frame once its count rests at 0, so the flag is what
    // keeps the evidence and the scene load to a single pass.
    if (isPoliceArrived || gameOverRuns(gameOver)) return;
    auto& evidence = state.PoliceSchool;
    evidence.PlayerWithBlood = state.BloodManager._blood > 0;
    // Bodies in water are reported apart from the rest: 3 kills with 1 body in water gives 2 found
    // in the school and 1 vanished.
    evidence.bodiesInSchool = evidence.KyokoTotalKill - evidence.BodiesInWater;
    start(TimerPoliceArrive());
    isPoliceArrived = true;
}

Sequence PoliceSchool::TimerPoliceArrive() {
    show(BlackScreen, true);
    state.WeekSystemScript.reputationSave = state.ReputationSystem.reputationInt;
    co_await seconds(2);
    engine().loadScene(names::kPoliceScene);
}

// --- CountdownScript ----------------------------------------------------------------------------

std::string CountdownScript::clockText(float seconds) {
    // 125.7 s gives 2 whole minutes and 5.7 s over, cut to "02:05"; a negative time gives "00:00".
    // From 100 minutes up the first field simply grows to three digits.
    const float left = std::max(0.0f, seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", int(std::floor(left / 60)),
                  int(std::floor(std::fmod(left, 60.0f))));
    return buf;
}

void CountdownScript::onFrame() {
    // Returning here skips the label as well, so the time and its text stop together.
    if (gameOverRuns(gameOver)) return;
    if (remainingTime > 0) remainingTime -= time().delta;
    // A count that lands on 0 exactly, or passes it, brings the police; the count then rests at 0.
    if (remainingTime <= 0) {
        remainingTime = 0;
        if (_policeSchool) _policeSchool->PoliceArrive();
    }
    if (countdownText)
        countdownText->text =
            strings().get(names::kTablePolice, "Police arrive in") + " " + clockText(remainingTime);
}

// --- PoliceManager ------------------------------------------------------------------------------

void PoliceManager::onFirstFrame() { start(PoliceIE()); }

// Hiding all of them first means at most one is ever on show; an index outside the list leaves
// them all hidden.
void PoliceManager::showPicture(int index) {
    for (const Ref<Object>& picture : Scenes) show(picture, false);
    if (index >= 0 && index < int(Scenes.size())) show(Scenes[index], true);
}

std::string PoliceManager::line(const char* key) const { return strings().get(names::kTablePolice, key); }

void PoliceManager::setLine(const std::string& s) {
    if (text) text->text = s;
}

// Each finding is optional and takes 5 s when it applies. Bodies alone never lead to arrest: with
// 2 bodies and no blood the report still ends at ContinueScreen. Blood ends the coroutine early,
// so the winning picture and that screen are not reached.
Sequence PoliceManager::PoliceIE() {
    const auto& evidence = state.PoliceSchool;
    co_await seconds(5);
    show(header, false);
    if (text) text->object().setActive(true);
    if (evidence.bodiesInSchool > 0) {
        showPicture(1);
        setLine(line("Police discover") + " " + std::to_string(evidence.bodiesInSchool) + " " +
                line("bodies scattered around the school"));
        co_await seconds(5);
    }
    if (evidence.BodiesInWater > 0) {
        showPicture(2);
        setLine(std::to_string(evidence.BodiesInWater) + " " +
                line("students have vanished without a trace"));
        co_await seconds(5);
    }
    if (evidence.PlayerWithBlood) {
        showPicture(3);
        setLine(line("Police discovered Kyoko's fingerprints"));
        show(Player, true);
        setBool(Player, "Refuse", true);
        co_await seconds(3);
        // Cleared before the arrest, which sets "Down" on the same animator; 3 s and 2 s keep this
        // picture up for 5 s like the others.
        setBool(Player, "Refuse", false);
        co_await seconds(2);
        PoliceGameOver();
        co_return;
    }
    showPicture(4);
    setLine(line("The police did not find any murder weapon"));
    show(Player, true);
    setBool(Player, "Wink", true);
    show(ContinueScreen, true);
}

void PoliceManager::PoliceGameOver() {
    showPicture(5);
    setLine(line("Kyoko has been arrested"));
    if (_camera) _camera->setLocalEuler({45, 0, 0});
    setBool(Player, "Down", true);
    show(GameOverScreen, true);
}

void PoliceManager::ContinueButton() {
    // One press moves the week on: further presses before the next scene opens change nothing.
    if (leaving_) return;
    leaving_ = true;
    auto& week = state.WeekSystemScript;
    // At 3 the count becomes 4 and one more school day opens; at 4 it stays put and the town
    // loads, with GoHome set beforehand for that scene to find.
    if (week.dayCount > 3) {
        state.GoToHome.GoHome = true;
        engine().loadScene(names::kTown);
    } else {
        week.dayCount += 1;
        engine().loadScene(names::kSchool);
    }
}

void PoliceManager::BackMainMenu() {
    // Shares its flag with ContinueButton, so whichever button is pressed first decides the next
    // scene.
    if (leaving_) return;
    leaving_ = true;
    engine().loadScene(names::kMainMenu);
}

}  // namespace tov
