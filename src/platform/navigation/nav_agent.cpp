/*
 * Passes what rules ask of a walker on to the scene's Navigation, and implements the side of
 * Navigation that answers. Enabling an agent lists it and, when there is a crowd, tries to place
 * it there; disabling undoes both. A negative slot_ means the agent is off the crowd, so the code
 * that reads or steers its crowd entry checks both slot_ and the crowd first. A new destination is
 * stored on the agent before the crowd is asked to move or halt it.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/log/log.h"
#include "platform/navigation/navigation_crowd.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tov {

// ---- NavAgent: what rules call -------------------------------------------------------------

bool NavAgent::setDestination(Vec3 destination) { return navigation().agentDestination(*this, destination); }
void NavAgent::resetPath() { navigation().agentResetPath(*this); }
float NavAgent::remainingDistance() const { return navigation().agentRemainingDistance(*this); }
bool NavAgent::hasPath() const { return navigation().agentHasPath(*this); }
bool NavAgent::pathPending() const { return navigation().agentPathPending(*this); }
Vec3 NavAgent::velocity() const { return navigation().agentVelocity(*this); }
bool NavAgent::warp(Vec3 position) { return navigation().agentWarp(*this, position); }

void NavAgent::onEnable() { navigation().attach(*this); }
void NavAgent::onDisable() { navigation().detach(*this); }

// ---- Navigation: the agents' side ----------------------------------------------------------

void Navigation::attach(NavAgent& agent) {
    // Attaching twice must not list the agent twice.
    for (auto& r : impl_->agents)
        if (r.get() == &agent) return;
    impl_->agents.emplace_back(&agent);
    // An agent that cannot be placed stays listed, with just a warning.
    if (impl_->crowd && !Crowd::place(*impl_, agent, agent.object().position()))
        log::warn("navigation: {} stands too far from walkable ground to walk", agent.object().name());
}

void Navigation::detach(NavAgent& agent) {
    Crowd::unplace(*impl_, agent);
    auto& list = impl_->agents;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<NavAgent>& r) { return r.get() == &agent; }),
        list.end());
    // Forgetting the destination here means that an agent switched on again does not resume its
    // old walk.
    agent.hasDestination_ = agent.arrived_ = false;
}

bool Navigation::agentDestination(NavAgent& agent, Vec3 destination) {
    if (!impl_->crowd || agent.slot_ < 0) return false;
    nav::MeshPoint d = nav::snap(*impl_->query, impl_->filter, destination);
    // Failing before any field is written leaves the previous destination in force.
    if (!d) return false;
    agent.destination_ = d.at;
    agent.hasDestination_ = true;
    agent.arrived_ = false;
    agent.nudgeLeft_ = 0;
    // An agent that is not to walk now is halted but keeps the new destination, and the call still
    // returns true.
    if (Crowd::wantsToWalk(agent))
        Crowd::request(*impl_, agent);
    else
        Crowd::halt(*impl_, agent);
    return true;
}

void Navigation::agentResetPath(NavAgent& agent) {
    agent.hasDestination_ = agent.arrived_ = false;
    agent.nudgeLeft_ = 0;
    if (impl_->crowd && agent.slot_ >= 0) Crowd::halt(*impl_, agent);
}

bool Navigation::agentWarp(NavAgent& agent, Vec3 position) {
    // No slot is required, so an agent standing off the mesh can be warped onto it. The
    // destination fields are not touched here.
    if (!impl_->crowd || !agent.activeAndEnabled()) return false;
    Crowd::unplace(*impl_, agent);
    return Crowd::place(*impl_, agent, position);
}

float Navigation::agentRemainingDistance(const NavAgent& agent) const {
    if (!agent.hasDestination_ || agent.slot_ < 0 || !impl_->crowd) return 0;
    Vec3 from = nav::vec(impl_->crowd->getAgent(agent.slot_)->npos);
    nav::Route& r = impl_->route(agent);
    // Until the crowd's own route is ready, the distance comes from a separate path search, or
    // from the straight line if that finds no corners.
    if (!r.planned || r.pending) {
        NavPath way = findPath(from, agent.destination_);
        return way.corners.empty() ? distance(from, agent.destination_) : way.length();
    }
    constexpr int kCorners = 64;
    float verts[kCorners * 3];
    unsigned char flags[kCorners];
    dtPolyRef polys[kCorners];
    // Corners come as three floats each. From the agent, corners at (3,0,0) and (3,0,4) relative
    // to it add up to 3 + 4 = 7 m.
    int n = r.corridor.findCorners(verts, flags, polys, kCorners, impl_->query.get(), &impl_->filter);
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += distance(from, nav::vec(&verts[i * 3]));
        from = nav::vec(&verts[i * 3]);
    }
    // When the corners stop short of the route's end, as they may beyond 64, the rest is added as
    // a straight line. Testing n == 0 first keeps flags[-1] from being read.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END))
        sum += distance(from, nav::vec(r.corridor.getTarget()));
    return sum;
}

bool Navigation::agentHasPath(const NavAgent& agent) const {
    // moving_ is not asked for, so an agent halted with a destination still counts as having a
    // path.
    return agent.hasDestination_ && agent.slot_ >= 0 && !agentPathPending(agent);
}

bool Navigation::agentPathPending(const NavAgent& agent) const {
    // The route is looked up last, after the checks that the agent is in a crowd and has a move
    // request.
    return agent.slot_ >= 0 && impl_->crowd && agent.moving_ && impl_->route(agent).pending;
}

Vec3 Navigation::agentVelocity(const NavAgent& agent) const {
    if (agent.slot_ < 0 || !impl_->crowd) return Vec3{0};
    return nav::vec(impl_->crowd->getAgent(agent.slot_)->vel);
}

}  // namespace tov
