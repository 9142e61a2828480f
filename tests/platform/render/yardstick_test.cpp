// The cost of a frame like the one the yardstick measures with the libraries alone: 16 outlined,
// skinned figures of about 1,000 triangles and 19,000 triangles of scenery at 1280x720, without
// post-processing and with the camera's volume as the school sets it and as a talk sets it. Disabled
// in the suite (it takes seconds); run with --gtest_also_run_disabled_tests --gtest_filter='*FrameCost*'.
#include <algorithm>
#include <chrono>

#include "fixture.h"
#include "platform/render/post_process.h"

namespace tov::test {
namespace {

class FrameCost : public RenderTest {
public:
    FrameCost() : RenderTest({1280, 720}) {}
};

void buildCrowd(Scene& s) {
    auto boxes = std::make_shared<Material>("boxes", Color::hex("#F4EBDD"));
    auto ground = std::make_shared<Material>("ground", Color::hex("#8CC66D"));
    for (int i = 0; i < 1600; ++i) {
        Vec3 at{float(i % 40) - 20, 0.35f, 8 + float(i / 40) * 0.5f};
        addMesh(s, "Desk", boxMesh({0.6f, 0.7f, 0.3f}), boxes, at).isStatic = true;
    }
    addMesh(s, "Wall", boxMesh({120, 16, 2}), boxes, {0, 8, 30}).isStatic = true;
    addMesh(s, "Ground", boxMesh({120, 1, 120}), ground, {0, -0.5f, 0}).isStatic = true;
    auto uniform = std::make_shared<Material>("uniform", Color::hex("#2F3A66"));
    uniform->outline = true;
    for (int i = 0; i < 16; ++i) {
        Vec3 at = i ? Vec3{float(i % 8) * 1.2f - 4.2f, 0, 3 + float(i / 8) * 1.5f} : Vec3{0};
        addFigure(s, "Student", at, uniform, 31);
    }
    addSun(s, {-0.5f, -0.7f, 0.5f});
    addCamera(s, {0, 1.8f, -3}, {0, 1.2f, 0}, 57);
}

struct Cost {
    double frameMs, drawMs;  ///< medians: the whole frame, and its drawing to glFinish
};

Cost medianCost(FrameCost& t, int quality, int frames = 130, int skip = 10) {
    t.display().setQuality(quality);
    t.display().setMeasuring(true);
    std::vector<double> frame, draw;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        t.frame();
        if (i < skip) continue;
        frame.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        draw.push_back(t.display().stats().drawMs);
    }
    std::sort(frame.begin(), frame.end());
    std::sort(draw.begin(), draw.end());
    return {frame[frame.size() / 2], draw[draw.size() / 2]};
}

TEST_F(FrameCost, DISABLED_YardstickScene) {
    Scene& s = open(buildCrowd);
    auto& volume = Camera::main(s)->object().add<PostProcessVolume>();
    struct Look {
        const char* name;
        bool on;
        float focus, aperture;
    };
    const Look looks[] = {{"no post-processing", false, 3, 6},
                          {"walking (focus 3 m, f/6, saturation 15)", true, 3, 6},
                          {"talking (focus 1 m, f/15, saturation 15)", true, 1, 15}};
    // A shared machine's load comes and goes: the looks take turns in short runs (the first frames
    // of each, which may make pictures on the card, left out), and each keeps its cheapest run, so
    // that they are compared under the same load.
    constexpr int kRounds = 16;
    for (int q : {kQualityLow, kQualityMedium}) {
        Cost best[3] = {{1e9, 1e9}, {1e9, 1e9}, {1e9, 1e9}};
        for (int round = 0; round < kRounds; ++round)
            for (int i = 0; i < 3; ++i) {
                volume.setEnabled(looks[i].on);
                volume.depthOfField.focusDistance = looks[i].focus;
                volume.depthOfField.aperture = looks[i].aperture;
                volume.colorGrading.saturation = 15;
                Cost c = medianCost(*this, q, 14, 4);
                if (c.drawMs < best[i].drawMs) best[i] = c;
            }
        for (int i = 0; i < 3; ++i) {
            volume.setEnabled(looks[i].on);
            medianCost(*this, q, 11);  // one measured frame, for the counts below
            const auto& st = s.system<RenderSystem>().stats();
            const Display::Stats& d = display().stats();
            // The yardstick times its drawing to glFinish, without the swap: compare drawMs with it.
            std::printf(
                "quality %d, %s: %.2f ms drawing, %.2f ms a whole frame, %d draws, %d triangles, %d "
                "outlined, %d static buffers\n",
                q, looks[i].name, best[i].drawMs, best[i].frameMs, d.drawCalls, d.triangles, st.outlined,
                st.staticBatches);
            if (q == kQualityLow && !looks[i].on) savePng(*picture(), "render_shots/yardstick_q0.png");
        }
    }
}

}  // namespace
}  // namespace tov::test
