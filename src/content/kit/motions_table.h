#pragma once
// Motions written as tables of key poses. A Pose says what differs from standing still: turns of
// bones in degrees, where the hips and feet are, where a hand reaches. A Motion is a list of
// {time, pose, ease} and is sampled into a clip, the legs reaching for the feet and the arms for the
// hands at every sample, so feet that stay put in the table stay put on screen. Poses are values:
// a named pose is changed by chained calls, mirrored, and reused by every motion that needs it.
//
//     const Pose wave = stand().arm(kRight, {-20, 0, 150}, 40).look(-5, 10);
//     ClipRef hi = makeClip({.name = "Hi", .length = 1.6f, .loop = true, .breath = 1,
//                            .keys = {{0, wave}, {0.4f, wave.add(RLowerArm, 0, 0, -30)}, {1.6f, wave}}});

#include <optional>
#include <string>
#include <vector>

#include "content/kit/motions_pose.h"

namespace tov::kit {

/// Which side a limb is on. Values are written for the right side and mirrored for the left.
enum Side { kLeft = 0, kRight = 1 };

/// Degrees: pitch (X, positive turns a hanging limb back, a spine forward), yaw (Y, positive turns
/// toward +X), roll (Z, positive turns a hanging limb toward +X).
using Turn = Vec3;

struct Pose {
    std::array<Turn, BoneCount> turn{};  ///< local turn of each bone
    Vec3 hips{0};                        ///< metres from the hips' rest position
    /// Ankles in the figure's space, and the foot's pitch (toe down positive). With `planted` the
    /// legs reach for them; otherwise the leg bones' own turns are used (lying, kneeling on one leg).
    std::array<Vec3, 2> ankle{Vec3{-0.085f, 0.075f, 0.01f}, Vec3{0.09f, 0.075f, -0.025f}};
    std::array<float, 2> footPitch{0, 0};
    std::array<bool, 2> planted{true, true};
    /// Wrists in the figure's space that the arms reach for, and the way each elbow points.
    std::array<std::optional<Vec3>, 2> wrist;
    std::array<Vec3, 2> elbow{Vec3{-1, -1, -1}, Vec3{1, -1, -1}};
    /// Degrees each reaching forearm rolls about its own length, as aim() sets it.
    std::array<float, 2> foreTwist{0, 0};

    /// Sets a bone's turn; for a limb bone, `t` is written as for the right side.
    Pose set(Bone b, Turn t) const;
    /// Adds to a bone's turn (degrees, componentwise).
    Pose add(Bone b, Turn t) const;
    /// One arm: the upper arm's turn, the elbow's bend (degrees), the hand's turn and the fingers'
    /// curl (degrees, toward the palm).
    Pose arm(Side s, Turn upper, float bend, Turn hand = {0, 0, 0}, float curl = 20) const;
    /// Both arms alike, mirrored.
    Pose arms(Turn upper, float bend, Turn hand = {0, 0, 0}, float curl = 20) const;
    /// The fingers' curl alone (0 open, about 90 a fist).
    Pose curl(Side s, float degrees) const;
    /// Spine and chest bend together (pitch forward, yaw, roll), shared 60/40.
    Pose lean(Turn t) const;
    /// Neck and head turn together, shared 40/60.
    Pose look(float pitch, float yaw = 0, float roll = 0) const;
    Pose hipsAt(Vec3 offset, Turn t = {0, 0, 0}) const;
    Pose feet(Vec3 left, Vec3 right, float leftPitch = 0, float rightPitch = 0) const;
    /// The hand reaches `at` (figure space); the elbow points along `elbow` (figure space; zero:
    /// out, down and back).
    Pose reach(Side s, Vec3 at, Vec3 elbow = Vec3{0}) const;
    /// Turns a hand so that what its grip holds points `along` (figure space), its edge toward
    /// `edge`, for the arm as this pose places it: written after the reach and the body's turns.
    Pose aim(Side s, Vec3 along, Vec3 edge = Vec3{0, -1, 0}) const;
    /// Lets a leg hang on its own turns instead of reaching for its ankle.
    Pose freeLeg(Side s, Turn upper, float knee, float foot = 0) const;
    /// Left and right exchanged.
    Pose mirrored() const;
    /// The pose turned as a whole about the hips by `t`, the hips moved by `offset`.
    Pose whole(Turn t, Vec3 offset = Vec3{0}) const;
};

/// The pose that everything is written from: standing still, weight even, arms relaxed.
Pose stand();

/// The figure's skeleton pose for `p`: turns made rotations, legs and arms reaching.
KeyPose solve(const Pose& p);
/// Between two poses at `t` (outside 0..1 for a wind-up or an overshoot): rotations turn the short
/// way; feet planted in both and hands reaching in both move straight and are reached for again.
KeyPose between(const Pose& a, const Pose& b, float t);

struct Key {
    float time = 0;  ///< seconds
    Pose pose;
    Ease ease = Ease::Smooth;  ///< how the stretch from this key to the next moves
};

struct Motion {
    std::string name;
    float length = 1;  ///< seconds
    bool loop = false;
    /// Degrees the chest lifts with each breath, and metres the weight shifts from foot to foot,
    /// laid over the whole clip (whole cycles in a loop).
    float breath = 0, shift = 0;
    std::vector<Key> keys;
    /// Named moments (seconds, name): footfalls, the instant a blow lands.
    std::vector<std::pair<float, std::string>> events;
    float rate = 30;  ///< samples per second
};

/// Samples the table into a clip.
ClipRef makeClip(const Motion& m);
/// The skeleton pose the table gives at `seconds`, breathing and all.
KeyPose poseAt(const Motion& m, float seconds);

}  // namespace tov::kit
