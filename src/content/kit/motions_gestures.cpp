// The player's gestures in talk and the things she holds. They play on the layers above the legs,
// so each is a pose of the upper body: the legs in these tables are only there to stand on.
#include "content/kit/motions_library.h"

namespace tov::kit {
namespace {

using namespace poses;

/// Greeting: the right hand raised beside the head, well out from the hair, the palm to whoever
/// she greets, waving from the elbow; the head tilts toward it.
Motion hi() {
    const Vec3 elbow{1, -0.5f, 0};
    Pose up = stand()
                  .look(-3, 8, -6)
                  .lean({0, 0, -2})
                  .reach(kRight, {0.4f, 1.52f, 0.1f}, elbow)
                  .set(RHand, {-10, 0, 0})
                  .curl(kRight, 5);
    Pose out = up.reach(kRight, {0.47f, 1.49f, 0.08f}, elbow).set(RHand, {-10, 0, 16});
    Pose in = up.reach(kRight, {0.36f, 1.54f, 0.12f}, elbow).set(RHand, {-10, 0, -10});
    return {
        .name = "Hi",
        .length = 2.4f,
        .loop = true,
        .breath = 1,
        .keys = {
            {0, up}, {0.3f, out}, {0.6f, in}, {0.9f, out}, {1.2f, in}, {1.5f, out}, {1.8f, in}, {2.4f, up}}};
}

/// A compliment: hands pressed together before the chest, a lean in and a tilt of the head.
Motion compliment() {
    Pose clasp = stand()
                     .lean({6, 0, -3})
                     .look(4, -6, 10)
                     .reach(kLeft, {-0.03f, 1.14f, 0.2f}, {-1, -1, -0.3f})
                     .reach(kRight, {0.03f, 1.15f, 0.2f}, {1, -1, -0.3f})
                     .set(LHand, {0, 0, -25})
                     .set(RHand, {0, 0, -25})
                     .curl(kLeft, 15)
                     .curl(kRight, 15);
    Pose sway = clasp.lean({8, 4, 3}).look(6, 4, -8);
    return {.name = "Compliment",
            .length = 3,
            .loop = true,
            .breath = 1,
            .keys = {{0, clasp}, {1.5f, sway}, {3, clasp}}};
}

/// An apology: a bow from the chest, hands clasped before the skirt, the head low.
Motion sorry() {
    Pose bow = handsClasped().lean({28, 0, 0}).look(18);
    return {.name = "Sorry",
            .length = 3,
            .loop = true,
            .breath = 0.8f,
            .keys = {{0, bow}, {1.5f, bow.lean({24, 0, 0}).look(22, 0, 4)}, {3, bow}}};
}

/// Senpai is near: shoulders drawn up, hands clasped, the head down and turned away.
Motion shy() {
    Pose p =
        handsClasped().set(LShoulder, {0, 0, 9}).set(RShoulder, {0, 0, 9}).lean({5, 0, 0}).look(16, -14, 9);
    return {.name = "Shy",
            .length = 4,
            .loop = true,
            .breath = 1.4f,
            .keys = {{0, p}, {2, p.look(20, -8, 12)}, {4, p}}};
}

/// Carrying a body over the right shoulder: the right arm wraps its legs, the back takes the load.
Motion carry() {
    // The body's thighs hang down her front on the right (see limpOverShoulder); her forearm lies
    // across them and the hand grips the far side, her head tipped away from the hips on her shoulder.
    Pose p = stand()
                 .lean({9, 0, -4})
                 .set(RShoulder, {0, 0, 6})
                 .look(-4, -8, -10)
                 .reach(kRight, {0.13f, 1.12f, 0.32f}, {1, -1, 0.3f})
                 .set(RHand, {0, 0, -20})
                 .curl(kRight, 70)
                 .arm(kLeft, {-6, 0, 10}, 25, {0, 0, 0}, 30);
    return held("Carry", p, 1.6f, 2.4f);
}

/// The cupcake tray on the flat of the right hand before her, the left steadying its edge.
Motion tray() {
    Pose p = stand()
                 .reach(kRight, {0.17f, 1.02f, 0.3f}, {1, -1, -0.6f})
                 .set(RHand, {0, -40, -10})
                 .curl(kRight, 10)
                 .reach(kLeft, {-0.02f, 1.04f, 0.36f}, {-1, -1, -0.4f})
                 .curl(kLeft, 35)
                 .look(10);
    return held("Tray", p);
}

/// The phone up before her face in the right hand, the left cradling it, the head bent to it.
Motion phone() {
    Pose p = stand()
                 .reach(kRight, {0.05f, 1.2f, 0.27f}, {1, -1, -0.3f})
                 .reach(kLeft, {-0.03f, 1.18f, 0.26f}, {-1, -1, -0.3f})
                 .set(RHand, {0, 0, -30})
                 .set(LHand, {0, 0, -30})
                 .curl(kRight, 35)
                 .curl(kLeft, 35)
                 .look(26);
    return {.name = "Phone",
            .length = 4,
            .loop = true,
            .breath = 1,
            .keys = {{0, p}, {1.4f, p.look(24, 3)}, {2.2f, p.look(27, -2)}, {4, p}}};
}

/// A selfie: the phone held high at arm's length, the head tilted to it, the free hand by the cheek.
Motion selfie() {
    Pose p = stand()
                 .reach(kRight, {0.14f, 1.52f, 0.46f}, {1, -0.6f, -0.2f})
                 .set(RHand, {0, 0, -20})
                 .curl(kRight, 35)
                 .reach(kLeft, {-0.22f, 1.24f, 0.08f}, {-1, -1, 0})
                 .curl(kLeft, 5)
                 .look(-4, 10, -12)
                 .lean({0, 6, -4});
    return {.name = "Selfie",
            .length = 3,
            .loop = true,
            .breath = 1,
            .keys = {{0, p}, {1.5f, p.look(-6, 12, -16)}, {3, p}}};
}

/// The basketball before her belly between both palms, held as wide apart as the ball is.
Motion holdBall() {
    Pose p = stand()
                 .reach(kLeft, {-0.19f, 1.0f, 0.23f}, {-1, -1, -0.5f})
                 .reach(kRight, {0.19f, 1.0f, 0.23f}, {1, -1, -0.5f})
                 .curl(kLeft, 15)
                 .curl(kRight, 15)
                 .look(8);
    return held("Hold", p);
}

/// A chainsaw held before the right hip in both hands.
Motion chainsaw() { return held("Chainsaw", twoHanded(), 1.4f, 2.4f); }

/// A heavy weapon, the guitar, axe or shovel, over the right shoulder: the fist before the chest,
/// the haft rising past the cheek and over the shoulder, the head of it behind her; the left arm
/// free.
Pose onShoulder() {
    return haftHeld(stand().lean({2, 6, 0}).look(0, -6, 4).arm(kLeft, {-6, 0, 8}, 24, {0, 0, 0}, 30),
                    {0.15f, 1.12f, 0.18f}, {-0.06f, 0.7f, -0.7f}, {1, 0, 0});
}

Motion heavyWeapon() { return held("HeavyWeapon", onShoulder(), 1.4f, 2.4f); }

/// The hand closing round a weapon's grip: only the fingers, on their own layer.
Motion closeHand(Side s) {
    Pose p = stand().curl(s, 92);
    return held(s == kRight ? "CloseHand" : "CloseHandLeft", p, 0, 1);
}

/// Low sanity: the head falls to one side, further at each stage, and twitches.
Motion sanityHead(int stage) {
    float tilt = 10.0f + 9.0f * float(stage);
    Pose p = stand().look(6 + 3.0f * float(stage), -4, tilt);
    Pose twitch = p.look(3 + 3.0f * float(stage), 4, tilt + 6);
    return {.name = "SanityHead" + std::to_string(stage),
            .length = 3,
            .loop = true,
            .keys = {{0, p}, {1.6f, p, Ease::Step}, {1.7f, twitch, Ease::Out}, {2.2f, p}, {3, p}}};
}

/// Low sanity in the arms: drawn in, hands gripping the other arm, fingers working.
Motion sanityArms() {
    Pose p = stand()
                 .reach(kRight, {-0.07f, 1.1f, 0.19f}, {1, -1, 0})
                 .reach(kLeft, {0.08f, 1.07f, 0.17f}, {-1, -1, 0})
                 .curl(kLeft, 50)
                 .curl(kRight, 50)
                 .lean({6, 0, 0});
    return {.name = "SanityArms",
            .length = 2,
            .loop = true,
            .breath = 2,
            .keys = {{0, p}, {0.7f, p.curl(kRight, 70)}, {1.3f, p.curl(kLeft, 70)}, {2, p}}};
}

}  // namespace

void addPlayerGestures(ClipTable& out) {
    for (const Motion& m : {hi(), compliment(), sorry(), shy(), carry(), tray(), phone(), selfie(),
                            holdBall(), chainsaw(), heavyWeapon(), closeHand(kRight), closeHand(kLeft),
                            sanityHead(1), sanityHead(2), sanityHead(3), sanityArms()})
        add(out, m);
}

void add(ClipTable& out, const Motion& m) { out[m.name] = makeClip(m); }

Motion held(const std::string& name, const Pose& p, float breath, float length) {
    return {.name = name, .length = length, .loop = true, .breath = breath, .keys = {{0, p}, {length, p}}};
}

}  // namespace tov::kit
