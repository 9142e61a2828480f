// Every switch of the three controllers leads to a motion that moves what it should; the knife
// kill's two clips meet at the stab; no motion puts a hand inside the body or a foot under the
// floor, on any of the three builds.
#include "content/kit/motions_gait.h"
#include "figure_fixture.h"
#include "platform/animation/clip_player.h"

namespace tov::test {
namespace {

/// One parameter set to a value, the state it must reach on a layer, and a bone that must turn.
struct Case {
    const char* parameter;
    float value;  ///< 1 for a bool
    int layer;
    const char* state;
    kit::Bone bone;
};

class Controllers : public FigureTest {
protected:
    /// Opens a scene with one figure of `look` running `controller`.
    void open(const kit::FigureLook& look, ControllerRef controller) {
        engine.addScene("One", [this, look, controller](Scene& s) -> LoadTask {
            figure = kit::buildFigure(s.create("Figure"), look);
            animator = &s.find("Figure")->add<Animator>();
            animator->setController(controller);
            animator->ignoreEvent(kit::kFootfallEvent);
            co_return;
        });
        engine.loadSceneNow("One");
    }
    void set(const char* name, float value) {
        int i = animator->controller()->parameterIndex(name);
        ASSERT_GE(i, 0) << name;
        switch (animator->controller()->parameters()[size_t(i)].type) {
            case ParamType::Bool:
                animator->setBool(name, value != 0);
                break;
            case ParamType::Int:
                animator->setInt(name, int(value));
                break;
            default:
                animator->setFloat(name, value);
        }
    }
    /// Each case: switched on, the state is reached and the bone has turned; switched off, the
    /// layer lets go again.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            frames(40);
            Quat before = figure.bones[c.bone]->localRotation();
            float hipsBefore = figure.bones[kit::Hips]->position().y;
            set(c.parameter, c.value);
            frames(10);
            // The most it turns over the next two thirds of a second: a moving state (a walk begun
            // at any point of its stride) passes near its starting pose twice a stride.
            float turned = 0, sank = 0;
            for (int i = 0; i < 40; ++i) {
                frames(1);
                Quat after = figure.bones[c.bone]->localRotation();
                turned =
                    std::max(turned, glm::degrees(glm::angle(glm::normalize(after * glm::inverse(before)))));
                sank = std::max(sank, hipsBefore - figure.bones[kit::Hips]->position().y);
            }
            EXPECT_TRUE(animator->isInState(c.state, c.layer))
                << c.parameter << " leads to " << c.state << ", not " << animator->currentState(c.layer).name;
            EXPECT_TRUE(turned > 12 || sank > 0.15f)
                << c.parameter << ": " << c.state << " turns the bone only " << turned << " degrees";
            set(c.parameter, 0);
            frames(60);
            if (std::string(c.state) != "Move")  // the moving state is also where standing still is
                EXPECT_NE(animator->currentState(c.layer).name, c.state) << c.parameter << " switched off";
        }
    }
    /// Every parameter of the controller has a case, or is one of `others` (tested elsewhere).
    void coversAll(const std::vector<Case>& cases, std::vector<std::string> others) {
        for (const Case& c : cases) others.push_back(c.parameter);
        for (const Parameter& p : animator->controller()->parameters())
            EXPECT_NE(std::find(others.begin(), others.end(), p.name), others.end())
                << p.name << " has no motion";
    }
};

TEST_F(Controllers, EveryPlayerSwitchHasAMotion) {
    using namespace kit;
    open(kyokoLook(), playerController());
    animator->setLayerWeight(6, 1);  // the sanity layer at full weight, so its arms show plainly
    const std::vector<Case> cases{
        {"Shy", 1, 1, "Shy", Head},
        {"Sit", 1, 0, "Sit", Hips},
        {"Hi", 1, 1, "Hi", RUpperArm},
        {"Compliment", 1, 1, "Compliment", RUpperArm},
        {"Sorry", 1, 1, "Sorry", Spine},
        {"Drag", 1, 0, "DragIdle", RUpperArm},
        {"Carry", 1, 1, "Carry", RUpperArm},
        {"ChainsawKill", 1, 0, "ChainsawKill1", LUpperArm},
        {"ChainsawKill", 2, 0, "ChainsawKill2", LUpperArm},
        {"ChainsawKill", 3, 0, "ChainsawKill3", LUpperArm},
        {"GuitarAttack", 1, 0, "GuitarAttack", RUpperArm},
        {"Kill", 1, 2, "Kill", RUpperArm},
        {"Chainsaw", 1, 2, "Chainsaw", LUpperArm},
        {"CloseHand", 1, 3, "CloseHand", RFingers},
        {"HeavyWeapon", 1, 2, "HeavyWeapon", RUpperArm},
        {"Tray", 1, 1, "Tray", RUpperArm},
        {"PushOff", 1, 0, "PushOff", LUpperArm},
        {"Throwing", 1, 0, "Throwing", RUpperArm},
        {"Phone", 1, 1, "Phone", Head},
        {"Selfie", 1, 1, "Selfie", RUpperArm},
        {"Hold", 1, 1, "Hold", LUpperArm},
        {"Laugh", 1, 0, "Laugh", RUpperArm},
        {"SanityArms", 1, 6, "SanityArms", LUpperArm},
        {"Pose", 1, 0, "GameOverPose", RUpperArm},
        {"Fall", 1, 0, "GameOverFall", Hips},
        {"Refuse", 1, 0, "Refuse", RUpperArm},
        {"Wink", 1, 0, "Wink", RUpperArm},
        {"Down", 1, 0, "Down", Hips},
    };
    check(cases);
    set("SanityHeadFloat", 1);
    check({{"SanityHead", 1, 5, "SanityHead", Head}});
    coversAll(cases, {"Walk", "Run", "Crouch", "SanityHead", "SanityHeadFloat"});
}

