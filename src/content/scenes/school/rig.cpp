// The camera: the orbiting rig that follows Kyoko, and the real camera that takes its pose.
#include "content/scenes/school/setup.h"
#include "core/camera/camera_parts.h"
#include "core/notices/notices.h"
#include "platform/audio/source.h"
#include "platform/render/camera.h"
#include "platform/render/post_process.h"

namespace tov::school {

CameraSetup addCamera(Scene& s, const PlayerSetup& p, Object& touchPanel) {
    Object& player = *p.player;
    CameraSetup out;
    Object& cam = s.create("Main Camera");
    cam.setTag(kMainCameraTag);
    auto& camera = cam.add<Camera>();
    camera.fieldOfView = 55;
    camera.nearClip = 0.08f;
    cam.add<AudioListener>();
    // Kyoko, about 3 m from the rig, is sharp and the far yard gently soft; the colour a touch richer
    // while she is sane. Talks and low sanity change these as they play.
    auto& post = cam.add<PostProcessVolume>();
    post.depthOfField = {.active = true, .focusDistance = 3, .aperture = 6};
    post.colorGrading.saturation = 15;
    auto& brain = cam.add<CameraBrain>();
    cam.add<CameraRaycast>();

    Object& rigObject = s.create("Free Look");
    auto& rig = rigObject.add<OrbitRig>();
    rig.follow = &player;
    rig.lookAt = p.look;
    rig.fieldOfView = 55;
    rig.xValue = player.eulerAngles().y;
    rig.yValue = 0.45f;
    // Walls and furniture hold the camera off; people, bodies and trigger volumes do not (a
    // classmate walking behind Kyoko would push the camera into her head).
    rig.wallMask = ~(layerBit(kPlayerLayer) | layerBit(kPeopleLayer) | layerBit(kBodyLayer) |
                     layerBit(kTriggerLayer) | layerBit(kKeptLayer));
    auto& zoom = rigObject.add<CameraZoomRig>();
    zoom.freeLookCamera = &rig;
    auto& cine = rigObject.add<Cine>();
    cine.cam = &rig;
    cine.Background = &touchPanel;
    auto& touch = rigObject.add<CineTouch>();
    touch.cineCam = &rig;
    touch.touchField = touchPanel.get<TouchField>();
    touch.playerBody = &player;
    touch._targetFirstPerson = p.firstPerson;
    touch._fppCamTarget = p.firstPersonTarget;
    touch._selfieFirstPerson = p.selfie;
    touch._selfieCamTarget = p.selfieTarget;
    auto& fix = cam.add<FixCamBug>();
    fix._brain = &brain;
    fix._freelook = &rigObject;
    out.rig = &rig;
    out.camera = &cam;
    return out;
}

}  // namespace tov::school
