#pragma once
// The day moves on only when the player attends class at her desk. After school the exit leads to
// the next day, to the walk home at the end of the week, or to the kidnap scene. Two small triggers
// close the loop: the apartment's exit and the town's home trigger.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tov {

class ChapterManager;
class DayCycle;
class GameOver;
class PoliceSchool;
class TeacherScript;

/// The player's desk, a trigger volume: a hold of "Interact" seats her for the class.
class PlayerDesk : public Component {
public:
    Ref<Object> _player;                       ///< scene
    Ref<Object> _interactPrompt;               ///< scene: hidden after the last class
    Ref<Object> _blackScreen;                  ///< scene
    Ref<Object> _effect;                       ///< scene: the desk's highlight, hidden after the last class
    Ref<DayCycle> _dayCycle;                   ///< scene
    Ref<Object> PlayerPos;                     ///< scene: where the seated player is pulled to
    Ref<Object> PlayerLook;                    ///< scene: what she faces there
    Ref<tov::ChapterManager> ChapterManager;   ///< scene: the chapter objective
    Ref<tov::PoliceSchool> PoliceSchool;       ///< scene
    Ref<GameOver> gameOver;                    ///< scene
    bool delay = false;                        ///< a class runs, or ended less than 3 s ago
    bool Studying = false;                     ///< she is seated
    std::vector<Ref<TeacherScript>> teachers;  ///< found at the end of the last class
    /// The police will not come at class today (the chapter-3 book-rack accident); cleared on the
    /// first frame.
    bool PoliceNotAvailable = false;

protected:
    void onFirstFrame() override;
    /// Pulls and turns the seated player to her seat.
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

private:
    /// The class: the black screen, the police if called, the next period, and up again.
    Sequence StartClass();
    /// Seats her (controllers off, "Sit", busy) or stands her up again.
    void setSeated(bool seated);
    /// Brings the called police, unless they cannot come today.
    void bringPolice();
};

/// The school exit, a trigger volume whose first child is the exit marker. The week's "going home"
/// flag is state.GoToHome.GoHome.
class GoToHome : public Component {
protected:
    /// The marker shows exactly after school.
    void onFrame() override;
    void onTriggerStay(Collider& other) override;

private:
    bool leaving_ = false;  // the exit has already asked for the next scene
};

/// The town's home trigger: ends the week.
class TriggerHome : public Component {
public:
    std::string SceneHome = "Main Menu";  ///< scene: the scene to load

protected:
    void onTriggerEnter(Collider& other) override;
};

/// The apartment: its exit trigger and skip button lead to the town on the way to school.
class ApartmentManager : public Component {
public:
    void SkipButtonVoid();

protected:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tov
