// The students' and the teachers' animator controllers. "Move" is the agent's speed and blends
// standing, walking, running and sprinting, each made for its speed; the rest are switches.
#include "content/kit/motions.h"
#include "content/kit/motions_states.h"

namespace tov::kit {
namespace {

constexpr const char* kMove = "Move";  // the base layer's moving state, named as its parameter

/// Every figure starts its breathing and stepping at its own point, so a crowd is never in step.
LayerOptions crowdBase() { return {.weight = 1, .randomStart = true}; }

void addMove(Layer& base) {
    base.addBlendState(kMove, "Move",
                       {{motions().idle, 0},
                        {motion("StudentWalk"), kStudentWalkSpeed},
                        {motion("StudentRun"), kStudentRunSpeed},
                        {motion("StudentSprint"), kStudentSprintSpeed}});
}

/// The chat poses by the value of "Chat": 1 listening, 2 talking with the hands, 3 laughing,
/// 4 arms crossed, 5 on the phone. Only standing still; moving or another value leaves them.
void addChat(Layer& base) {
    const char* poses[] = {"ChatListen", "ChatTalk", "ChatLaugh", "ChatCrossed", "ChatPhone"};
    for (int i = 0; i < int(std::size(poses)); ++i) {
        float v = float(i + 1);
        base.addState(poses[i], motion(poses[i]));
        base.addTransition(kMove, poses[i], 0.4f)
            .when("Chat", Check::Greater, v - 0.5f)
            .when("Chat", Check::Less, v + 0.5f)
            .when("Move", Check::Less, 0.1f);
        base.addTransition(poses[i], kMove, 0.3f).when("Chat", Check::Less, v - 0.5f);
        base.addTransition(poses[i], kMove, 0.3f).when("Chat", Check::Greater, v + 0.5f);
        base.addTransition(poses[i], kMove, 0.3f).when("Move", Check::Greater, 0.1f);
    }
}

ControllerRef makeStudentController() {
    auto c = std::make_shared<AnimatorController>("Student");
    c->addFloat("Move");
    c->addFloat("Chat");
    for (const char* b : {"Sit", "Scary", "Scary2", "Dead", "Hi", "Compliment", "Carry", "Throwing"})
        c->addBool(b);
    c->addInt("ChainsawKill");
    Layer& base = c->addLayer("Base", crowdBase());
    addMove(base);
    base.addState("Thrown", motion("Thrown"));
    base.addState("Carried", motion("Carried"));
    base.addState("Dead", motion("Dead"));
    for (int n = 1; n <= 3; ++n)
        base.addState("ChainsawKill" + std::to_string(n),
                      motion("ChainsawKill" + std::to_string(n) + "Victim"));
    base.addState("KnockedOut", motion("KnockedOut"));
    base.addState("Scared", motion("Scared"));
    base.addState("Sit", motion("Sit"));
    // A body carried or thrown is dead too: those come first.
    addActions(base, {whileTrue("Thrown", "Throwing", kMove, 0.15f),
                      whileTrue("Carried", "Carry", kMove, 0.2f), whileTrue("Dead", "Dead", kMove, 0.15f),
                      whileEquals("ChainsawKill1", "ChainsawKill", 1, kMove, 0.15f),
                      whileEquals("ChainsawKill2", "ChainsawKill", 2, kMove, 0.15f),
                      whileEquals("ChainsawKill3", "ChainsawKill", 3, kMove, 0.15f),
                      whileTrue("KnockedOut", "Scary2", kMove, 0.1f),
                      whileTrue("Scared", "Scary", kMove, 0.2f), whileTrue("Sit", "Sit", kMove, 0.4f)});
    addChat(base);
    Layer& upper = c->addLayer("UpperBody", {.weight = 1, .mask = {bonePath(Chest)}});
    upper.addState(states::Empty, nullptr);
    upper.addState("AnswerHi", motion("AnswerHi"));
    upper.addState("AnswerCompliment", motion("AnswerCompliment"));
    addActions(upper,
               {whileTrue("AnswerHi", "Hi", states::Empty, 0.3f),
                whileTrue("AnswerCompliment", "Compliment", states::Empty, 0.3f)},
               states::Empty);
    c->prepare();
    return c;
}

ControllerRef makeTeacherController() {
    auto c = std::make_shared<AnimatorController>("Teacher");
    c->addFloat("Move");
    c->addBool("Sit04");
    c->addBool("Scary");
    Layer& base = c->addLayer("Base", crowdBase());
    addMove(base);
    base.addState("KneelByBody", motion("KneelByBody"));
    base.addState("Scared", motion("Scared"));
    addActions(base,
               {whileTrue("KneelByBody", "Sit04", kMove, 0.5f), whileTrue("Scared", "Scary", kMove, 0.2f)});
    c->prepare();
    return c;
}

}  // namespace

ControllerRef studentController() {
    static const ControllerRef c = makeStudentController();
    return c;
}

ControllerRef teacherController() {
    static const ControllerRef c = makeTeacherController();
    return c;
}

}  // namespace tov::kit
