#pragma once
// Hair and skirts that swing: chains of bones that hang from an animated bone, pulled toward
// their animated pose by a spring, weighed down by gravity, lagging behind the figure's motion and
// kept out of spheres and capsules fixed to the body (a skirt's pleats stay outside the thighs).
// Each frame the chain starts from the pose the animation left, so a switched-off spring shows
// the animated pose again. A paused game (no game time) holds the chain still.

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace tov {

/// A sphere (start == end) or a capsule from start to end, in the frame of a bone.
struct SpringCollider {
    Ref<Object> bone;
    Vec3 start{0}, end{0};  ///< metres, local to the bone
    float radius = 0.05f;   ///< metres
};

class BoneSpring : public Component {
public:
    /// The first bone of each chain. A chain runs down through each bone's first child; its first
    /// bone turns, and its position stays where the animation puts it.
    std::vector<Ref<Object>> chains;
    float stiffness = 40;  ///< 1/s²: the pull toward the animated pose
    float damping = 5;     ///< 1/s: how fast a swing dies away
    /// 0..1: how much of the damping is against still air, so that a figure's steady motion
    /// holds the chain out behind (hair streaming at a run); the rest damps only the chain's
    /// motion against its animated pose's (cloth carried along with the body).
    float airDrag = 1;
    Vec3 gravity{0, -9.81f, 0};  ///< m/s²
    /// How much the chain lags when the figure moves: 1 like a free thing, 0 moved along rigidly.
    float inertia = 0.8f;
    /// The object whose motion the chain feels (a figure's root); empty: this component's object.
    Ref<Object> body;
    float radius = 0.02f;  ///< metres: the thickness of a strand, for the colliders
    float maxAngle = 90;   ///< degrees a segment may swing from its animated direction
    /// Length of the last bone of a chain (metres); 0: as long as the segment before it.
    float tipLength = 0;
    std::vector<SpringCollider> colliders;
    /// false: the chain does not swing. Each frame it takes the animated pose and is only kept out
    /// of the colliders (and to a skirt's rules), so cloth stays off the body with no lag or sway.
    bool swing = true;

    /// Moves the chains on by `seconds` of game time and poses their bones. The animation system
    /// calls it after the look-at pass.
    void step(float seconds);
    /// Puts every chain back on its animated pose, at rest: after a teleport.
    void reset() { settled_ = false; }

protected:
    struct Link {
        Ref<Object> bone;
        Vec3 tip{0};  // where the segment ends, in the bone's frame
        float length = 0;
        Quat animated{1, 0, 0, 0}, written{1, 0, 0, 0};
        bool touched = false;
    };
    struct Chain {
        std::vector<Link> links;
        // One more than links: [0] is the top. `target` is the animated pose of this frame, `last` of
        // the frame before, `goal` between the two at the substep being simulated.
        std::vector<Vec3> position, velocity, previous, target, last, goal;
    };

    void onEnable() override;
    void onDisable() override;
    /// Extra rules after the lengths and before the colliders, once per iteration.
    virtual void constrain(float seconds) {}

    std::vector<Chain> chains_;
    // Where each collider lies in the world this frame, in the order of `colliders`: the body does
    // not move while the chains are simulated.
    struct Placed {
        bool on;  // its bone is there
        Vec3 start, end;
    };
    std::vector<Placed> placed_;

private:
    void placeColliders();
    void build();
    void readAnimated(Chain& c);
    void substep(float h, float along, float frame);
    /// The animated pose, only kept out of the colliders: for a chain that does not swing.
    void holdStill();
    void keepLengths(Chain& c);
    void keepAngles(Chain& c);
    void keepOut(Chain& c);
    void write(Chain& c);

    bool built_ = false, settled_ = false;
    double pending_ = 0;  // game seconds not yet simulated
    Vec3 lastBody_{0};
};

/// A pleated skirt: a ring of chains round the hips. Besides what a BoneSpring does, neighbouring
/// pleats keep about their animated spacing, so the hem neither bunches nor tears apart, and a
/// raised thigh carries the pleats over it.
class SkirtSpring : public BoneSpring {
public:
    SkirtSpring() {
        stiffness = 60;
        maxAngle = 60;
        airDrag = 0;  // carried with the hips: a run does not sweep the hem out level
        inertia = 0.6f;
        radius = 0.015f;
    }
    /// 0..1: how firmly the spacing between pleats is kept.
    float ringStiffness = 0.5f;
    /// How far the spacing may stretch or shrink (a fraction) before it is pulled back.
    float ringSlack = 0.15f;

protected:
    /// Keeps the spacing between pleats, then lays pleats caught under a raised thigh on top of
    /// it: seated or in a stride the skirt lies on the lap rather than hanging through the leg.
    void constrain(float seconds) override;

private:
    void keepSpacing();
    void lieOnThighs(Chain& c);
    /// Metres: the height of a seat under thighs that both lie level; -infinity when standing.
    float seatHeight() const;
};

}  // namespace tov
