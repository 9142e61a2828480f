#pragma once
// Turning a figure's head toward a point: the chest a little, the neck more, the head the rest,
// within the limits of a neck. The turn lies over the animated pose: each frame it starts again
// from the pose the animation left, so it never piles up.

#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace tov {

class Object;

class LookAtRig {
public:
    /// Names of the bones that turn, found anywhere under the root; a missing one is left out.
    std::string chest = "Chest", neck = "Neck", head = "Head";
    float yawLimit = 70;    ///< degrees either side of the body's forward
    float pitchLimit = 40;  ///< degrees up or down
    /// Shares of the turn taken by the chest and the neck; the head takes what is left.
    float chestShare = 0.15f, neckShare = 0.35f;

    /// Finds the bones under `root` and reads, from their pose now, which way the body and the head face.
    void bind(Object& root);
    /// Poses the bones, starting from the animated pose, turned toward `target` by `weight` (0..1).
    void solve(Vec3 target, float weight);
    bool bound() const { return bound_; }

private:
    struct Joint {
        Ref<Object> bone;
        float share = 0;           // of the whole turn, summed from the chest up
        Quat base{1, 0, 0, 0};     // the local rotation the animation left
        Quat written{1, 0, 0, 0};  // the local rotation this rig set last
        bool touched = false;
    };
    void restoreBase();

    std::vector<Joint> joints_;
    Ref<Object> body_;             // the bone the chain hangs from: its turn is the body's
    Quat bodyOffset_{1, 0, 0, 0};  // from the body bone's frame to one facing the figure's forward
    Vec3 headAxis_{0, 0, 1};       // the head's forward, in its own frame
    bool bound_ = false;
};

}  // namespace tov
