// The player's controller: every parameter the game sets is there with its type, the game's layer
// index exists, the base layer follows the switches with a cross-fade, steps sound twice a stride,
// and at rest she stands relaxed rather than in her bind pose.
#include <algorithm>
#include <cmath>

#include "content/kit/face.h"
#include "content/kit/motions_gait.h"
#include "figure_fixture.h"

namespace tov::test {
namespace {

TEST(PlayerController, DefinesEveryParameterTheGameSets) {
    ControllerRef c = kit::playerController();
    const std::pair<const char*, ParamType> expected[] = {
        {"Walk", ParamType::Bool},
        {"Run", ParamType::Bool},
        {"Crouch", ParamType::Bool},
        {"Shy", ParamType::Bool},
        {"Sit", ParamType::Bool},
        {"Hi", ParamType::Bool},
        {"Compliment", ParamType::Bool},
        {"Sorry", ParamType::Bool},
        {"Drag", ParamType::Bool},
        {"Carry", ParamType::Bool},
        {"GuitarAttack", ParamType::Bool},
        {"Kill", ParamType::Bool},
        {"Chainsaw", ParamType::Bool},
        {"CloseHand", ParamType::Bool},
        {"HeavyWeapon", ParamType::Bool},
        {"Tray", ParamType::Bool},
        {"PushOff", ParamType::Bool},
        {"Throwing", ParamType::Bool},
        {"Phone", ParamType::Bool},
        {"Selfie", ParamType::Bool},
        {"Hold", ParamType::Bool},
        {"Laugh", ParamType::Bool},
        {"SanityHead", ParamType::Bool},
        {"SanityArms", ParamType::Bool},
        {"Fall", ParamType::Bool},
        {"Refuse", ParamType::Bool},
        {"Wink", ParamType::Bool},
        {"Down", ParamType::Bool},
        {"ChainsawKill", ParamType::Int},
        {"Pose", ParamType::Int},
        {"SanityHeadFloat", ParamType::Float},
    };
    for (auto [name, type] : expected) {
        int i = c->parameterIndex(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->parameters()[size_t(i)].type, type) << name;
    }
    EXPECT_EQ(c->parameters().size(), std::size(expected)) << "no parameter the game does not know";
    EXPECT_GE(c->layerCount(), 7);
}

class Locomotion : public FigureTest {};

TEST_F(Locomotion, SwitchesLeadToTheirStatesThroughACrossFade) {
    openWithKyoko();
    animator->setLayerWeight(6, 0.5f);  // the game weighs the sanity layer; no error
    frames(10);
    ASSERT_TRUE(animator->isInState(kit::states::Idle));
    struct Step {
        std::vector<std::pair<const char*, bool>> set;
        const char* state;
    };
    const Step steps[] = {
        {{{"Walk", true}}, kit::states::Walk},
        {{{"Run", true}}, kit::states::Run},
        {{{"Run", false}}, kit::states::Walk},
        {{{"Crouch", true}}, kit::states::CrouchWalk},
        {{{"Walk", false}}, kit::states::CrouchIdle},
        {{{"Crouch", false}}, kit::states::Idle},
        {{{"Walk", true}, {"Run", true}}, kit::states::Run},
        {{{"Walk", false}, {"Run", false}}, kit::states::Idle},
    };
    for (const Step& s : steps) {
        for (auto [name, on] : s.set) animator->setBool(name, on);
        frames(1);
        // The first frame starts the fade; the new state is the one being faded into.
        EXPECT_TRUE(animator->isInTransition()) << s.state;
        EXPECT_EQ(animator->nextState().name, s.state);
        frames(3);
        EXPECT_FALSE(animator->isInState(s.state)) << s.state << ": a fade, not a cut";
        frames(20);  // a third of a second: past any of the fades
        EXPECT_TRUE(animator->isInState(s.state)) << s.state;
        EXPECT_FALSE(animator->isInTransition()) << s.state;
    }
}

TEST_F(Locomotion, FootfallsTwiceAStride) {
    openWithKyoko();
    const std::pair<const char*, kit::Gait> gaits[] = {{"Walk", kit::walkGait()}, {"Run", kit::runGait()}};
    for (auto& [param, gait] : gaits) {
        animator->setBool("Walk", true);
        animator->setBool("Run", std::string(param) == "Run");
        frames(30);
        footfalls = 0;
        const int strides = 5;
        frames(int(std::lround(strides * gait.period * 60)));
        EXPECT_NEAR(footfalls, 2 * strides, 1) << param;
        animator->setBool("Walk", false);
        animator->setBool("Run", false);
        frames(30);
        footfalls = 0;
        frames(120);
        EXPECT_EQ(footfalls, 0) << "no steps while standing";
    }
}

TEST_F(Locomotion, StandsRelaxedNotInTheBindPose) {
    Scene& s = openWithKyoko();
    frames(45);
    Object& root = *s.find("Kyoko");
    for (const char* side : {"Left", "Right"}) {
        Object& lower = *root.findDeep(std::string(side) + "LowerArm");
        Object& hand = *root.findDeep(std::string(side) + "Hand");
        // Arms hang at her sides with the elbows a little bent, the hands below the hips.
        EXPECT_GT(angleBetween(lower.localRotation() * kUp, kUp), 5.0f) << side;
        EXPECT_LT(hand.position().y, 0.85f) << side;
        EXPECT_GT(std::abs(hand.position().x), 0.15f) << side << ": clear of the skirt";
    }
    // She breathes and shifts her weight: the chest is not still.
    Quat before = root.findDeep("Chest")->localRotation();
    frames(60);
    EXPECT_GT(angleBetween(root.findDeep("Chest")->localRotation() * kForward, before * kForward), 0.2f);
}

TEST_F(Locomotion, SheBlinksWhileStanding) {
    openWithKyoko();
    // The idle keys the blink on the body; it shuts the eyes of the face.
    SkinnedMeshRenderer& body = *figure.faceRenderer;
    int shape = body.mesh->blendShapeIndex(kit::expressionName(kit::kBlinkShapeIndex));
    ASSERT_GE(shape, 0);
    int shut = 0, open = 0;
    for (int i = 0; i < 8 * 60; ++i) {  // two loops of the idle
        frames(1);
        float w = body.blendShapeWeight(shape);
        shut += w > 0.9f;
        open += w < 0.05f;
    }
    EXPECT_GE(shut, 4) << "the eyes close now and then";
    EXPECT_GT(open, 8 * 60 * 9 / 10) << "and are open nearly all the time";
}

TEST_F(Locomotion, AFigureNoMotionHasReachedStandsRelaxed) {
    engine.addScene("Bare", [this](Scene& s) -> LoadTask {
        figure = kit::buildFigure(s.create("Student"), kit::kyokoLook());
        co_return;
    });
    engine.loadSceneNow("Bare");
    frames(1);
    Object& lower = *figure.bones[kit::LLowerArm];
    EXPECT_GT(angleBetween(lower.localRotation() * kUp, kUp), 5.0f) << "elbows bent, not the bind pose";
}

/// Where each of a crowd of figures sharing `controller` is in its idle after a second, for a seed.
std::vector<double> crowdPhases(ControllerRef controller, uint64_t seed, int count = 6) {
    Engine engine(EngineConfig{.headless = true, .seed = seed, .fixedFrames = true});
    std::vector<Animator*> animators;
    engine.addScene("Crowd", [&](Scene& s) -> LoadTask {
        for (int i = 0; i < count; ++i) {
            Object& root = s.create("Student" + std::to_string(i));
            root.setPosition({float(i), 0, 0});
            kit::buildFigure(root, kit::FigureLook{});
            animators.push_back(&root.add<Animator>());
            animators.back()->setController(controller);
        }
        co_return;
    });
    engine.loadSceneNow("Crowd");
    for (int i = 0; i < 60; ++i) engine.frame(1 / 60.0);
    std::vector<double> out;
    for (Animator* a : animators) out.push_back(std::fmod(a->currentState().normalizedTime, 1.0));
    return out;
}

TEST(Crowd, StudentsAndTeachersNeverBreatheInStep) {
    log::resetErrorCount();
    for (ControllerRef c : {kit::studentController(), kit::teacherController()}) {
        std::vector<double> phases = crowdPhases(c, 7);
        std::sort(phases.begin(), phases.end());
        EXPECT_GT(phases.back() - phases.front(), 0.3) << c->name() << ": spread over the idle's cycle";
        for (size_t i = 1; i < phases.size(); ++i)
            EXPECT_GT(phases[i] - phases[i - 1], 1e-4) << c->name() << ": no two in step";
        EXPECT_EQ(crowdPhases(c, 7), crowdPhases(c, 7)) << "the same seed, the same crowd";
        EXPECT_NE(crowdPhases(c, 7), crowdPhases(c, 8));
    }
    // The player is alone: her idle starts at its top, as it is written.
    std::vector<double> two = crowdPhases(kit::playerController(), 7, 2);
    EXPECT_EQ(two[0], two[1]);
    EXPECT_EQ(log::errorCount(), 0) << log::lastError();
}

}  // namespace
}  // namespace tov::test
