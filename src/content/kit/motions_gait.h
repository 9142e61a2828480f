#pragma once
// Gaits: walks, runs and sneaks worked out from where the feet must be. Each foot is planted from
// its strike until it rolls onto its toe, sliding back under the body at exactly the ground speed,
// then swings forward to strike again; the legs reach for it, and hips, spine, arms and head move
// round that with sway, counter-twist and an arm swing whose forearm follows through.

#include "content/kit/motions_pose.h"

namespace tov::kit {

struct Gait {
    std::string name;
    float speed = 1.5f;               ///< m/s over the ground
    float period = 0.8f;              ///< seconds of one cycle: two steps
    float contact = 0.42f;            ///< share of the cycle a foot is planted flat, from its strike
    float roll = 0.6f;                ///< share of the cycle at which the toe leaves the ground
    float ahead = 0.26f;              ///< metres the ankle lands ahead of the hip joint
    float width = 0.075f;             ///< metres from the middle to each ankle
    float drop = 0.04f;               ///< metres the hips sink below rest
    float bob = 0.02f;                ///< metres the hips rise at mid-stance (negative: sink, as in a run)
    float lift = 0.06f;               ///< metres the swinging foot clears the ground
    float kick = 0;                   ///< metres the heel folds up behind early in the swing
    float sway = 0.018f;              ///< metres the hips move over the standing foot
    float hipRoll = 3, hipTwist = 6;  ///< degrees
    float lean = 3;                   ///< degrees the spine leans forward
    float hipPitch = 0;               ///< degrees the pelvis tips forward
    float headPitch = 0;              ///< degrees the head turns down (negative: up) beyond level
    float armSwing = 16, armOut = 7;  ///< degrees
    float elbow = 14, elbowSwing = 16, armForward = 0;  ///< degrees
    float lag = 0.07f;  ///< share of the cycle the forearm follows behind the arm
    float curl = 18;    ///< degrees the fingers curl
    int keys = 32;      ///< keys per cycle
};

/// The pose at `t` (share of the cycle, 0 at the left foot's strike).
KeyPose gaitPose(const Gait& g, float t);
/// Where the left ankle is at `t` in the figure's space, and whether it is planted flat.
Vec3 gaitAnkle(const Gait& g, float t, bool& planted, float& pitch, float& toePitch);
/// The looping clip of the gait, with the footfall event at each strike.
ClipRef gaitClip(const Gait& g);

/// The player's walk and run in each animation pack (see kAnimationPacks).
Gait walkGait(int pack = 0);
Gait runGait(int pack = 0);
Gait sneakGait();
/// The crying girl's: a dragging walk and a hunched run, at the player's speeds.
Gait cryingWalkGait();
Gait cryingRunGait();
/// Walking backwards at 1 m/s, hands ahead pulling a body by its hands.
Gait dragGait();
/// Students' and teachers' walk, run and sprint, for the speeds their agents move at.
Gait studentWalkGait();
Gait studentRunGait();
Gait studentSprintGait();

}  // namespace tov::kit
