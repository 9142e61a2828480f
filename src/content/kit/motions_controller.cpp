// The player's animator controller. The base layer moves the whole body: walking, running and
// crouching, and the actions that take all of her (sitting, dragging, laughing, the kills, the
// game over). The layers above lay gestures and held things over the legs, each starting out
// holding the pose below it.
#include "content/kit/motions.h"
#include "content/kit/motions_states.h"
#include "platform/log/log.h"

namespace tov::kit {
namespace {

/// Every switch the game flips on the player's animator.
const char* const kBools[] = {"Walk",       "Run",       "Crouch",      "Shy",   "Sit",          "Hi",
                              "Compliment", "Sorry",     "Drag",        "Carry", "GuitarAttack", "Kill",
                              "Chainsaw",   "CloseHand", "HeavyWeapon", "Tray",  "PushOff",      "Throwing",
                              "Phone",      "Selfie",    "Hold",        "Laugh", "SanityHead",   "SanityArms",
                              "Fall",       "Refuse",    "Wink",        "Down"};

void addLocomotion(Layer& base, const Motions& m) {
    using namespace states;
    base.addState(Idle, m.idle);
    base.addState(Walk, m.walk);
    base.addState(Run, m.run);
    base.addState(CrouchIdle, m.crouchIdle);
    base.addState(CrouchWalk, m.crouchWalk);
    const float fade = kFadeSeconds, quick = 0.15f;
    // Standing: idle, walking and running by the Walk and Run switches.
    for (const char* from : {Idle, Walk})
        base.addTransition(from, Run, quick).when("Run").when("Crouch", Check::False);
    base.addTransition(Idle, Walk, fade).when("Walk").when("Run", Check::False).when("Crouch", Check::False);
    base.addTransition(Walk, Idle, fade).when("Walk", Check::False).when("Run", Check::False);
    base.addTransition(Run, Walk, fade).when("Run", Check::False).when("Walk").when("Crouch", Check::False);
    base.addTransition(Run, Idle, 0.25f).when("Run", Check::False).when("Walk", Check::False);
    // Crouching: the Crouch switch, standing still or sneaking by Walk.
    for (const char* from : {Idle, Walk, Run}) {
        base.addTransition(from, CrouchIdle, fade).when("Crouch").when("Walk", Check::False);
        base.addTransition(from, CrouchWalk, fade).when("Crouch").when("Walk");
    }
    base.addTransition(CrouchIdle, CrouchWalk, fade).when("Crouch").when("Walk");
    base.addTransition(CrouchWalk, CrouchIdle, fade).when("Crouch").when("Walk", Check::False);
    base.addTransition(CrouchIdle, Idle, fade).when("Crouch", Check::False).when("Walk", Check::False);
    base.addTransition(CrouchWalk, Walk, fade).when("Crouch", Check::False).when("Walk");
    base.addTransition(CrouchIdle, Walk, fade).when("Crouch", Check::False).when("Walk");
    base.addTransition(CrouchWalk, Idle, fade).when("Crouch", Check::False).when("Walk", Check::False);
}

/// The whole-body actions, first the one that wins when two are set.
void addBodyActions(Layer& base) {
    using namespace states;
    for (const char* s :
         {"GameOverFall", "GameOverPose", "ChainsawKill1", "ChainsawKill2", "ChainsawKill3", "GuitarAttack",
          "PushOff", "Throwing", "Sit", "DragIdle", "DragWalk", "Laugh", "Down", "Refuse", "Wink"})
        base.addState(s, motion(s));
    Action dragStill{"DragIdle", {{"Drag"}, {"Walk", Check::False}}, {{"Drag", Check::False}}, {}, Idle};
    Action dragWalk{
        "DragWalk", {{"Drag"}, {"Walk"}}, {{"Drag", Check::False}}, {{"Drag", Check::False}}, Walk};
    addActions(
        base,
        {whileTrue("GameOverFall", "Fall", Idle, 0.3f), whileEquals("GameOverPose", "Pose", 1, Idle, 0.3f),
         whileEquals("ChainsawKill1", "ChainsawKill", 1, Idle, 0.15f),
         whileEquals("ChainsawKill2", "ChainsawKill", 2, Idle, 0.15f),
         whileEquals("ChainsawKill3", "ChainsawKill", 3, Idle, 0.15f),
         whileTrue("GuitarAttack", "GuitarAttack", Idle, 0.1f), whileTrue("PushOff", "PushOff", Idle, 0.1f),
         whileTrue("Throwing", "Throwing", Idle, 0.15f), whileTrue("Sit", "Sit", Idle, 0.4f), dragStill,
         dragWalk, whileTrue("Laugh", "Laugh", Idle, 0.25f),
         // Before the police: kneeling under arrest wins over denying it.
         whileTrue("Down", "Down", Idle, 0.6f), whileTrue("Refuse", "Refuse", Idle, 0.25f),
         whileTrue("Wink", "Wink", Idle, 0.3f)});
}

/// An upper layer over the bone subtrees `mask`: an empty state and the actions of the table.
Layer& upperLayer(AnimatorController& c, const std::string& name, std::vector<Bone> mask,
                  const std::vector<Action>& actions) {
    LayerOptions options{.weight = 1};
    for (Bone b : mask) options.mask.push_back(bonePath(b));
    Layer& layer = c.addLayer(name, options);
    layer.addState(states::Empty, nullptr);
    for (const Action& a : actions)
        if (layer.stateIndex(a.state) < 0) layer.addState(a.state, motion(a.state));
    addActions(layer, actions, states::Empty);
    return layer;
}

/// Held in both hands, unless the kill that uses it has the arms.
Action heldUnless(const std::string& state, const std::string& param, Test busy, Test free) {
    return {state, {{param}, free}, {{param, Check::False}, busy}, {}, states::Empty, 0.25f};
}

void addUpperLayers(AnimatorController& c) {
    using namespace states;
    std::vector<Action> gestures;
    for (const char* s : {"Carry", "Selfie", "Phone", "Tray", "Hold", "Hi", "Compliment", "Sorry", "Shy"})
        gestures.push_back(whileTrue(s, s, Empty, 0.3f));
    // From the small of the back up, so that a bow or a load bends the whole back.
    upperLayer(c, "UpperBody", {Spine}, gestures);
    Test sawBusy{"ChainsawKill", Check::NotEquals, 0}, sawFree{"ChainsawKill", Check::Equals, 0};
    Test swingBusy{"GuitarAttack"}, swingFree{"GuitarAttack", Check::False};
    upperLayer(c, "Arms", {LShoulder, RShoulder},
               {heldUnless("Chainsaw", "Chainsaw", sawBusy, sawFree),
                heldUnless("HeavyWeapon", "HeavyWeapon", swingBusy, swingFree),
                whileTrue("Kill", "Kill", Empty, 0.1f)});
    // The hands' layers move only the fingers, closing them round a grip whatever the arm does.
    upperLayer(c, "RightHand", {RFingers}, {whileTrue("CloseHand", "CloseHand", Empty, 0.15f)});
    // The left closes round the chainsaw's or the heavy weapon's second grip.
    Layer& left = upperLayer(c, "LeftHand", {LFingers}, {});
    left.addState("CloseHandLeft", motion("CloseHandLeft"));
    for (const char* weapon : {"Chainsaw", "HeavyWeapon"})
        left.addTransition(Empty, "CloseHandLeft", 0.15f).when(weapon);
    left.addTransition("CloseHandLeft", Empty, 0.15f)
        .when("Chainsaw", Check::False)
        .when("HeavyWeapon", Check::False);
    Layer& head = c.addLayer("Head", {.weight = 1, .mask = {bonePath(Neck)}});
    head.addState(Empty, nullptr);
    head.addBlendState(
        "SanityHead", "SanityHeadFloat",
        {{motion("SanityHead1"), 0.6f}, {motion("SanityHead2"), 0.8f}, {motion("SanityHead3"), 1.0f}});
    head.addTransition(Empty, "SanityHead", 0.6f).when("SanityHead");
    head.addTransition("SanityHead", Empty, 0.6f).when("SanityHead", Check::False);
    // The game weighs this layer as she loses her composure after a kill.
    upperLayer(c, "Sanity", {LShoulder, RShoulder}, {whileTrue("SanityArms", "SanityArms", Empty, 0.5f)});
}

ControllerRef makePlayerController(const std::string& name, const Motions& m) {
    auto c = std::make_shared<AnimatorController>(name);
    for (const char* name : kBools) c->addBool(name);
    c->addInt("ChainsawKill");
    c->addInt("Pose");
    c->addFloat("SanityHeadFloat");
    Layer& base = c->addLayer("Base");
    addLocomotion(base, m);
    addBodyActions(base);
    addUpperLayers(*c);
    c->prepare();
    return c;
}

}  // namespace

ControllerRef playerController(int pack) {
    static const ControllerRef packs[kAnimationPacks] = {makePlayerController("Player", motions(0)),
                                                         makePlayerController("Player", motions(1)),
                                                         makePlayerController("Player", motions(2))};
    if (pack < 0 || pack >= kAnimationPacks) {
        log::error("motions: no animation pack {}", pack);
        pack = 0;
    }
    return packs[pack];
}

ControllerRef cryingGirlController() {
    static const ControllerRef c = makePlayerController("CryingGirl", cryingMotions());
    return c;
}

}  // namespace tov::kit
