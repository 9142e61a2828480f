// Questions about the walkable mesh: nearest points, random points, ways and lines of walkability.

#include <cfloat>

#include "platform/navigation/navigation.h"
#include "platform/navigation/navigation_impl.h"
#include "platform/scene/engine.h"

namespace tov {
namespace {

// Detour asks for chance through a plain function; the query that needs it lends it the engine's.
thread_local Random* lentRandom = nullptr;
// Callable only while a LendRandom lives on this thread; outside one the pointer is null.
float drawChance() { return lentRandom->value(); }

// Lends must not nest: the inner one's end clears the pointer for the outer one too.
struct LendRandom {
    explicit LendRandom(Random& r) { lentRandom = &r; }
    ~LendRandom() { lentRandom = nullptr; }
};

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
/// Tries at a point inside the circle before settling for the centre.
constexpr int kCircleTries = 8;

}  // namespace

std::optional<Vec3> Navigation::samplePosition(Vec3 point, float maxDistance) const {
    if (!impl_->query || maxDistance < 0) return std::nullopt;
    nav::MeshPoint m = nav::nearest(*impl_->query, impl_->filter, point, Vec3{maxDistance});
    // The search box reaches further at its corners than the distance allowed: for 1 m, a corner
    // lies about 1.73 m away, so the real distance is checked as well.
    if (!m || distance(m.at, point) > maxDistance) return std::nullopt;
    return m.at;
}

std::optional<Vec3> Navigation::randomPoint() {
    if (!impl_->query) return std::nullopt;
    LendRandom lend(scene().engine().random());
    dtPolyRef ref = 0;
    Vec3 at{0};
    if (dtStatusFailed(impl_->query->findRandomPoint(&impl_->filter, drawChance, &ref, &at.x)))
        return std::nullopt;
    return at;
}

std::optional<Vec3> Navigation::randomPointAround(Vec3 centre, float radius) {
    if (!impl_->query) return std::nullopt;
    // Height is allowed 2 m either way whatever the radius, since only the horizontal distance is
    // held to it.
    nav::MeshPoint from = nav::nearest(*impl_->query, impl_->filter, centre, Vec3{radius, 2, radius});
    if (!from || nav::flatDistance(from.at, centre) > radius) return std::nullopt;
    LendRandom lend(scene().engine().random());
    // Detour picks among the polygons the circle touches, so a point may fall a little outside.
    for (int i = 0; i < kCircleTries; ++i) {
        dtPolyRef ref = 0;
        Vec3 at{0};
        if (dtStatusFailed(impl_->query->findRandomPointAroundCircle(
                from.poly, nav::raw(from.at), radius, &impl_->filter, drawChance, &ref, &at.x)))
            break;
        if (nav::flatDistance(at, centre) <= radius) return at;
    }
    // This point passed the radius test above, so the result stays inside the circle even when
    // each try fell outside or Detour failed.
    return from.at;
}

NavPath Navigation::findPath(Vec3 from, Vec3 to) const {
    NavPath out;
    if (!impl_->query) return out;
    const dtNavMeshQuery& q = *impl_->query;
    nav::MeshPoint a = nav::snap(q, impl_->filter, from), b = nav::snap(q, impl_->filter, to);
    if (!a || !b) return out;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    dtStatus status = q.findPath(a.poly, b.poly, nav::raw(a.at), nav::raw(b.at), &impl_->filter, polys.data(),
                                 &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return out;
    Vec3 end = b.at;
    // A search that cannot get to the goal still succeeds, with a way to the polygon nearest it,
    // so both the last polygon and the partial flag are checked.
    bool reached = polys[size_t(count - 1)] == b.poly && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    // A way that stops short must end on its own last polygon, so the end is pulled back to the
    // point there closest to the goal.
    if (!reached) q.closestPointOnPoly(polys[size_t(count - 1)], nav::raw(b.at), &end.x, nullptr);
    std::vector<float> corners(kMaxCorners * 3);
    int n = 0;
    q.findStraightPath(nav::raw(a.at), nav::raw(end), polys.data(), count, corners.data(), nullptr, nullptr,
                       &n, kMaxCorners);
    for (int i = 0; i < n; ++i) out.corners.push_back(nav::vec(&corners[size_t(i * 3)]));
    out.complete = reached;
    return out;
}

NavRayHit Navigation::raycast(Vec3 from, Vec3 to) const {
    NavRayHit out;
    if (!impl_->query) return out;
    const dtNavMeshQuery& q = *impl_->query;
    nav::MeshPoint a = nav::snap(q, impl_->filter, from);
    if (!a) return out;
    // Detour casts the ray in the horizontal plane, so the end takes the start's height and the
    // true height is read from the mesh afterwards.
    Vec3 end{to.x, a.at.y, to.z};
    std::vector<dtPolyRef> visited(kMaxPathPolys);
    dtRaycastHit hit{};
    hit.path = visited.data();
    hit.maxPath = kMaxPathPolys;
    if (dtStatusFailed(q.raycast(a.poly, nav::raw(a.at), nav::raw(end), &impl_->filter, 0, &hit))) return out;
    out.hit = hit.t != FLT_MAX;
    // Detour gives the hit as a fraction of the line, or FLT_MAX when it meets no edge: 0.25 on an
    // 8 m line stops the walk at 2 m.
    float t = out.hit ? hit.t : 1.0f;
    out.point = a.at + (end - a.at) * t;
    if (hit.pathCount > 0)
        q.getPolyHeight(visited[size_t(hit.pathCount - 1)], nav::raw(out.point), &out.point.y);
    out.normal = out.hit ? nav::vec(hit.hitNormal) : Vec3{0};
    // Measured from the snapped start, which may lie some way from the point asked for.
    out.distance = nav::flatDistance(a.at, out.point);
    return out;
}

}  // namespace tov
