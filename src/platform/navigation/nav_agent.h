#pragma once
// A walker on the walkable mesh. The scene's Navigation moves its object each frame, after onFrame
// and the sequences, toward its destination and around the other walkers; the object faces where it
// walks. Setting the object's position teleports the walker. Fields take effect on the next frame.
// Switched off (or its object deactivated), the walker leaves the crowd, its object stays where it
// is and its destination is forgotten; switched on again, it joins where its object now stands.

#include "platform/scene/component.h"

namespace tov {

class NavAgent : public Component {
public:
    float speed = 1.0f;           ///< m/s at most; at 0 the agent stands but keeps its destination
    float acceleration = 8.0f;    ///< m/s², how fast it gets up to speed and turns its path
    float angularSpeed = 360.0f;  ///< degrees/s, how fast it turns to face where it walks
    float radius = 0.25f;         ///< m, the room it takes among the others (walls: the bake's radius)
    float height = 1.6f;          ///< m
    float stoppingDistance = 0;   ///< m short of the destination where it stops
    bool isStopped = false;       ///< stands still, keeping its destination, until cleared
    bool updateRotation = true;   ///< whether the agent turns its object to face its way

    /// Sends the agent toward the point of the mesh nearest `destination`. False when there is no
    /// mesh near it or the agent is not on the mesh (disabled, or standing far from any walkable ground).
    bool setDestination(Vec3 destination);
    /// Forgets the destination; the agent comes to a halt.
    void resetPath();
    bool hasDestination() const { return hasDestination_; }
    /// The point of the mesh the agent is going to.
    Vec3 destination() const { return destination_; }

    /// Metres left along its way; 0 without a destination. Where the destination cannot be reached
    /// this is the way to the nearest point it can reach.
    float remainingDistance() const;
    /// Whether it has a way to follow (even while stopped or at speed 0).
    bool hasPath() const;
    /// Whether its way is still being worked out.
    bool pathPending() const;
    /// m/s in the world, as the crowd moved it last frame.
    Vec3 velocity() const;
    /// Moves the agent (and its object) to the nearest point of the mesh, keeping its destination.
    bool warp(Vec3 position);
    /// Whether the agent stands on the mesh and the crowd moves it.
    bool onMesh() const { return slot_ >= 0; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;

    Vec3 destination_{0};
    bool hasDestination_ = false;
    // Kept by Navigation.
    int slot_ = -1;                       // index in the crowd, -1 off it
    bool moving_ = false;                 // the crowd has a move request for it
    bool arrived_ = false;                // stopped at the destination
    Vec3 stopPoint_{0};                   // where it stopped on arriving
    unsigned long long seenPose_ = 0;     // the object's pose version after the crowd last wrote it
    Vec3 written_{0};                     // where the crowd last put the object
    float pushed_[4] = {-1, -1, -1, -1};  // radius, height, acceleration, speed last given to the crowd
    float stuckClock_ = 0;                // s since progress was last checked
    Vec3 stuckFrom_{0};                   // where it stood then
    float nudgeLeft_ = 0;                 // s of sideways push left
};

}  // namespace tov
