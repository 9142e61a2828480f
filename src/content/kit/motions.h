#pragma once
// The motions every figure on the one skeleton shares, built in code from key poses, and the
// player's animator controller. Walk and run clips are made for the speed they are played at:
// the feet stay planted when the figure moves over the ground at that speed.

#include <string>

#include "content/kit/skeleton.h"
#include "platform/animation/controller.h"

namespace tov::kit {

inline constexpr float kWalkSpeed = 1.5f;    ///< m/s the walk is made for
inline constexpr float kRunSpeed = 6.0f;     ///< m/s
inline constexpr float kSneakSpeed = 1.5f;   ///< m/s, crouched
inline constexpr float kFadeSeconds = 0.2f;  ///< cross-fade between the base layer's motions

/// The event walk and run clips fire as each foot strikes the ground.
inline constexpr const char* kFootfallEvent = "Walk";

struct Motions {
    ClipRef idle, walk, run, crouchIdle, crouchWalk;
};
/// Built once on first use, shared by every figure.
const Motions& motions();

/// The path a clip keys a bone by, from the figure's root.
std::string bonePath(Bone bone);

/// The player's controller: every parameter the game sets, the layers it weighs, and the base
/// layer's states Idle, Walk, Run, CrouchIdle and CrouchWalk.
ControllerRef playerController();

/// The base layer's state names.
namespace states {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Run = "Run";
inline constexpr const char* CrouchIdle = "CrouchIdle";
inline constexpr const char* CrouchWalk = "CrouchWalk";
}  // namespace states

}  // namespace tov::kit
