#include "platform/navigation/nav_obstacle.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation_crowd.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov {
namespace {

/// m/s: faster than anyone runs. A bigger step between frames was a teleport, not a walk.
constexpr float kFastest = 12.0f;

dtCrowdAgentParams paramsOf(const NavObstacle& o) {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(o.radius, 0.05f, nav::kMaxAgentRadius);
    p.height = std::max(o.height, 0.1f);
    // It goes at once wherever its object went: the crowd neither steers nor holds it back.
    p.maxAcceleration = 1000;
    p.maxSpeed = kFastest;
    p.collisionQueryRange = p.radius * 8;
    p.updateFlags = 0;
    return p;
}

}  // namespace

void NavObstacle::onEnable() { navigation().attach(*this); }
void NavObstacle::onDisable() { navigation().detach(*this); }

void Navigation::attach(NavObstacle& obstacle) {
    for (auto& r : impl_->obstacles)
        if (r.get() == &obstacle) return;
    impl_->obstacles.emplace_back(&obstacle);
    obstacle.hasLast_ = false;
}

void Navigation::detach(NavObstacle& obstacle) {
    Crowd::unplace(*impl_, obstacle);
    auto& list = impl_->obstacles;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<NavObstacle>& r) { return r.get() == &obstacle; }),
               list.end());
}

void Navigation::Crowd::unplace(Impl& impl, NavObstacle& obstacle) {
    if (obstacle.slot_ >= 0 && impl.crowd) impl.crowd->removeAgent(obstacle.slot_);
    obstacle.slot_ = -1;
}

void Navigation::Crowd::track(Impl& impl, NavObstacle& o, float dt) {
    Vec3 at = o.object().position();
    Vec3 moved = o.hasLast_ && dt > 0 ? flat(at - o.last_) / dt : Vec3{0};
    if (glm::length(moved) > kFastest) moved = Vec3{0};
    o.last_ = at;
    o.hasLast_ = true;
    // Only the floor under its feet counts: up on a table or in mid-jump it is in nobody's way.
    nav::MeshPoint m = nav::nearest(*impl.query, impl.filter, at, {0.4f, 0.6f, 0.4f});
    if (!m || std::abs(m.at.y - at.y) > 0.5f) {
        unplace(impl, o);
        return;
    }
    dtCrowdAgentParams p = paramsOf(o);
    if (o.slot_ < 0) {
        o.slot_ = impl.crowd->addAgent(nav::raw(m.at), &p);
        if (o.slot_ < 0) return;  // the crowd is full; the walkers' own joining reports that
    } else {
        impl.crowd->updateAgentParameters(o.slot_, &p);
    }
    dtCrowdAgent* a = impl.crowd->getEditableAgent(o.slot_);
    a->corridor.reset(m.poly, nav::raw(m.at));
    dtVcopy(a->npos, nav::raw(m.at));
    // Walkers read where it is heading from these when they choose their way round it.
    for (float* v : {a->vel, a->dvel, a->nvel}) dtVcopy(v, nav::raw(moved));
    impl.crowd->requestMoveVelocity(o.slot_, nav::raw(moved));
}

}  // namespace tov
