// Pictures of the test yard at each quality level, written under the build folder for a person to
// look at; the test itself checks what can be checked: a sky at the top, grass below, no GL error.
#include <filesystem>

#include "fixture.h"

namespace tov::test {
namespace {

class Shots : public RenderTest {
protected:
    Shots() : RenderTest({1280, 720}) {}
};

TEST_F(Shots, YardAtEachQuality) {
    std::filesystem::create_directories("render_shots");
    Scene& s = open(buildYard);
    const TimeOfDay times[] = {TimeOfDay::Noon, TimeOfDay::Morning, TimeOfDay::Evening};
    for (int q = kQualityLow; q <= kQualityHigh; ++q) {
        display().setQuality(q);
        s.system<RenderSystem>().setTimeOfDay(times[q]);
        frame();
        ImagePtr img = picture();
        ASSERT_TRUE(img);
        EXPECT_TRUE(savePng(*img, "render_shots/yard_q" + std::to_string(q) + ".png"));
        Color sky = img->at(640, 20), grass = img->at(80, 700);
        EXPECT_GT(sky.b, 0.6f) << "q" << q;
        EXPECT_GT(grass.g, grass.b) << "q" << q;
    }
}

}  // namespace
}  // namespace tov::test
