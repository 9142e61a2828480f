#pragma once
// Where people can walk, and how they get there: a walkable mesh baked from the level's triangles at
// load, queries on it (nearest point, random points, paths, lines of walkability) and the crowd that
// moves every NavAgent of the scene, each frame, around the others.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/scene.h"

namespace tov {

class NavAgent;
class NavObstacle;

/// How the walkable mesh is cut from the level. Lengths in metres, angles in degrees.
struct NavBakeSettings {
    float cellSize = 0.15f;      ///< m, horizontal grain of the mesh
    float cellHeight = 0.05f;    ///< m, vertical grain
    float agentRadius = 0.25f;   ///< m, how far the mesh keeps from walls
    float agentHeight = 1.6f;    ///< m, the lowest ceiling one can walk under
    float maxClimb = 0.35f;      ///< m, the highest step one can take (stairs)
    float maxSlope = 45;         ///< degrees, the steepest walkable ground
    float minIslandArea = 1.0f;  ///< m², walkable patches smaller than this are dropped
    float tileSize = 12.0f;      ///< m, the mesh is baked in square tiles of this side, in parallel
    int threads = 0;             ///< tiles baked at once; 0 uses every core
};

/// A triangle soup in world space: three indices into `vertices` per triangle, wound either way.
struct NavBuildInput {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    NavBakeSettings settings;
};

/// What the last bake made and what it cost.
struct NavBakeReport {
    bool ok = false;
    double milliseconds = 0;  ///< wall-clock time of the bake
    /// The mesh was copied from an earlier bake of this run with the same triangles and settings.
    bool reused = false;
    int tiles = 0;  ///< tiles holding walkable ground
    int polygons = 0;
    Vec3 boundsMin{0}, boundsMax{0};
};

/// A way between two points along the mesh.
struct NavPath {
    std::vector<Vec3> corners;  ///< from the start to the end, where the way turns
    bool complete = false;      ///< false when the end could not be reached and the way stops short
    /// Metres along the corners.
    float length() const;
};

/// The first edge of the mesh met along a straight walk.
struct NavRayHit {
    bool hit = false;    ///< false when the whole line is walkable
    Vec3 point{0};       ///< where the walk stops (the end when nothing is hit)
    Vec3 normal{0};      ///< horizontal normal of the edge met
    float distance = 0;  ///< metres walked, horizontally
};

/// Counts the crowd keeps, for tests and the stats overlay.
struct NavCrowdStats {
    int agents = 0;  ///< agents walking the mesh now
    int nudges = 0;  ///< times a stuck agent was pushed sideways and sent on again
    double lastUpdateMs = 0;
};

class Navigation : public SceneSystem {
public:
    explicit Navigation(Scene& scene);
    ~Navigation() override;

    /// Bakes the mesh from triangles, replacing any earlier one; agents on the scene are put back
    /// on the new mesh where their objects stand. Returns false (and logs an error) when nothing walkable
    /// came of it.
    bool bake(const NavBuildInput& input);
    bool baked() const;
    const NavBakeReport& lastBake() const { return report_; }

    // Queries. Each is empty or false without a mesh.
    /// The nearest point of the mesh within `maxDistance` metres of `point`.
    std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) const;
    /// A point anywhere on the mesh, each walkable square metre as likely as another.
    std::optional<Vec3> randomPoint();
    /// A point on the mesh, reachable from the centre, within `radius` metres of it horizontally.
    std::optional<Vec3> randomPointAround(Vec3 centre, float radius);
    /// The way from one point to another; both are first moved to the nearest point of the mesh.
    NavPath findPath(Vec3 from, Vec3 to) const;
    /// Walks straight from `from` toward `to` on the mesh and reports the first edge met.
    NavRayHit raycast(Vec3 from, Vec3 to) const;

    const NavCrowdStats& crowdStats() const { return stats_; }

    void update(SystemPhase phase, float dt) override;
    void unload() override;

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct Impl;
    struct Crowd;  // the agents' side of the frame, in its own file

    // NavAgent's side.
    void attach(NavAgent& agent);
    void detach(NavAgent& agent);
    bool agentDestination(NavAgent& agent, Vec3 destination);
    void agentResetPath(NavAgent& agent);
    bool agentWarp(NavAgent& agent, Vec3 position);
    float agentRemainingDistance(const NavAgent& agent) const;
    bool agentHasPath(const NavAgent& agent) const;
    bool agentPathPending(const NavAgent& agent) const;
    Vec3 agentVelocity(const NavAgent& agent) const;
    // NavObstacle's side.
    void attach(NavObstacle& obstacle);
    void detach(NavObstacle& obstacle);

    std::unique_ptr<Impl> impl_;
    NavBakeReport report_;
    NavCrowdStats stats_;
};

}  // namespace tov
