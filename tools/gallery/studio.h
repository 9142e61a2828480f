#pragma once
// The room the gallery's pictures are taken in: a pale pastel floor ruled every quarter metre (so
// that a sliding foot shows), kept under whatever the camera looks at, a soft sun from the front left, a
// plain backdrop and one camera.

#include <functional>

#include "platform/image/image.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace tov::gallery {

class Studio {
public:
    explicit Studio(Engine& engine) : engine_(engine) {}
    /// Opens a fresh scene with the floor, light and camera, then lets `fill` add what is shown.
    void open(const std::string& name, const std::function<void(Scene&)>& fill);
    /// Points the camera from `at` toward `target` through a `fov` degree (vertical) lens.
    void aim(Vec3 at, Vec3 target, float fov);
    /// Runs one frame: the scene moves on by a sixtieth of a second and is drawn.
    void frame();
    /// What the last frame drew, rows from the top.
    ImagePtr picture() const;
    /// Aims, runs a frame and returns its picture.
    ImagePtr shoot(Vec3 at, Vec3 target, float fov) {
        aim(at, target, fov);
        frame();
        return picture();
    }
    Scene& scene() { return *engine_.scene(); }

private:
    Engine& engine_;
    Camera* camera_ = nullptr;
    Object* floor_ = nullptr;
};

}  // namespace tov::gallery
