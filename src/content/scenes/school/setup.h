#pragma once
// The living parts of the school scene: the player, her camera, the interface, the manager.

#include <vector>

#include "core/names.h"
#include "platform/camera/orbit_rig.h"
#include "platform/image/image.h"
#include "platform/scene/scene.h"

namespace tov {
class Label;
class Slider;
class UiImage;
}  // namespace tov

namespace tov::school {

// The school's collision layers, one bit each in the rules' layer masks.
/// Walls, floors and furniture: what blocks sight and the camera.
inline constexpr int kSceneryLayer = 0;
/// A body part the kill leaves where it is (not moved to the bodies' layer).
inline constexpr int kKeptLayer = 6;
/// The ragdoll parts of the dead, where sight looks for bodies.
inline constexpr int kBodyLayer = 8;
/// The player's collision layer: the camera's walls leave it out.
inline constexpr int kPlayerLayer = 9;
/// Living students' and teachers' capsules.
inline constexpr int kPeopleLayer = 10;
/// Weapons lying in the school, which the player's cast can target.
inline constexpr int kWeaponLayer = 11;
/// Trigger volumes (desk, sinks, doors, the exit), which nothing sees or targets.
inline constexpr int kTriggerLayer = 12;
constexpr uint32_t layerBit(int layer) { return 1u << layer; }

/// The picture a student's reaction camera draws into, which the play screen's corner shows.
inline constexpr int kReactionTarget = 1;

/// The play screen: what the rules show and what the scene's builders hand to them. The screen's
/// builder fills it; the builders of people and things read it, and leave a field alone while it is
/// null.
struct Hud {
    Object* canvas = nullptr;
    Object* touchControls = nullptr;  ///< shown only on a phone
    Object* lookPanel = nullptr;      ///< the right half of the screen, which turns the camera
    Object* joystick = nullptr;
    Object* banner = nullptr;
    /// The canvas's first child: a full-screen layer without layout, where floating prompts,
    /// markers, the "Drop" label and head icons are made.
    Object* widgetLayer = nullptr;

    // The day.
    Label* periodLabel = nullptr;  ///< "Before Class", "Lunch Time", "After School"
    Label* dayLabel = nullptr;     ///< the day's name, shown at the start of a school day
    Label* clockLabel = nullptr;   ///< the digital clock
    Object* countdown = nullptr;   ///< the police countdown, hidden until they are called
    Label* countdownLabel = nullptr;
    Object* blackScreen = nullptr;  ///< full-screen black, hidden

    // The player.
    Slider* reputationSlider = nullptr;
    Label* reputationLabel = nullptr;
    UiImage* reputationStage = nullptr;
    ImagePtr reputationStages[3];  ///< low, middle, high
    Object* reputationWarning = nullptr;
    Label* sanityLabel = nullptr;

    // The weapons: the selection picture (its animator has the bool "Show") and the three slots,
    // with their copies on the touch layout.
    UiImage* weaponSelection = nullptr;
    UiImage *weaponRight = nullptr, *weaponBack = nullptr, *weaponLeft = nullptr;
    UiImage* weaponSelectionTouch = nullptr;
    UiImage *weaponRightTouch = nullptr, *weaponBackTouch = nullptr, *weaponLeftTouch = nullptr;
    ImagePtr selectionHand, selectionRight, selectionBack, selectionLeft;  ///< up, right, back, left

    // Talking.
    Object* chatPanel = nullptr;    ///< the chat feed's lines go here
    Template chatLine;              ///< one line of the feed
    Object* talkChoices = nullptr;  ///< the four choices; its animator has the bool "Close"
    Slider* talkTime = nullptr;     ///< the time left to choose, 1 to 0
    Label* talkLine = nullptr;      ///< the line being typed
    UiImage* talkSkip = nullptr;    ///< the button picture that turns to skip while typing
    ImagePtr talkSkipPicture;

    // The reaction camera's picture in the corner, and the game over's menu (its buttons find the
    // scene's GameOver when pressed).
    Object* reactionPicture = nullptr;
    Object* gameOverMenu = nullptr;
    /// What the game over hides: the play interface.
    std::vector<Object*> playInterface;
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

/// A walker's footsteps, read from the floor under her feet at each step of her walk's clips (the
/// "Walk" event of the animator she already carries).
void addFootsteps(Object& walker, float volume = 1);

/// The hold prompt every usable thing shows: the button's icon, one label and a fill bar.
Template promptWidget(const char* button = names::kInteract);
/// The small triangle over something usable a few metres away.
Template promptMarker();
/// What Kyoko carries of the rules: her targeting, sight, weapons in hand, blood, sanity, laugh,
/// the knife kill's clip and the kill spot in front of her.
void addPlayerRules(Scene& s, const PlayerSetup& p, const Hud& hud);
/// The things of the school: the weapons where they lie, the sinks, her desk, the exit, the doors,
/// the calm spots and flower beds, and the basketball. After the player and the manager.
void addThings(Scene& s, const PlayerSetup& p, const CameraSetup& c, const Hud& hud);
/// The doors under the scenery's "Door.<Room>" markers: the classrooms' slide open by themselves,
/// the rest are opened and shut by hand.
void addDoorRules(Scene& s);

}  // namespace tov::school
