#include "core/player/vyn_controller.h"

#include "core/names.h"
#include "core/state.h"
#include "platform/animation/spring.h"
#include "platform/camera/orbit_rig.h"
#include "platform/input/input.h"
#include "platform/render/effects.h"
#include "platform/ui/touch.h"

namespace tov {

namespace {
constexpr float kTouchRunDeflection = 0.55f;
constexpr float kDragSpeed = 1;  // m/s while dragging a body or looking through the phone

// The move input as a unit vector in the ground plane; zero for no input at all, so that any
// deflection, however small, walks at full speed.
Vec3 normalised(Vec3 raw) {
    float len = glm::length(raw);
    return len > 1e-5f ? raw / len : Vec3{0};
}
}  // namespace

void VynController::onCreate() { GravityDirection = {0, -1, 0}; }

void VynController::onFirstFrame() {
    PlayerAnimator = get<Animator>();
    Player = &object();
    if (!get<CharacterController>()) {
        auto& c = object().add<CharacterController>();
        c.center = {0, 0.83f, 0};
        c.radius = 0.23f;
        c.height = 1.56f;
        c.refresh();  // it joined the world with its defaults when it was added
    }
    controller = get<CharacterController>();
    speed = WalkSpeed;
    normalHeight = controller->height;
    normalCenterY = controller->center.y;
    if (_cineFreelook) _cineFreelook->lookAt = normalCamlook;
}

void VynController::onFrame() {
    bool moving = false;
    if (state.ConfigGame.GlobalTimeScale > 0) {
        move();
        moving = glm::length(direction) >= 0.1f;
    } else {
        // With the clock stopped she stays put and keeps last frame's fields, but her legs still
        // answer the stick or keys (the same input the move would read), so the pose follows.
        float h = 0, v = 0;
        readInput(h, v);
        moving = glm::length(normalised({h, 0, v})) >= 0.1f;
    }
    fall();
    animate(moving);
    if (_joystick && !state.ConfigGame.isPushing && !isCrouch)
        isRun = std::abs(_joystick->horizontal()) > kTouchRunDeflection ||
                std::abs(_joystick->vertical()) > kTouchRunDeflection;
    if (controller) controller->move(GravityMovement);
    skirtPhysics();
}

void VynController::readInput(float& h, float& v) const {
    if (_joystick && (_joystick->horizontal() != 0 || _joystick->vertical() != 0)) {
        h = _joystick->horizontal();
        v = _joystick->vertical();
    } else {
        h = input().axisRaw(names::kHorizontal);
        v = input().axisRaw(names::kVertical);
    }
}

void VynController::move() {
    readInput(horizontal, vertical);
    direction = normalised({horizontal, 0, vertical});
    if (glm::length(direction) < 0.1f) return;
    float camYaw = cam ? cam->eulerAngles().y : 0;
    float heading = yawOf(direction) + camYaw;
    float target = state.ConfigGame.isPushing ? yawOf(-direction) + camYaw : heading;
    target = angle + deltaAngle(angle, target);
    angle = smoothDamp(angle, target, TurnSmoothVelocity, TurnSmoothTime, time().delta);
    if (!state.ConfigGame.isCameraFPP) object().setRotation(euler(0, angle, 0));
    Vec3 along = euler(0, heading, 0) * kForward;
    if (controller) controller->move(along * speed * time().delta);
}

void VynController::fall() {
    if (controller && controller->isGrounded())
        currentGravity = constantGravity;
    else if (currentGravity > MaxGravity)
        currentGravity -= Gravity * time().delta;
    GravityMovement = {0, currentGravity * time().delta, 0};
}

void VynController::animate(bool moving) {
    if (!PlayerAnimator) return;
    Animator& a = *PlayerAnimator;
    auto set = [&](bool walk, bool run, float s) {
        a.setBool("Walk", walk);
        a.setBool("Run", run);
        speed = s;
    };
    bool mobile = state.ConfigGame.isMobile;
    if (!moving)
        set(false, false, WalkSpeed);
    else if (isCrouch || state.ConfigGame.isPushing || state.ConfigGame.isCameraFPP)
        set(true, false, state.ConfigGame.isPushing || state.ConfigGame.isCameraFPP ? kDragSpeed : WalkSpeed);
    else if (mobile)
        set(true, isRun, isRun ? RunSpeed : WalkSpeed);
    else if (input().button(names::kRun))
        set(true, true, RunSpeed);
    else
        set(true, false, WalkSpeed);
    toggleCrouch();
    forceStand();
}

bool VynController::blockedFromCrouching() const {
    const auto& c = state.ConfigGame;
    bool shy = PlayerAnimator && PlayerAnimator->getBool("Shy");
    return c.isPushing || c.isCarry || c.isCameraFPP || shy;
}

void VynController::setCrouched(bool crouched) {
    isCrouch = crouched;
    if (PlayerAnimator) PlayerAnimator->setBool("Crouch", crouched);
    if (controller) {
        controller->height = crouched ? crouchHeight : normalHeight;
        controller->center.y = crouched ? crouchCenterY : normalCenterY;
        controller->refresh();
    }
    object().setPosition(object().position() + crouchOffset);
    if (_cineFreelook) _cineFreelook->lookAt = crouched ? crouchCamlook : normalCamlook;
}

void VynController::toggleCrouch() {
    if (input().buttonDown(names::kCrouch) && !blockedFromCrouching()) setCrouched(!isCrouch);
}

void VynController::forceStand() {
    if (isCrouch && blockedFromCrouching()) setCrouched(false);
}

void VynController::onDisable() {
    if (isCrouch) setCrouched(false);
    if (PlayerAnimator) {
        PlayerAnimator->setBool("Walk", false);
        PlayerAnimator->setBool("Run", false);
    }
}

void VynController::skirtPhysics() {
    // Without skirt physics the pleats do not swing, but are still kept off the legs.
    for (auto* s : object().getAllInChildren<SkirtSpring>(true)) s->swing = state.Options._skirtPhysics;
}

void VynController::Kill() {
    if (_bloodParticleSystem) {
        _bloodParticleSystem->setActive(true);
        // Every system of the spurt plays again, so a second stab throws as much as the first.
        for (auto* p : _bloodParticleSystem->getAllInChildren<ParticleSystem>(true)) p->play();
    }
    if (_knifeStab) _knifeStab->play();
}

}  // namespace tov
