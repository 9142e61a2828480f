#pragma once
// The banner any part can raise, the school's music, and small behaviours scenes attach to their
// objects: remove after an animation, hide after seconds, stay over a point, face or follow a point.

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/component.h"

namespace tov {

/// The banner. Raise it with state.NoticePush.Message and then ActivePush, or with Push().
class NoticePush : public Component {
public:
    Ref<Object> PushObject;  ///< the banner, with an animator; its first child holds the label
    Ref<Animator> _anim;

    void Push(const std::string& message);

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    Sequence Wait();
};

/// Plays its clips one after another for ever.
class SoundtrackSchool : public Component {
public:
    std::vector<AudioClipPtr> _musics;
    Ref<AudioSource> _source;
    int currentMusic = 0;

protected:
    void onFirstFrame() override;

private:
    Sequence MusicChange();
};

/// Removes (or hides) its object once the first clip of its animator has played.
class DestoyAfterAnimation : public Component {
public:
    Ref<Animator> _anim;
    bool RealTime = true;
    bool JustDisable = false;

protected:
    void onEnable() override;

private:
    Sequence wait();
};

/// Hides its object some seconds (real time) after it was shown.
class DisableAfterSeconds : public Component {
public:
    float seconds = 3;

protected:
    void onEnable() override;

private:
    Sequence hideLater();
};

/// Keeps an interface element over a point in the world.
class CanvasLookAt : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0};

protected:
    void onFrame() override;
};

/// Turns its object to face a point.
class LookAtObject : public Component {
public:
    Ref<Object> _target;

protected:
    void onFrame() override;
};

/// Keeps its object on a point.
class MoveTo : public Component {
public:
    Ref<Object> target;

protected:
    void onFrame() override;
};

/// A marker that scenes may carry on cameras; it does nothing by itself.
class CameraRaycast : public Component {};

/// The length of the first clip of an animator's controller, seconds (0 without one).
float firstClipLength(const Animator* animator);

}  // namespace tov
