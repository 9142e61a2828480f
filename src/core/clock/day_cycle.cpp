/*
 * Keeps the period of the day in state.DayCycle.CurrentTime and makes the scene follow it.
 * DayCycle::ChangeTime writes the period, sets the sun and may start the move to the desks;
 * ClockSchool and DoorColliderAfterSchool are not told of a change but read the shared period each
 * frame. TimeNow and TimeScript count minutes of their own and neither read nor move the period.
 * WeekSystemScript shows a day name looked up from the shared day count.
 */
#include "core/clock/day_cycle.h"

#include <string>

#include "core/config/config_game.h"
#include "core/names.h"
#include "core/senpai/game_over.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "eliminations/kill/kill.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/localization.h"
#include "platform/ui/graphic.h"

namespace tov {

namespace {

/// How the sun stands and what colour it gives in each period.
struct SunLook {
    const char* period;
    Vec3 euler;
    Color color;
    bool deskTeleport;
};

// ChangeTime stops at the first row that matches, so a period needs exactly one row. The last
// field decides whether entering it sends students to their desks.
constexpr SunLook kSunLooks[] = {
    {names::kBeforeClass, {50.2f, -30, 0}, {1, 0.93f, 0.78f, 1}, false},
    {names::kLunchTime, {80.12f, -30, 0}, {1, 0.96755f, 0.89151f, 1}, true},
    {names::kAfterSchool, {140, -30, 0}, {1, 0.8f, 0.6f, 1}, true},
};

}  // namespace

// --- DayCycle -----------------------------------------------------------------------------------

void DayCycle::ChangeTime(const std::string& Time) {
    // Stored before anything else because deskTeleport reads the period back after its one-frame
    // wait.
    state.DayCycle.CurrentTime = Time;
    if (_textTime) _textTime->text = Time;
    for (const SunLook& look : kSunLooks) {
        if (Time != look.period) continue;
        if (_sun) {
            _sun->object().setEuler(look.euler);
            _sun->color = look.color;
        }
        if (look.deskTeleport) start(deskTeleport());
        return;
    }
}

Sequence DayCycle::deskTeleport() {
    // The period is read after this wait, so a second change within that frame decides who is
    // marked as leaving.
    co_await nextFrame();
    if (!configGame) configGame = scene().findFirst<ConfigGame>();
    if (!configGame) co_return;
    // Copied: teleporting a student may change the scene's lists while this walks them.
    std::vector<Ref<Object>> students = configGame->Students;
    const bool afterSchool = state.DayCycle.CurrentTime == names::kAfterSchool;
    for (const Ref<Object>& student : students) {
        // A reference may have emptied since the list was built.
        if (!student) continue;
        auto* npc = student->get<NpcMain>();
        if (!npc || npc->_goAway) continue;
        // A student without a KillScriptSolo counts as alive.
        if (auto* death = student->get<KillScriptSolo>(); death && death->isDead) continue;
        npc->TpToDesk();
        // Marked only after the move to the desk, since the check on _goAway above would skip her.
        // The mark also keeps later teleports from fetching her back.
        if (afterSchool && !student->get<Senpai>()) npc->_goAway = true;
    }
}

void DayCycle::onFrame() {
    Input& in = input();
    if (!in.key("F12")) return;
    // This refers to the live state, so ChangeTime alters it in place. The else-if chains below
    // are what limit one key press to one step; separate ifs would run on from Before Class to
    // After School.
    const std::string& now = state.DayCycle.CurrentTime;
    if (in.keyDown("PageDown")) {
        if (now == names::kLunchTime)
            ChangeTime(names::kBeforeClass);
        else if (now == names::kAfterSchool)
            ChangeTime(names::kLunchTime);
    } else if (in.keyDown("PageUp")) {
        if (now == names::kBeforeClass)
            ChangeTime(names::kLunchTime);
        else if (now == names::kLunchTime)
            ChangeTime(names::kAfterSchool);
    }
}

// --- WeekSystemScript ---------------------------------------------------------------------------

void WeekSystemScript::ResetWeek() {
    auto& week = state.WeekSystemScript;
    week.dayCount = 0;
    week.reputationSave = 0;
    week.deadStudents.clear();
}

void WeekSystemScript::onFirstFrame() {
    if (!isSchool || !dayText) return;
    dayText->object().setActive(true);
    // The table key is the day count as text, so dayCount 2 looks up "2".
    dayText->text = strings().get(names::kTableDayNames, std::to_string(state.WeekSystemScript.dayCount));
}

// --- ClockSchool --------------------------------------------------------------------------------

void ClockSchool::onFrame() {
    if (!_hourHand) return;
    const std::string& now = state.DayCycle.CurrentTime;
    // Before Class has no branch, so the hand then keeps whatever angle it has.
    if (now == names::kLunchTime)
        _hourHand->setLocalEuler({0, 0, 0});
    else if (now == names::kAfterSchool)
        _hourHand->setLocalEuler({0, 0, invert ? -240.0f : 240.0f});
}

// --- TimeNow ------------------------------------------------------------------------------------

void TimeNow::onFirstFrame() {
    // onFrame overwrites SecondsInMin, so the scene's value must be kept apart as the base for
    // each scaling.
    InicialSecond = SecondsInMin;
    LastChange = float(time().now);
}

void TimeNow::onFrame() {
    // A stopped game clock (time scale 0) gives an endless minute: the clock stands.
    const float scale = state.ConfigGame.GlobalTimeScale;
    // A base of 4 gives 2 at scale 2 and 8 at scale 0.5.
    SecondsInMin = scale > 0 ? InicialSecond / scale : std::numeric_limits<float>::infinity();
    const float now = float(time().now);
    // At most one minute is added per frame, and reaching hour 17 stops the count for good.
    if (now - LastChange > SecondsInMin && HourInt != 17) {
        // The carry runs from units to tens to hours: 9:59 makes the units 10, which become 0, the
        // tens 6, which become 0, and the hour 10.
        SecondMinSlot += 1;
        if (SecondMinSlot >= 10) {
            SecondMinSlot = 0;
            FirstMinSlot += 1;
        }
        if (FirstMinSlot > 5) {
            FirstMinSlot = 0;
            HourInt += 1;
        }
        LastChange = now;
    }
    AmPm = HourInt < 12 ? "AM" : "PM";
    // The hour counts on to 17 but is read on a twelve-hour face beside its suffix: 1:05PM, not 13:05PM.
    const int shown = HourInt > 12 ? HourInt - 12 : HourInt;
    if (textTime)
        textTime->text =
            std::to_string(shown) + ":" + std::to_string(FirstMinSlot) + std::to_string(SecondMinSlot) + AmPm;
}

// --- TimeScript ---------------------------------------------------------------------------------

void TimeScript::onFirstFrame() {
    AMPM = "AM";
    Hours = 7;
    InternalHours = 7;
}

void TimeScript::onFrame() {
    // The text is built before the counters move, so a new minute shows on the following frame.
    MinuteString = (Minutes < 10 ? "0" : "") + std::to_string(Minutes);
    if (HourText) HourText->text = std::to_string(Hours) + ":" + MinuteString + " " + AMPM;
    Seconds += time().delta;
    if (Seconds > 15) {
        Seconds = 0;
        Minutes += 1;
    }
    if (Minutes >= 60) {
        Minutes = 0;
        Hours += 1;
        InternalHours += 1;
        // Noon is afternoon: the suffix turns at twelve, and the face wraps to 1 an hour later.
        if (Hours == 12) AMPM = AMPM == "AM" ? "PM" : "AM";
    }
    // 12:59 PM passes through 13 and becomes 1:00 with the suffix unchanged, while InternalHours
    // goes on to 13.
    if (Hours >= 13) {
        Hours = 1;
        Minutes = 0;
    }
}

// --- DoorColliderAfterSchool --------------------------------------------------------------------

void DoorColliderAfterSchool::onFrame() {
    const bool closed = state.DayCycle.CurrentTime == names::kAfterSchool;
    // Written every frame, so a collider switched elsewhere does not stay that way.
    for (Collider* c : object().getAllInChildren<Collider>(true)) c->setEnabled(closed);
}

}  // namespace tov
