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
    struct Cost {
        double median, p99;  // ms a frame
    };
    /// `dragged` ragdolls are pulled by their hands all along; the rest lie where they fell.
    Cost frameMs(int agents, int ragdolls, int dragged) {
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
            for (int r = 0; r < dragged && frame > 180; ++r) {
                // Pulled by the hands along the floor at 1 m/s after the first three seconds.
                Ragdoll& body = *bodies[size_t(r)].ragdoll;
                Vec3 anchor{float(r) * 2 - 20, 0.8f, -10.5f - float(frame - 180) / 60.f};
                body.pull(bodies[size_t(r)].handL, anchor);
                body.pull(bodies[size_t(r)].handR, anchor);
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return {ms[ms.size() / 2], ms[ms.size() * 99 / 100]};
    }
    void report(const char* what, Cost c) {
        std::printf("%s: %.3f ms a frame (median), %.3f ms (99th percentile)\n", what, c.median, c.p99);
    }
};

// Benchmarks, not tests: they print what a frame costs and assert nothing, since speed belongs to the
// machine. Run them with --gtest_also_run_disabled_tests --gtest_filter='Crowd.*'.
TEST_F(Crowd, DISABLED_SchoolCrowdCostsLittle) {
    Cost c = frameMs(30, 3, 1);
    report("30 capsules, 3 ragdolls, 1 dragged", c);
}

TEST_F(Crowd, DISABLED_ArenaCrowdCostsLittle) {
    Cost c = frameMs(60, 10, 1);
    report("60 capsules, 10 ragdolls, 1 dragged", c);
}

TEST_F(Crowd, DISABLED_ArenaWithEveryRagdollDraggedCostsLittle) {
    Cost c = frameMs(60, 10, 10);
    report("60 capsules, 10 ragdolls, all dragged", c);
}

/// Walks its controller round a circle at a run.
class Runner : public Component {
public:
    float phase = 0;

private:
    void onFrame() override {
        phase += time().delta;
        auto* c = get<CharacterController>();
        Vec3 way{std::cos(phase), 0, std::sin(phase)};
        c->move(way * 6.f * time().delta + Vec3{0, -1, 0} * time().delta);
    }
};

TEST_F(Crowd, DISABLED_ThirtyRunningControllersCostLittle) {
    ground();
    for (int i = 0; i < 300; ++i)
        box("Crate", {float(i % 20) * 3.2f - 31, 0.5f, float(i / 20) * 2.4f + 4}, {1, 1, 0.7f});
    for (int i = 0; i < 30; ++i)
        make("Runner", {float(i % 10) * 6 - 27, 0, float(i / 10) * 8 + 3.2f}, [&](Object& o) {
            o.add<CharacterController>().center = {0, 0.85f, 0};
            o.add<Runner>().phase = float(i);
        });
    std::vector<double> ms;
    for (int frame = 0; frame < 600; ++frame) {
        auto start = std::chrono::steady_clock::now();
        engine.frame(1 / 60.0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    report("30 controllers running among crates", {ms[ms.size() / 2], ms[ms.size() * 99 / 100]});
}

}  // namespace
}  // namespace tov::test
