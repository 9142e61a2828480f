/*
 * Carries the game from one school period to the next and then out of the school, through trigger
 * volumes and shared state. PlayerDesk turns the interact button into a timed class that changes
 * the period and sends the teachers to their desks, while its frame step eases the player into the
 * seat as long as Studying is set. After school GoToHome takes over and picks the next scene. On
 * the way to the town it sets state.GoToHome.GoHome, which TriggerHome requires and clears.
 */
#include "core/week/week_flow.h"

#include "core/clock/day_cycle.h"
#include "core/names.h"
#include "core/player/vyn_controller.h"
#include "core/police/police.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/teachers/teachers.h"
#include "eliminations/weapons/weapons.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov {

namespace {

// An empty handle is skipped, so a scene may leave any of these objects unset.
void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool isPlayer(const Collider& c) { return c.object().compareTag(names::kPlayer); }

}  // namespace

// --- PlayerDesk ---------------------------------------------------------------------------------

void PlayerDesk::onFirstFrame() { PoliceNotAvailable = false; }

// Can run again and again while she stands in the volume. StartClass sets isInteracting and delay,
// so a button still held does not start a second class.
void PlayerDesk::onTriggerStay(Collider& other) {
    if (!_player || &other.object() != _player.get()) return;
    if (state.DayCycle.CurrentTime == names::kAfterSchool) return;
    if (auto* vyn = _player->get<VynController>(); vyn && vyn->isCrouch) return;
    if (state.ConfigGame.isInteracting || delay) return;
    if (gameOver && gameOver->isGameOver) return;
    if (state.TortureNpcManager.isTortureStage) return;
    if (!input().button(names::kInteract)) return;
    stopAllSequences();
    start(StartClass());
}

void PlayerDesk::setSeated(bool seated) {
    // Both flags change before the player is looked up, so standing up frees isInteracting even
    // when the player is gone.
    Studying = seated;
    state.ConfigGame.isInteracting = seated;
    if (!_player) return;
    // Both controllers are off while she sits because onFrame then moves and turns her directly.
    if (auto* vyn = _player->get<VynController>()) vyn->setEnabled(!seated);
    if (auto* body = _player->get<CharacterController>()) body->setEnabled(!seated);
    if (auto* anim = _player->get<Animator>()) {
        if (seated) {
            anim->setBool("Walk", false);
            anim->setBool("Run", false);
        }
        anim->setBool("Sit", seated);
    }
}

void PlayerDesk::bringPolice() {
    if (PoliceSchool && PoliceSchool->isPoliceCalled && !PoliceNotAvailable) PoliceSchool->PoliceArrive();
}

Sequence PlayerDesk::StartClass() {
    delay = true;
    setSeated(true);
    if (_player)
        if (auto* weapons = _player->get<WeaponInventory>()) weapons->PutAway();

    // In any period but the two below there is no black screen and no period change; she gets up
    // at once and the teachers are still sent to their desks.
    const std::string period = state.DayCycle.CurrentTime;
    if (period == names::kBeforeClass) {
        show(_blackScreen, true);
        co_await seconds(2);
        // Comes while the screen is black and before ChangeTime, so the police are brought in the
        // period that is just ending.
        bringPolice();
        if (_dayCycle) _dayCycle->ChangeTime(names::kLunchTime);
        co_await seconds(2);
        show(_blackScreen, false);
    } else if (period == names::kLunchTime) {
        show(_blackScreen, true);
        co_await seconds(2);
        bringPolice();
        if (_dayCycle) _dayCycle->ChangeTime(names::kAfterSchool);
        show(_interactPrompt, false);
        show(_effect, false);
        co_await seconds(2);
        show(_blackScreen, false);
        // Hidden a second time in case either object was shown again during the 2 s wait.
        show(_interactPrompt, false);
        show(_effect, false);
        // The chapter objective's step from stage 2 to 3 at the last class comes with the chapters.
        if (state.MainMenu.Chapter == 3 && state.ArisuScript.currentPhase == 3)
            engine().loadScene(names::kArisuEnding);
    }

    setSeated(false);
    // Rebuilt after each class, so the list holds the teachers found this time and no handles from
    // the last one.
    teachers.clear();
    for (TeacherScript* t : scene().findAll<TeacherScript>()) {
        teachers.emplace_back(t);
        t->GoToDesk();
    }
    // With the two waits of 2 s above, a class can start again about 7 s after the last one began.
    co_await seconds(3);
    delay = false;
}

void PlayerDesk::onFrame() {
    if (!Studying || !_player) return;
    Object& p = *_player;
    // The share of the remaining way covered this frame: a frame of 0.02 s gives 0.2, and one of
    // 0.1 s or longer gives 1, which lands on the seat without overshooting.
    const float t = clamp01(time().delta * 10);
    if (PlayerPos) p.setPosition(lerp(p.position(), PlayerPos->position(), t));
    if (PlayerLook) {
        Vec3 toLook = PlayerLook->position() - p.position();
        // Standing on the look point leaves no direction to face, so the rotation is kept.
        if (glm::length(toLook) > 1e-5f) {
            Quat face = lookRotation(toLook);
            Quat q = glm::slerp(p.rotation(), face, t);
            // Only the turn about the vertical axis is kept.
            q.x = 0;
            q.z = 0;
            // Dropping x and z shortens the quaternion: w 0.8 with x 0.6 leaves length 0.8, which
            // is scaled back to 1.
            if (glm::length(q) > 1e-6f) q = glm::normalize(q);
            p.setRotation(q);
        }
    }
}

// --- GoToHome -----------------------------------------------------------------------------------

void GoToHome::onFrame() {
    if (Object* marker = object().child(0))
        marker->setActive(state.DayCycle.CurrentTime == names::kAfterSchool);
}

void GoToHome::onTriggerStay(Collider& other) {
    if (leaving_ || !isPlayer(other)) return;
    if (state.DayCycle.CurrentTime != names::kAfterSchool || state.ConfigGame.isInteracting) return;
    if (!input().button(names::kInteract)) return;
    // One exit per day: later steps before the next scene opens count nothing again.
    leaving_ = true;
    auto& week = state.WeekSystemScript;
    // Tested first, so a kidnapping goes ahead of the day count and leaves it unchanged.
    if (state.SuitcaseKidnapScript.isKidnap) {
        engine().loadScene(names::kKidnapScene);
    } else if (week.dayCount > 3) {
        state.GoToHome.GoHome = true;
        engine().loadScene(names::kTown);
    } else {
        // With dayCount 3 the exit still leads to school and the count becomes 4; the next exit
        // then takes the town branch above.
        week.dayCount += 1;
        week.reputationSave = state.ReputationSystem.reputationInt;
        engine().loadScene(names::kSchool);
    }
}

// --- TriggerHome --------------------------------------------------------------------------------

void TriggerHome::onTriggerEnter(Collider& other) {
    // Without the flag the trigger does nothing, so passing through the town at other times does
    // not end the week.
    if (!isPlayer(other) || !state.GoToHome.GoHome) return;
    state.GoToHome.GoHome = false;
    engine().loadScene(SceneHome);
}

// --- ApartmentManager ---------------------------------------------------------------------------

void ApartmentManager::SkipButtonVoid() { engine().loadScene(names::kTown); }

// The exit trigger goes through the skip button's method, so both lead to the same scene.
void ApartmentManager::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) SkipButtonVoid();
}

}  // namespace tov
