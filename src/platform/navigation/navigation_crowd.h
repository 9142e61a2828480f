#pragma once
// Inside the navigation folder only: how the scene's agents join, follow and leave the crowd.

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
    /// One frame of the crowd: teleports and settings in, the crowd's step, poses out.
    static void step(Impl& impl, float dt, NavCrowdStats& stats);

    static void prepare(Impl& impl, NavAgent& agent, float dt);
    /// Asks the crowd to walk the agent to its destination, or to stand.
    static void request(Impl& impl, NavAgent& agent);
    static void halt(Impl& impl, NavAgent& agent);
    static bool wantsToWalk(const NavAgent& agent);
    static void syncParams(Impl& impl, NavAgent& agent);
    static void apply(Impl& impl, NavAgent& agent, float dt, NavCrowdStats& stats);
    static void checkArrival(Impl& impl, NavAgent& agent, const dtCrowdAgent& a);
    static void checkStuck(Impl& impl, NavAgent& agent, const dtCrowdAgent& a, float dt,
                           NavCrowdStats& stats);
    static void face(NavAgent& agent, Vec3 velocity, float dt);
    static void write(NavAgent& agent, Vec3 position);
};

}  // namespace tov
