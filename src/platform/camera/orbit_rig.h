#pragma once
// The orbiting third-person camera: it circles a followed object on three rings (high, middle, low),
// turned by two named input axes, and never lets a wall come between it and what it looks at.
// A CameraBrain on the real camera takes the pose of the live rig after every late frame.

#include <string>

#include "platform/scene/scene.h"

namespace tov {

class OrbitRig : public Component {
public:
    struct Orbit {
        float height = 1.6f;  ///< above the followed object, metres
        float radius = 3.2f;  ///< from it, metres
    };

    Ref<Object> follow;  ///< what the rig circles
    Ref<Object> lookAt;  ///< where it looks; may change at any time (standing, crouched)
    Orbit top{3.4f, 1.6f}, middle{1.7f, 3.2f}, bottom{0.45f, 2.4f};

    /// The axes that turn it, as the input layer names them ("Mouse X", "Mouse X Joystick").
    std::string xAxisName = "Mouse X";
    std::string yAxisName = "Mouse Y";
    /// Turning speeds: degrees per second at a full stick, and rig heights per second for Y. A mouse
    /// axis (pixels a frame) turns `xMaxSpeed` x 0.00075 degrees a pixel: 0.15 at the usual 200.
    float xMaxSpeed = 200;
    float yMaxSpeed = 2;
    bool invertX = false;
    /// Inverted, moving the mouse or stick up makes the camera look up (the desktop default).
    bool invertY = false;

    /// The axis values: yaw in degrees about the followed object, height 0 (low) to 1 (high).
    float xValue = 0;
    float yValue = 0.5f;
    float fieldOfView = 55;
    /// Seconds to catch up with a moved look-at point.
    float lookDamping = 0.12f;
    /// How close to a wall the camera may come, metres.
    float wallMargin = 0.2f;
    /// Layers the camera treats as walls.
    uint32_t wallMask = 0xFFFFFFFFu;

    /// The pose this rig asks for, valid after its late frame.
    Vec3 cameraPosition() const { return camPos_; }
    Quat cameraRotation() const { return camRot_; }
    /// Height and radius of the orbit at a height value 0..1 (a spline through the three rings).
    Orbit orbitAt(float y) const;
    /// Places the rig behind its followed object at once, without smoothing.
    void snapBehind();

    /// Moves the rig for this frame. The camera system calls it after every late frame.
    void step();

protected:
    void onEnable() override;

private:
    void readAxes();
    Vec3 unblocked(Vec3 from, Vec3 to) const;

    Vec3 camPos_{0}, lookPoint_{0}, lookVel_{0};
    Quat camRot_{1, 0, 0, 0};
    bool placed_ = false;
};

/// On the real camera: copies the pose and field of view of the live orbit rig after the late frame.
/// Switched off, it leaves the camera to whoever moves it (the phone's first-person view).
class CameraBrain : public Component {
public:
    Ref<OrbitRig> rig;  ///< null: the first active, enabled rig of the scene

    /// Takes the rig's pose. The camera system calls it after the rigs have moved.
    void apply();

protected:
    void onEnable() override;
};

/// Steps the rigs and then the brains, after all components' late frames.
class CameraSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    void update(SystemPhase phase, float dt) override;
};

}  // namespace tov
