#pragma once
// Kyoko's legs: walking, running and crouching on a capsule, relative to the camera's heading,
// with a simple gravity of her own. Other parts switch it off to freeze her.

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/component.h"

namespace tov {

class OrbitRig;
class TouchJoystick;

class VynController : public Component {
public:
    Ref<Object> Player;
    Ref<TouchJoystick> _joystick;
    Ref<OrbitRig> _cineFreelook;
    Ref<Object> normalCamlook, crouchCamlook;
    Ref<Object> cam;
    Ref<CharacterController> controller;
    float TurnSmoothVelocity = 0;
    Ref<Animator> PlayerAnimator;
    float speed = 1.5f;
    float TurnSmoothTime = 0.1f;
    float WalkSpeed = 1.5f;
    float RunSpeed = 6;
    float normalHeight = 0, normalCenterY = 0;
    float crouchHeight = 1.0f, crouchCenterY = 0.52f;
    Vec3 crouchOffset{0, 0.05f, 0};
    Ref<Object> _bloodParticleSystem;
    Ref<AudioSource> _knifeStab;
    bool onWaterTrigger = false;
    float horizontal = 0, vertical = 0;
    Vec3 direction{0};
    float angle = 0;
    float Gravity = 15;
    float currentGravity = 0;
    float constantGravity = -2;
    float MaxGravity = -20;
    Vec3 GravityDirection{0};
    Vec3 GravityMovement{0};
    bool isCrouch = false;
    bool isRun = false;

    /// The knife kill's animation event: the spray of blood and the stab's sound.
    void Kill();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override;

private:
    /// This frame's move input: the touch joystick when pushed, else the raw axes.
    void readInput(float& h, float& v) const;
    void move();
    void fall();
    void animate(bool moving);
    void toggleCrouch();
    void forceStand();
    void setCrouched(bool crouched);
    bool blockedFromCrouching() const;
    void skirtPhysics();
};

}  // namespace tov
