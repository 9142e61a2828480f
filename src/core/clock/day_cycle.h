#pragma once
// The school day and week: the three periods and the sun that follows them, the five-day week with
// its dead list and carried reputation, the clocks on the walls and the screen, and the colliders
// that close parts of the school after class. The class-wide fields live in state.DayCycle and
// state.WeekSystemScript.

#include <string>

#include "platform/scene/component.h"

namespace tov {

class ConfigGame;
class Label;
class Light;

/// Owns the period of the day ("Before Class", "Lunch Time", "After School"). Only ChangeTime moves
/// it; it also turns the sun, tints its light, names the period on a label and, when lunch or the
/// end of school begins, puts every student at her desk one frame later.
class DayCycle : public Component {
public:
    Ref<Light> _sun;             ///< scene
    Ref<Label> _textTime;        ///< scene: shows the period
    Ref<ConfigGame> configGame;  ///< scene: its Students are the ones put at their desks

    /// Sets the period, turns and tints the sun for it and, for "Lunch Time" and "After School",
    /// sends the students to their desks next frame (after school all but Senpai head home).
    /// Any other text is written to the period and the label and does nothing else.
    void ChangeTime(const std::string& Time);

protected:
    /// F12 with Page Up or Page Down steps the period forward or back, for testing the day.
    void onFrame() override;

private:
    /// Waits one frame, then puts every living student who is not leaving at her desk.
    Sequence deskTeleport();
};

/// Shows the name of the school day. The week's counters themselves are class-wide.
class WeekSystemScript : public Component {
public:
    bool isSchool = false;  ///< scene: this scene shows the day name
    Ref<Label> dayText;     ///< scene

    /// Starts a new week: day 0, no saved reputation, nobody dead.
    static void ResetWeek();

protected:
    void onFirstFrame() override;
};

/// The wall clock: its hour hand jumps to lunch and to the end of school.
class ClockSchool : public Component {
public:
    Ref<Object> _hourHand;  ///< scene
    bool invert = false;    ///< scene: the hand turns the other way on this clock's model

protected:
    void onFrame() override;
};

/// A digital clock that runs in game minutes from a starting time and stops at 17:00.
class TimeNow : public Component {
public:
    int HourInt = 0;          ///< scene: starting hour, runs on to 17 without wrapping
    int FirstMinSlot = 0;     ///< scene: tens of minutes, 0 to 5
    int SecondMinSlot = 0;    ///< scene: units of minutes, 0 to 9
    std::string AmPm;         ///< the suffix shown, "AM" or "PM"
    float SecondsInMin = 0;   ///< scene: seconds of game time per clock minute, at time scale 1
    float InicialSecond = 0;  ///< the scene's minute length, kept on the first frame
    float LastChange = 0;     ///< game time of the last minute
    Ref<Label> textTime;      ///< scene

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A simple 12-hour clock from 7:00 AM, one clock minute every 15 s of game time.
class TimeScript : public Component {
public:
    float Seconds = 0;
    int Hours = 0;
    int InternalHours = 0;  ///< hours since the start, never wrapped
    int Minutes = 0;
    std::string MinuteString;
    std::string AMPM;
    Ref<Label> HourText;  ///< scene

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Switches every collider on its object and its children on exactly while it is "After School".
class DoorColliderAfterSchool : public Component {
protected:
    void onFrame() override;
};

}  // namespace tov
