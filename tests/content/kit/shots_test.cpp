// Pictures of Kyoko for a person to judge, written under the build folder (figure_shots/): front,
// side, face, behind at 15 m, and in the middle of walking, running and sneaking. The test checks
// what a program can: she stands where the camera looks, and from behind at 15 m she still covers
// a figure's share of the picture.
#include <filesystem>

#include "content/kit/face.h"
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
    {
        // The same face with the eyes shut, as in the middle of a blink.
        auto* face = figure.faceRenderer;
        int blink = face->mesh->blendShapeIndex(kit::expressionName(kit::kBlinkShapeIndex));
        animator->setEnabled(false);
        face->setBlendShapeWeight(blink, 1);
        shoot("face_blink", {0, 1.47f, 0.75f}, {0, 1.46f, 0}, 28);
        face->setBlendShapeWeight(blink, 0);
        animator->setEnabled(true);
    }
    shoot("three_quarter", {1.6f, 1.3f, 1.7f}, {0, 1.2f, 0}, 30);
    shoot("side", {3.4f, 0.95f, 0}, {0, 0.82f, 0}, 32);
    shoot("back", {0.4f, 1.2f, -3.2f}, {0, 0.9f, 0}, 32);
    shoot("back_head", {0.5f, 1.5f, -1.1f}, {0, 1.38f, 0}, 30);
    shoot("front_6m", {0.5f, 1.5f, 6}, {0, 0.85f, 0}, 50);
    ImagePtr far = shoot("back_15m", {0, 1.6f, -15}, {0, 0.9f, 0}, 50);
    EXPECT_GT(figure.body->get<LodGroup>()->currentLevel(), 0) << "a coarser mesh from 15 m";
    ASSERT_TRUE(front && far);
    EXPECT_GT(figureShare(*front), 0.08f);
    // 1.6 m at 15 m through a 50 degree lens is about a tenth of the picture's height.
    EXPECT_GT(figureShare(*far), 0.001f);
    EXPECT_LT(figureShare(*far), 0.05f);
}

TEST_F(Shots, OtherLooksOnTheSameKit) {
    // Students built from the same kit: a boy in trousers with short hair, a girl with a bob,
    // a tall girl with long hair.
    openWithKyoko([this](Scene& s) {
        stage(s);
        kit::FigureLook boy;
        boy.build = kit::Build::Boy;
        boy.height = 1.7f;
        boy.hair = "Short";
        boy.hairColor = Color::hex("#5A3A2A");
        kit::FigureLook bob;
        bob.hairColor = Color::hex("#C9865A");
        bob.hairHighlight = Color::hex("#F0C090");
        kit::FigureLook longHair;
        longHair.height = 1.64f;
        longHair.hair = "Long";
        const std::pair<kit::FigureLook, float> others[] = {{boy, -0.8f}, {bob, 0.8f}, {longHair, 1.6f}};
        for (auto& [look, x] : others) {
            Object& o = s.create("Student");
            o.setPosition({x, 0, 0});
            kit::buildFigure(o, look);
            o.add<Animator>().setController(kit::playerController());
        }
    });
    frames(20);
    shoot("others_front", {0.4f, 1.1f, 4.2f}, {0.4f, 0.85f, 0}, 40);
    shoot("others_back", {0.4f, 1.1f, -4.2f}, {0.4f, 0.85f, 0}, 40);
}

TEST_F(Shots, CoarserLevelsCloseUp) {
    // What the coarser meshes look like, drawn close so that their faults show.
    openWithKyoko([this](Scene& s) { stage(s); });
    auto* lod = figure.body->get<LodGroup>();
    auto levels = lod->levels;
    for (int level = 1; level < kit::kFigureLevels; ++level) {
        lod->levels = {{levels[size_t(level)].mesh, 0.0f}};
        frames(2);
        shoot("level" + std::to_string(level) + "_front", {1.2f, 1.1f, 3.0f}, {0, 0.82f, 0}, 32);
        shoot("level" + std::to_string(level) + "_back", {0.4f, 1.2f, -3.2f}, {0, 0.9f, 0}, 32);
    }
}

TEST_F(Shots, KyokoMoving) {
    openWithKyoko([this](Scene& s) { stage(s); });
    struct Move {
        const char* name;
        const char* param;
        float speed;  // m/s she is carried forward, as the game's controller would
    };
    const Move moves[] = {{"walk", "Walk", kit::kWalkSpeed},
                          {"run", "Run", kit::kRunSpeed},
                          {"sneak", "Crouch", kit::kSneakSpeed}};
    Object& root = *figure.armature->parent();
    for (auto [name, param, speed] : moves) {
        root.setPosition(Vec3{0});
        animator->setBool("Walk", true);
        animator->setBool(param, true);
        for (int i = 0; i < 40; ++i) {
            root.setPosition(root.position() + Vec3{0, 0, speed / 60});
            frames(1);
        }
        Vec3 at = root.position();
        shoot(std::string(name) + "_side", at + Vec3{3.2f, 0.95f, 0.3f}, at + Vec3{0, 0.8f, 0.3f}, 34);
        shoot(std::string(name) + "_front", at + Vec3{1.4f, 1.1f, 2.8f}, at + Vec3{0, 0.8f, 0}, 34);
        animator->setBool(param, false);
        animator->setBool("Walk", false);
        frames(30);
    }
    root.setPosition(Vec3{0});
    animator->setBool("Crouch", true);
    frames(40);
    shoot("crouch_idle", {2.2f, 0.9f, 2.2f}, {0, 0.6f, 0}, 34);
}

}  // namespace
}  // namespace tov::test
