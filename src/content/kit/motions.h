#pragma once
// The motions every figure on the one skeleton shares, built in code from key poses, and the
// player's animator controller. Walk and run clips are made for the speed they are played at:
// the feet stay planted when the figure moves over the ground at that speed.

#include <string>
#include <vector>

#include "content/kit/skeleton.h"
#include "platform/animation/controller.h"

namespace tov::kit {

inline constexpr float kWalkSpeed = 1.5f;    ///< m/s the walk is made for
inline constexpr float kRunSpeed = 6.0f;     ///< m/s
inline constexpr float kSneakSpeed = 1.5f;   ///< m/s, crouched
inline constexpr float kFadeSeconds = 0.2f;  ///< cross-fade between the base layer's motions

/// The event walk and run clips fire as each foot strikes the ground.
inline constexpr const char* kFootfallEvent = "Walk";

/// The event the knife kill's player clip fires as the blade goes in.
inline constexpr const char* kStabEvent = "Stab";
/// The knife kill: the player's clip and the victim's, played together on clip players.
inline constexpr const char* kKnifeKillClip = "f01_punch_21_p";
inline constexpr const char* kKnifeDeathClip = "f01_down_22";
/// Metres from the player's root to the victim's along her forward, the victim facing her, for
/// which the two clips of a kill are made: the knife kill, and the chainsaw kill's three variants.
inline constexpr float kKnifeKillDistance = 0.6f;
inline constexpr float kChainsawKillDistance = 0.85f;
/// Metres the chainsaw's bar reaches ahead of the front (left) hand, which its kills are made for.
inline constexpr float kChainsawBar = 0.35f;

/// A carried body's root is held where the carrier's stands, turned this many degrees from her
/// facing: "Carried" and "Carry" are made for that, the body folded over her right shoulder, its
/// legs down her front and its head and arms down her back.
inline constexpr float kCarriedYaw = 180;

/// Students walk their routes at 1 m/s and run at 3; their walk, run and sprint are made for these.
inline constexpr float kStudentWalkSpeed = 1.0f, kStudentRunSpeed = 3.0f, kStudentSprintSpeed = 4.5f;

/// The player's animation packs: 0 the default, 1 bouncy and cheerful, 2 prim and upright. They
/// differ in how she stands, walks and runs.
inline constexpr int kAnimationPacks = 3;

struct Motions {
    ClipRef idle, walk, run, crouchIdle, crouchWalk;
};
/// Built once on first use, shared by every figure. `pack` outside 0..kAnimationPacks-1 logs an
/// error and gives the default.
const Motions& motions(int pack = 0);

/// The crying girl's: hunched, weeping into her hands, dragging her feet. Crouching is the player's.
const Motions& cryingMotions();

/// Any clip of the kit by its name (the name of the state that plays it, or kKnifeKillClip...),
/// made for a figure of `build` at its standard height: seated on a seat, kneeling or lying on the
/// floor, every build meets them where the girl does. An unknown name logs an error and gives null.
ClipRef motion(const std::string& name, Build build = Build::Girl);
/// Makes every build's clips now, the builds side by side, so that the first figures asking for
/// them find them made. The clips are the same as when made one build after another.
void prepareMotions();
/// The names motion() knows, sorted.
std::vector<std::string> motionNames();

/// The path a clip keys a bone by, from the figure's root.
std::string bonePath(Bone bone);

/// The player's controller: every parameter the game sets, the layers it weighs, and a state for
/// each (see states below). One controller per animation pack; built once each.
ControllerRef playerController(int pack = 0);
/// The crying girl's controller: the player's parameters, layers and actions, with her own
/// standing, walking and running.
ControllerRef cryingGirlController();
/// The students' controller, its clips made for `build`: "Move" blends idle, walk, run and sprint;
/// "Chat" 1..5 picks a chat pose; the switches of sitting, fright, death, greetings and being carried.
ControllerRef studentController(Build build = Build::Girl);
/// The teachers': "Move", "Sit04" (down on one knee by a body) and "Scary".
ControllerRef teacherController(Build build = Build::Adult);

/// The base layer's state names.
namespace states {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Walk = "Walk";
inline constexpr const char* Run = "Run";
inline constexpr const char* CrouchIdle = "CrouchIdle";
inline constexpr const char* CrouchWalk = "CrouchWalk";
inline constexpr const char* Empty = "Empty";  ///< an upper layer adding nothing
}  // namespace states

}  // namespace tov::kit
