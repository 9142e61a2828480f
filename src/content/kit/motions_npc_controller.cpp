// The students' and the teachers' animator controllers. "Move" is the agent's speed and blends
// standing, walking, running and sprinting, each made for its speed; the rest are switches.
#include "content/kit/motions.h"
#include "content/kit/motions_states.h"

namespace tov::kit {
namespace {

constexpr const char* kMove = "Move";  // the base layer's moving state, named as its parameter

/// Every figure starts its breathing and stepping at its own point, so a crowd is never in step.
LayerOptions crowdBase() { return {.weight = 1, .randomStart = true}; }

/// A clip made for the build the controller is for.
ClipRef motion(Build b, const std::string& name) { return kit::motion(name, b); }

/// One controller for each build, made by `make` as first asked for.
template <ControllerRef (*make)(Build)>
ControllerRef perBuild(Build b) {
    static ControllerRef made[3];
    ControllerRef& c = made[size_t(b)];
    if (!c) c = make(b);
    return c;
}

void addMove(Layer& base, Build b) {
    base.addBlendState(kMove, "Move",
                       {{motion(b, "Idle"), 0},
                        {motion(b, "StudentWalk"), kStudentWalkSpeed},
                        {motion(b, "StudentRun"), kStudentRunSpeed},
                        {motion(b, "StudentSprint"), kStudentSprintSpeed}});
}

/// The chat poses by the value of "Chat": 1 listening, 2 talking with the hands, 3 laughing,
/// 4 arms crossed, 5 on the phone. Only standing still; moving or another value leaves them.
void addChat(Layer& base, Build b) {
    const char* poses[] = {"ChatListen", "ChatTalk", "ChatLaugh", "ChatCrossed", "ChatPhone"};
    for (int i = 0; i < int(std::size(poses)); ++i) {
        float v = float(i + 1);
        base.addState(poses[i], motion(b, poses[i]));
        base.addTransition(kMove, poses[i], 0.4f)
            .when("Chat", Check::Greater, v - 0.5f)
            .when("Chat", Check::Less, v + 0.5f)
            .when("Move", Check::Less, 0.1f);
        base.addTransition(poses[i], kMove, 0.3f).when("Chat", Check::Less, v - 0.5f);
        base.addTransition(poses[i], kMove, 0.3f).when("Chat", Check::Greater, v + 0.5f);
        base.addTransition(poses[i], kMove, 0.3f).when("Move", Check::Greater, 0.1f);
    }
}

ControllerRef makeStudentController(Build b) {
    auto c = std::make_shared<AnimatorController>("Student");
    c->addFloat("Move");
    c->addFloat("Chat");
    for (const char* b : {"Sit", "Scary", "Scary2", "Dead", "Hi", "Compliment", "Carry", "Throwing"})
        c->addBool(b);
    c->addInt("ChainsawKill");
    Layer& base = c->addLayer("Base", crowdBase());
    addMove(base, b);
    base.addState("Thrown", motion(b, "Thrown"));
    base.addState("Carried", motion(b, "Carried"));
    base.addState("Dead", motion(b, "Dead"));
    for (int n = 1; n <= 3; ++n)
        base.addState("ChainsawKill" + std::to_string(n),
                      motion(b, "ChainsawKill" + std::to_string(n) + "Victim"));
    base.addState("KnockedOut", motion(b, "KnockedOut"));
    base.addState("Scared", motion(b, "Scared"));
    base.addState("Sit", motion(b, "Sit"));
    // A body carried or thrown is dead too: those come first.
    addActions(base, {whileTrue("Thrown", "Throwing", kMove, 0.15f),
                      whileTrue("Carried", "Carry", kMove, 0.2f), whileTrue("Dead", "Dead", kMove, 0.15f),
                      whileEquals("ChainsawKill1", "ChainsawKill", 1, kMove, 0.15f),
                      whileEquals("ChainsawKill2", "ChainsawKill", 2, kMove, 0.15f),
                      whileEquals("ChainsawKill3", "ChainsawKill", 3, kMove, 0.15f),
                      whileTrue("KnockedOut", "Scary2", kMove, 0.1f),
                      whileTrue("Scared", "Scary", kMove, 0.2f), whileTrue("Sit", "Sit", kMove, 0.4f)});
    addChat(base, b);
    Layer& upper = c->addLayer("UpperBody", {.weight = 1, .mask = {bonePath(Chest)}});
    upper.addState(states::Empty, nullptr);
    upper.addState("AnswerHi", motion(b, "AnswerHi"));
    upper.addState("AnswerCompliment", motion(b, "AnswerCompliment"));
    addActions(upper,
               {whileTrue("AnswerHi", "Hi", states::Empty, 0.3f),
                whileTrue("AnswerCompliment", "Compliment", states::Empty, 0.3f)},
               states::Empty);
    c->prepare();
    return c;
}

ControllerRef makeTeacherController(Build b) {
    auto c = std::make_shared<AnimatorController>("Teacher");
    c->addFloat("Move");
    c->addBool("Sit04");
    c->addBool("Scary");
    Layer& base = c->addLayer("Base", crowdBase());
    addMove(base, b);
    base.addState("KneelByBody", motion(b, "KneelByBody"));
    base.addState("Scared", motion(b, "Scared"));
    addActions(base,
               {whileTrue("KneelByBody", "Sit04", kMove, 0.5f), whileTrue("Scared", "Scary", kMove, 0.2f)});
    c->prepare();
    return c;
}

}  // namespace

ControllerRef studentController(Build build) { return perBuild<makeStudentController>(build); }

ControllerRef teacherController(Build build) { return perBuild<makeTeacherController>(build); }

}  // namespace tov::kit
