// The school through its main camera's post-processing, drawn at 1280x720 for a person to judge
// (render_shots/school_*.png): the yard as a sane Kyoko sees it, the same yard drained as her sanity
// fails, and a talk's close framing with the face sharp against a soft background. The test checks
// what a program can: the camera carries the volume at the walking values, the drained yard holds
// less colour, and the talk's blur softens the background more than the face.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/game.h"
#include "content/kit/cast.h"
#include "core/camera/camera_parts.h"
#include "core/state.h"
#include "platform/camera/orbit_rig.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/post_process.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace tov::testing {
namespace {

// Mean saturation (0 grey .. 1 pure) of a picture, on a coarse grid.
float meanSaturation(const Image& img) {
    float sum = 0;
    int n = 0;
    for (int y = 0; y < img.height; y += 8)
        for (int x = 0; x < img.width; x += 8, ++n) {
            Color c = img.at(x, y);
            float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            sum += hi > 0 ? (hi - lo) / hi : 0;
        }
    return sum / float(n);
}

// The mean squared change of brightness between neighbouring pixels in a box (top-left origin):
// squared, because a blur spreads an edge's step over more pixels without changing its sum.
float detail(const Image& img, int x0, int y0, int x1, int y1) {
    float sum = 0;
    int n = 0;
    auto lum = [](Color c) { return luminance(c); };
    auto sq = [](float v) { return v * v; };
    for (int y = std::max(y0, 0); y < std::min(y1, img.height - 1); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, img.width - 1); ++x, ++n)
            sum +=
                sq(lum(img.at(x + 1, y)) - lum(img.at(x, y))) + sq(lum(img.at(x, y + 1)) - lum(img.at(x, y)));
    return sum / float(std::max(n, 1));
}

class SchoolPost : public ::testing::Test {
protected:
    void SetUp() override {
        state = {};
        log::resetErrorCount();
        char tmpl[] = "/tmp/tovrin-school-post-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine = std::make_unique<Engine>(
            EngineConfig{.headless = false, .dataDir = dataDir, .fixedFrames = true});
        auto& display = engine->service<Display>();
        ASSERT_TRUE(display.open({.size = {1280, 720}})) << log::lastError();
        display.setPaced(false);
        content::addScenes(*engine);
        ASSERT_TRUE(engine->loadSceneNow("School"));
        for (int i = 0; i < 40; ++i) engine->frame(1 / 60.0);
        camera = engine->scene()->find("Main Camera");
        ASSERT_NE(camera, nullptr);
        std::filesystem::create_directories("render_shots");
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        EXPECT_EQ(log::errorCount(), 0) << log::lastError();
    }
    ImagePtr shoot(const std::string& name, int quality) {
        engine->service<Display>().setQuality(quality);
        for (int i = 0; i < 3; ++i) engine->frame(1 / 60.0);
        ImagePtr img = engine->service<Display>().readPixels();
        EXPECT_TRUE(img && savePng(*img, "render_shots/school_" + name + ".png"));
        return img;
    }

    std::string dataDir;
    std::unique_ptr<Engine> engine;
    Object* camera = nullptr;
};

TEST_F(SchoolPost, TheYardSaneAndDrainedAndATalksCloseFraming) {
    auto* volume = camera->get<PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->activeAndEnabled());
    EXPECT_FLOAT_EQ(volume->depthOfField.focusDistance, 3);
    EXPECT_FLOAT_EQ(volume->depthOfField.aperture, 6);
    EXPECT_FLOAT_EQ(volume->colorGrading.saturation, 15);

    ImagePtr sane = shoot("yard_saturation_15", kQualityMedium);
    shoot("yard_saturation_15_low", kQualityLow);
    volume->colorGrading.saturation = -55;
    ImagePtr drained = shoot("yard_saturation_-55", kQualityMedium);
    EXPECT_LT(meanSaturation(*drained), meanSaturation(*sane) * 0.6f);
    volume->setEnabled(false);
    shoot("yard_no_post", kQualityMedium);
    volume->setEnabled(true);
    volume->colorGrading.saturation = 15;

    // A talk: a student stands before Kyoko facing the camera, which is held a metre from her face
    // with the yard beyond; the lens as a talk sets it.
    Vec3 ahead = normalized(Vec3{camera->forward().x, 0, camera->forward().z});
    Object& partner = engine->scene()->create("Talk partner");
    partner.setPosition(engine->scene()->find("Player")->position() + ahead * 1.5f);
    partner.setRotation(lookRotation(-ahead));
    kit::Figure figure = kit::buildFigure(partner, kit::castOf(kit::CastPart::Student).front()->look);
    // The rules' camera fix turns the brain back on each frame: both stand aside for the framing.
    camera->get<FixCamBug>()->setEnabled(false);
    camera->get<CameraBrain>()->setEnabled(false);
    engine->frame(1 / 60.0);
    // Eyes a little above the head bone, which sits at the neck's top.
    Vec3 face = figure.bones[kit::Head]->position() + Vec3{0, 0.1f, 0};
    camera->setPosition(face - ahead * 1.0f + camera->right() * 0.2f);
    camera->lookAt(face);
    volume->depthOfField.focusDistance = 1;
    volume->depthOfField.aperture = 15;
    // The play screen, drawn over the lens and never blurred, stands aside: the world is measured.
    if (Object* screen = engine->scene()->find("Interface")) screen->setActive(false);
    volume->setEnabled(false);
    ImagePtr plain = shoot("talk_no_post", kQualityMedium);
    volume->setEnabled(true);
    ImagePtr talk = shoot("talk_focus_1_f15", kQualityMedium);
    shoot("talk_focus_1_f15_high", kQualityHigh);
    // The face fills the middle; the corners show the yard beyond it.
    float faceKept = detail(*talk, 560, 260, 720, 420) / std::max(detail(*plain, 560, 260, 720, 420), 1e-6f);
    float backKept = detail(*talk, 0, 0, 200, 160) / std::max(detail(*plain, 0, 0, 200, 160), 1e-6f);
    EXPECT_GT(faceKept, backKept + 0.1f) << "face " << faceKept << ", background " << backKept;
}

}  // namespace
}  // namespace tov::testing
