#pragma once
// The police: a call starts a countdown; when it ends, or at the next class, the police arrive,
// the day's evidence is taken, and the police scene reports it picture by picture. Blood on the
// player means arrest. The evidence itself is class-wide (state.PoliceSchool) so that it reaches
// the police scene; each school scene zeroes it on its first frame.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tov {

class CountdownScript;
class GameOver;
class Label;

/// The school's police, one per school scene.
class PoliceSchool : public Component {
public:
    Ref<CountdownScript> _countdown;  ///< scene: its object is inactive until the police are called
    Ref<Object> BlackScreen;          ///< scene
    Ref<GameOver> gameOver;           ///< scene
    bool isPoliceCalled = false;
    bool isPoliceArrived = false;

    /// Starts the countdown; refused when already called, after school or during a game over.
    void CallPolice();
    /// Takes the evidence and loads the police scene 2 s later; once, and not during a game over.
    void PoliceArrive();

protected:
    /// Zeroes the day's evidence.
    void onFirstFrame() override;

private:
    /// The black screen, the reputation saved for tomorrow, 2 s, the police scene.
    Sequence TimerPoliceArrive();
};

/// The countdown label: "Police arrive in mm:ss".
class CountdownScript : public Component {
public:
    Ref<Label> countdownText;         ///< scene
    float remainingTime = 0;          ///< scene: seconds until the police arrive
    Ref<PoliceSchool> _policeSchool;  ///< scene
    Ref<GameOver> gameOver;           ///< scene: the count stands during a game over

    /// The label's clock: whole minutes and seconds left, two digits each, never below 00:00.
    static std::string clockText(float seconds);

protected:
    void onFrame() override;
};

/// The police scene's report.
class PoliceManager : public Component {
public:
    Ref<Object> header;  ///< scene: the opening title
    Ref<Label> text;     ///< scene: the report line
    /// scene: six pictures; 1 bodies in the school, 2 vanished students, 3 fingerprints, 4 no murder
    /// weapon, 5 arrest; 0 the opening picture, only ever hidden.
    std::vector<Ref<Object>> Scenes;
    Ref<Object> ContinueScreen;  ///< scene
    Ref<Object> GameOverScreen;  ///< scene
    Ref<Object> Player;          ///< scene: the player's model, bools "Refuse", "Wink", "Down"
    Ref<Object> _camera;         ///< scene: tilted at the arrest

    /// The next day, or the walk home after the fifth.
    void ContinueButton();
    /// Loads "MainMenu".
    void BackMainMenu();

protected:
    void onFirstFrame() override;

private:
    /// The report, one picture and line at a time.
    Sequence PoliceIE();
    /// The arrest: the last picture, the tilted camera and the way back to the menu.
    void PoliceGameOver();
    /// Hides all six pictures and shows one.
    void showPicture(int index);
    /// A report line from the police table.
    std::string line(const char* key) const;
    void setLine(const std::string& s);

    bool leaving_ = false;  // a button has already asked for the next scene
};

}  // namespace tov
