#include "studio.h"

#include <cmath>

#include "content/kit/builder.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers.h"

namespace tov::gallery {

namespace {
const Color kFloor = Color::hex("#EDE4EE");
const Color kRule = Color::hex("#C9B8D2");
const Color kBackdrop = Color::hex("#E6EEF6");

/// A floor 180 m square, ruled every 0.25 m with a stronger line each metre.
MeshPtr floorMesh() {
    kit::MeshBuilder m;
    const float half = 90, y = 0.002f;
    kit::Face plain{kFloor, 1, 0};
    m.quad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}, kUp, plain);
    for (int i = -360; i <= 360; ++i) {
        float at = float(i) * 0.25f, w = i % 4 == 0 ? 0.012f : 0.005f;
        kit::Face rule{kRule, 1, 0};
        m.quad({at - w, y, -half}, {at - w, y, half}, {at + w, y, half}, {at + w, y, -half}, kUp, rule);
        m.quad({-half, y, at - w}, {-half, y, at + w}, {half, y, at + w}, {half, y, at - w}, kUp, rule);
    }
    return m.build("Studio floor");
}
}  // namespace

void Studio::open(const std::string& name, const std::function<void(Scene&)>& fill) {
    engine_.addScene(name, [this, fill](Scene& s) -> LoadTask {
        Object& floor = s.create("Floor");
        floor_ = &floor;
        auto& r = floor.add<MeshRenderer>();
        r.mesh = floorMesh();
        r.materials = {std::make_shared<Material>("Floor")};
        Object& sun = s.create("Sun");
        sun.setRotation(lookRotation(normalized(Vec3{0.45f, -0.7f, -0.55f})));
        sun.add<Light>().intensity = 0.95f;
        auto& env = s.system<RenderSystem>().environment;
        env.hills = false;
        env.fogAmount = 0;
        Object& cam = s.create("Camera");
        cam.setTag(kMainCameraTag);
        camera_ = &cam.add<Camera>();
        camera_->clear = Camera::Clear::Color;
        camera_->clearColor = kBackdrop;
        if (fill) fill(s);
        co_return;
    });
    engine_.loadSceneNow(name);
    engine_.frame(1 / 60.0);
}

void Studio::aim(Vec3 at, Vec3 target, float fov) {
    // The floor goes where the camera looks, so that however far along the row a piece stands it
    // is on the floor and casts its shadow there; moved by whole metres, its rules stay where they
    // were on the ground and a sliding foot still shows against them.
    if (floor_) floor_->setPosition({std::round(target.x), 0, std::round(target.z)});
    camera_->object().setPosition(at);
    camera_->object().lookAt(target);
    camera_->fieldOfView = fov;
}

void Studio::frame() { engine_.frame(1 / 60.0); }

ImagePtr Studio::picture() const { return engine_.service<Display>().readPixels(); }

}  // namespace tov::gallery
