#pragma once
// Someone the walkers make room for whom the crowd does not move: the player, walking by her own
// legs. Each frame it stands in the crowd where its object stands, moving as its object moved since
// the last frame, so walkers steer round it as round one another, and one it walks into is pushed
// aside rather than pushing back. Off the walkable mesh (on a table, in the air) it is left out.

#include "platform/scene/component.h"

namespace tov {

class NavObstacle : public Component {
public:
    float radius = 0.4f;  ///< m, the room walkers leave it
    float height = 1.6f;  ///< m

    /// Whether it stands on the mesh and walkers heed it now.
    bool inCrowd() const { return slot_ >= 0; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;

    int slot_ = -1;  // index in the crowd, -1 off it
    Vec3 last_{0};   // where its object stood last frame
    bool hasLast_ = false;
};

}  // namespace tov
