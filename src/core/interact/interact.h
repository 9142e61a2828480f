#pragma once
// Things the player uses by walking into their trigger volume rather than by targeting: the generic
// interactable with a scene-set list of actions, a trigger that runs its actions on entry, an icon
// over a nearby object, the hinged and the automatic doors, and the basketball.
//
// Widgets here are built from scene templates (Template) under the first child of the first screen
// canvas and placed every frame at the main camera's screen projection of a world anchor.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Animator;
class Label;
class ObjectInCameraView;

/// A generic interactable: a triangle within 6 m, a prompt with the shared fill slider while the
/// player stands in its trigger, and actions that run while "Interact" is held there. The actions
/// run on every physics step of the hold, so each guards itself against repeats (a once-flag, a
/// delay, or switching this component off). Switched off, it shows nothing and runs nothing.
class UniversalInteract : public Component {
public:
    Ref<Object> _player;                            ///< the object tagged "Player", found on the first frame
    Ref<ObjectInCameraView> inCamView;              ///< added to its own object on the first frame
    Vec3 pos{0};                                    ///< anchor: its position + (0, 1, 0) + offSet
    Vec3 offSet{0};                                 ///< scene
    bool Trigger = false;                           ///< the player is inside the trigger volume
    Ref<Label> _text;                               ///< the widget's label
    std::vector<std::function<void()>> EventsToDo;  ///< scene: what "Interact" does here
    std::string _textToShow = "Interact";           ///< the label, read when the widget is made
    Template _interactTemplate;                     ///< scene: the prompt widget (label and fill slider)
    Template _triangleTemplate;                     ///< scene: the triangle marker
    Ref<Object> _interactObject;                    ///< the live prompt widget, or none
    Ref<Object> _triangleObject;                    ///< the live triangle, or none
    bool isDynamic = false;                         ///< scene: the object moves, so the anchor follows it

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
    void onDestroy() override;
};

/// Runs its scene-set actions once each time the player enters its trigger volume.
class TriggerEventScript : public Component {
public:
    std::vector<std::function<void()>> EventsToDo;  ///< scene

protected:
    void onTriggerEnter(Collider& other) override;
};

/// An icon on screen while the player is within 3 m of its object.
class IconHead : public Component {
public:
    Ref<Object> _player;                    ///< scene
    Template _spriteTemplate;               ///< scene: the icon
    Ref<Object> _spriteObject;              ///< the live icon, or none
    Vec3 _iconPosition{0, 1.5f, 0};         ///< the world point the icon is placed over
    Ref<ObjectInCameraView> _inCameraView;  ///< the one on the same object, taken on the first frame

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A hinged door, opened and closed by an action bound to an interactable; at most once a second.
class DoorInteract : public Component {
public:
    bool isOpen = true;
    Vec3 openRot{0};         ///< scene: Euler angles of the open leaf, degrees
    Vec3 closeRot{0};        ///< scene: Euler angles of the closed leaf, degrees
    Ref<Object> doorObject;  ///< scene: the leaf, which carries the collider
    bool delay = false;      ///< the 1 s lock after a toggle

    /// Toggles the door; its leaf blocks only while closed. Ignored during the lock.
    void OpenClose();

protected:
    /// Turns the leaf a fraction of the way toward its open or closed rotation; closing, it stops
    /// short of anyone standing in its way.
    void onFrame() override;

private:
    /// Whether the leaf, turned to `turned` (its local rotation), would touch a person.
    bool sweepsIntoSomeone(Quat turned) const;
    /// Sets the lock, waits 1 s of game time and clears it.
    Sequence lockAfterToggle();
};

/// An automatic door that opens while a student or the player stands in its volume.
class DoorScript : public Component {
public:
    Ref<Object> _player;                   ///< the object tagged "Player"
    std::vector<Ref<Animator>> _animator;  ///< every animator under the door, taken on the first frame
    bool open = false;

protected:
    void onFirstFrame() override;
    /// Every animator's bool "Open" follows `open`.
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A ball the player picks up with a hold of "Interact" and throws with another.
class Basketball : public Component {
public:
    Template _interactTemplate;         ///< scene
    Template _triangleTemplate;         ///< scene
    Ref<Object> _interactObject;        ///< the live prompt widget, or none
    Ref<Object> _triangleObject;        ///< the live triangle, or none
    Ref<Label> _text;                   ///< "Pick up" or "Throw"
    Ref<Object> _player;                ///< the object tagged "Player"
    Ref<Object> _playerHips;            ///< scene: the player's hips bone, which aims the throw
    Ref<ObjectInCameraView> inCamView;  ///< added on the first frame
    bool Trigger = false;               ///< the player is inside the ball's trigger volume
    Vec3 pos{0};                        ///< the widgets' anchor
    bool isTaken = false;               ///< the ball is in the player's hand
    bool TimeDelay = false;             ///< the 1 s lock after a pick-up or a throw
    Ref<Object> _rightHand;             ///< scene: the player's right hand

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    /// Fills the shared progress; at 1 picks the ball up or throws it.
    void holdStep();
    /// While held: the ball rides in her right hand, and a hold of "Interact" throws it.
    void heldStep();
    /// Clears TimeDelay after 1 s of game time.
    Sequence releaseLock();
};

}  // namespace tov
