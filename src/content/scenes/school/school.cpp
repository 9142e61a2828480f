// The school scene, assembled: the grounds and the classroom block, the sun, and the camera.
#include "content/scenes/school/school.h"

#include "content/scenes/school/parts.h"
#include "content/scenes/school/scenery.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"

namespace tov::school {

namespace {

void addSun(Scene& s) {
    Object& sun = s.create("Sun");
    // The light of a morning before class.
    sun.setRotation(euler(50.2f, -30, 0));
    auto& light = sun.add<Light>();
    light.color = {1, 0.93f, 0.78f, 1};
    s.system<RenderSystem>().setTimeOfDay(TimeOfDay::Morning);
}

void addCamera(Scene& s) {
    Object& cam = s.create("Main Camera");
    cam.setTag(kMainCameraTag);
    cam.setPosition({-9, 5.5f, -14});
    cam.lookAt({2, 2.5f, 10});
    cam.add<Camera>().fieldOfView = 55;
}

}  // namespace

LoadTask build(Scene& s) {
    addSun(s);
    co_await progress(0.1f);
    kit::Sitework work;
    buildBlock(work);
    auto trees = buildGrounds(work);
    uint32_t seed = 1;
    for (const TreeSpot& t : trees) buildTree(work, t, seed++);
    co_await progress(0.4f);
    Object& scenery = s.create("Scenery");
    Ground ground;
    emitScenery(s, scenery, work, &ground);
    co_await progress(0.7f);
    addCamera(s);
}

}  // namespace tov::school
