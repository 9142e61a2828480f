#include "platform/camera/orbit_rig.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace tov {

namespace {
// A mouse axis counts pixels a frame; at the usual speed of 200 a pixel turns 0.15 degrees.
constexpr float kDegreesPerPixelPerSpeed = 0.15f / 200;
// A pixel moves the height as far as 0.15 degrees of pitch would, over a range of about 60 degrees.
constexpr float kHeightPerPixelPerSpeed = 0.0025f / 2;

bool isPixelAxis(const std::string& name) {
    return name.starts_with("Mouse") && name.find("Joystick") == std::string::npos &&
           name.find("Scroll") == std::string::npos;
}
}  // namespace

OrbitRig::Orbit OrbitRig::orbitAt(float y) const {
    y = clamp01(y);
    auto mix = [](const Orbit& a, const Orbit& b, float t) {
        t = smoothStep(t);
        return Orbit{a.height + (b.height - a.height) * t, a.radius + (b.radius - a.radius) * t};
    };
    return y < 0.5f ? mix(bottom, middle, y * 2) : mix(middle, top, (y - 0.5f) * 2);
}

void OrbitRig::onEnable() {
    scene().system<CameraSystem>();
    placed_ = false;
}

void OrbitRig::snapBehind() {
    if (follow) xValue = follow->eulerAngles().y;
    placed_ = false;
}

void OrbitRig::readAxes() {
    Input& in = input();
    float dt = time().delta;
    float ax = in.axis(xAxisName), ay = in.axis(yAxisName);
    if (invertX) ax = -ax;
    if (invertY) ay = -ay;
    if (isPixelAxis(xAxisName))
        xValue += ax * xMaxSpeed * kDegreesPerPixelPerSpeed;
    else
        xValue += ax * xMaxSpeed * dt;
    if (isPixelAxis(yAxisName))
        yValue += ay * yMaxSpeed * kHeightPerPixelPerSpeed;
    else
        yValue += ay * yMaxSpeed * 0.5f * dt;
    xValue = std::fmod(xValue, 360.0f);
    yValue = clamp01(yValue);
}

Vec3 OrbitRig::unblocked(Vec3 from, Vec3 to) const {
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len < 1e-3f) return to;
    const auto hits = physics().sphereCast(from, wallMargin, d / len, len, wallMask);
    for (const RaycastHit& h : hits) {
        Object* o = h.object();
        if (!o || h.distance <= 0) continue;
        // The followed figure and what it carries never push the camera in.
        bool ours = false;
        for (Object* p = o; p; p = p->parent()) ours |= follow && p == follow.get();
        if (ours) continue;
        return from + d / len * std::max(h.distance, 0.05f);  // never past the wall, however close
    }
    return to;
}

void OrbitRig::step() {
    if (!follow) return;
    readAxes();
    Vec3 target = lookAt ? lookAt->position() : follow->position() + Vec3(0, 1.4f, 0);
    float dt = time().delta;
    if (!placed_) {
        lookPoint_ = target;
        lookVel_ = Vec3{0};
        placed_ = true;
    } else {
        lookPoint_ = smoothDamp(lookPoint_, target, lookVel_, lookDamping, dt);
    }
    Orbit o = orbitAt(yValue);
    float yaw = xValue * kDeg2Rad;
    Vec3 centre = follow->position();
    Vec3 wanted = centre + Vec3(-std::sin(yaw) * o.radius, o.height, -std::cos(yaw) * o.radius);
    // Walls are looked for from the point itself, not the smoothed one that trails it: round a
    // corner or through a door, the trailing point lies behind a wall the player has left behind.
    camPos_ = unblocked(target, wanted);
    camRot_ = lookRotation(lookPoint_ - camPos_);
}

void CameraBrain::onEnable() { scene().system<CameraSystem>(); }

void CameraBrain::apply() {
    OrbitRig* r = rig.get();
    if (!r)
        for (OrbitRig* candidate : scene().findAll<OrbitRig>())
            if (candidate->enabled()) {
                r = candidate;
                break;
            }
    if (!r || !r->activeAndEnabled()) return;
    object().setPositionAndRotation(r->cameraPosition(), r->cameraRotation());
    if (auto* cam = get<Camera>()) cam->fieldOfView = r->fieldOfView;
}

void CameraSystem::update(SystemPhase phase, float) {
    if (phase != SystemPhase::Late) return;
    for (OrbitRig* r : scene().findAll<OrbitRig>())
        if (r->enabled()) r->step();
    for (CameraBrain* b : scene().findAll<CameraBrain>())
        if (b->enabled()) b->apply();
}

}  // namespace tov
