// A talk with a student of the real school, drawn at 1280x720 for a person to judge
// (render_shots/people_talk.png): the camera comes round to the place in front of her face that
// the school gives her talk, looks at her face, and she turns to Kyoko.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/game.h"
#include "core/state.h"
#include "core/students/npc_main.h"
#include "core/talk/talk_npc.h"
#include "platform/image/image.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"

namespace tov {
namespace {

TEST(SchoolPeopleShots, ATalkFramesHerFaceFromTheFront) {
    state = {};
    log::resetErrorCount();
    char tmpl[] = "/tmp/tovrin-people-shots-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    {
        Engine engine(EngineConfig{.headless = false, .dataDir = dir, .fixedFrames = true});
        auto& display = engine.service<Display>();
        ASSERT_TRUE(display.open({.size = {1280, 720}})) << log::lastError();
        display.setPaced(false);
        content::addScenes(engine);
        ASSERT_TRUE(engine.loadSceneNow("School"));
        Scene& s = *engine.scene();
        // Aoi comes in with the others; talk to her once she has walked a little way.
        for (int i = 0; i < 120; ++i) engine.frame(1 / 60.0);
        Object* aoi = s.find("Aoi");
        ASSERT_NE(aoi, nullptr);
        auto* talk = aoi->get<TalkNpc>();
        talk->StartTalkVoid();
        for (int i = 0; i < 80; ++i) engine.frame(1 / 60.0);
        ASSERT_TRUE(talk->isTalking);
        Camera* cam = Camera::main(s);
        ASSERT_NE(cam, nullptr);
        Object& eye = cam->object();
        EXPECT_LT(distance(eye.position(), talk->_camPosition->position()), 0.3f);
        Vec3 toFace = normalize(talk->_head->position() - eye.position());
        EXPECT_GT(dot(eye.forward(), toFace), 0.98f) << "the camera looks away from her face";
        // From in front of her: she faces the camera, not away from it.
        EXPECT_LT(dot(flat(aoi->forward()), flat(toFace)), -0.3f);
        std::filesystem::create_directories("render_shots");
        ImagePtr img = display.readPixels();
        EXPECT_TRUE(img && savePng(*img, "render_shots/people_talk.png"));
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov
