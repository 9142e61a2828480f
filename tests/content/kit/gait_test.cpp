// The gaits keep their promises: a foot on the ground stays where it landed while the figure moves
// over it at the speed the clip is made for, and each stride strikes the ground twice.
#include "content/kit/motions_gait.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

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
        auto samples = stride(*this, engine, *animator, root, c.state, c.gait.speed, 180);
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

namespace tov::test {
namespace {

TEST_F(Gaits, ThePonytailTrailsBehindARun) {
    Scene& s = openWithKyoko();
    Object& root = *s.find("Kyoko");
    Object& head = *root.findDeep("Head");
    Object& tip = *root.findDeep("Ponytail4");
    frames(60);
    float still = head.inverseTransformPoint(tip.position()).z;
    animator->setBool("Walk", true);
    animator->setBool("Run", true);
    float least = 0;
    for (int i = 0; i < 90; ++i) {
        root.setPosition(root.position() + Vec3{0, 0, kit::kRunSpeed / 60});
        frames(1);
        least = std::min(least, head.inverseTransformPoint(tip.position()).z - still);
    }
    // Running forward, the tail's end is left behind the head by a few centimetres at least.
    EXPECT_LT(least, -0.03f);
}

}  // namespace
}  // namespace tov::test

namespace tov::test {
namespace {

/// Every other gait of the kit, played on its own at its speed: the animation packs' walks and runs,
/// the backward walk of a drag, and the students' walk, run and sprint (on a boy, whose legs are
/// longer than the girl's the clips are measured on).
TEST_F(Gaits, EveryGaitKeepsItsPlantedFootStill) {
    kit::FigureLook boy;
    boy.build = kit::Build::Boy, boy.height = 1.7f;
    const std::pair<kit::Gait, kit::FigureLook> cases[] = {
        {kit::walkGait(1), kit::kyokoLook()},
        {kit::runGait(1), kit::kyokoLook()},
        {kit::walkGait(2), kit::kyokoLook()},
        {kit::runGait(2), kit::kyokoLook()},
        {kit::cryingWalkGait(), kit::kyokoLook()},
        {kit::cryingRunGait(), kit::kyokoLook()},
        {kit::dragGait(), kit::kyokoLook()},
        {kit::studentWalkGait(), kit::FigureLook{}},
        {kit::studentRunGait(), boy},
        {kit::studentSprintGait(), boy},
    };
    for (const auto& [gait, look] : cases) {
        ClipPlayer* player = nullptr;
        engine.addScene(gait.name, [&, look = look](Scene& s) -> LoadTask {
            Object& root = s.create("Walker");
            kit::buildFigure(root, look);
            player = &root.add<ClipPlayer>();
            player->add(kit::motion(gait.name));
            player->ignoreEvent(kit::kFootfallEvent);
            co_return;
        });
        engine.loadSceneNow(gait.name);
        Object& root = player->object();
        Object& foot = *root.findDeep("LeftFoot");
        player->play(gait.name);
        // Each figure is scaled from the one the clip is measured on; its ground speed scales too.
        float speed = gait.speed * look.height / 1.6f;
        Vec3 last = foot.position();
        double lastPhase = 0;
        float worst = 0;
        int checked = 0;
        for (int i = 0; i < 150; ++i) {
            root.setPosition(root.position() + Vec3{0, 0, speed / 60});
            frames(1);
            double ph = player->normalizedTime() - std::floor(player->normalizedTime());
            if (ph > 0.08 && ph < gait.contact - 0.04 && lastPhase < ph) {
                worst = std::max(worst, distance(foot.position(), last) * 60);
                ++checked;
            }
            last = foot.position();
            lastPhase = ph;
        }
        EXPECT_GT(checked, 8) << gait.name;
        EXPECT_LT(worst, 0.1f * std::abs(speed)) << gait.name << ": the planted foot slides";
    }
}

}  // namespace
}  // namespace tov::test
