#pragma once
// Small parts of the player: where her head turns, what her body passes through, and the sound of
// her feet.

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/component.h"

namespace tov {

/// Turns the player's head toward an object in the look-at pass.
class PlayerHeadIk : public Component {
public:
    Ref<Animator> animator;
    bool ikActive = true;
    Ref<Object> lookObj;
    float lookWeight = 2;

protected:
    void onFirstFrame() override;
    void onLookAt() override;
};

/// Lets the player's body pass through this object's collider.
class PlayerIgnoreCollider : public Component {
protected:
    void onFirstFrame() override;
};

/// Footsteps whose sound follows the floor's tag under the foot.
class WalkAudio : public Component {
public:
    Ref<AudioSource> _audioSource;
    std::vector<AudioClipPtr> _defaultWalk, _grassWalk, _woodWalk;
    int WalkInt = 0;
    std::string Floor = "Default";

    /// Reads the floor under the foot (this object's child 8) and remembers its kind.
    void Footstep();
    /// A step: reads the floor, then plays one of its clips.
    void Walk();

protected:
    void onFirstFrame() override;
};

/// Footsteps from one set of clips, in a random order.
class WalkNew : public Component {
public:
    AudioClipPtr WalkS1, WalkS3, WalkS4, WalkS5, WalkS6, WalkS7;
    Ref<AudioSource> WalkSound;
    int WalkInt = 1;

    void Walk();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    Sequence nextStep();
};

}  // namespace tov
