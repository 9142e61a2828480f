#pragma once
// Inside the navigation folder only: how the scene's agents join, follow and leave the crowd.
//
// The crowd (DetourCrowd) moves each agent at the velocity it is asked for, avoiding the others and
// the walls. What velocity to ask for is worked out here, from the agent's own route: toward the
// next corner, a little to the right of corners the way turns left around, so that two streams
// crossing a doorway keep to a side each instead of meeting head on.

#include "platform/navigation/navigation_impl.h"

namespace tov {

struct Navigation::Crowd {
    /// A crowd on the baked mesh, with its avoidance tuned for people in corridors and doorways.
    static bool make(Impl& impl);
    /// Puts every enabled agent on the mesh where its object stands.
    static void placeAll(Impl& impl);
    static void unplaceAll(Impl& impl);
    /// Puts one agent in the crowd at a point of the mesh and moves its object there.
    static bool place(Impl& impl, NavAgent& agent, Vec3 at);
    static void unplace(Impl& impl, NavAgent& agent);
    /// One frame of the crowd: teleports, settings and velocities in, the crowd's step, poses out.
    static void step(Impl& impl, float dt, NavCrowdStats& stats);

    /// Sets the agent off toward its destination (its way is worked out at the next step), or halts it.
    static void request(Impl& impl, NavAgent& agent);
    static void halt(Impl& impl, NavAgent& agent);
    static bool wantsToWalk(const NavAgent& agent);

    /// Puts an obstacle where its object stands now, moving as it moved; off the mesh, out.
    static void track(Impl& impl, NavObstacle& obstacle, float dt);
    static void unplace(Impl& impl, NavObstacle& obstacle);

    // Each frame, before the crowd's step.
    static void prepare(Impl& impl, NavAgent& agent, float dt);
    static void syncParams(Impl& impl, NavAgent& agent);
    // The route (navigation_steer.cpp).
    static void plan(Impl& impl, NavAgent& agent);
    /// Finds the corners ahead; false when the route has none.
    static bool findCorners(Impl& impl, nav::Route& route, float optimizeRange);
    /// Asks the crowd for the velocity that follows the route, or stops the agent at its end.
    static void steer(Impl& impl, NavAgent& agent, Vec3 position);
    static Vec3 keepRight(Impl& impl, const nav::Route& route, Vec3 position, float offset);
    /// Metres from `position` along the corners found, and whether they reach the route's end.
    static float alongCorners(const nav::Route& route, Vec3 position, bool& reachesEnd);
    // After the crowd's step.
    static void apply(Impl& impl, NavAgent& agent, float dt, NavCrowdStats& stats);
    static void followRoute(Impl& impl, NavAgent& agent, Vec3 position);
    static void checkStuck(Impl& impl, NavAgent& agent, Vec3 position, float dt, NavCrowdStats& stats);
    static void face(NavAgent& agent, Vec3 velocity, float dt);
    static void write(NavAgent& agent, Vec3 position);
};

}  // namespace tov
