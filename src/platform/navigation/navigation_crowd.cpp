#include "platform/navigation/navigation_crowd.h"

#include <algorithm>
#include <chrono>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace tov {
namespace {

constexpr float kPushedOff = 0.25f;     // m an agent that has arrived may be shoved before it walks back
constexpr float kStuckPeriod = 2.5f;    // s between checks that a walking agent gets anywhere
constexpr float kStuckProgress = 0.2f;  // m it must have moved in that time
constexpr float kNudgeTime = 0.6f;      // s a stuck agent steps sideways before it plans again
constexpr float kNudgeSpeed = 0.6f;     // of its speed

/// Avoidance for people: a fine search of velocities around the wanted one, a bias toward keeping
/// the same side when passing (so two walkers facing each other in a doorway do not mirror each
/// other), and a mild fear of collisions to come: in the runs measured with 60 walkers crossing one
/// door both ways, a stronger one made the front rows back off and jam more often.
dtObstacleAvoidanceParams avoidanceParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 1.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 3;
    p.adaptiveDepth = 3;
    return p;
}

dtCrowdAgentParams paramsOf(const NavAgent& agent) {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.05f);
    p.height = std::max(agent.height, 0.1f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
    // Walkers heed the ones within two metres. The crowd's separation force is left off: measured
    // with 60 walkers crossing one door both ways it only kept the two crowds pressing at each other,
    // and the avoidance and the crowd's overlap resolution keep them apart well enough.
    p.collisionQueryRange = p.radius * 8;
    p.pathOptimizationRange = p.radius * 30;
    // The crowd follows no way of its own (see steer()): only its avoidance is asked for.
    p.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
    return p;
}

/// The parameters an agent can change between frames, to notice when it has.
void remember(const dtCrowdAgentParams& p, float out[4]) {
    const float now[4] = {p.radius, p.height, p.maxAcceleration, p.maxSpeed};
    std::copy(now, now + 4, out);
}

}  // namespace

bool Navigation::Crowd::make(Impl& impl) {
    impl.crowd.reset(dtAllocCrowd());
    if (!impl.crowd || !impl.crowd->init(nav::kMaxAgents, nav::kMaxAgentRadius, impl.mesh.get()))
        return false;
    dtObstacleAvoidanceParams p = avoidanceParams();
    impl.crowd->setObstacleAvoidanceParams(0, &p);
    dtQueryFilter* f = impl.crowd->getEditableFilter(0);
    f->setIncludeFlags(nav::kWalkableFlag);
    f->setExcludeFlags(0);
    impl.routes.clear();
    for (int i = 0; i < nav::kMaxAgents; ++i) impl.routes.push_back(std::make_unique<nav::Route>());
    return true;
}

void Navigation::Crowd::placeAll(Impl& impl) {
    for (auto& ref : impl.agents)
        if (NavAgent* a = ref.get(); a && a->slot_ < 0 && !place(impl, *a, a->object().position()))
            log::warn("navigation: {} stands too far from walkable ground to walk", a->object().name());
}

void Navigation::Crowd::unplaceAll(Impl& impl) {
    for (auto& ref : impl.agents)
        if (NavAgent* a = ref.get()) unplace(impl, *a);
    for (auto& ref : impl.obstacles)
        if (NavObstacle* o = ref.get()) unplace(impl, *o);
}

bool Navigation::Crowd::place(Impl& impl, NavAgent& agent, Vec3 at) {
    if (!impl.crowd) return false;
    nav::MeshPoint m = nav::snap(*impl.query, impl.filter, at);
    if (!m) return false;
    dtCrowdAgentParams p = paramsOf(agent);
    int slot = impl.crowd->addAgent(nav::raw(m.at), &p);
    if (slot < 0) {
        log::error("navigation: the crowd is full at {} agents; {} cannot join", nav::kMaxAgents,
                   agent.object().name());
        return false;
    }
    remember(p, agent.pushed_);
    agent.slot_ = slot;
    nav::Route& r = impl.route(agent);
    r.planned = r.pending = r.truncated = false;
    r.corners = 0;
    agent.moving_ = agent.arrived_ = false;
    agent.nudgeLeft_ = agent.stuckClock_ = 0;
    agent.stuckFrom_ = m.at;
    write(agent, m.at);
    return true;
}

void Navigation::Crowd::unplace(Impl& impl, NavAgent& agent) {
    if (agent.slot_ >= 0 && impl.crowd) impl.crowd->removeAgent(agent.slot_);
    agent.slot_ = -1;
    agent.moving_ = false;
    agent.nudgeLeft_ = 0;
}

