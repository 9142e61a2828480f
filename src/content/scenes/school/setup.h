#pragma once
// The living parts of the school scene: the player, her camera, the interface, the manager.

#include "platform/camera/orbit_rig.h"
#include "platform/scene/scene.h"

namespace tov::school {

/// The player's collision layer: the camera's walls leave it out.
inline constexpr int kPlayerLayer = 9;

struct Hud {
    Object* canvas = nullptr;
    Object* touchControls = nullptr;  ///< shown only on a phone
    Object* lookPanel = nullptr;      ///< the right half of the screen, which turns the camera
    Object* joystick = nullptr;
    Object* banner = nullptr;
};

struct CameraSetup {
    OrbitRig* rig = nullptr;
    Object* camera = nullptr;
};

struct PlayerSetup {
    Object* player = nullptr;
    Object* look = nullptr;                                       ///< where the camera looks, standing
    Object* lookCrouch = nullptr;                                 ///< and crouched
    Object *firstPerson = nullptr, *firstPersonTarget = nullptr;  ///< the phone camera's eye and aim
    Object *selfie = nullptr, *selfieTarget = nullptr;            ///< and for a selfie
};

Hud addInterface(Scene& s);
PlayerSetup addPlayer(Scene& s, Vec3 at, float yaw);
CameraSetup addCamera(Scene& s, const PlayerSetup& player, Object& touchPanel);
/// The folder of the music the build renders: $TOVRIN_MUSIC, else the build's own.
std::string musicFolder();
/// The school's soundtrack: its pieces one after another, from the music folder.
void addMusic(Scene& s);
/// Connects the player to her camera and touch controls, and adds the school's manager.
void addManager(Scene& s, const PlayerSetup& p, const CameraSetup& c, const Hud& hud);

}  // namespace tov::school
