#pragma once
// A student of the school: her daily routine (the morning route to her chat spot, her desk at each
// class, her lunch seat, Senpai's seat after school, the rival catching up), what a completed hold
// on her does, her prompt sliders and the "Drop" label over her carried body; and, in the same
// per-frame pass, following the player, flight with its stare and reaction camera, and leaving the
// school through her exit point. Four small companions sit beside it: the head look-at, a random
// walker, the animator's distance switch and the level-of-detail set-up.
//
// A student object is tagged "Studant" and carries, beside NpcMain, a navigation agent, an
// animator, KillScriptSolo, NpcFov, TalkNpc and PromptLook; where the scene gives them also Carry,
// PullRagdoll, PushOffRooftop, NpcPoisonScript, Senpai, RivalScript and a rival's route component.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Animator;
class LodGroup;
class MeshRenderer;
class NavAgent;
class SkirtSpring;
class Slider;

class NpcMain : public Component {
public:
    std::string _name = "Aoi";  ///< display name, appended to the prompt labels
    int studantId = 0;          ///< scene: her id on the week's dead list, unique in the school
    Ref<Object> Player;         ///< the object tagged "Player", found on the first frame
    Ref<NavAgent> _agent;       ///< her own, taken on the first frame
    Ref<Animator> _anim;        ///< her own, taken on the first frame
    Ref<Slider> _sliderprompt;  ///< the fill slider of her prompt widget, picked every frame
    Ref<Slider> _sliderCarry;   ///< the fill slider of the body prompt on Spine2, picked every frame
    Ref<Object> Spine2;         ///< scene: the ragdoll's spine bone, with its own body PromptLook
    bool isFollowPlayer = false;
    bool isFemale = false;      ///< scene
    bool isKidnapable = false;  ///< scene: the body fits the suitcase
    /// scene: element 0 her exit point, 1 to last the morning route, the last her chat spot.
    std::vector<Ref<Object>> WayPoints;
    bool _goAway = false;         ///< she is leaving the school
    bool ReactTime = false;       ///< the first 5 s of a flight, when she stands and stares
    bool isPlayerView = false;    ///< during the stare she faces the player (true) or the body (false)
    int WaypointInt = 1;          ///< the route point she walks to
    Ref<Object> _cameraNpcReact;  ///< scene: the reaction camera
    Ref<Object> _imageCameraNpc;  ///< scene: the picture on screen that shows it
    bool isCameraLooking = false;
    Ref<Object> _lookAtGroup;      ///< scene: what she faces at the chat spot
    Ref<Object> _desk;             ///< scene: her class desk
    Ref<Object> _lunchPosition;    ///< scene: her lunch seat
    Ref<Object> _lunchLookAt;      ///< scene: what she faces there
    Vec3 look{0};                  ///< where the current stare faces
    Ref<Object> _deadBodyFound;    ///< the first body she saw; written by her sight only while empty
    float _chatFloat = 1;          ///< scene: the animator's "Chat" at the chat spot (which pose)
    Ref<Object> CarryPrompt;       ///< the live "Drop" label, or none
    Template CarryPromptTemplate;  ///< scene: the "Drop" label (a label in its children)
    bool isPoisoned = false;       ///< she has already been served a cupcake

    /// Walks her to WayPoints[WaypointInt] when she has a route and her agent is on.
    void UpdateDestination();
    /// Moves on to the next route point after standing 3 s; nothing at the last point.
    void IterateWaypointIndex();
    /// Stands her 3 s, then walks on at speed 1 (after a talk).
    void WaitDestinationUpdateVoid();
    /// Places her at her desk and, 1 s later, sends her to lunch or home by the period.
    void TpToDesk();
    /// The hold step of a targeted student or body: fills the shared progress and, when full,
    /// drags or carries a body, kills, serves a cupcake, pushes off the roof or opens a talk.
    void ActivePrompt();
    /// Lights her prompt widget and, when it exists, the body prompt on Spine2.
    void LightPrompt();
    /// Gathers every renderer of her and her children into one level of her level-of-detail group.
    void SetLOD();
    /// Flight: she stares at the player (true) or at the body she found (false) for 5 s, then runs
    /// to her exit point.
    void GoAway(bool PlayerView);

protected:
    void onFirstFrame() override;
    void onFrame() override;
    /// Drains the prompt sliders while nobody holds, and keeps the "Drop" label.
    void onPhysicsStep() override;
    void onDisable() override;

private:
    /// 3 s of game time at speed 0, then speed 1.
    Sequence WaitDestinationUpdate();
    /// 1 s at the desk, then the agent on and the lunch or after-school walk.
    Sequence WaitDesk();
    /// The 5 s stare of a flight.
    Sequence GoAwayIE();
    /// The reaction camera, live for 4 s.
    Sequence CameraNpcReact();
    /// Switches the reaction camera off one frame later.
    Sequence DisableCameraNpcReact();
    /// At the exit: calls the police during the day, and removes her 3 s later unless she died.
    Sequence DeleteNpc();

    /// Sends her agent to a point, when it is on, and remembers the point asked for.
    void goTo(Vec3 point);
    /// Starts DisableCameraNpcReact once per showing of the reaction camera.
    void closeCamera();

    bool deleteStarted_ = false;  // DeleteNpc runs once per student
    bool cameraClosing_ = false;  // the reaction camera is already on its way off
    Vec3 asked_{0};               // the last destination given to her agent
    bool hasAsked_ = false;
    std::vector<Ref<SkirtSpring>> skirts_;  // her skirts' cloth, found on the first frame
};

/// Screen-relative height below which a student (or a scene object given SetRenderLOD) is not drawn.
inline constexpr float kLodCutoff = 0.1f;
/// Gives the renderers on `o` a level-of-detail group whose coarsest level ends at kLodCutoff: one
/// level of their own mesh when the group has none, or the group's finer levels kept above it.
void limitDetail(Object& o);

/// Turns a student's head toward a point when the player stands close.
class NpcHeadIk : public Component {
public:
    Ref<Animator> animator;  ///< her own, taken on the first frame
    bool ikActive = false;   ///< scene
    Ref<Object> lookObj;     ///< scene: what the head turns to
    float lookWeight = 2;
    Ref<Object> pivot;  ///< the child "PivotIk" made on the first frame

protected:
    void onFirstFrame() override;
    void onFrame() override;
    void onLookAt() override;
};

/// A walker that wanders to random points around a centre.
class NpcRandomMove : public Component {
public:
    Ref<NavAgent> agent;      ///< its own, taken on the first frame
    Ref<Animator> _anim;      ///< its own, taken on the first frame
    float range = 0;          ///< scene: metres
    Ref<Object> centrePoint;  ///< scene

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Switches a student's animator off while the player is more than 40 m away.
class OptimizeNpc : public Component {
public:
    Ref<Animator> animator;  ///< her own, taken on the first frame
    Ref<Object> Player;      ///< the object tagged "Player", found on the first frame

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Gives a scene object (or, with MultiRendersInChild, each rendered child) one level of detail, so
/// that it drops out of drawing when small on screen.
class SetRenderLOD : public Component {
public:
    Ref<LodGroup> _lod;
    std::vector<Ref<MeshRenderer>> _render;
    bool MultiRendersInChild = false;  ///< scene
    int RendersNumbers = 0;            ///< renderers found among the children

protected:
    void onFirstFrame() override;
};

}  // namespace tov
