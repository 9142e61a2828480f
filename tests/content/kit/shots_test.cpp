// Pictures of Kyoko for a person to judge, written under the build folder (figure_shots/): front,
// side, face, behind at 15 m, and in the middle of walking, running and sneaking. The test checks
// what a program can: she stands where the camera looks, and from behind at 15 m she still covers
// a figure's share of the picture.
#include <filesystem>

#include "figure_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_system.h"

namespace tov::test {
namespace {

class Shots : public FigureTest {
protected:
    Shots() : FigureTest(false) {}
    void SetUp() override {
        FigureTest::SetUp();
        ASSERT_TRUE(display().open({.size = {960, 720}})) << log::lastError();
        display().setPaced(false);
        std::filesystem::create_directories("figure_shots");
    }
    Display& display() { return engine.service<Display>(); }

    void stage(Scene& s) {
        Object& ground = s.create("Ground");
        auto& g = ground.add<MeshRenderer>();
        g.mesh = planeMesh(40, 8, 10);
        g.materials = {std::make_shared<Material>("grass", Color::hex("#8CC66D"))};
        Object& sun = s.create("Sun");
        sun.setRotation(lookRotation(normalized(Vec3{0.4f, -0.75f, -0.55f})));
        sun.add<Light>();
        Object& cam = s.create("Camera");
        cam.setTag(kMainCameraTag);
        camera = &cam.add<Camera>();
    }
    /// Draws a frame from `at` toward `target` and saves it; returns the picture.
    ImagePtr shoot(const std::string& name, Vec3 at, Vec3 target, float fov) {
        camera->object().setPosition(at);
        camera->object().lookAt(target);
        camera->fieldOfView = fov;
        frames(1);
        ImagePtr img = display().readPixels();
        EXPECT_TRUE(img && savePng(*img, "figure_shots/" + name + ".png"));
        return img;
    }
    /// The share of the picture's pixels that are not sky or grass.
    static float figureShare(const Image& img) {
        int count = 0;
        for (int y = 0; y < img.height; y += 2)
            for (int x = 0; x < img.width; x += 2) {
                Color c = img.at(x, y);
                bool sky = c.b > 0.75f && c.b > c.r + 0.05f, grass = c.g > c.r + 0.1f && c.g > c.b + 0.1f;
                count += !sky && !grass;
            }
        return float(count) / float((img.width / 2) * (img.height / 2));
    }

    Camera* camera = nullptr;
};

TEST_F(Shots, KyokoFromEverySide) {
    openWithKyoko([this](Scene& s) { stage(s); });
    frames(30);
    ImagePtr front = shoot("front", {0, 0.95f, 3.4f}, {0, 0.82f, 0}, 32);
    shoot("face", {0, 1.47f, 0.75f}, {0, 1.46f, 0}, 28);
    shoot("three_quarter", {1.6f, 1.3f, 1.7f}, {0, 1.2f, 0}, 30);
    shoot("side", {3.4f, 0.95f, 0}, {0, 0.82f, 0}, 32);
    shoot("back", {0.4f, 1.2f, -3.2f}, {0, 0.9f, 0}, 32);
    shoot("back_head", {0.5f, 1.5f, -1.1f}, {0, 1.38f, 0}, 30);
    ImagePtr far = shoot("back_15m", {0, 1.6f, -15}, {0, 0.9f, 0}, 50);
    ASSERT_TRUE(front && far);
    EXPECT_GT(figureShare(*front), 0.08f);
    // 1.6 m at 15 m through a 50 degree lens is about a tenth of the picture's height.
    EXPECT_GT(figureShare(*far), 0.001f);
    EXPECT_LT(figureShare(*far), 0.05f);
}

TEST_F(Shots, KyokoMoving) {
    openWithKyoko([this](Scene& s) { stage(s); });
    const std::pair<const char*, const char*> moves[] = {
        {"walk", "Walk"}, {"run", "Run"}, {"sneak", "Crouch"}};
    for (auto [name, param] : moves) {
        animator->setBool("Walk", true);
        animator->setBool(param, true);
        frames(40);
        shoot(std::string(name) + "_side", {3.2f, 0.95f, 0.3f}, {0, 0.8f, 0.3f}, 34);
        shoot(std::string(name) + "_front", {1.4f, 1.1f, 2.8f}, {0, 0.8f, 0}, 34);
        animator->setBool(param, false);
        animator->setBool("Walk", false);
        frames(30);
    }
    animator->setBool("Crouch", true);
    frames(40);
    shoot("crouch_idle", {2.2f, 0.9f, 2.2f}, {0, 0.6f, 0}, 34);
}

}  // namespace
}  // namespace tov::test
