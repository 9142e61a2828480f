#pragma once
// How the player turns the camera: the rig's speeds on desktop, dragging a finger on a phone, the
// first-person view of the phone camera, the scroll-wheel zoom.

#include "platform/camera/orbit_rig.h"
#include "platform/scene/component.h"
#include "platform/ui/events.h"

namespace tov {

class Slider;

/// The drag of one finger (or the mouse) pressed on a panel, frame to frame, in pixels.
class TouchField : public Component, public PointerHandler {
public:
    Vec2 TouchDist{0};
    Vec2 PointerOld{0};
    int PointerId = 0;
    bool Pressed = false;

    bool onPointerDown(const PointerEvent& e) override;
    bool onPointerUp(const PointerEvent& e) override;

protected:
    void onFrame() override;
};

/// Fixes the rig's turning speeds on desktop; on a phone, stops the rig while its panel is hidden.
class Cine : public Component {
public:
    Ref<OrbitRig> cam;
    Ref<Object> Background;
    bool _test = false;
    float XSensiInicial = 0, YSensiInicial = 0;

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Touch turning of the rig, the phone camera's first-person look, and the sensitivity setting.
class CineTouch : public Component {
public:
    Ref<Object> _camera;
    Ref<Object> _targetFirstPerson, _selfieFirstPerson;
    Ref<OrbitRig> cineCam;
    Ref<TouchField> touchField;
    Ref<Slider> _sliderSens;
    float xRotation = 0;
    Ref<Object> playerBody;
    float mouseX = 0, mouseY = 0;
    Ref<Object> _fppCamTarget, _selfieCamTarget;
    Ref<Slider> sliderZoom;

    /// The sensitivity slider's callback.
    void ChangeSens(float value);

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void firstPerson();
};

/// The scroll wheel zooms the rig's field of view between two limits.
class CameraZoomRig : public Component {
public:
    Ref<OrbitRig> freeLookCamera;
    float minFov = 40, maxFov = 70;
    float fov = 0;

protected:
    void onFrame() override;
};

/// Keeps the camera brain on only while the rig is.
class FixCamBug : public Component {
public:
    Ref<CameraBrain> _brain;
    Ref<Object> _freelook;

protected:
    void onFrame() override;
};

}  // namespace tov
