// The gaits of the kit: the player's walk and run in each animation pack, her sneak and her
// backward walk while dragging, and the students' walk, run and sprint, each for its speed.
#include "content/kit/motions.h"
#include "content/kit/motions_gait.h"

namespace tov::kit {
namespace {
Gait runGaitBase();
}  // namespace

Gait walkGait(int pack) {
    Gait g;
    g.name = "Walk";
    // The default: the arms swing from the shoulder, the chest turning against the hips.
    g.armSwing = 21;
    g.armOut = 9;  // clear of the skirt, seen from before or behind
    g.hipTwist = 7.5f;
    g.elbowSwing = 20;
    if (pack == 1) {
        // Bouncy: quick light steps, a spring at each one, arms swinging wide with bent elbows.
        g.name = "WalkCheerful";
        g.period = 0.7f;
        g.ahead = 0.24f;
        g.bob = 0.035f;
        g.lift = 0.09f;
        g.kick = 0.05f;
        g.hipRoll = 4;
        g.armSwing = 30;
        g.armOut = 13;
        g.elbow = 30;
        g.elbowSwing = 24;
        g.headPitch = -3;
        g.lean = 1;
        g.curl = 10;
    } else if (pack == 2) {
        // Prim: upright, one foot before the other on a line, the hips swaying, small arm swing.
        g.name = "WalkPrim";
        g.period = 0.86f;
        g.width = 0.03f;
        g.sway = 0.03f;
        g.hipRoll = 5;
        g.hipTwist = 8;
        g.armSwing = 8;
        g.armOut = 5;
        g.elbow = 24;
        g.elbowSwing = 6;
        g.lean = -1;
        g.headPitch = -3;
        g.curl = 30;
    }
    return g;
}

Gait runGait(int pack) {
    Gait g = runGaitBase();
    if (pack == 1) {
        g.name = "RunCheerful";
        g.kick = 0.26f;
        g.bob = -0.035f;
        g.lift = 0.15f;
        g.armSwing = 46;
        g.armOut = 16;
        g.lean = 9;
        g.headPitch = 0;
    } else if (pack == 2) {
        g.name = "RunPrim";
        g.width = 0.035f;
        g.kick = 0.14f;
        g.armSwing = 22;
        g.armOut = 5;
        g.elbow = 80;
        g.lean = 7;
        g.headPitch = 2;
        g.curl = 20;
    }
    return g;
}

Gait dragGait() {
    Gait g;
    g.name = "DragWalk";
    g.speed = -1;  // backwards, at the drag's 1 m/s
    g.period = 1.0f;
    g.ahead = -0.18f;
    g.contact = 0.5f;
    g.roll = 0.62f;
    g.drop = 0.06f;
    g.lean = 6;
    g.hipPitch = 6;
    g.headPitch = 10;
    g.armSwing = 3;
    g.armOut = 4;
    g.armForward = 42;
    g.elbow = 28;
    g.elbowSwing = 4;
    g.curl = 70;
    return g;
}

Gait studentWalkGait() {
    Gait g;
    g.name = "StudentWalk";
    g.speed = kStudentWalkSpeed;
    g.period = 1.06f;
    g.ahead = 0.22f;
    g.armSwing = 13;
    return g;
}

Gait studentRunGait() {
    Gait g = runGaitBase();
    g.name = "StudentRun";
    g.speed = kStudentRunSpeed;
    g.period = 0.68f;
    g.contact = 0.3f;
    g.roll = 0.4f;
    g.ahead = 0.24f;
    g.drop = 0.07f;
    g.kick = 0.12f;
    g.lift = 0.09f;
    g.lean = 8;
    g.armSwing = 30;
    return g;
}

Gait studentSprintGait() {
    Gait g = runGaitBase();
    g.name = "StudentSprint";
    g.speed = kStudentSprintSpeed;
    g.period = 0.62f;
    g.contact = 0.22f;
    g.roll = 0.31f;
    return g;
}

namespace {

/// The player's default run, which the others start from.
Gait runGaitBase() {
    Gait g;
    g.name = "Run";
    g.speed = kRunSpeed;
    g.period = 0.56f;
    g.contact = 0.18f;
    g.roll = 0.26f;
    g.ahead = 0.25f;
    g.width = 0.06f;
    // Low enough for the pushing leg to reach straight back at toe-off, high in the flight between.
    g.drop = 0.085f;
    g.bob = -0.035f;
    g.lift = 0.14f;
    g.kick = 0.24f;
    g.sway = 0.01f;
    g.hipRoll = 2;
    g.hipTwist = 10;
    g.lean = 15;
    g.hipPitch = 4;
    g.headPitch = 4;
    g.armSwing = 38;
    g.armOut = 8;
    g.elbow = 75;
    g.elbowSwing = 20;
    g.curl = 40;
    return g;
}

}  // namespace

Gait sneakGait() {
    Gait g;
    g.name = "CrouchWalk";
    g.speed = kSneakSpeed;
    g.period = 0.84f;
    g.contact = 0.55f;
    g.roll = 0.68f;
    g.ahead = 0.30f;
    // Bent forward from the hips and well over the knees, the head up to see ahead: a sneak, not a
    // squat. The skirt over the raised thighs allows no lower hips nor wider knees than these.
    g.hipPitch = 22;
    g.width = 0.10f;
    g.drop = 0.21f;
    g.bob = 0.008f;
    g.lift = 0.07f;
    g.sway = 0.025f;
    g.hipRoll = 2;
    g.hipTwist = 5;
    g.lean = 34;
    g.headPitch = -42;
    g.armSwing = 9;
    g.armOut = 10;
    g.armForward = 28;
    g.elbow = 45;
    g.elbowSwing = 10;
    g.curl = 25;
    return g;
}

}  // namespace tov::kit
