// The crying girl: the shape the player takes after the last note. Her standing, walking and running
// are slow and hunched, the head hung low; she stands with her hands pressed to her face, sobbing,
// and drags her feet. Her clips play at the player's speeds, so her feet stay planted.
#include "content/kit/motions.h"
#include "content/kit/motions_gait.h"
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

/// Bent at the back, the shoulders drawn forward and in, the head hung.
Pose hunched() {
    return stand()
        .lean({16, 0, 0})
        .set(LShoulder, {0, -8, -4})
        .set(RShoulder, {0, -8, -4})
        .look(26, 0, 5)
        .arms({-4, 0, 3}, 18, {0, 0, 0}, 35)
        .feet({-0.07f, 0.075f, 0.0f}, {0.06f, 0.075f, 0.03f});
}

/// Both hands over the eyes, the elbows in against the chest.
Pose handsToFace(const Pose& p) {
    return p.reach(kLeft, {-0.045f, 1.27f, 0.25f}, {-0.3f, -1, 0.2f})
        .reach(kRight, {0.045f, 1.27f, 0.25f}, {0.3f, -1, 0.2f})
        .set(LHand, {-30, 0, -10})
        .set(RHand, {-30, 0, -10})
        .curl(kLeft, 25)
        .curl(kRight, 25)
        .look(34, 0, -3);
}

/// Standing and weeping: the hands come up to the face, the shoulders shake with three sobs, and
/// the hands sink again to hang.
ClipRef cryingIdle() {
    Pose down = hunched();
    Pose face = handsToFace(down);
    Pose sob =
        face.add(Chest, {-5, 0, 0}).add(LShoulder, {0, 0, 4}).add(RShoulder, {0, 0, 4}).look(30, 0, -3);
    return makeClip({.name = "IdleCrying",
                     .length = 7,
                     .loop = true,
                     .breath = 2.2f,
                     .shift = 0.006f,
                     .keys = {{0, down},
                              {0.9f, down.look(28, -5, 8)},
                              {1.7f, face, Ease::Overshoot},
                              {2.3f, sob, Ease::Out},
                              {2.7f, face},
                              {3.2f, sob, Ease::Out},
                              {3.6f, face},
                              {4.2f, sob, Ease::Out},
                              {4.8f, face},
                              {5.8f, down.look(28, 4, 2)},
                              {7, down}}});
}

}  // namespace

/// Dragging herself along: short low steps that barely clear the ground, bent forward, the arms
/// hanging and hardly swinging.
Gait cryingWalkGait() {
    Gait g;
    g.name = "WalkCrying";
    g.period = 0.84f;
    g.contact = 0.44f;
    g.roll = 0.6f;
    g.ahead = 0.27f;
    g.width = 0.07f;
    g.drop = 0.06f;
    g.bob = 0.008f;
    g.lift = 0.022f;
    g.sway = 0.028f;
    g.hipRoll = 2.5f;
    g.hipTwist = 4;
    g.lean = 15;
    g.hipPitch = 4;
    g.headPitch = 24;
    g.armSwing = 6;
    g.armOut = 4;
    g.armForward = 3;
    g.elbow = 16;
    g.elbowSwing = 5;
    g.lag = 0.12f;
    g.curl = 32;
    return g;
}

/// Running away from it all: bent low, the head down, the arms close and swinging short.
Gait cryingRunGait() {
    Gait g = runGait(0);
    g.name = "RunCrying";
    g.kick = 0.12f;
    g.lift = 0.08f;
    g.lean = 18;
    g.headPitch = 16;
    g.hipTwist = 6;
    g.armSwing = 20;
    g.armOut = 4;
    g.elbow = 70;
    g.elbowSwing = 12;
    g.curl = 45;
    return g;
}

namespace {
/// Hers, whatever build's clips are being made when they are first asked for.
Motions cryingMade() {
    MeasureFor girl(Build::Girl);
    return {cryingIdle(), gaitClip(cryingWalkGait()), gaitClip(cryingRunGait()), motions().crouchIdle,
            motions().crouchWalk};
}
}  // namespace

const Motions& cryingMotions() {
    static const Motions m = cryingMade();
    return m;
}

}  // namespace tov::kit
