// The gaits keep their promises: a foot on the ground stays where it landed while the figure moves
// over it at the speed the clip is made for, and each stride strikes the ground twice.
#include "content/kit/motions_gait.h"
#include "figure_fixture.h"

namespace tov::test {
namespace {

class Gaits : public FigureTest {};

struct FootSample {
    double phase;  // share of the cycle
    Vec3 left, right;
};

/// Plays `state` on Kyoko while carrying her forward at `speed`, and records her feet each frame.
std::vector<FootSample> stride(Gaits& t, Engine& engine, Animator& a, Object& root, const char* state,
                               float speed, int frames) {
    // The switches the game would hold for this state, so the controller stays in it.
    a.setBool("Walk",
              std::string(state) != kit::states::Idle && std::string(state) != kit::states::CrouchIdle);
    a.setBool("Run", std::string(state) == kit::states::Run);
    a.setBool("Crouch",
              std::string(state) == kit::states::CrouchWalk || std::string(state) == kit::states::CrouchIdle);
    a.play(state, 0, 0);
    std::vector<FootSample> out;
    const double dt = 1 / 60.0;  // the length of a fixed frame
    Object& left = *root.findDeep("LeftFoot");
    Object& right = *root.findDeep("RightFoot");
    for (int i = 0; i < frames; ++i) {
        root.setPosition(root.position() + Vec3{0, 0, speed * float(dt)});
        engine.frame(dt);
        StateInfo s = a.currentState(0);
        out.push_back({s.normalizedTime - std::floor(s.normalizedTime), left.position(), right.position()});
    }
    return out;
}

TEST_F(Gaits, PlantedFeetStayPutAtTheirSpeed) {
    Scene& s = openWithKyoko();
    Object& root = *s.find("Kyoko");
    struct Case {
        const char* state;
        kit::Gait gait;
    };
    const Case cases[] = {{kit::states::Walk, kit::walkGait()},
                          {kit::states::Run, kit::runGait()},
                          {kit::states::CrouchWalk, kit::sneakGait()}};
    for (const Case& c : cases) {
        auto samples = stride(*this, engine, *animator, root, c.state, c.gait.speed, 120);
        int checked = 0;
        float worst = 0, lowest = 1;
        for (size_t i = 1; i < samples.size(); ++i) {
            // Away from the strike and the toe-off, where the foot is still settling or lifting.
            double ph = samples[i].phase, prev = samples[i - 1].phase;
            double lo = 0.08, hi = c.gait.contact - 0.04;
            if (ph < lo || ph > hi || prev > ph) continue;
            float v = distance(samples[i].left, samples[i - 1].left) * 60.0f;
            worst = std::max(worst, v);
            lowest = std::min(lowest, samples[i].left.y);
            ++checked;
        }
        EXPECT_GT(checked, 8) << c.state;
        // A foot on the ground may creep by a tenth of the ground speed (interpolating between keys
        // makes a little); a foot that slid with the body would move at the full speed.
        EXPECT_LT(worst, 0.1f * c.gait.speed) << c.state;
        EXPECT_NEAR(lowest, 0.075f, 0.01f) << c.state << ": the planted ankle stands at its height";
    }
}

}  // namespace
}  // namespace tov::test
