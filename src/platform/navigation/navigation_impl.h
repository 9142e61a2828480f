#pragma once
// Inside the navigation folder only: what Navigation holds, and small helpers shared by its files.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/navigation/nav_agent.h"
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

}  // namespace nav

struct Navigation::Impl {
    nav::MeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, nav::QueryDeleter> query;
    std::unique_ptr<dtCrowd, nav::CrowdDeleter> crowd;
    dtQueryFilter filter;
    /// Every enabled agent of the scene, in the order it was enabled.
    std::vector<Ref<NavAgent>> agents;
};

}  // namespace tov
