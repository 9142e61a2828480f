#pragma once
// A game with an off-screen window, and the small scenes the renderer's tests draw.

#include <gtest/gtest.h>

#include <functional>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::test {

class RenderTest : public ::testing::Test {
public:
    explicit RenderTest(IVec2 size = {320, 180}) : size_(size) {}
    void SetUp() override {
        log::resetErrorCount();
        ASSERT_TRUE(display().open({.size = size_})) << log::lastError();
        display().setPaced(false);
    }
    void TearDown() override { EXPECT_EQ(log::errorCount(), 0) << log::lastError(); }

    Display& display() { return engine.service<Display>(); }
    /// Opens a scene built by `build` and draws one frame of it.
    Scene& open(std::function<void(Scene&)> build) {
        engine.addScene("Test", [build](Scene& s) -> LoadTask {
            build(s);
            co_return;
        });
        engine.loadSceneNow("Test");
        frame();
        return *engine.scene();
    }
    void frame() { engine.frame(1 / 60.0); }
    ImagePtr picture() { return display().readPixels(); }
    /// The colour at a point in pixels from the bottom left, as worldToScreen gives them.
    Color at(const Image& img, Vec2 p) const { return img.at(int(p.x), img.height - 1 - int(p.y)); }

    Engine engine{EngineConfig{.headless = false, .fixedFrames = true}};
    IVec2 size_;
};

/// A camera tagged as the main one, at `at` looking at `target`.
Camera& addCamera(Scene& s, Vec3 at, Vec3 target, float fov = 50);
/// A sun shining along `direction`.
Light& addSun(Scene& s, Vec3 direction);
/// A renderer of `mesh` with a single material.
MeshRenderer& addMesh(Scene& s, const std::string& name, MeshPtr mesh, MaterialPtr material, Vec3 at);
/// A skinned stick figure: a lathed body of `rings` rings on two bones (hips, chest), about 1.6 m.
SkinnedMeshRenderer& addFigure(Scene& s, const std::string& name, Vec3 at, MaterialPtr material,
                               int rings = 24);
/// The test yard: grass with darkened patches in its vertex colours, boxes, a sun and a figure.
void buildYard(Scene& s);

/// Saturation (0 grey .. 1 pure) and a check that a colour is the cool violet shade, not grey.
float saturation(Color c);
bool isVioletShade(Color c);

}  // namespace tov::test