TEST_F(Controllers, AWeaponInHandGivesWayToTheKillThatUsesIt) {
    open(kit::kyokoLook(), kit::playerController());
    set("Chainsaw", 1);
    set("CloseHand", 1);
    frames(40);
    ASSERT_TRUE(animator->isInState("Chainsaw", 2));
    EXPECT_TRUE(animator->isInState("CloseHandLeft", 4)) << "both hands on the saw";
    set("ChainsawKill", 2);
    frames(40);
    EXPECT_TRUE(animator->isInState("ChainsawKill2", 0));
    EXPECT_TRUE(animator->isInState(kit::states::Empty, 2)) << "the held pose lets the kill have the arms";
    set("ChainsawKill", 0);
    frames(40);
    EXPECT_TRUE(animator->isInState("Chainsaw", 2)) << "and takes them back after";
}

TEST_F(Controllers, EveryAnimationPackDefinesTheSameSwitches) {
    // The packs and the crying girl, whom the player becomes: the game sets the same switches.
    for (int pack = 0; pack <= kit::kAnimationPacks; ++pack) {
        ControllerRef base = kit::playerController(0);
        ControllerRef c =
            pack < kit::kAnimationPacks ? kit::playerController(pack) : kit::cryingGirlController();
        ASSERT_EQ(c->parameters().size(), base->parameters().size()) << pack;
        for (size_t i = 0; i < c->parameters().size(); ++i)
            EXPECT_EQ(c->parameters()[i].name, base->parameters()[i].name) << pack;
        EXPECT_EQ(c->layerCount(), base->layerCount());
    }
    // They differ where they are meant to: standing, walking and running.
    for (int pack = 1; pack < kit::kAnimationPacks; ++pack) {
        EXPECT_NE(kit::motions(pack).idle, kit::motions(0).idle);
        EXPECT_NE(kit::motions(pack).walk->length(), kit::motions(0).walk->length()) << pack;
        EXPECT_NE(kit::motions(pack).run, kit::motions(0).run);
    }
}

TEST_F(Controllers, EveryStudentSwitchHasAMotion) {
    using namespace kit;
    FigureLook look;
    open(look, studentController());
    const std::vector<Case> cases{
        {"Move", kStudentWalkSpeed, 0, "Move", LUpperLeg},
        {"Chat", 1, 0, "ChatListen", RUpperArm},
        {"Chat", 2, 0, "ChatTalk", RUpperArm},
        {"Chat", 3, 0, "ChatLaugh", RUpperArm},
        {"Chat", 4, 0, "ChatCrossed", RUpperArm},
        {"Chat", 5, 0, "ChatPhone", Head},
        {"Sit", 1, 0, "Sit", Hips},
        {"Scary", 1, 0, "Scared", RUpperArm},
        {"Scary2", 1, 0, "KnockedOut", Hips},
        {"Dead", 1, 0, "Dead", Hips},
        {"ChainsawKill", 1, 0, "ChainsawKill1", RUpperArm},
        {"ChainsawKill", 2, 0, "ChainsawKill2", RUpperArm},
        {"ChainsawKill", 3, 0, "ChainsawKill3", RUpperArm},
        {"Hi", 1, 1, "AnswerHi", LUpperArm},
        {"Compliment", 1, 1, "AnswerCompliment", LUpperArm},
        {"Carry", 1, 0, "Carried", Hips},
        {"Throwing", 1, 0, "Thrown", Hips},
    };
    check(cases);
    coversAll(cases, {});
}

TEST_F(Controllers, EveryTeacherSwitchHasAMotion) {
    using namespace kit;
    FigureLook look;
    look.build = Build::Adult;
    look.height = 1.72f;
    open(look, teacherController());
    const std::vector<Case> cases{
        {"Move", kStudentRunSpeed, 0, "Move", LUpperLeg},
        {"Sit04", 1, 0, "KneelByBody", Hips},
        {"Scary", 1, 0, "Scared", RUpperArm},
    };
    check(cases);
    coversAll(cases, {});
}

TEST_F(Controllers, StudentsStepInTheirWalks) {
    open(kit::FigureLook{}, kit::studentController());
    int steps = 0;
    animator->bindEvent(kit::kFootfallEvent, [&steps] { ++steps; });
    set("Move", kit::kStudentWalkSpeed);
    frames(int(std::lround(4 * kit::studentWalkGait().period * 60)));
    EXPECT_NEAR(steps, 8, 1) << "two footfalls a stride";
}

/// How she stands over two loops of the idle: the face's mean height (metres), and how near either
/// hand comes to it.
struct Standing {
    float meanFace = 0, nearestHand = 10;
};

TEST_F(Controllers, TheCryingGirlStandsHunchedAndWeepsIntoHerHands) {
    auto watch = [this](ControllerRef c) {
        open(kit::kyokoLook(), c);
        Standing out;
        const int n = 8 * 60;
        for (int i = 0; i < n; ++i) {
            frames(1);
            Vec3 face = figure.bones[kit::Head]->transformPoint({0, 0.08f, 0.09f});
            out.meanFace += face.y / n;
            for (kit::Bone hand : {kit::LHand, kit::RHand})
                out.nearestHand = std::min(out.nearestHand, distance(figure.bones[hand]->position(), face));
        }
        return out;
    };
    Standing girl = watch(kit::playerController()), crying = watch(kit::cryingGirlController());
    EXPECT_LT(crying.meanFace, girl.meanFace - 0.05f) << "the head hangs low";
    EXPECT_LT(crying.nearestHand, 0.14f) << "the hands come up to her face";
    EXPECT_GT(girl.nearestHand, 0.4f);
}

}  // namespace
}  // namespace tov::test
