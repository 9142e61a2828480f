#pragma once
// A student's death. The weapon kill takes control from the player for an animation whose form
// depends on the weapon (chainsaw, heavy weapon, or knife for every other), counts the kill, pays
// the reward, raises the blood on the player and the weapon and leaves a pool. The instant death of
// the scripted eliminations only marks and pays. Beside them: the hips component through which
// targeting reaches a body, and the camera's look-at during a kill.

#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/audio/clip.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

class Animator;
class AudioSource;
class ClipPlayer;
class Collider;
class NavAgent;
class OrbitRig;
class Ragdoll;
class Rigidbody;

/// On every killable student's root. `isDead` is never cleared.
class KillScriptSolo : public Component {
public:
    Ref<Object> Player;                        ///< scene
    Ref<NavAgent> _navMeshAgent;               ///< her own, when she has one
    Ref<Animator> _animator;                   ///< her own
    Ref<ClipPlayer> _animation;                ///< her own, for the two-person knife clips
    std::vector<Ref<Collider>> _colliders;     ///< every collider of her hierarchy, the root's included
    std::vector<Ref<Collider>> _collidersOwn;  ///< the root's own: the living body's capsule
    std::vector<Ref<Rigidbody>> _rbody;        ///< every body of her hierarchy: the ragdoll's bones
    /// The ragdolls of her hierarchy (normally one), which hold the bones' joints.
    std::vector<Ref<Ragdoll>> _cJoint;
    Ref<Object> _killPosPlayer;                 ///< the object tagged "KillPosPlayer": where a victim is held
    Ref<AudioSource> _audio;                    ///< the first source of her hierarchy: voice and kill sound
    std::vector<AudioClipPtr> _audioClips;      ///< scene: voices, and the kill sound at 3 (at least four)
    int selectClip = 0;                         ///< the voice drawn at creation
    bool isDead = false;                        ///< dead or knocked out
    float secondsToStop = 0;                    ///< length of the running kill animation
    int randomChainsaw = 0;                     ///< the chainsaw variant drawn, 1 to 3
    std::vector<AudioClipPtr> _killaudioClips;  ///< scene: the knife's sound at 0
    std::vector<Ref<Object>> _bloodPos;         ///< scene: where the knife's splash goes, at 0
    std::vector<Template> _bloodTemplate;       ///< scene: the knife's splash at 1
    Template BloodPoolTemplate;                 ///< scene: the pool left under the body
    Ref<Object> _bloodSpray;                    ///< scene: removed 2 s after a weapon kill ends
    Ref<Object> _chainsawBloodSpray;            ///< scene: inactive until a chainsaw kill
    Template _brokenHeart;                      ///< scene: made at every death
    bool isUnconscious = false;                 ///< knocked out with a heavy weapon: she may be kidnapped
    /// scene: the knife kill's two clips, the player's and hers, played together on the two clip
    /// players; they are added to the players under their names when missing.
    ClipRef _knifeKillClip, _knifeDeathClip;

    /// The weapon kill. The caller makes sure she is alive.
    void Kill();
    /// The instant death of the scripted eliminations; `withBlood` leaves a pool at once.
    void InstaKill(bool withBlood);

protected:
    /// Gathers her parts and leaves only the root capsule colliding.
    void onCreate() override;
    /// Holds a victim at the kill spot while her animation runs.
    void onFrame() override;

private:
    /// The weapon kill's two steps, 0.2 s apart.
    Sequence KillIE();
    /// The end of a weapon kill: control back after `sec`, the pool 1 s later, effects off 1 s after.
    Sequence Stop(float sec);
    /// With 0, the knife's splash 0.1 s later; any other value does nothing.
    Sequence BloodIE(int anim);
    /// The chainsaw's spray after a delay by variant; for other weapons a 0.2 s wait.
    Sequence BloodSpray(int randomChainsaw);

    // The steps both deaths share.
    void markDeath();             // sight off, optimiser gone, dead, the emerald
    void tagBody();               // every ragdoll part tagged "Dead" on the bodies' layer
    void releaseFollower();       // head look-at off, a follower let go
    void listDead();              // her id on the week's dead list
    void wakeRagdollColliders();  // the bones collide, but never with the player
    void placePool(float above);  // the pool under her hips, `above` her root's height
    void goLimp();                // capsule, animator, agent and clip player off; the ragdoll falls
};

/// Points the camera rig at the victim's hips while a kill runs.
class KillManager : public Component {
public:
    Ref<OrbitRig> _freeLook;  ///< scene
    Ref<Object> _camLook;     ///< scene: the rig's usual target
    Ref<Object> _hipsLook;    ///< scene: its target during a kill
    bool killing = false;

protected:
    void onFrame() override;
};

/// On the hips bone of each student's ragdoll, two levels below her root.
class HipsNpc : public Component {
public:
    Ref<Object> _npcParent;  ///< the student's root, found at creation

    /// While "Interact" or "Y" is held, passes the hold on to the student's NpcMain.ActivePrompt.
    void ActivePullRagdoll();

protected:
    void onCreate() override;
};

}  // namespace tov
