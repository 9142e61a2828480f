/*
 * Owns the life of the mesh, its query and the crowd, which agents and queries reach through Impl.
 * A bake empties the old crowd, builds the mesh, then the query and crowd that stand on it, and
 * puts the agents back. Without a crowd, update() does nothing.
 */
#include "platform/navigation/navigation.h"

#include "platform/log/log.h"
#include "platform/navigation/navigation_crowd.h"
#include "platform/navigation/navigation_impl.h"

namespace tov {

Navigation& Component::navigation() const { return scene().system<Navigation>(); }

float NavPath::length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += distance(corners[i - 1], corners[i]);
    return sum;
}

namespace nav {

MeshPoint nearest(const dtNavMeshQuery& q, const dtQueryFilter& filter, Vec3 p, Vec3 halfExtents) {
    MeshPoint out;
    if (dtStatusFailed(q.findNearestPoly(raw(p), raw(halfExtents), &filter, &out.poly, &out.at.x))) return {};
    return out;
}

MeshPoint snap(const dtNavMeshQuery& q, const dtQueryFilter& filter, Vec3 p) {
    // A point 1.5 m above the floor misses the first box, which reaches 1.2 m down, and is caught
    // by the second, which reaches 3 m.
    for (Vec3 box : {Vec3{0.6f, 1.2f, 0.6f}, Vec3{2, 3, 2}, Vec3{8, 6, 8}})
        if (MeshPoint m = nearest(q, filter, p, box)) return m;
    return {};
}

}  // namespace nav

Navigation::Navigation(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>()) {
    impl_->filter.setIncludeFlags(nav::kWalkableFlag);
    impl_->filter.setExcludeFlags(0);
}

Navigation::~Navigation() = default;

bool Navigation::baked() const { return impl_->mesh != nullptr; }

bool Navigation::bake(const NavBuildInput& input) {
    // Slots are given up while the old crowd still exists: an index kept past it would point into
    // the new one.
    Crowd::unplaceAll(*impl_);
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh = nav::bakeMesh(input, report_);
    if (!impl_->mesh) {
        if (report_.tiles == 0 && !input.indices.empty())
            log::error(
                "navigation: the level has no walkable ground for a {:.2f} m wide, {:.2f} m tall walker",
                2 * input.settings.agentRadius, input.settings.agentHeight);
        return false;
    }
    impl_->query.reset(dtAllocNavMeshQuery());
    impl_->query->init(impl_->mesh.get(), 4096);
    if (!Crowd::make(*impl_)) {
        log::error("navigation: could not make the crowd");
        return false;
    }
    // Obstacles are not placed here: with slot_ at -1, each joins the new crowd when the next step
    // tracks it.
    Crowd::placeAll(*impl_);
    return true;
}

void Navigation::update(SystemPhase phase, float dt) {
    if (phase != SystemPhase::Agents || !impl_->crowd) return;
    Crowd::step(*impl_, dt, stats_);
}

void Navigation::unload() {
    Crowd::unplaceAll(*impl_);
    impl_->agents.clear();
    impl_->obstacles.clear();
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
}

}  // namespace tov