void Navigation::Crowd::step(Impl& impl, float dt, NavCrowdStats& stats) {
    auto started = std::chrono::steady_clock::now();
    auto dead =
        std::remove_if(impl.agents.begin(), impl.agents.end(), [](const Ref<NavAgent>& r) { return !r; });
    impl.agents.erase(dead, impl.agents.end());
    auto gone = std::remove_if(impl.obstacles.begin(), impl.obstacles.end(),
                               [](const Ref<NavObstacle>& r) { return !r; });
    impl.obstacles.erase(gone, impl.obstacles.end());
    // Obstacles first, so that walkers steer round where they stand this frame.
    for (auto& ref : impl.obstacles) track(impl, *ref, dt);
    for (auto& ref : impl.agents) prepare(impl, *ref, dt);
    if (dt > 0) impl.crowd->update(dt, nullptr);
    stats.agents = 0;
    for (auto& ref : impl.agents)
        if (ref->slot_ >= 0) {
            apply(impl, *ref, dt, stats);
            ++stats.agents;
        }
    stats.lastUpdateMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

bool Navigation::Crowd::wantsToWalk(const NavAgent& agent) {
    return agent.hasDestination_ && !agent.isStopped && agent.speed > 0 && !agent.arrived_;
}

void Navigation::Crowd::prepare(Impl& impl, NavAgent& agent, float dt) {
    Object& o = agent.object();
    if (o.poseVersion() != agent.seenPose_) {
        // Someone else moved the object: the agent goes where it was put.
        agent.seenPose_ = o.poseVersion();
        Vec3 p = o.position();
        if (agent.slot_ < 0 || distance(p, agent.written_) > 1e-3f) {
            unplace(impl, agent);
            place(impl, agent, p);
        }
    }
    if (agent.slot_ < 0) return;
    syncParams(impl, agent);
    bool wants = wantsToWalk(agent);
    if (agent.nudgeLeft_ > 0) {
        agent.nudgeLeft_ -= dt;
        if (agent.nudgeLeft_ > 0 && wants) return;
        agent.nudgeLeft_ = 0;
        if (wants) impl.route(agent).pending = true;  // plan afresh from where the nudge left it
    }
    if (wants && !agent.moving_) request(impl, agent);
    if (!wants && agent.moving_) halt(impl, agent);
    if (!agent.moving_) return;
    if (impl.route(agent).pending) plan(impl, agent);
    if (agent.moving_) steer(impl, agent, nav::vec(impl.crowd->getAgent(agent.slot_)->npos));
}

void Navigation::Crowd::request(Impl& impl, NavAgent& agent) {
    impl.route(agent).pending = true;
    agent.moving_ = true;
    agent.stuckClock_ = 0;
    agent.stuckFrom_ = nav::vec(impl.crowd->getAgent(agent.slot_)->npos);
}

void Navigation::Crowd::halt(Impl& impl, NavAgent& agent) {
    const float still[3] = {0, 0, 0};
    impl.crowd->requestMoveVelocity(agent.slot_, still);
    agent.moving_ = false;
}

void Navigation::Crowd::syncParams(Impl& impl, NavAgent& agent) {
    dtCrowdAgentParams p = paramsOf(agent);
    float now[4];
    remember(p, now);
    if (std::equal(now, now + 4, agent.pushed_)) return;
    impl.crowd->updateAgentParameters(agent.slot_, &p);
    std::copy(now, now + 4, agent.pushed_);
}

void Navigation::Crowd::apply(Impl& impl, NavAgent& agent, float dt, NavCrowdStats& stats) {
    const dtCrowdAgent* a = impl.crowd->getAgent(agent.slot_);
    if (!a || !a->active) return;
    Vec3 pos = nav::vec(a->npos);
    write(agent, pos);
    face(agent, nav::vec(a->vel), dt);
    agent.seenPose_ = agent.object().poseVersion();
    followRoute(impl, agent, pos);
    if (agent.moving_ && agent.nudgeLeft_ <= 0)
        checkStuck(impl, agent, pos, dt, stats);
    else if (agent.arrived_ && nav::flatDistance(pos, agent.stopPoint_) > kPushedOff)
        agent.arrived_ = false;  // shoved off the spot: walk back next frame
}

/// A walker that has got nowhere for a while steps aside, then plans its way again from there.
void Navigation::Crowd::checkStuck(Impl& impl, NavAgent& agent, Vec3 pos, float dt, NavCrowdStats& stats) {
    nav::Route& r = impl.route(agent);
    if (!r.planned) return;
    agent.stuckClock_ += dt;
    if (agent.stuckClock_ < kStuckPeriod) return;
    agent.stuckClock_ = 0;
    Vec3 from = agent.stuckFrom_;
    agent.stuckFrom_ = pos;
    if (nav::flatDistance(pos, from) >= kStuckProgress || r.corners == 0) return;
    Vec3 ahead = normalized(flat(nav::vec(r.cornerVerts) - pos));
    float side = ((agent.slot_ + stats.nudges) & 1) ? 1.0f : -1.0f;
    float speed = agent.speed * kNudgeSpeed * side;
    const float push[3] = {ahead.z * speed, 0, -ahead.x * speed};
    impl.crowd->requestMoveVelocity(agent.slot_, push);
    agent.nudgeLeft_ = kNudgeTime;
    ++stats.nudges;
}

void Navigation::Crowd::face(NavAgent& agent, Vec3 velocity, float dt) {
    Vec3 v = flat(velocity);
    if (!agent.updateRotation || length(v) < 0.05f) return;
    Object& o = agent.object();
    float current = yawOf(flat(o.forward()));
    float step = std::max(agent.angularSpeed, 0.0f) * dt;
    float yaw = current + std::clamp(deltaAngle(current, yawOf(v)), -step, step);
    o.setRotation(euler(0, yaw, 0));
}

void Navigation::Crowd::write(NavAgent& agent, Vec3 position) {
    agent.object().setPosition(position);
    agent.written_ = position;
    agent.seenPose_ = agent.object().poseVersion();
}

}  // namespace tov
