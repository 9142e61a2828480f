// What a frame of physics costs with a school's crowd and an arena's: kinematic capsules walking
// among 300 crates, ragdolls lying about, one of them dragged by its hands.

#include <chrono>

#include "figure.h"

namespace tov::test {
namespace {

/// Walks its kinematic capsule round a circle, as an agent would along its path.
class Walker : public Component {
public:
    Vec3 centre{0};
    float radius = 3, phase = 0;

private:
    void onFrame() override {
        phase += time().delta * 1.4f / radius;  // 1.4 m/s
        object().setPosition(centre + Vec3{std::cos(phase) * radius, 0.85f, std::sin(phase) * radius});
    }
};

struct Crowd : PhysicsTest {
    double medianFrameMs(int agents, int ragdolls) {
        ground();
        for (int i = 0; i < 300; ++i)
            box("Crate", {float(i % 20) * 3.2f - 31, 0.5f, float(i / 20) * 2.4f + 4}, {1, 1, 0.7f});
        for (int i = 0; i < agents; ++i)
            make("Agent", {0, 0, 0}, [&](Object& o) {
                auto& c = o.add<CapsuleCollider>();
                c.radius = 0.25f;
                c.height = 1.6f;
                o.add<Rigidbody>().isKinematic = true;
                auto& w = o.add<Walker>();
                w.centre = {float(i % 10) * 6 - 27, 0, float(i / 10) * 8 + 3.2f};
                w.phase = float(i);
            });
        std::vector<FigureBones> bodies;
        for (int r = 0; r < ragdolls; ++r)
            bodies.push_back(buildFigure(scene(), {float(r) * 2 - 20, 0, -10}));
        std::vector<double> ms;
        for (int frame = 0; frame < 1200; ++frame) {
            auto start = std::chrono::steady_clock::now();
            engine.frame(1 / 60.0);
            if (frame > 180 && ragdolls > 0) {
                // Pulled by the hands along the floor at 1 m/s after the first three seconds.
                Ragdoll& first = *bodies[0].ragdoll;
                Vec3 anchor{-20, 0.8f, -10.5f - float(frame - 180) / 60.f};
                first.pull(bodies[0].handL, anchor);
                first.pull(bodies[0].handR, anchor);
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
};

TEST_F(Crowd, SchoolCrowdCostsLittle) {
    double ms = medianFrameMs(30, 3);
    std::printf("30 capsules, 3 ragdolls: %.3f ms a frame (median)\n", ms);
    EXPECT_LT(ms, 4.0);
}

TEST_F(Crowd, ArenaCrowdCostsLittle) {
    double ms = medianFrameMs(60, 10);
    std::printf("60 capsules, 10 ragdolls: %.3f ms a frame (median)\n", ms);
    EXPECT_LT(ms, 8.0);
}

}  // namespace
}  // namespace tov::test
