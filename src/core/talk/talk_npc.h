#pragma once
// Talking to a student, and the reputation it earns. A talk freezes the player, frames the
// student's face, and offers four choices for 5 s: "Hi", "Compliment", "Follow" and "Bye". Both
// lines are typed out letter by letter. The first greeting and compliment of the day raise the
// reputation (state.ReputationSystem.reputationInt), which the meter shows and keeps in bounds.
// A talk also brings the main camera's focus close, so that the face stands out sharp.

#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/image/image.h"
#include "platform/scene/component.h"

namespace tov {

class AudioSource;
class Camera;
class Label;
class OrbitRig;
class Slider;
class UiImage;

class TalkNpc : public Component {
public:
    Ref<Label> _text;  ///< scene: the line being typed
    std::vector<std::string>
        PlayerSentences;  ///< scene: by choice, 0 "Hi", 1 "Compliment", 2 "Follow", 3 "Bye"
    /// scene: her answers by choice 0 to 3, and at 4 the answer to a repeated greeting or compliment.
    /// Entry 2 is rewritten on every follow request.
    std::vector<std::string> NpcSentences;
    int ChooseText = 0;           ///< the choice made, 0 to 3
    float DialogueSpeed = 0.06f;  ///< seconds per typed character
    float startDialogueSpeed = 0.06f;
    bool increasedTextSpeed = false;  ///< the line being typed has been sped up
    Ref<Object> _chooseObject;        ///< scene: the choice panel; its animator has the bool "Close"
    Ref<Slider> _sliderTime;          ///< scene: the time left to choose, 1 to 0
    Ref<Object> _camPosition;         ///< scene: where the main camera stands during the talk
    Ref<Object> _head;                ///< scene: her head, which the camera looks at
    Ref<OrbitRig> _freeLook;          ///< scene: the player's camera rig, off during the talk
    /// scene: the layers the camera may not see her face through (walls, furniture); with none, it
    /// stands at _camPosition whatever lies between.
    uint32_t viewBlockers = 0;
    Ref<Camera> cam;                             ///< the main camera, taken when a talk opens
    std::vector<AudioClipPtr> _kyokoVoiceLines;  ///< scene: the player's voice by choice 0 to 3
    std::vector<AudioClipPtr> _npcVoiceLines;    ///< scene: hers by choice 0 to 3, and 4; null plays nothing
    Ref<AudioSource> AvAudioSource;  ///< on the object tagged "KyokoAVaudioSource", found on the first frame
    Ref<UiImage> xButton;            ///< scene: the button that shows skipSprite while lines are typed
    ImagePtr xSprite;                ///< xButton's own picture, kept on the first frame
    ImagePtr skipSprite;             ///< scene
    bool isChat = false;             ///< the four choices are open
    bool isTalking = false;          ///< a talk with her is open
    bool LookLock = false;           ///< the framing and facing run, until a choice is made
    bool isSit = false;              ///< her "Sit" when the talk started
    bool Hi = false;                 ///< greeted in this scene
    bool Compliment = false;         ///< complimented in this scene

    /// Opens the talk.
    void StartTalkVoid();
    /// Makes a choice: "Hi", "Compliment", "Follow" or "Bye"; any other text keeps the last choice.
    void SenteneChoose(const std::string& choose);
    /// The on-screen skip button: types the current line faster, once per line.
    void OnSkipButtonClick();
    /// Ends a talk that a scripted dialogue took over, and offers no more talks with her today.
    void StopTalk();

protected:
    void onFirstFrame() override;
    /// Reads the choices, runs the choice timer, frames the faces and speeds up typing on "Interact".
    void onFrame() override;
    /// A student taken out of the school in the middle of a talk (she fled through the gate) takes
    /// its timed end with her: the talk ends here instead, and the player has her legs back.
    void onDestroy() override;

private:
    /// Resets the hold progress and opens the choices 1.5 s later.
    Sequence TimeForChoose();
    /// The player's line, then the answer, then the end of the talk.
    Sequence WriteSentence();
    /// Plays the panel's closing and hides it 1.5 s later.
    Sequence CloseTalkUI();
    /// Types `line` into _text, one character every DialogueSpeed seconds.
    Sequence typeLine(std::string line);
    void endTalk();
    void clearText();
    void speedUp();
    void playVoice(const std::vector<AudioClipPtr>& lines, int index);
    /// The controller and the camera rig back on, unless a chase or the game over holds her.
    void givePlayerBack();
    Object* player() const;
    /// Whether she would follow the player now.
    bool followAccepted() const;
    /// Where the camera stands this frame: _camPosition when her face can be seen from there, else
    /// that place turned about her face until the view is clear, else as near her as the scenery
    /// lets it come along the first way.
    Vec3 cameraSpot();
    /// Whether the way from her face out to `spot` is clear of viewBlockers.
    bool seesFace(Vec3 face, Vec3 spot) const;

    float timeLeft_ = 1;              // of the choice, 1 to 0
    int typed_ = 0;                   // characters of the current line shown so far
    bool choiceMade_ = false;         // this talk has had its one choice
    bool followingAtChoice_ = false;  // she already followed when "Follow" was chosen
    bool accepted_ = false;           // the follow request will be granted
    float spotTurn_ = 0;              // degrees the camera's place is turned about her face
    SequenceId opening_, writing_;
};

/// The reputation meter: a slider, the number, a stage picture and a warning during talks when low.
class ReputationSystem : public Component {
public:
    Ref<Slider> reputationSlider;                   ///< scene
    Ref<UiImage> reputationStageImage;              ///< scene
    std::vector<ImagePtr> reputationSpritesStages;  ///< scene: 0 low, 1 middle, 2 high
    Ref<Label> reputationText;                      ///< scene
    Ref<Object> reputationWarning;                  ///< scene
    int minReputation = -100;
    int maxReputation = 100;

protected:
    /// Loads the reputation carried from the previous day.
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace tov
