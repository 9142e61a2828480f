// Each agent's way, and the velocity that follows it.

#include <algorithm>
#include <cfloat>

#include "platform/navigation/navigation_crowd.h"

namespace tov {
namespace {

constexpr float kArriveEpsilon = 0.1f;  // m: closer than this to the end of the way counts as there
constexpr float kSlowDownRadii = 2;     // an agent slows down over this many radii before it stops...
constexpr float kLeastApproach = 0.2f;  // ...to no less than this share of its speed, so it gets there
constexpr float kLostRoute = 0.3f;      // m between the agent and its route before it plans again

// How far right of a corner the way turns left around a walker aims, in radii: a metre for a
// student. Measured with 60 walkers crossing one 1.4 m door both ways from 24 starts, 2 radii put
// 73% of them on their own right, 4 radii 81% (72% at worst), and got the crowd through sooner.
constexpr float kKeepRightRadii = 4;

}  // namespace

void Navigation::Crowd::plan(Impl& impl, NavAgent& agent) {
    nav::Route& r = impl.route(agent);
    r.pending = false;
    const dtCrowdAgent* a = impl.crowd->getAgent(agent.slot_);
    Vec3 from = nav::vec(a->npos);
    dtPolyRef start = a->corridor.getFirstPoly();
    nav::MeshPoint end = nav::snap(*impl.query, impl.filter, agent.destination_);
    dtPolyRef* polys = impl.pathBuffer.data();
    int n = 0;
    dtStatus status = start && end ? impl.query->findPath(start, end.poly, nav::raw(from), nav::raw(end.at),
                                                          &impl.filter, polys, &n, nav::kMaxRoutePolys)
                                   : DT_FAILURE;
    if (dtStatusFailed(status) || n == 0) {
        agent.hasDestination_ = false;  // the mesh has changed under it: nowhere to go
        halt(impl, agent);
        return;
    }
    // Out of reach: the way ends at the nearest point of the last polygon it gets to.
    Vec3 target = end.at;
    if (polys[n - 1] != end.poly)
        impl.query->closestPointOnPoly(polys[n - 1], nav::raw(end.at), &target.x, nullptr);
    r.corridor.reset(start, nav::raw(from));
    r.corridor.setCorridor(nav::raw(target), polys, n);
    r.planned = true;
    r.truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES);
}

bool Navigation::Crowd::findCorners(Impl& impl, nav::Route& r, float optimizeRange) {
    auto find = [&] {
        r.corners = r.corridor.findCorners(r.cornerVerts, r.cornerFlags, r.cornerPolys, nav::kSteerCorners,
                                           impl.query.get(), &impl.filter);
    };
    find();
    if (r.corners == 0 || optimizeRange <= 0) return r.corners > 0;
    // Cut the way short where the second corner can be seen straight away. Mostly there is no
    // shortcut, the way stays as it was, and so do its corners.
    int next = std::min(1, r.corners - 1);
    int count = r.corridor.getPathCount();
    dtPolyRef* before = impl.pathBuffer.data();
    std::copy_n(r.corridor.getPath(), count, before);
    r.corridor.optimizePathVisibility(&r.cornerVerts[next * 3], optimizeRange, impl.query.get(),
                                      &impl.filter);
    if (r.corridor.getPathCount() != count || !std::equal(before, before + count, r.corridor.getPath()))
        find();
    return r.corners > 0;
}

float Navigation::Crowd::alongCorners(const nav::Route& r, Vec3 position, bool& reachesEnd) {
    float sum = 0;
    Vec3 from = position;
    for (int i = 0; i < r.corners; ++i) {
        Vec3 c = nav::vec(&r.cornerVerts[i * 3]);
        sum += distance(from, c);
        from = c;
    }
    reachesEnd = r.corners > 0 && (r.cornerFlags[r.corners - 1] & DT_STRAIGHTPATH_END);
    return sum;
}

/// The next corner, moved to the right when the way turns left around it: walkers keep right.
Vec3 Navigation::Crowd::keepRight(Impl& impl, const nav::Route& r, Vec3 pos, float offset) {
    Vec3 corner = nav::vec(r.cornerVerts);
    if (r.corners < 2 || (r.cornerFlags[0] & DT_STRAIGHTPATH_END)) return corner;
    Vec3 in = normalized(flat(corner - pos)), out = normalized(flat(nav::vec(&r.cornerVerts[3]) - corner));
    Vec3 left{-in.z, 0, in.x};
    if (glm::dot(out, left) <= 0.05f) return corner;  // turns right or goes on: hug the corner
    Vec3 aside = corner - left * offset;
    float t = FLT_MAX, normal[3];
    dtPolyRef visited[8];
    int nvisited = 0;
    if (dtStatusFailed(impl.query->raycast(r.cornerPolys[0], nav::raw(corner), nav::raw(aside), &impl.filter,
                                           &t, normal, visited, &nvisited, 8)))
        return corner;
    return corner + (aside - corner) * std::min(t, 1.0f);
}

void Navigation::Crowd::steer(Impl& impl, NavAgent& agent, Vec3 pos) {
    nav::Route& r = impl.route(agent);
    if (!r.planned || !findCorners(impl, r, std::max(agent.radius, 0.05f) * 30)) {
        halt(impl, agent);
        return;
    }
    bool reachesEnd = false;
    float toEnd = alongCorners(r, pos, reachesEnd);
    if (reachesEnd && toEnd <= std::max(agent.stoppingDistance, kArriveEpsilon)) {
        if (r.truncated) {
            r.pending = true;  // the search stopped short: go on from here next frame
            return;
        }
        agent.arrived_ = true;
        agent.stopPoint_ = pos;
        halt(impl, agent);
        return;
    }
    // Toward the next corner, already leaning toward the one after it.
    float radius = std::max(agent.radius, 0.05f);
    Vec3 c0 = flat(keepRight(impl, r, pos, kKeepRightRadii * radius) - pos);
    Vec3 c1 = flat(nav::vec(&r.cornerVerts[std::min(1, r.corners - 1) * 3]) - pos);
    Vec3 dir = normalized(c0 - normalized(c1) * glm::length(c0) * 0.5f);
    if (dir == Vec3{0}) dir = normalized(c0);
    float slow = reachesEnd ? (toEnd - agent.stoppingDistance) / (kSlowDownRadii * radius) : 1.0f;
    Vec3 v = dir * agent.speed * std::clamp(slow, kLeastApproach, 1.0f);
    impl.crowd->requestMoveVelocity(agent.slot_, nav::raw(v));
}

/// Keeps the route's start where the crowd has moved the agent, planning again when it has lost it.
void Navigation::Crowd::followRoute(Impl& impl, NavAgent& agent, Vec3 pos) {
    nav::Route& r = impl.route(agent);
    if (!r.planned) return;
    int before = r.corridor.getPathCount();
    std::copy_n(r.corridor.getPath(), before, impl.pathBuffer.data());
    r.corridor.movePosition(nav::raw(pos), impl.query.get(), &impl.filter);
    if (distance(nav::vec(r.corridor.getPos()), pos) > kLostRoute && agent.moving_) r.pending = true;
    // Stepped onto a polygon off its way (past a point where the way only touches the next polygon,
    // as where four tiles meet): the way would lead back through where it was, so it plans again.
    const dtPolyRef* old = impl.pathBuffer.data();
    if (agent.moving_ && std::find(old, old + before, r.corridor.getFirstPoly()) == old + before)
        r.pending = true;
}

}  // namespace tov
