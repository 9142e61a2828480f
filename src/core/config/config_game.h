#pragma once
// The per-frame hub of a school scene: it applies the time scale, tells mouse and keyboard from a
// controller, dresses every button icon for that device, serves two debug keys and unlocks the
// outfit for killing every student. Its game-wide fields live in state.ConfigGame.

#include <set>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/image/image.h"
#include "platform/scene/component.h"

namespace tov {

class OrbitRig;
class DayCycle;

class ConfigGame : public Component {
public:
    Ref<OrbitRig> _freeLook;              ///< the player's camera rig
    Ref<DayCycle> _dayCycle;              ///< the school's day, set to "Before Class" at the start
    std::vector<Ref<Object>> _mobileObj;  ///< the touch-control layer
    bool TestMobile = false;              ///< in the development editor: behave as on a phone

    // Button pictures for the two kinds of device.
    ImagePtr _interactButtonKeyboard, _interactButtonController;
    ImagePtr _killButtonKeyboard, _killButtonController;
    ImagePtr _yButtonKeyboard, _yButtonController;
    ImagePtr RightArrow, RB, LeftArrow, LB;
    ImagePtr KeyW, KeyA, KeyS, KeyD;
    ImagePtr KeyWController, KeyAController, KeySController, KeyDController;

    std::vector<Ref<Object>> _interactMat;  ///< objects tagged "PromptBackground", found every frame
    Ref<Object> _talkUI;                    ///< the talk choices: Hi, Compliment, Follow, Bye
    float ChangeTriangleDistance = 6;
    float ChangePromptDistance = 3;
    float ChangeGlobalTimeScale = 0;
    bool UnlimitedFrame = false;
    std::vector<Ref<Object>> Students;  ///< objects tagged "Studant", found every frame

    /// Locks and hides the cursor (true) or frees and shows it (false).
    void SwitchMouseLock(bool b);
    /// Students that were in the school at any moment today, living, gone home or dead.
    int studentsToday() const { return int(seenToday_.size()); }

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

private:
    void findTagged();
    void switchDevice();
    void dressIcons();
    void dressTalkKeys();
    void debugKeys();
    void unlockKillAll();

    std::set<long long> seenToday_;
};

/// Names the input that the button icon on its object stands for.
class CheckPromptButton : public Component {
public:
    std::string _inputButtonName;  ///< "Interact", "Kill", "Y", "RB" or "LB"
};

/// Keeps the animator on its object in step with the game's time scale.
class AnimatorTimeScaleSpeed : public Component {
public:
    Ref<Animator> m_Animator;

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace tov
