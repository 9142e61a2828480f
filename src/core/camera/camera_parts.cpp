/*
 * Turns pointer drags, mouse movement and the scroll wheel into camera motion, either through an
 * OrbitRig or by moving the camera object directly. TouchField measures the drag once a frame;
 * CineTouch scales it by the sensitivity held in state.CineTouch and saved in the preferences.
 * With the rig on, CineTouch feeds the drag to it on mobile; with the rig off, it drives the
 * first-person view itself if that view is selected. Cine sets the rig's speeds, CameraZoomRig
 * bounds its field of view, and FixCamBug ties the camera brain to it.
 */
#include "core/camera/camera_parts.h"

#include "core/names.h"
#include "core/state.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"

namespace tov {

namespace {
constexpr float kDefaultSensitivity = 0.06f;
constexpr float kMaxSensitivity = 0.2f;
}  // namespace

// ---- TouchField -------------------------------------------------------------------------------

bool TouchField::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    // Starting from the press position makes the first drag count from the finger, not from where
    // the last drag ended.
    PointerOld = e.position;
    return true;
}

bool TouchField::onPointerUp(const PointerEvent&) {
    Pressed = false;
    return true;
}

void TouchField::onFrame() {
    if (!Pressed) {
        // Without this the last drag would go on turning the camera after release.
        TouchDist = {0, 0};
        return;
    }
    const auto& touches = input().touches();
    // The mouse position stands in when no current touch carries the stored id.
    Vec2 now = input().mousePosition();
    // The pointer id is the finger's id; find it among the touches down now.
    for (const Touch& t : touches)
        if (t.fingerId == PointerId) now = t.position;
    TouchDist = now - PointerOld;
    PointerOld = now;
}

// ---- Cine -------------------------------------------------------------------------------------

void Cine::onFirstFrame() {
    // Its own switch decides in the development editor, whatever the hub's touch layout says.
    if (app().isPhone() || (app().isDevEditor() && _test)) {
        if (cam) {
            // Captured before onFrame can write 0 over the rig's own speeds.
            XSensiInicial = cam->xMaxSpeed;
            YSensiInicial = cam->yMaxSpeed;
        }
        return;
    }
    if (cam) {
        cam->yMaxSpeed = 2;
        cam->xMaxSpeed = 200;
    }
    // Switching itself off keeps onFrame from replacing these fixed speeds with initial ones this
    // path never captured.
    setEnabled(false);
}

void Cine::onFrame() {
    if (!cam || !Background) return;  // without a panel to watch, the rig keeps its speeds
    bool shown = Background->active();
    cam->xMaxSpeed = shown ? XSensiInicial : 0;
    cam->yMaxSpeed = shown ? YSensiInicial : 0;
}

// ---- CineTouch --------------------------------------------------------------------------------

void CineTouch::onFirstFrame() {
    if (Object* c = scene().findOneWithTag(names::kMainCamera)) _camera = c;
    Preferences& p = prefs();
    float s = kDefaultSensitivity;
    if (p.hasKey(names::kPrefSensitivityMobile)) {
        s = p.getFloat(names::kPrefSensitivityMobile, kDefaultSensitivity);
        // A stored 0.5 becomes 0.06 here and is saved back, while exactly 0.2 is kept.
        if (s > kMaxSensitivity) {
            s = kDefaultSensitivity;
            p.setFloat(names::kPrefSensitivityMobile, s);
        }
    } else {
        p.setFloat(names::kPrefSensitivityMobile, s);
    }
    state.CineTouch.SensitivityMobileX = state.CineTouch.SensitivityMobileY = s;
    if (_sliderSens) _sliderSens->setValue(s);
    log::info("camera sensitivity {}", state.CineTouch.SensitivityMobileX);
}

void CineTouch::ChangeSens(float value) {
    state.CineTouch.SensitivityMobileX = state.CineTouch.SensitivityMobileY = value;
    prefs().setFloat(names::kPrefSensitivityMobile, value);
    log::info("camera sensitivity {}", value);
}

void CineTouch::onFrame() {
    bool rigOn = cineCam && cineCam->activeAndEnabled();
    if (!rigOn) {
        if (state.ConfigGame.isCameraFPP) firstPerson();
        return;
    }
    if (!state.ConfigGame.isMobile || !touchField) return;
    float dt = time().delta;
    Vec2 d = touchField->TouchDist;
    // With sensitivity 0.06 and a frame of 0.02 s, a drag of 100 pixels on both axes gives dy =
    // 0.12 and dx = 24. Uninverted, a yValue of 0.5 falls to 0.38; it is held within 0 to 1, while
    // xValue is not bounded here.
    float dy = d.y * state.CineTouch.SensitivityMobileY * dt;
    cineCam->yValue = clamp01(cineCam->yValue + (state.Options._yInverted ? dy : -dy));
    float dx = d.x * 200 * state.CineTouch.SensitivityMobileX * dt;
    cineCam->xValue += state.Options._xInverted ? -dx : dx;
}

void CineTouch::firstPerson() {
    if (!_camera) return;
    bool selfie = state.KyokoCamera.isSelfie;
    Object* anchor = selfie ? _selfieFirstPerson.get() : _targetFirstPerson.get();
    if (anchor) _camera->setPosition(anchor->position());
    // Zoom divides the turn below, so a slider at 2 halves it; the floor of 0.01 rules out
    // division by zero.
    float zoom = sliderZoom ? std::max(sliderZoom->value(), 0.01f) : 1;
    float dt = time().delta;
    Vec2 turn = state.ConfigGame.isMobile && touchField
                    ? touchField->TouchDist
                    : Vec2{input().axis(names::kMouseX), input().axis(names::kMouseY)};
    mouseX = state.CineTouch.SensitivityMobileX * turn.x * 150 / zoom * dt;
    mouseY = state.CineTouch.SensitivityMobileY * turn.y * 10 / zoom * dt;
    float limit = selfie ? 20.0f : 55.0f;
    // The pitch accumulates from frame to frame, whereas mouseX is this frame's turn only.
    // Entering selfie mode at 55 pulls the value to 20 at once.
    xRotation = std::clamp(xRotation - mouseY, -limit, limit);
    if (playerBody) playerBody->setRotation(angleAxis(mouseX, playerBody->up()) * playerBody->rotation());
    if (selfie) {
        if (_selfieCamTarget) _camera->lookAt(_selfieCamTarget->position());
    } else if (_fppCamTarget) {
        Vec3 t = _fppCamTarget->position();
        // The clamped value stands for a height in metres: the look point rises and falls with it.
        _camera->lookAt({t.x, -xRotation, t.z});
    }
}

// ---- CameraZoomRig and FixCamBug ---------------------------------------------------------------

void CameraZoomRig::onFrame() {
    if (!freeLookCamera) return;
    float wheel = input().axis(names::kScrollWheel);
    if (wheel != 0) {
        // fov keeps the unclamped result: from 45, a wheel step of 1 leaves fov at 35 and the rig
        // at 40 with the default limits.
        fov = freeLookCamera->fieldOfView - 10 * wheel;
        freeLookCamera->fieldOfView = fov;
    }
    freeLookCamera->fieldOfView = std::clamp(freeLookCamera->fieldOfView, minFov, maxFov);
}

void FixCamBug::onFrame() {
    if (!_brain) return;
    // A missing object, an inactive one or one without an OrbitRig all count as the rig being off.
    bool rigLive = false;
    if (_freelook && _freelook->active())
        if (auto* rig = _freelook->get<OrbitRig>()) rigLive = rig->enabled();
    _brain->setEnabled(rigLive);
}

}  // namespace tov
