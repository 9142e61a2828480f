#pragma once
// How the player picks what to act on. One sphere cast a frame finds the target; a line-of-sight
// check twice a second and the camera's view decide whether it may be used; every hold on a target
// fills the one shared progress (state.Prompt) and the action fires at 1. Next to each weapon,
// student and body a prompt widget floats within 3 m and a triangle marker within 6 m; the
// targeted prompt is drawn bright and all others dimmed to a third.
//
// Frame order matters here: physics steps dim every prompt and clear the hold flag, the per-frame
// pass (targeting) lights the target and sets the flag while held, and the late pass builds and
// labels the widgets.

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Camera;
class Label;
class PlayerFOV;

/// On the player: the per-frame sphere cast and the dispatch to whatever it hits first.
class PlayerRaycast : public Component {
public:
    uint32_t _interactLayer = 0;  ///< scene: the layers of targetable colliders
    Vec3 offsetRay{0, 0.5f, 0};   ///< the cast's direction (normalised when used)
    float RayDistance = 0.8f;     ///< metres the sphere travels
    float RayRadius = 0.8f;       ///< metres
    Ref<PlayerFOV> _playerFov;    ///< the player's own line-of-sight check

protected:
    void onFrame() override;
};

/// On the player: whether she can see her current target, checked every 0.5 s of game time. The
/// verdict (state.PlayerFOV.canInteract) is not tied to one target: a new target inherits the last
/// verdict until the next check.
class PlayerFOV : public Component {
public:
    uint32_t defaultMask = 0;  ///< scene: the layers that block her sight
    float angle = 360;         ///< full view angle, degrees
    Ref<Object> target;        ///< the current target, or none

protected:
    void onFirstFrame() override;

private:
    /// Waits 0.5 s, checks, and again, for the life of the component.
    Sequence checkSight();
    void check();
};

/// The camera-view test that every prompt and icon shares.
class ObjectInCameraView : public Component {
public:
    Ref<Camera> cam;               ///< the main camera, taken on the first frame
    bool CheckCamVisible = false;  ///< its own object's verdict, refreshed every frame

    /// True when the target's position lies on the inner side of all six planes of the camera's
    /// frustum. Only the position counts, not the object's bounds. False without a camera or target.
    static bool IsVisible(const Camera* c, const Object* target);

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Keeps the shared hold progress in bounds and drains it while nobody holds.
class Prompt : public Component {
protected:
    void onFirstFrame() override;
    /// Clamps the progress to 0..1.05, then drains it at PromptSpeed a second unless held or busy.
    void onFrame() override;
    /// Clears the hold flag; holders set it again in the frames they hold.
    void onPhysicsStep() override;
};

/// The prompt widget and triangle marker of a weapon, a student or a body part, by its tag.
class PromptLook : public Component {
public:
    Ref<Object> _player;               ///< the object tagged "Player", found on the first frame
    Template _promptTemplate;          ///< scene: images, one label, a CheckPromptButton and a fill slider
    Ref<Object> _promptObject;         ///< the live prompt widget, or none
    Ref<Label> _text;                  ///< the widget's first label
    std::string _textToShow = "null";  ///< scene: a weapon's label
    Vec3 pos{0};                       ///< the world anchor of the widgets this frame
    Ref<Object> pelvis;                ///< a student's second child; its first child is the hips bone
    Template _triangleTemplate;        ///< scene: the triangle marker
    Ref<Object> _triangleObject;       ///< the live triangle, or none
    bool notStudant = false;           ///< scene: not a student's root, so no pelvis is looked up
    Vec3 offset{0};                    ///< scene: extra shift of the anchor
    Ref<ObjectInCameraView> _objectInCameraView;  ///< this object's, added on the first frame if missing

    /// Makes every image and label of a live prompt widget opaque white: the targeted look.
    void LightPrompt();

protected:
    void onFirstFrame() override;
    /// Anchors the widgets, names the button the prompt shows and places them on screen.
    void onFrame() override;
    /// Builds, labels and removes the widgets by tag and distance.
    void onLateFrame() override;
    /// Dims every live prompt to white at a third; targeting lights the target again later.
    void onPhysicsStep() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace tov
