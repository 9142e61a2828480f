// The player's animator controller. The base layer moves the whole body; the layers above it are
// where the game's actions (talking, carrying, attacking, the phone, sanity) lay their motions over
// the legs, and start out holding the pose below them.
#include "content/kit/motions.h"

namespace tov::kit {
namespace {

/// Every switch the game flips on the player's animator.
const char* const kBools[] = {"Walk",         "Run",        "Crouch",     "Shy",        "Sit",
                              "Hi",           "Compliment", "Sorry",      "Drag",       "Carry",
                              "GuitarAttack", "Kill",       "Chainsaw",   "CloseHand",  "HeavyWeapon",
                              "Tray",         "PushOff",    "Throwing",   "Phone",      "Selfie",
                              "Hold",         "Laugh",      "SanityHead", "SanityArms", "Fall"};

/// The layers above the base, in the order the game addresses them by index (layer 6 is the
/// sanity layer, whose weight the game sets as the player loses her composure).
struct LayerSpec {
    const char* name;
    std::vector<std::string> mask;
};

std::vector<LayerSpec> upperLayers() {
    const std::string chest = bonePath(Chest);
    return {{"UpperBody", {chest}},           {"Arms", {bonePath(LShoulder), bonePath(RShoulder)}},
            {"RightHand", {bonePath(RHand)}}, {"LeftHand", {bonePath(LHand)}},
            {"Head", {bonePath(Neck)}},       {"Sanity", {chest}}};
}

void addLocomotion(Layer& base) {
    const Motions& m = motions();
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

}  // namespace

ControllerRef playerController() {
    auto c = std::make_shared<AnimatorController>("Player");
    for (const char* name : kBools) c->addBool(name);
    c->addInt("ChainsawKill");
    c->addInt("Pose");
    c->addFloat("SanityHeadFloat");
    addLocomotion(c->addLayer("Base"));
    for (const LayerSpec& l : upperLayers()) {
        Layer& layer = c->addLayer(l.name, {.weight = 1, .mask = l.mask});
        layer.addState("Empty", nullptr);
    }
    c->prepare();
    return c;
}

}  // namespace tov::kit
