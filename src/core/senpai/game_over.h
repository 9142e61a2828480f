#pragma once
// Senpai, and the end of the game. Coming within 4 m of Senpai makes the player shy and puts her
// weapon away; a crime in his sight, or a body moved in his sight while she is bloody, ends the
// game. The end is a staged camera sequence of about 9.5 s with chat lines and voice, then a menu
// to retry the day or go to the main menu. Teachers end the game through the same sequence.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace tov {

class AudioSource;
class GameOver;
class MessageManager;

/// The mark on Senpai's object. Its nearness flag lives in state.Senpai.ActiveNear.
class Senpai : public Component {
public:
    Ref<Object> _player;           ///< the object tagged "Player", found on the first frame
    Ref<tov::GameOver> _gameOver;  ///< scene

    /// Senpai's verdict on what he saw: "Kill" ends the game with "Senpai Kill"; "Blood" with
    /// "Senpai Blood" only when the player's blood level is 2 or more. Nothing during a game over.
    /// (Inside Senpai's members the name GameOver means this function: write tov::GameOver for the class.)
    void GameOver(const std::string& Case);

protected:
    void onFirstFrame() override;
    /// The shy rule within 4 m.
    void onFrame() override;
    /// Hidden (as at the game over) or gone, he makes her shy no longer.
    void onDisable() override;
    void onDestroy() override;
};

/// The game-over sequence, one per school scene. Causes: "Senpai Kill", "Senpai Blood", "Teacher Kill".
class GameOver : public Component {
public:
    Ref<Object> _player;                              ///< scene
    Ref<Object> _gameOverMenu;                        ///< scene: its buttons call ResetDay and GoToMainMenu
    Ref<Object> _freeLook;                            ///< scene: the player's camera rig
    std::vector<Ref<Object>> _disable;                ///< scene: the play interface, hidden at the start
    Ref<Object> _playerLook, _playerFWD;              ///< scene: camera target and place for the player
    Ref<Object> _senpaiLook, _senpaiFWD;              ///< scene: camera target and place for Senpai
    Ref<Object> _femaleSenpaiLook, _femaleSenpaiFWD;  ///< scene: for the custom mode's female Senpai
    Ref<AudioSource> _soundtrack;                     ///< scene: the school music, slowed at the start
    uint32_t _cullingMask = 0;                        ///< scene: the layers the main camera draws meanwhile
    Ref<AudioSource> AvAudioSource;                   ///< scene: the player's voice
    std::vector<AudioClipPtr> _kyokoVoiceLines;       ///< scene: her two lines
    Ref<MessageManager> _messageManager;              ///< found on the first frame
    std::vector<Ref<Object>> _studants;               ///< every "Studant" when the game over starts
    Ref<Object> character;                            ///< who ended the game (Senpai or a teacher)
    bool isGameOver = false;                          ///< the sequence runs
    bool inPlayer = false;                            ///< the camera shows the player (second phase)

    /// Starts the sequence once; later calls do nothing.
    void StartGameOver(const std::string& Case, Object& Character);
    /// Retry: reloads the active scene by name. The week's records stay as they were.
    void ResetDay();
    /// Loads "MainMenu".
    void GoToMainMenu();

protected:
    void onFirstFrame() override;
    /// Holds the player still, aims the camera and freezes the students while the sequence runs.
    void onFrame() override;
    /// Holds her still once more after the frame's timed sequences: one that ends meanwhile and
    /// hands her legs back (a kill's end) must not give her a step on the next frame.
    void onLateFrame() override;

private:
    /// 3 s on who ended the game, then the player: her lines, her fall, the menu at 9.5 s.
    Sequence cameraSequence(std::string Case);
    /// One line of the chat feed.
    void say(const char* line);
    /// The player's voice line `index`, when there is one.
    void voice(int index);
    /// The camera's target and place for the phase now running.
    void aim(Object*& look, Object*& anchor) const;
};

}  // namespace tov
