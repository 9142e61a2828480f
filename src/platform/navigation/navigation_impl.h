#pragma once
// Inside the navigation folder only: what Navigation holds, and small helpers shared by its files.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/navmesh_bake.h"

namespace tov {

namespace nav {

struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

inline const float* raw(const Vec3& v) { return &v.x; }
inline Vec3 vec(const float* f) { return {f[0], f[1], f[2]}; }
inline float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

/// A point of the mesh near a point of the world, with the polygon it lies on.
struct MeshPoint {
    dtPolyRef poly = 0;
    Vec3 at{0};
    explicit operator bool() const { return poly != 0; }
};

/// The nearest point of the mesh within a box of these half extents (metres) around `p`.
MeshPoint nearest(const dtNavMeshQuery& q, const dtQueryFilter& filter, Vec3 p, Vec3 halfExtents);
/// The nearest point within a few metres: close boxes first, so that the floor one stands on wins
/// over the one above or below.
MeshPoint snap(const dtNavMeshQuery& q, const dtQueryFilter& filter, Vec3 p);

/// Crowds of more agents than this make the scene's crowd log an error.
inline constexpr int kMaxAgents = 256;
/// m: the widest agent the crowd's neighbour grid is laid out for.
inline constexpr float kMaxAgentRadius = 0.6f;

/// Polygons a route may cross; more and it is planned again from where it stops short.
inline constexpr int kMaxRoutePolys = 512;
/// Corners ahead that steering looks at.
inline constexpr int kSteerCorners = 4;

/// The way one agent follows. The navigation keeps it rather than the crowd, which moves each agent
/// at the velocity it is given: so a way survives standing still, and walkers keep to the right.
struct Route {
    Route() { corridor.init(kMaxRoutePolys); }
    dtPathCorridor corridor;
    bool planned = false;    // the corridor leads toward the agent's destination
    bool pending = false;    // to be worked out at the next step
    bool truncated = false;  // the search gave up short of the end: plan again from there
    int corners = 0;         // ahead, as last found
    float cornerVerts[kSteerCorners * 3] = {};
    unsigned char cornerFlags[kSteerCorners] = {};
    dtPolyRef cornerPolys[kSteerCorners] = {};
};

}  // namespace nav

struct Navigation::Impl {
    nav::MeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, nav::QueryDeleter> query;
    std::unique_ptr<dtCrowd, nav::CrowdDeleter> crowd;
    dtQueryFilter filter;
    /// Every enabled agent of the scene, in the order it was enabled.
    std::vector<Ref<NavAgent>> agents;
    /// Every enabled obstacle, in the order it was enabled.
    std::vector<Ref<NavObstacle>> obstacles;
    /// The way of the agent in each slot of the crowd.
    std::vector<std::unique_ptr<nav::Route>> routes;
    std::vector<dtPolyRef> pathBuffer = std::vector<dtPolyRef>(nav::kMaxRoutePolys);

    nav::Route& route(const NavAgent& agent) { return *routes[size_t(agent.slot_)]; }
};

}  // namespace tov
